#!/usr/bin/env python3
"""Opens `vexmor matrix --format html` in headless Chromium and uses it as a
reader would: looks at every row, types into the search box, folds identical
rows, scrolls right and down. Keeps the screenshots and the DOM after typing
as artifacts.
  matrix_page_in_chromium.py TOOL PROFILE ARTIFACT_DIR
"""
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


VISIBLE_ROWS = ("[...document.querySelectorAll('table.matrix tbody tr')]"
                ".filter(r => r.offsetParent !== null).map(r => r.id)")


def main(tool, profile, artifacts):
    os.makedirs(artifacts, exist_ok=True)
    page = os.path.join(artifacts, "matrix.html")
    subprocess.run([tool, "matrix", profile, "--format", "html", "-o", page], check=True)
    with open(page, encoding="utf-8") as f:
        html = f.read()
    check("<script src" not in html and not re.search(r'(src|href)="https?:', html),
          "the page loads something from the network")
    countries = subprocess.run([tool, "countries", "--json"], check=True, capture_output=True, text=True).stdout
    names = dict(re.findall(r'"id": (\d+),\s*"name": "([^"]*)"', countries))
    check(len(names) == 236, "vexmor countries --json lists %d countries" % len(names))

    browser = Browser()
    try:
        browser.open("file://" + os.path.realpath(page))
        rows = browser.evaluate(VISIBLE_ROWS)
        check(len(rows) == 236, "the page shows %d country rows, not 236" % len(rows))
        germany = browser.evaluate("document.getElementById('country-1080').innerText")
        check("Germany" in germany and "Example GmbH" in germany and "030 5550 180" in germany
              and "https://www.example.de/" in germany, "row 1080 lacks Germany's local office: " + germany)
        # A number and its dialling prefix stay on one line, however narrow the column.
        broken = browser.evaluate("[...document.querySelectorAll('.number')].filter(e => "
                                  "e.getBoundingClientRect().height > 1.5 * parseFloat(getComputedStyle(e).lineHeight))"
                                  ".map(e => e.textContent)")
        check(broken == [], "numbers broken across lines: %s" % broken[:5])
        browser.screenshot(os.path.join(artifacts, "matrix.png"))

        # Searching by name, in any case, and by identifier.
        for typed, expected in (("germ", ["1080"]), ("1073", ["1073"]),
                                ("UNITED", sorted(i for i, n in names.items() if "united" in n.lower())),
                                ("no such country", [])):
            browser.type("#search", typed)
            shown = sorted(row.removeprefix("country-") for row in browser.evaluate(VISIBLE_ROWS))
            check(shown == expected, "typing %r shows %s, not %s" % (typed, shown, expected))
            status = browser.evaluate("document.getElementById('shown').textContent")
            check(status == "%d of 236 countries" % len(expected), "typing %r says %r" % (typed, status))
            if typed == "germ":
                browser.save_dom(os.path.join(artifacts, "matrix-after-typing.html"))
            browser.clear("#search")
        check(len(browser.evaluate(VISIBLE_ROWS)) == 236, "clearing the search does not bring every row back")

        # Folding identical rows: one row per group, each saying how many it stands for.
        label = browser.evaluate("document.querySelector('label[for=group-rows]').textContent")
        distinct = int(re.search(r"(\d+) different rows", label).group(1))
        browser.click("#group-rows")
        folded = browser.evaluate(VISIBLE_ROWS)
        check(len(folded) == distinct, "grouped, the page shows %d rows, not %d" % (len(folded), distinct))
        counts = browser.evaluate("[...document.querySelectorAll('table.matrix tbody tr')].filter(r => r.offsetParent)"
                                  ".map(r => { const s = r.querySelector('.same'); return s ? s.innerText : ''; })")
        stood_for = sum(int(c.split()[0]) if c else 1 for c in counts)
        check(stood_for == 236, "the grouped rows stand for %d countries, not 236" % stood_for)
        check(any(re.fullmatch(r"\d+ countries get the same", c) for c in counts), "no row says it stands for others")
        # A folded country is still found by the search.
        repeat = browser.evaluate("document.querySelector('tr.repeat').id").removeprefix("country-")
        browser.type("#search", repeat)
        check(browser.evaluate(VISIBLE_ROWS) == ["country-" + repeat], "grouped, searching %s does not show it" % repeat)
        browser.clear("#search")
        browser.screenshot(os.path.join(artifacts, "matrix-grouped.png"))
        browser.click("#group-rows")

        # Scrolled right and down, the header row and the country column stay in view.
        where = browser.evaluate("window.scrollTo(100000, 3000); (() => {"
                                 " const row = document.elementFromPoint(400, 500).closest('tr');"
                                 " return [window.scrollX, window.scrollY,"
                                 " document.querySelector('table.matrix thead th').getBoundingClientRect().top,"
                                 " row.querySelector('th').getBoundingClientRect().left]; })()")
        check(where[0] > 0 and where[1] > 0, "the page did not scroll: %s" % where)
        check(abs(where[2]) < 1, "scrolled down, the header row is at %s, not at the top" % where[2])
        check(abs(where[3]) < 1, "scrolled right, the country column is at %s, not at the left" % where[3])
        browser.screenshot(os.path.join(artifacts, "matrix-scrolled.png"))
    finally:
        browser.close()

    # The four kinds' colours are on screen.
    convert = shutil.which("/usr/bin/convert") or shutil.which("convert")
    colours = subprocess.run([convert, os.path.join(artifacts, "matrix.png"), "-format", "%c", "histogram:info:-"],
                             check=True, capture_output=True, text=True).stdout.upper()
    for colour in ("DFF3E4", "DDE9FB", "FFF1C9", "F9D6D5"):
        check("#" + colour in colours, "colour #%s (one kind of cell) is not on screen" % colour)

    if failures:
        sys.exit(1)
    print("matrix page checked; screenshots and the DOM after typing in " + artifacts)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
