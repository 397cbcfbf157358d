#!/usr/bin/python3
"""vexmor diff over a table of edits of the example profile: each edit is
one change per contact it touches, however many dialling prefixes its
countries have, and the text says exactly what the table expects. For every
edit the JSON has the documented shape (a JSON Schema below) and agrees with
the text and the page: the same changes in the same order, the same
countries. Then -o (never over either profile, the report as on standard
output, the exit status kept) and the profiles from a pipe or standard input.
  diff_edits.py TOOL PROFILE
"""
import html.parser
import json
import os
import re
import subprocess
import sys
import tempfile

import jsonschema

ARROW = " \u2192 "

# name, the edits (a regular expression and its replacement, each of which
# must change the profile), and the whole text `vexmor diff` prints.
EDITS = [
    ("a number from abroad: one change, whatever each country dials ahead",
     [(r"RegistrationForeignPhoneNumber=30 5550 183", "RegistrationForeignPhoneNumber=30 5550 999")],
     """Registration phone: Example GmbH (Germany), from abroad
  number: 30 5550 183 → 30 5550 999
  7 countries, as dialled there: Belgium (1022) 00 49 30 5550 999, France (1073) 19 49 30 5550 999, \
Italy (1104) 00 49 30 5550 999, Netherlands (1149) 00 49 30 5550 999, Poland (1168) 00 49 30 5550 999, \
Spain (1191) 07 49 30 5550 999 and 1 more

1 change
"""),
    ("a number that nearly every country dials from abroad",
     [(r"RegistrationForeignModemNumber=503-555-0173", "RegistrationForeignModemNumber=503-555-0999")],
     """Registration modem: Example Corp. Americas (United States of America), from abroad
  number: 503-555-0173 → 503-555-0999
  228 countries, as dialled there: Afghanistan (1000) 00 1 503-555-0999, Albania (1001) 00 1 503-555-0999, \
Algeria (1002) 00 1 503-555-0999, American Samoa (1003) 00 1 503-555-0999, Andorra (1004) 00 1 503-555-0999, \
Angola (1005) 01 1 503-555-0999 and 222 more

1 change
"""),
    ("a toll-free flag",
     [(r"(InstantSalesLocalPhoneNumber=0800 555 0191\n)InstantSalesLocalPhoneFree=1", r"\1InstantSalesLocalPhoneFree=0")],
     """InstantSales phone: Example Ltd. (United Kingdom), local
  toll-free: yes → no
  2 countries: Ireland (1102), United Kingdom (1220)

1 change
"""),
    ("an address line",
     [(r"(RegistrationLocalMailAddress=Example GmbH\|@Department@\|)Musterweg 1\|", r"\1Beispielallee 27|")],
     """Registration address: Example GmbH (Germany), local
  line 3: Musterweg 1 → Beispielallee 27
  4 countries: Austria (1014), Germany (1080), Liechtenstein (1122), Switzerland (1201)

1 change
"""),
    ("two countries move from one office's list to another's: a change per contact, both countries in each",
     [(r"RegistrationLocalCountries=1080\|1014\|1201\|1122", "RegistrationLocalCountries=1080|1122"),
      (r"RegistrationLocalCountries=1220\|1102\n", "RegistrationLocalCountries=1220|1102|1014|1201\n")],
     """Registration modem
  office: Example GmbH (Germany), local → Example Corp. Americas (United States of America), from abroad
  number: 030 5550 180 → 503-555-0173
  2 countries, as dialled there: Austria (1014) 030 5550 180 → 00 1 503-555-0173, \
Switzerland (1201) 030 5550 180 → 00 1 503-555-0173

Registration phone
  office: Example GmbH (Germany), local → Example Ltd. (United Kingdom), local
  number: 030 5550 181 → 020 7946 0190
  2 countries: Austria (1014), Switzerland (1201)

Registration help
  office: Example GmbH (Germany), local → (none)
  number: 0800 5550 182 → (none)
  toll-free: yes → (none)
  2 countries: Austria (1014), Switzerland (1201)

Registration address
  office: Example GmbH (Germany), local → Example Ltd. (United Kingdom), local
  line 1: Example GmbH → Example Ltd.
  line 3: Musterweg 1 → 1 Example Row
  line 4: 10115 Berlin → London EC1A 1AA
  2 countries: Austria (1014), Switzerland (1201)

4 changes
"""),
    ("a number edit and a move in one: the moved country's change is its own",
     [(r"RegistrationLocalCountries=1080\|1014\|1201\|1122", "RegistrationLocalCountries=1080|1201|1122"),
      (r"RegistrationLocalCountries=1220\|1102\n", "RegistrationLocalCountries=1220|1102|1014\n"),
      (r"RegistrationLocalPhoneNumber=030 5550 181", "RegistrationLocalPhoneNumber=030 5550 999")],
     """Registration modem
  office: Example GmbH (Germany), local → Example Corp. Americas (United States of America), from abroad
  number: 030 5550 180 → 503-555-0173
  1 country, as dialled there: Austria (1014) 030 5550 180 → 00 1 503-555-0173

Registration phone: Example GmbH (Germany), local
  number: 030 5550 181 → 030 5550 999
  3 countries: Germany (1080), Liechtenstein (1122), Switzerland (1201)

Registration phone
  office: Example GmbH (Germany), local → Example Ltd. (United Kingdom), local
  number: 030 5550 181 → 020 7946 0190
  1 country: Austria (1014)

Registration help
  office: Example GmbH (Germany), local → (none)
  number: 0800 5550 182 → (none)
  toll-free: yes → (none)
  1 country: Austria (1014)

Registration address
  office: Example GmbH (Germany), local → Example Ltd. (United Kingdom), local
  line 1: Example GmbH → Example Ltd.
  line 3: Musterweg 1 → 1 Example Row
  line 4: 10115 Berlin → London EC1A 1AA
  1 country: Austria (1014)

5 changes
"""),
    ("an office's country: the dial prefix of its numbers from abroad changes with it",
     [(r"(Office=Example Ltd.\n)Country=1220", r"\1Country=1102")],
     """Registration phone
  office: Example Ltd. (United Kingdom), local → Example Ltd. (Ireland), local
  2 countries: Ireland (1102), United Kingdom (1220)

Registration address
  office: Example Ltd. (United Kingdom), local → Example Ltd. (Ireland), local
  2 countries: Ireland (1102), United Kingdom (1220)

InstantSales phone
  office: Example Ltd. (United Kingdom), from abroad → Example Ltd. (Ireland), from abroad
  220 countries, as dialled there: Afghanistan (1000) 00 44 20 7946 0192 → 00 353 20 7946 0192, \
Albania (1001) 00 44 20 7946 0192 → 00 353 20 7946 0192, Algeria (1002) 00 44 20 7946 0192 → 00 353 20 7946 0192, \
American Samoa (1003) 00 44 20 7946 0192 → 00 353 20 7946 0192, \
Andorra (1004) 00 44 20 7946 0192 → 00 353 20 7946 0192, Angola (1005) 01 44 20 7946 0192 → 01 353 20 7946 0192 \
and 214 more

InstantSales phone
  office: Example Ltd. (United Kingdom), local → Example Ltd. (Ireland), local
  2 countries: Ireland (1102), United Kingdom (1220)

InstantSales address
  office: Example Ltd. (United Kingdom), from abroad → Example Ltd. (Ireland), from abroad
  234 countries: Afghanistan (1000), Albania (1001), Algeria (1002), American Samoa (1003), Andorra (1004), \
Angola (1005) and 228 more

5 changes
"""),
    ("a web site",
     [(r"https://www.example.co.uk/=", "https://shop.example.co.uk/=")],
     """Web site
  https://www.example.co.uk/ → https://shop.example.co.uk/
  2 countries: Ireland (1102), United Kingdom (1220)

1 change
"""),
    ("the tax text",
     [(r"TaxRates=.*", "TaxRates=Prices include VAT at the local rate.")],
     """Tax
  Prices exclude VAT and sales tax, which are added at checkout. → Prices include VAT at the local rate.
  all 236 countries

1 change
"""),
]

# Values the JSON of an edit must hold, by change index and path.
JSON_VALUES = {
    "a number from abroad: one change, whatever each country dials ahead": [
        ("changes/0/what", "Registration phone"),
        ("changes/0/old", {"number": "30 5550 183", "tollFree": False, "dialPrefix": None,
                           "office": {"name": "Example GmbH", "country": 1080}, "local": False}),
        ("changes/0/new/number", "30 5550 999"),
        ("changes/0/countries/1", {"id": 1073, "name": "France", "dialPrefix": {"old": "19 49 ", "new": "19 49 "}}),
        ("changes/0/countries/5/dialPrefix/new", "07 49 "),
    ],
    "a toll-free flag": [
        ("changes/0/old/tollFree", True),
        ("changes/0/new/tollFree", False),
        ("changes/0/new/dialPrefix", ""),
        ("changes/0/new/office", {"name": "Example Ltd.", "country": 1220}),
        ("changes/0/new/local", True),
    ],
    "an address line": [
        ("changes/0/old", {"address": ["Example GmbH", "@Department@", "Musterweg 1", "10115 Berlin"],
                           "office": {"name": "Example GmbH", "country": 1080}, "local": True}),
        ("changes/0/new/address/2", "Beispielallee 27"),
        ("changes/0/countries/0", {"id": 1014, "name": "Austria"}),
    ],
    "two countries move from one office's list to another's: a change per contact, both countries in each": [
        ("changes/0/old/office/country", 1080),
        ("changes/0/new/office", {"name": "Example Corp. Americas", "country": 1222}),
        ("changes/0/new/local", False),
        ("changes/0/countries/1/dialPrefix", {"old": "", "new": "00 1 "}),
        ("changes/2/what", "Registration help"),
        ("changes/2/new", None),
        ("changes/2/countries/0/dialPrefix", {"old": "", "new": None}),
        ("changes/3/new/address/3", "London EC1A 1AA"),
    ],
    "an office's country: the dial prefix of its numbers from abroad changes with it": [
        ("changes/0/old/office/country", 1220),
        ("changes/0/new/office/country", 1102),
        ("changes/2/old/dialPrefix", None),
        ("changes/2/countries/0/dialPrefix", {"old": "00 44 ", "new": "00 353 "}),
    ],
    "a web site": [
        ("changes/0", {"what": "Web site", "old": {"webSite": "https://www.example.co.uk/"},
                       "new": {"webSite": "https://shop.example.co.uk/"},
                       "countries": [{"id": 1102, "name": "Ireland"}, {"id": 1220, "name": "United Kingdom"}]}),
    ],
    "the tax text": [
        ("changes/0/old", {"taxInformation": "Prices exclude VAT and sales tax, which are added at checkout."}),
        ("changes/0/new", {"taxInformation": "Prices include VAT at the local rate."}),
        ("changes/0/countries/235", {"id": 1235, "name": "Zimbabwe"}),
    ],
}

NUMBERS = [service + " " + item for service in ("Registration", "InstantSales")
           for item in ("modem", "phone", "fax", "help")]
ADDRESSES = ["Registration address", "InstantSales address"]


def nullable(schema):
    return {"oneOf": [{"type": "null"}, schema]}


def record(properties):
    return {"type": "object", "additionalProperties": False, "required": list(properties),
            "properties": properties}


def change(what, side, country):
    return record({"what": what, "old": side, "new": side,
                   "countries": {"type": "array", "minItems": 1, "items": country}})


OFFICE = record({"name": {"type": "string"}, "country": {"type": "integer", "minimum": 1000, "maximum": 1235}})
PLAIN_COUNTRY = record({"id": {"type": "integer", "minimum": 1000, "maximum": 1235}, "name": {"type": "string"}})
NUMBER_COUNTRY = record({**PLAIN_COUNTRY["properties"],
                         "dialPrefix": record({"old": {"type": ["string", "null"]},
                                               "new": {"type": ["string", "null"]}})})
SCHEMA = record({
    "old": {"type": "string"},
    "new": {"type": "string"},
    "changes": {"type": "array", "items": {"oneOf": [
        change({"enum": NUMBERS},
               nullable(record({"number": {"type": "string", "minLength": 1}, "tollFree": {"type": "boolean"},
                                "dialPrefix": {"type": ["string", "null"]}, "office": OFFICE,
                                "local": {"type": "boolean"}})),
               NUMBER_COUNTRY),
        change({"enum": ADDRESSES},
               nullable(record({"address": {"type": "array", "minItems": 1, "items": {"type": "string"}},
                                "office": OFFICE, "local": {"type": "boolean"}})),
               PLAIN_COUNTRY),
        change({"const": "Web site"}, record({"webSite": {"type": "string"}}), PLAIN_COUNTRY),
        change({"const": "Tax"}, record({"taxInformation": {"type": "string"}}), PLAIN_COUNTRY),
    ]}},
})


def at(document, path):
    for step in path.split("/"):
        document = document[int(step)] if isinstance(document, list) else document[step]
    return document


class PageRows(html.parser.HTMLParser):
    """The change count and, for each row of the page's table, its title and the
    country identifiers it lists."""

    def __init__(self, page):
        super().__init__()
        self.count, self.rows, self._in = None, [], None
        self.feed(page)

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "p" and attrs.get("id") == "change-count":
            self._in = "count"
        elif tag == "tr":
            self.rows.append(["", []])
        elif tag == "th" and self.rows:
            self._in = "title"
        elif tag == "span" and attrs.get("class") == "id":
            self._in = "id"

    def handle_endtag(self, tag):
        if tag in ("p", "th", "span"):
            self._in = None

    def handle_data(self, data):
        if self._in == "count":
            self.count = int(data.split()[0])
        elif self._in == "title":
            self.rows[-1][0] += data
        elif self._in == "id":
            self.rows[-1][1].append(int(data.strip("()")))


def run(tool, args, stdin=None):
    result = subprocess.run([tool] + args, capture_output=True, text=True, stdin=stdin)
    return result.returncode, result.stdout, result.stderr


def check_consistent(name, document, text, page, problems):
    """The JSON's own rules, and the same changes in the text and on the page."""
    error = jsonschema.exceptions.best_match(jsonschema.Draft7Validator(SCHEMA).iter_errors(document))
    if error is not None:
        problems.append("%s: JSON at /%s: %s" % (name, "/".join(map(str, error.path)), error.message[:300]))
    changes = document["changes"]
    seen = set()
    for index, entry in enumerate(changes):
        ids = [country["id"] for country in entry["countries"]]
        if ids != sorted(set(ids)):
            problems.append("%s: change %d lists its countries out of order or twice" % (name, index))
        # A country sees one old and one new answer per contact: one change.
        for country in ids:
            if (entry["what"], country) in seen:
                problems.append("%s: %s of %d is in two changes" % (name, entry["what"], country))
            seen.add((entry["what"], country))
        if entry["old"] == entry["new"]:
            problems.append("%s: change %d has the same old and new" % (name, index))
        for side in ("old", "new"):
            if entry[side] is None or "dialPrefix" not in entry[side]:
                continue
            prefixes = {country["dialPrefix"][side] for country in entry["countries"]}
            shared = entry[side]["dialPrefix"]
            if (shared is None) != (len(prefixes) > 1) or (shared is not None and prefixes != {shared}):
                problems.append("%s: change %d: %s dialPrefix %r, the countries' %r" % (name, index, side, shared,
                                                                                      prefixes))
    titles = [block.split("\n")[0].split(":")[0] for block in text.split("\n\n")[:-1]]
    if titles != [entry["what"] for entry in changes]:
        problems.append("%s: the text's changes %r are not the JSON's" % (name, titles))
    if not text.endswith("\n%d change%s\n" % (len(changes), "" if len(changes) == 1 else "s")):
        problems.append("%s: the text's count is not the JSON's %d" % (name, len(changes)))
    rows = PageRows(page)
    if rows.count != len(changes):
        problems.append("%s: the page counts %r changes, the JSON %d" % (name, rows.count, len(changes)))
    body = rows.rows[1:]  # the header row first
    if [(title, ids) for title, ids in body] != [(c["what"], [k["id"] for k in c["countries"]]) for c in changes]:
        problems.append("%s: the page's rows are not the JSON's changes" % name)


def main(tool, profile_path):
    with open(profile_path, encoding="utf-8") as f:
        original = f.read()
    problems = []
    with tempfile.TemporaryDirectory() as work:
        for name, edits, expected in EDITS:
            edited = original
            for pattern, replacement in edits:
                changed = re.sub(pattern, replacement, edited)
                if changed == edited:
                    sys.exit("%s: %r changes nothing in the profile" % (name, pattern))
                edited = changed
            path = os.path.join(work, "edited.ini")
            with open(path, "w", encoding="utf-8") as f:
                f.write(edited)
            outputs = {}
            for format_name in ("text", "json", "html"):
                status, out, err = run(tool, ["diff", "--format", format_name, profile_path, path])
                if status != 1 or err:
                    problems.append("%s, %s: exit %d, %s" % (name, format_name, status, err.strip()))
                outputs[format_name] = out
            if outputs["text"] != expected:
                problems.append("%s: the text is\n%s\nnot\n%s" % (name, outputs["text"], expected))
            document = json.loads(outputs["json"])
            for path_in, wanted in JSON_VALUES.get(name, []):
                try:
                    got = at(document, path_in)
                except (KeyError, IndexError, TypeError):
                    got = "(missing)"
                if got != wanted:
                    problems.append("%s: JSON %s is %r, not %r" % (name, path_in, got, wanted))
            check_consistent(name, document, outputs["text"], outputs["html"], problems)

        # The same profile on both sides: nothing, in each format, exit 0.
        for format_name, wanted in (("text", "no change for any customer\n"), ("json", None), ("html", None)):
            status, out, _ = run(tool, ["diff", "--format", format_name, profile_path, profile_path])
            if status != 0 or (wanted and out != wanted) or (format_name == "json" and json.loads(out)["changes"]):
                problems.append("the same profile twice, %s: exit %d, %r" % (format_name, status, out[:200]))

        # -o: never over either profile, by any name; else what standard output gets.
        old = os.path.join(work, "old.ini")
        new = os.path.join(work, "new.ini")
        with open(old, "w", encoding="utf-8") as f:
            f.write(original)
        with open(new, "w", encoding="utf-8") as f:
            f.write(original.replace("030 5550 181", "030 5550 999"))
        os.symlink(new, os.path.join(work, "link.ini"))
        with open(new, encoding="utf-8") as f:
            new_text = f.read()
        for target in (old, new, os.path.join(work, "link.ini"), os.path.join(work, ".", "old.ini")):
            status, out, err = run(tool, ["diff", old, new, "-o", target])
            if status != 2 or "is the profile being read" not in err:
                problems.append("diff -o %s: exit %d, %r" % (target, status, err))
        with open(old, encoding="utf-8") as f, open(new, encoding="utf-8") as g:
            if f.read() != original or g.read() != new_text:
                problems.append("diff -o over a profile changed it")
        for format_name in ("text", "json", "html"):
            report = os.path.join(work, "report." + format_name)
            status, out, err = run(tool, ["diff", "--format", format_name, old, new, "-o", report])
            _, wanted, _ = run(tool, ["diff", "--format", format_name, old, new])
            with open(report, encoding="utf-8") as f:
                written = f.read()
            if status != 1 or out or err or written != wanted:
                problems.append("diff --format %s -o: exit %d, the file %s standard output's" %
                                (format_name, status, "is" if written == wanted else "is not"))
        status, _, err = run(tool, ["diff", old, old, "-o", os.path.join(work, "same.txt")])
        if status != 0 or err:
            problems.append("diff -o with no change: exit %d, %r" % (status, err))

        # Either side from a pipe (git show's output) or standard input.
        _, from_files, _ = run(tool, ["diff", old, new])
        script = '"$0" diff <(cat "$1") "$2" && exit 9; [ $? -eq 1 ]'
        piped = subprocess.run(["bash", "-c", script, tool, old, new], capture_output=True, text=True)
        if piped.returncode != 0 or piped.stdout != from_files:
            problems.append("diff <(cat OLD) NEW: exit %d, %r" % (piped.returncode, piped.stdout[:200]))
        with open(old, encoding="utf-8") as stdin:
            status, out, err = run(tool, ["diff", "-", new], stdin=stdin)
        if status != 1 or out != from_files:
            problems.append("diff - NEW < OLD: exit %d, %r %r" % (status, out[:200], err))
        if from_files.count(ARROW) != 1:
            problems.append("the one-number edit is not one changed field: %r" % from_files)

    for problem in problems:
        print("FAILED: " + problem, file=sys.stderr)
    print("%d edits, %d failures" % (len(EDITS), len(problems)))
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
