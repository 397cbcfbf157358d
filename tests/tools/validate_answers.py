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
  validate_answers.py SCHEMA TOOL OFFICE_KEYS PROFILE...
"""
import copy
import json
import re
import subprocess
import sys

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


def refuses_broken_answers(validator, document):
    ok = True
    answer = document["countries"][0]
    without_name = copy.deepcopy(document)
    del without_name["countries"][0]["name"]
    service = next(name for name, value in answer.items() if isinstance(value, dict))
    number = next(name for name, value in answer[service].items() if "number" in value)
    one_more = copy.deepcopy(document)
    one_more["countries"][0][service][number]["extra"] = ""
    for broken, what in ((without_name, "a country without its name"), (one_more, "a number with a member too many")):
        if validator.is_valid(broken):
            ok = problem("the schema accepts %s" % what)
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


def main(schema_path, tool, office_keys, profiles):
    validator = load_validator(schema_path, "the answers' schema")
    ok = names_as_the_code_has_them(validator.schema, office_keys)
    _, countries = run_json(tool, "countries", "--format", "json")
    for index, profile in enumerate(profiles):
        ok &= check_profile(validator, tool, profile, countries, every=index == 0)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])
