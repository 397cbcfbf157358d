#!/usr/bin/env python3
"""Opens the world maps in headless Chromium as a reader would: `vexmor map`'s
SVG and HTML, the matrix page's map and the diff page's. A point inside
Germany, put through the map's own projection, must show the colour of the
legend line of the office that serves Germany; choosing another contact on
the matrix page recolours it; nothing on any page asks the network. Keeps the
screenshots as artifacts.
  map_in_chromium.py TOOL PROFILE ARTIFACT_DIR
"""
import math
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_page import Browser  # noqa: E402

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAILED: " + message, file=sys.stderr)


def equal_earth(lon, lat):
    """Equal Earth (Savric, Patterson and Jenny), as the map's shapes are projected."""
    a1, a2, a3, a4, m = 1.340264, -0.081106, 0.000893, 0.003796, math.sqrt(3) / 2
    theta = math.asin(m * math.sin(math.radians(lat)))
    t2 = theta * theta
    t6 = t2 * t2 * t2
    x = math.radians(lon) * math.cos(theta) / (m * (a1 + 3 * a2 * t2 + t6 * (7 * a3 + 9 * a4 * t2)))
    y = theta * (a1 + a2 * t2 + t6 * (a3 + a4 * t2))
    return x, y


# The map's grid: its width spans the equator, its height pole to pole in
# whole units, with the equator halfway down.
GRID_WIDTH = 2000
SCALE = GRID_WIDTH / (2 * equal_earth(180, 0)[0])
GRID_HEIGHT = math.ceil(2 * equal_earth(0, 90)[1] * SCALE)


def grid_point(lon, lat):
    x, y = equal_earth(lon, lat)
    return GRID_WIDTH / 2 + x * SCALE, GRID_HEIGHT / 2 - y * SCALE


# Kassel, near the middle of Germany and far from its borders at 1:110m.
INSIDE_GERMANY = (9.5, 51.3)

# The viewport pixel of a grid point, through the map group's own transform.
PIXEL_OF = ("((x, y) => { const svg = document.querySelector('svg.world-map');"
            " const g = svg.querySelector('[data-place]').parentNode;"
            " const p = svg.createSVGPoint(); p.x = x; p.y = y;"
            " const q = p.matrixTransform(g.getScreenCTM()); return [q.x, q.y]; })(%f, %f)")
# The paint of the legend line whose text starts with the given words.
LEGEND_PAINT = ("(words => [...document.querySelectorAll('#map-legend .key')]"
                ".filter(k => k.querySelector('text').textContent.startsWith(words))"
                ".map(k => k.querySelector('rect').getAttribute('fill')))(%r)")
GERMANY = "document.querySelector('[data-place][data-country=\"1080\"]')"
MAP_WIDTH = "document.querySelector('svg.world-map').viewBox.baseVal.width"


def pixel(image, x, y):
    """The colour at (x, y) of a PNG, as #rrggbb."""
    convert = shutil.which("/usr/bin/convert") or shutil.which("convert")
    out = subprocess.run([convert, image, "-crop", "1x1+%d+%d" % (x, y), "-depth", "8", "txt:-"],
                         check=True, capture_output=True, text=True).stdout
    return re.search(r"#([0-9A-Fa-f]{6})", out).group(0).lower()


def germany_shows_its_legend_colour(browser, artifacts, name, legend_words):
    """Germany's point is painted with its legend line's colour; returns that colour."""
    element = browser.evaluate(GERMANY + ".tagName")
    check(element == "path", "%s: Germany is a %s, not a shape" % (name, element))
    x, y = grid_point(*INSIDE_GERMANY)
    at = browser.evaluate(PIXEL_OF % (x, y))
    hit = browser.evaluate("(e => e && e.getAttribute('data-country'))(document.elementFromPoint(%f, %f))" % tuple(at))
    check(hit == "1080", "%s: the point computed inside Germany (%s) is on %s" % (name, at, hit))
    paints = browser.evaluate(LEGEND_PAINT % legend_words)
    check(len(paints) == 1, "%s: legend lines for %r: %s" % (name, legend_words, paints))
    shot = os.path.join(artifacts, name + ".png")
    browser.screenshot(shot)
    seen = pixel(shot, round(at[0]), round(at[1]))
    check(paints and seen == paints[0].lower(),
          "%s: Germany shows %s, its legend line %r %s" % (name, seen, legend_words, paints))
    return seen


def asks_nothing_of_the_network(browser, name, page):
    with open(page, encoding="utf-8") as f:
        text = f.read()
    check(not re.search(r"(src|href)\s*=|url\(\s*['\"]?(https?:|//)|@import", text),
          "%s: the page loads something" % name)
    check(browser.evaluate("performance.getEntriesByType('resource').length") == 0,
          "%s: the page asked for a resource" % name)


def main(tool, profile, artifacts):
    os.makedirs(artifacts, exist_ok=True)
    pages = {}
    for name, args in (("map.svg", ["map", profile]), ("map.html", ["map", profile]),
                       ("matrix.html", ["matrix", profile, "--format", "html"])):
        pages[name] = os.path.join(artifacts, name)
        subprocess.run([tool, *args, "-o", pages[name]], check=True)
    # A new profile whose Germany gets another phone number: a change of number.
    edited = os.path.join(artifacts, "edited.ini")
    with open(profile, encoding="utf-8") as f:
        text = f.read()
    with open(edited, "w", encoding="utf-8") as f:
        f.write(text.replace("RegistrationLocalPhoneNumber=030 5550 181", "RegistrationLocalPhoneNumber=030 5550 999"))
    pages["diff.html"] = os.path.join(artifacts, "diff.html")
    subprocess.run([tool, "diff", profile, edited, "--format", "html", "-o", pages["diff.html"]], check=False)

    browser = Browser()
    try:
        for name in ("map.svg", "map.html"):
            browser.open("file://" + os.path.realpath(pages[name]))
            width = browser.evaluate(MAP_WIDTH)
            check(width == GRID_WIDTH, "%s: the map is %s wide, not %d" % (name, width, GRID_WIDTH))
            office = browser.evaluate(GERMANY + ".getAttribute('data-office')")
            check(office == "Example GmbH", "%s: Germany's office is %r" % (name, office))
            title = browser.evaluate(GERMANY + ".querySelector('title').textContent")
            check(title == "Germany (1080)\nRegistration phone: Example GmbH (Germany), local\n030 5550 181",
                  "%s: Germany's title is %r" % (name, title))
            germany_shows_its_legend_colour(browser, artifacts, name.replace(".", "-"), "Example GmbH (Germany):")
            asks_nothing_of_the_network(browser, name, pages[name])

        # The matrix page: Registration phone first, then Registration modem,
        # chosen by typing into the contact list as a reader would.
        browser.open("file://" + os.path.realpath(pages["matrix.html"]))
        phone = germany_shows_its_legend_colour(browser, artifacts, "matrix-phone", "Example GmbH (Germany):")
        browser.type("#map-contact", "m")
        chosen = browser.evaluate("document.getElementById('map-contact').value")
        check(chosen == "modem", "typing m in the contact list chose %r" % chosen)
        heading = browser.evaluate("document.getElementById('map-heading').textContent")
        check(heading == "Registration modem", "after choosing modem the map says %r" % heading)
        modem = germany_shows_its_legend_colour(browser, artifacts, "matrix-modem", "Example GmbH (Germany):")
        check(modem != phone, "choosing the modem left Germany %s, as for the phone" % modem)
        title = browser.evaluate(GERMANY + ".querySelector('title').textContent")
        check(title.endswith("Registration modem: Example GmbH (Germany), local\n030 5550 180"),
              "after choosing modem Germany's title is %r" % title)
        # InstantSales address, served from abroad: striped in the colour of
        # its office's legend line.
        browser.type("#map-service", "i")
        browser.type("#map-contact", "a")
        title = browser.evaluate(GERMANY + ".querySelector('title').textContent").split("\n")
        served = re.fullmatch(r"InstantSales address: (.*\)), from abroad", title[1])
        check(served is not None, "InstantSales address: Germany's title is %r" % title)
        if served:
            stripes = browser.evaluate("(id => document.getElementById(id).querySelectorAll('rect')[1].getAttribute('fill'))"
                                       "(%s.getAttribute('fill').slice(5, -1))" % GERMANY)
            paints = browser.evaluate(LEGEND_PAINT % (served.group(1) + ":"))
            check(paints == [stripes], "InstantSales address: Germany is striped %s, its office's legend line %s"
                  % (stripes, paints))
        asks_nothing_of_the_network(browser, "matrix.html", pages["matrix.html"])

        # The diff page: Germany's number changes.
        browser.open("file://" + os.path.realpath(pages["diff.html"]))
        check(browser.evaluate("document.querySelector('svg.world-map').getBoundingClientRect().height") > 300,
              "the diff page shows no map")
        germany_shows_its_legend_colour(browser, artifacts, "diff", "A number changes:")
        unchanged = browser.evaluate("document.querySelector('[data-place][data-country=\"1222\"]').getAttribute('data-kind')")
        check(unchanged == "unchanged", "the United States, whose answers stay, are %r on the diff map" % unchanged)
        asks_nothing_of_the_network(browser, "diff.html", pages["diff.html"])
    finally:
        browser.close()

    if failures:
        sys.exit(1)
    print("maps checked; screenshots in " + artifacts)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
