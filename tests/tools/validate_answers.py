#!/usr/bin/python3
"""`vexmor show --format json` and `vexmor matrix --format json` against the
answers' schema, on each profile: both valid, and the schema really judges (a
country without its name, a number with a member too many, are refused). The
schema names the services and contacts that contacts/office_keys.inc lists,
each as a number or an address as its kind says. matrix gives every country
of `vexmor countries` in its order, with its name, or those of --country in
the order given, each once, the same objects; an address's lines are its
text split at '|'. For every country of the first profile, show's document
is matrix's object for that country and the profile; for the others, a few
countries. --json prints what --format json does.

The schema bounds what the record bounds: a country is one of the table's
(those of `vexmor countries`), and each text has no more characters than its
field in HEADER (vexmor.h) has bytes but its NUL. A country outside the
table, and a text one character past its field, are refused; a profile whose
every text runs past its field gives answers that are valid, with texts as
long as the schema allows.
  validate_answers.py SCHEMA TOOL OFFICE_KEYS HEADER PROFILE...
"""
import copy
import json
import os
import re
import subprocess
import sys
import tempfile

from json_schema import load_validator, valid

# A few countries for the other profiles: the first and last of the table,
# and two whose offices the fixtures set apart.
SOME = (1000, 1080, 1222, 1235)


def problem(text):
    print("FAILED: " + text, file=sys.stderr)
    return False


def member(text):
    return text[0].lower() + text[1:]


def run_json(tool, *args, stdin=None):
    run = subprocess.run([tool, *args], capture_output=True, stdin=stdin)
    if run.returncode != 0 or run.stderr:
        sys.exit("FAILED: vexmor %s: exit %d, %s" % (" ".join(args), run.returncode, run.stderr.decode(errors="replace")))
    return run.stdout, json.loads(run.stdout)


def names_as_the_code_has_them(schema, office_keys):
    """The services and contacts of the schema, those of the table of office keys."""
    with open(office_keys, encoding="utf-8") as f:
        table = f.read()
    services = [member(name) for name in re.findall(r'^OFFICE_SERVICE\(\w+, "(\w+)"', table, re.M)]
    contacts = {member(name): "#/$defs/" + member(kind)
                for name, kind in re.findall(r'^OFFICE_CONTACT\(\w+, "(\w+)", (\w+),', table, re.M)}
    if not services or not contacts:
        return problem("no services or contacts in %s" % office_keys)
    defs = schema["$defs"]
    ok = True
    for service in services:
        if defs["answer"]["properties"].get(service) != {"$ref": "#/$defs/service"}:
            ok = problem("the schema's answer lacks the service %s" % service)
    named = [name for name, value in defs["answer"]["properties"].items() if value == {"$ref": "#/$defs/service"}]
    if named != services:
        ok = problem("the schema names the services %s, the office keys %s" % (named, services))
    given = {name: value["$ref"] for name, value in defs["service"]["properties"].items()}
    if given != contacts or sorted(defs["service"]["required"]) != sorted(contacts):
        ok = problem("the schema's contacts are %s, the office keys' %s" % (given, contacts))
    return ok


# Each text of the answers by the schema's definition, and the record's field
# (struct, member) in vexmor.h that keeps it.
TEXT_FIELDS = {
    "officeNameText": ("NumberInfo", "OfficeName"),
    "numberText": ("NumberInfo", "Number"),
    "dialPrefixText": ("NumberInfo", "DialPrefix"),
    "addressText": ("AddressInfo", "Address"),
    "webSiteText": ("InternationalData", "WebSite"),
    "taxText": ("InternationalData", "TaxInformation"),
}


def record_fields(header):
    """The bytes each char array of the header's records keeps, its NUL left out."""
    with open(header, encoding="utf-8") as f:
        text = f.read()
    sizes = {}
    for struct, body in re.findall(r"typedef struct (\w+) \{(.*?)\}", text, re.S):
        for member, size in re.findall(r"char (\w+)\[(\d+)\];", body):
            sizes[(struct, member)] = int(size) - 1
    return sizes


def bounds_as_the_code_has_them(schema, header, countries):
    """The schema's countries are the table's, its texts' lengths the record's fields."""
    ok = True
    defs = schema["$defs"]
    if defs["countryId"].get("enum") != [country["id"] for country in countries]:
        ok = problem("the schema's countries are not the %d of vexmor countries, in order" % len(countries))
    sizes = record_fields(header)
    for name, field in TEXT_FIELDS.items():
        if field not in sizes:
            ok = problem("%s declares no %s::%s" % (header, *field))
        elif defs.get(name, {}).get("maxLength") != sizes[field]:
            ok = problem("the schema's %s takes %s characters, %s::%s keeps %d bytes"
                         % (name, defs.get(name, {}).get("maxLength"), *field, sizes[field]))
    return ok


def text_places(answer):
    """Where each text of the schema stands in one answer: (definition, the object, its member)."""
    service = next(value for value in answer.values() if isinstance(value, dict))
    number = next(value for value in service.values() if "number" in value)
    address = next(value for value in service.values() if "address" in value)
    return [("officeNameText", number, "office"), ("officeNameText", address, "office"),
            ("numberText", number, "number"), ("dialPrefixText", number, "dialPrefix"),
            ("addressText", address, "address"), ("addressText", address["lines"], 0),
            ("webSiteText", answer, "webSite"), ("taxText", answer, "taxInformation")]


def refuses_broken_answers(validator, whole):
    ok = True
    # The first country alone: each broken copy is judged in a moment.
    document = dict(whole, countries=whole["countries"][:1])
    if not validator.is_valid(document):
        return problem("the schema refuses the first country alone")
    answer = document["countries"][0]
    without_name = copy.deepcopy(document)
    del without_name["countries"][0]["name"]
    service = next(name for name, value in answer.items() if isinstance(value, dict))
    number = next(name for name, value in answer[service].items() if "number" in value)
    one_more = copy.deepcopy(document)
    one_more["countries"][0][service][number]["extra"] = ""
    broken = [(without_name, "a country without its name"), (one_more, "a number with a member too many")]
    # The table runs from 1000 to 1235; 66616 is 1080 past 16 bits.
    for country in (5, 999, 1236, 66616, -1):
        outside = copy.deepcopy(document)
        outside["countries"][0]["country"] = country
        broken.append((outside, "the country %d" % country))
        served = copy.deepcopy(document)
        served["countries"][0][service][number]["officeCountry"] = country
        broken.append((served, "an office in the country %d" % country))
    defs = validator.schema["$defs"]
    for index, (name, _, member) in enumerate(text_places(answer)):
        longest = defs.get(name, {}).get("maxLength")
        if longest is None:
            ok = problem("the schema does not bound %s" % name)
            continue
        for length in (longest, longest + 1):
            changed = copy.deepcopy(document)
            place = text_places(changed["countries"][0])[index]
            if isinstance(member, int) and not place[1]:
                place[1].append("")
            place[1][member] = "x" * length
            what = "%s of %d characters at %s" % (name, length, member)
            if length > longest:
                broken.append((changed, what))
            elif not validator.is_valid(changed):
                ok = problem("the schema refuses %s, which the record holds" % what)
    for document_broken, what in broken:
        if validator.is_valid(document_broken):
            ok = problem("the schema accepts %s" % what)
    return ok


def cut_texts_profile(folder):
    """A profile whose every text runs past its field: ASCII that the cut leaves at
    the field's full length, and bytes that are no UTF-8 (one U+FFFD each)."""
    path = os.path.join(folder, "cut_texts.ini")
    with open(path, "wb") as f:
        f.write(b"[Offices]\nA=\n[OfficeA]\nOffice=" + b"n" * 300 + b"\nCountry=1080\n"
                b"RegistrationForeignCountries=0\nRegistrationForeignPhoneNumber=" + b"5" * 300 +
                b"\nRegistrationForeignMailAddress=" + b"a|" * 300 +
                b"\nInstantSalesForeignCountries=0\nInstantSalesForeignPhoneNumber=" + b"\xff" * 300 +
                b"\nInstantSalesForeignMailAddress=" + b"\xe9" * 300 +
                b"\n[WebSites]\nhttps://" + b"w" * 300 + b"=0\n[SalesInformation]\nTaxRates=" + b"t" * 300 + b"\n")
    return path


def reaches_its_bounds(validator, matrix):
    """The cut texts are as long as the schema allows: its bounds are the record's, not looser."""
    ok = True
    defs = validator.schema["$defs"]
    answer = matrix["countries"][0]
    for name, value in (("officeNameText", answer["registration"]["phone"]["office"]),
                        ("numberText", answer["registration"]["phone"]["number"]),
                        ("numberText", answer["instantSales"]["phone"]["number"]),
                        ("addressText", answer["registration"]["mailAddress"]["address"]),
                        ("addressText", answer["instantSales"]["mailAddress"]["address"]),
                        ("webSiteText", answer["webSite"]), ("taxText", answer["taxInformation"])):
        if len(value) != defs.get(name, {}).get("maxLength"):
            ok = problem("a text cut to %s has %d characters, not %s"
                         % (name, len(value), defs.get(name, {}).get("maxLength")))
    return ok


def check_profile(validator, tool, profile, countries, every):
    ok = True
    raw, matrix = run_json(tool, "matrix", profile, "--format", "json")
    ok &= valid(validator, matrix, "matrix " + profile)
    ok &= refuses_broken_answers(validator, matrix)
    if matrix.get("profile") != profile:
        ok = problem("matrix %s names the profile %r" % (profile, matrix.get("profile")))
    listed = [(answer["country"], answer["name"]) for answer in matrix["countries"]]
    if listed != [(country["id"], country["name"]) for country in countries]:
        ok = problem("matrix %s does not list the countries of vexmor countries, in order" % profile)
    by_id = {answer["country"]: answer for answer in matrix["countries"]}
    for answer in matrix["countries"]:
        for service in (value for value in answer.values() if isinstance(value, dict)):
            for contact in (value for value in service.values() if "address" in value):
                if "|".join(contact["lines"]) != contact["address"] or (contact["address"] == "") != (not contact["lines"]):
                    ok = problem("%s: the lines %s are not the address %r" % (answer["name"], contact["lines"],
                                                                              contact["address"]))
    _, unnamed = run_json(tool, "matrix", profile, "--format", "json", "--no-path")
    if "profile" in unnamed or unnamed["countries"] != matrix["countries"]:
        ok = problem("matrix --no-path: not the same countries without the profile")
    with open(profile, "rb") as stdin:
        _, piped = run_json(tool, "matrix", "-", "--format", "json", stdin=stdin)
    if piped != dict(matrix, profile="-"):
        ok = problem("matrix - < %s: not the answers of the file" % profile)

    # --country, repeated: by identifier, by name in any case, the low 16
    # bits, each once in the order given.
    _, some = run_json(tool, "matrix", "--country", "1222", "--country", "gERMANY", "--country", "66758",
                       "--country", "1000", profile, "--format", "json")
    ok &= valid(validator, some, "matrix --country " + profile)
    if some["countries"] != [by_id[1222], by_id[1080], by_id[1000]]:
        ok = problem("matrix --country 1222 --country gERMANY --country 66758 --country 1000 gives %s"
                     % [answer["country"] for answer in some["countries"]])

    for country in countries if every else [row for row in countries if row["id"] in SOME]:
        raw, show = run_json(tool, "show", profile, str(country["id"]), "--format", "json")
        ok &= valid(validator, show, "show %s %d" % (profile, country["id"]))
        if show != dict(by_id[country["id"]], profile=profile):
            ok = problem("show %s %d is not matrix's answer for it" % (profile, country["id"]))
        if country["id"] in SOME and run_json(tool, "show", profile, str(country["id"]), "--json")[0] != raw:
            ok = problem("show %s %d: --json differs from --format json" % (profile, country["id"]))
    print("%s: matrix and show valid, the same answers: %s" % (profile, "yes" if ok else "FAILED"))
    return ok


def main(schema_path, tool, office_keys, header, profiles):
    validator = load_validator(schema_path, "the answers' schema")
    ok = names_as_the_code_has_them(validator.schema, office_keys)
    _, countries = run_json(tool, "countries", "--format", "json")
    ok &= bounds_as_the_code_has_them(validator.schema, header, countries)
    for index, profile in enumerate(profiles):
        ok &= check_profile(validator, tool, profile, countries, every=index == 0)
    with tempfile.TemporaryDirectory() as folder:
        profile = cut_texts_profile(folder)
        ok &= check_profile(validator, tool, profile, countries, every=False)
        ok &= reaches_its_bounds(validator, run_json(tool, "matrix", profile, "--format", "json")[1])
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:])
