#!/usr/bin/env python3
"""vexmor map as a user runs it, its SVG read as XML:
  - the README's example writes a map whose Germany names its office;
  - each of the 236 countries is one element; every country whose row in
    country/countries.inc has a region is a shape or a dot, or is listed
    below the map, and the countries listed are exactly those the README
    names as not on the map;
  - a hostile office name and number stay text, in the SVG, the map page and
    the matrix page: no element or script comes from the profile;
  - --service, --contact and the HTML page by FILE's name; a wrong value is
    misuse.
  map_places.py TOOL SOURCE_DIR WORK_DIR
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAILED: " + message, file=sys.stderr)


def marks(svg_text):
    """Every element that stands for a country, by its identifier."""
    root = ET.fromstring(svg_text.encode("utf-8"))
    found = {}
    for element in root.iter():
        country = element.get("data-country")
        if country is not None:
            check(country not in found, "country %s is drawn twice" % country)
            found[country] = element
    return root, found


def readme_example(tool, source, work):
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    example = re.search(r"^\$ (vexmor map examples/example\.ini -o m\.svg)$", readme, re.M)
    check(example is not None, "the README lacks its example 'vexmor map examples/example.ini -o m.svg'")
    output = os.path.join(work, "m.svg")
    subprocess.run([tool, "map", os.path.join(source, "examples/example.ini"), "-o", output], check=True)
    with open(output, encoding="utf-8") as f:
        text = f.read()
    check(text.startswith("<?xml"), "m.svg lacks its XML declaration")
    _, found = marks(text)
    germany = found.get("1080")
    check(germany is not None and germany.get("data-office") == "Example GmbH",
          "Germany's element does not name its office: %s" % (germany.attrib if germany is not None else None))
    return readme, found


def places_match_the_table_and_readme(source, readme, found):
    with open(os.path.join(source, "country/countries.inc"), encoding="utf-8") as f:
        rows = re.findall(r'^COUNTRY\((\d+), "([^"]*)", "[^"]*", "[^"]*", "([A-Z]*)"\)$', f.read(), re.M)
    check(len(rows) == 236 and set(found) == {row[0] for row in rows},
          "the map's countries are not the table's: %s" % sorted(set(found) ^ {row[0] for row in rows}))
    listed = set()
    for country, name, region in rows:
        element = found.get(country)
        if element is None:
            continue
        place = element.get("data-place")
        tag = element.tag.removeprefix(SVG)
        check((place, tag) in (("shape", "path"), ("dot", "circle"), ("listed", "g")),
              "%s %s is a %s drawn as <%s>" % (country, name, place, tag))
        check(place == "listed" or region, "%s %s has no region but is on the map" % (country, name))
        if place == "listed":
            listed.add(country)
            label = "".join(element.itertext())
            check(name in label, "the list below the map names %s %s as %r" % (country, name, label))
    paragraph = re.search(r"^Not on the map[^\n]*:\n((?:.+\n)+)", readme, re.M)
    check(paragraph is not None, "the README lacks its paragraph of the countries not on the map")
    if paragraph:
        named = set(re.findall(r"\((1\d{3})\)", paragraph.group(1)))
        check(named == listed, "the README names %s as not on the map, the map lists %s" %
              (sorted(named - listed), sorted(listed - named)))


HOSTILE = "<script>alert(\"x\")</script>]]>'&\x01<svg onload=alert(1)>"


def hostile_texts_stay_text(tool, source, work):
    with open(os.path.join(source, "examples/example.ini"), encoding="utf-8") as f:
        profile = f.read()
    profile = profile.replace("Office=Example GmbH", "Office=" + HOSTILE)
    profile = profile.replace("RegistrationLocalPhoneNumber=030 5550 181", "RegistrationLocalPhoneNumber=" + HOSTILE)
    path = os.path.join(work, "hostile.ini")
    with open(path, "w", encoding="utf-8") as f:
        f.write(profile)
    svg = subprocess.run([tool, "map", path], check=True, capture_output=True, text=True).stdout
    root, found = marks(svg)
    check(not [e for e in root.iter() if e.tag.removeprefix(SVG) in ("script", "svg", "foreignObject")][1:],
          "the SVG holds an element from the profile")
    check(all(not name.startswith("on") for e in root.iter() for name in e.attrib), "the SVG has an event handler")
    office = found["1080"].get("data-office")
    check(office.startswith("<script>alert(\"x\")</script>]]>'&") and "\x01" not in office,
          "Germany's office reads %r" % office)
    title = found["1080"].find(SVG + "title").text
    check(title.count("<script>") == 2, "Germany's title reads %r" % title)
    for name, args in (("map.html", ["map", path, "-o", os.path.join(work, "hostile.html")]),
                       ("matrix.html", ["matrix", path, "--format", "html", "-o", os.path.join(work, "matrix.html")])):
        subprocess.run([tool, *args], check=True)
        with open(args[-1], encoding="utf-8") as f:
            page = f.read()
        scripts = len(re.findall(r"<script", page, re.I))
        check(scripts == (1 if name == "matrix.html" else 0), "%s has %d scripts" % (name, scripts))
        check(len(re.findall(r"<svg", page)) == 1, "%s has an <svg> from the profile" % name)
        check("<svg onload" not in page and "\x01" not in page, "%s lets the profile's markup through" % name)


def options(tool, source):
    example = os.path.join(source, "examples/example.ini")
    for args, germany in ((["--contact", "modem"], "Registration modem: Example GmbH (Germany), local\n030 5550 180"),
                          (["--service", "instantsales", "--contact", "phone"],
                           "InstantSales phone: Example GmbH (Germany), local\n030 5550 184")):
        svg = subprocess.run([tool, "map", example, *args], check=True, capture_output=True, text=True).stdout
        title = marks(svg)[1]["1080"].find(SVG + "title").text
        check(title.endswith(germany), "map %s: Germany's title is %r" % (" ".join(args), title))
    with open(example, "rb") as f:
        piped = subprocess.run([tool, "map", "-", "-o", "-"], stdin=f, check=True, capture_output=True, text=True)
    check(piped.stdout.startswith("<?xml"), "map - -o - does not write the SVG")
    for args, words in ((["--service", "sales"], "--service: sales not in {registration,instantsales}"),
                        (["--contact", "email"], "--contact: email not in"), ([], "PROFILE is required")):
        run = subprocess.run([tool, "map", *args] + ([example] if args else []), capture_output=True, text=True)
        check(run.returncode == 2 and words in run.stderr and run.stdout == "",
              "map %s: exit %d, %r" % (" ".join(args), run.returncode, run.stderr))
    run = subprocess.run([tool, "map", "/nonexistent/profile.ini"], capture_output=True, text=True)
    check(run.returncode == 2 and "no such file" in run.stderr, "a missing profile: %d %r" % (run.returncode, run.stderr))


def main(tool, source, work):
    os.makedirs(work, exist_ok=True)
    readme, found = readme_example(tool, source, work)
    places_match_the_table_and_readme(source, readme, found)
    hostile_texts_stay_text(tool, source, work)
    options(tool, source)
    if failures:
        sys.exit(1)
    print("map places, escaping and options checked")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
