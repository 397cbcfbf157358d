#!/usr/bin/python3
"""Feeds each hostile byte sequence of a table through every output of the
vexmor tool, in a file name, a country argument and a profile's texts, and
checks the bytes that come out: no control character (C0 but LF, DEL, C1) and
no bidirectional control reaches standard output or standard error raw, no
byte that is no UTF-8 either; the sequence shows escaped where it is quoted;
JSON and SARIF stay valid JSON that holds the text itself; CSV stays RFC 4180
with CRLF line ends, and no cell of it starts a spreadsheet formula. Every
--format row, this file's or not, is also run over the same sequences by
check_every_format.py, which takes the rows from the tool.
  check_terminal_safety.py TOOL TEMPLATE
TEMPLATE is tests/tools/profiles/terminal.ini: @HOSTILE@ marks where a
profile's texts get the sequence.
"""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile
import urllib.parse

# name, bytes, and whether the sequence goes into a profile's texts too (a
# line end would only split the profile's lines; argv cannot hold a NUL).
HOSTILE = [
    ("an OSC that retitles the window", b"\x1b]0;pwned\x07", True),
    ("a CSI that clears the screen", b"\x1b[2J", True),
    ("BEL", b"\x07", True),
    ("the other C0 controls",
     bytes(range(0x01, 0x07)) + b"\x08\x09\x0b\x0c" + bytes(range(0x0e, 0x1b)) + bytes(range(0x1c, 0x20)), True),
    ("CR and LF", b"\r\n", False),
    ("NUL", b"\x00", True),
    ("DEL", b"\x7f", True),
    ("C1 controls as UTF-8", "".join(map(chr, range(0x80, 0xa0))).encode(), True),
    ("C1 controls as raw bytes", bytes(range(0x80, 0xa0)), True),
    ("bidirectional embeddings and overrides", "\u202a\u202b\u202c\u202d\u202e".encode(), True),
    ("bidirectional isolates", "\u2066\u2067\u2068\u2069".encode(), True),
    ("ill-formed UTF-8", b"\xff\xfe \xc0\xaf \xe2\x80 \xed\xa0\x80 \xf5\x80\x80\x80 \xe2", True),
    ("a spreadsheet formula", b"=HYPERLINK(\"http://x/\")", True),
    ("a number with a sign", b"+49 30 5550", True),
    ("a command for a spreadsheet", b"@SUM(1+1)*cmd|' /C calc'!A0", True),
    ("a minus", b"-", True),
]

FORMULA_STARTS = "=+-@\t\r"

# Unreserved, reserved and '%': what a percent-encoded URI is made of.
URI_CHARACTERS = set("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?#[]@!$&'()*+,;=%")


def is_control(code):
    return code < 0x20 or 0x7F <= code <= 0x9F or 0x202A <= code <= 0x202E or 0x2066 <= code <= 0x2069


def raw_controls(data, crlf, tab=False):
    """What in `data` would reach a terminal raw: a list of descriptions, "U+001B at character 7"."""
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as error:
        return ["byte 0x%02x at %d is no UTF-8" % (data[error.start], error.start)]
    found = []
    for at, char in enumerate(text):
        if char == "\n" or (tab and char == "\t") or (crlf and char == "\r" and text[at + 1:at + 2] == "\n"):
            continue
        if is_control(ord(char)):
            found.append("U+%04X at character %d" % (ord(char), at))
    return found


def escaped(data):
    """The tool's TerminalSafe: each byte of a control or of no UTF-8 character as \\xNN."""
    out = []
    at = 0
    while at < len(data):
        for length in range(1, 5):
            try:
                char = data[at:at + length].decode("utf-8")
                break
            except UnicodeDecodeError:
                char = None
        if char is None or is_control(ord(char)):
            count = 1 if char is None else length
            out.extend("\\x%02x" % byte for byte in data[at:at + count])
            at += count
        else:
            out.append(char)
            at += length
    return "".join(out)


def html_escaped(text):
    for char, entity in (("&", "&amp;"), ("<", "&lt;"), (">", "&gt;"), ('"', "&quot;"), ("'", "&#39;")):
        text = text.replace(char, entity)
    return text


def github_property(text):
    """A workflow command's property value: '%', ':' and ',' percent-encoded."""
    return text.replace("%", "%25").replace(":", "%3A").replace(",", "%2C")


def in_file_name(hostile):
    """`hostile` as it can stand in a file name: no '/' and no NUL."""
    return hostile.replace(b"/", b"_").replace(b"\x00", b"_")


def hostile_profile(work, template, hostile):
    """The profile of TEMPLATE with `hostile` at each @HOSTILE@, in a file whose name holds it too."""
    path = os.path.join(work, b"profile " + in_file_name(hostile) + b".ini")
    with open(path, "wb") as f:
        f.write(template.replace(b"@HOSTILE@", hostile))
    return path


class Run:
    def __init__(self, tool, args):
        result = subprocess.run([tool] + args, capture_output=True)
        self.status, self.out, self.err = result.returncode, result.stdout, result.stderr


def check_csv(run, hostile, problems):
    if run.out.count(b"\n") != run.out.count(b"\r\n"):
        problems.append("a CSV line ends without CR LF")
    rows = list(csv.reader(io.StringIO(run.out.decode("utf-8", "replace"), newline="")))
    if len(rows) != 237 or any(len(row) != len(rows[0]) for row in rows):
        problems.append("the CSV is not 237 rows of %d fields" % len(rows[0]))
        return
    for row in rows:
        for cell in row:
            if cell[:1] and cell[0] in FORMULA_STARTS:
                problems.append("a CSV cell starts a formula: %r" % cell)
    germany = dict(zip(rows[0], next(row for row in rows if row[0] == "1080")))
    if b"\x00" not in hostile:
        # The record keeps a number's first 63 bytes.
        wanted = escaped(hostile[:63])
        wanted = "'" + wanted if wanted[:1] in tuple(FORMULA_STARTS) else wanted
        if germany["registration_modem_text"] != wanted:
            problems.append("Germany's modem cell is %r, not %r" % (germany["registration_modem_text"], wanted))


def as_json_holds_it(data):
    """The text that JSON holds for `data`: itself, bytes that are no UTF-8 as U+FFFD."""
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return "\ufffd"


def check_json(run, hostile, file_name, kind, problems):
    try:
        document = json.loads(run.out)
    except ValueError as error:
        problems.append("not JSON: %s" % error)
        return
    # The text itself, not an escape of an escape.
    wanted = as_json_holds_it(hostile)
    if kind not in ("show", "matrix"):
        wanted = as_json_holds_it(file_name)
    if kind in ("show", "matrix"):
        answer = document if kind == "show" else document["countries"][0]
        held = answer["taxInformation"]
        if b"\x00" not in hostile and wanted not in held:
            problems.append("taxInformation is %r, which lacks %r" % (held, wanted))
        if as_json_holds_it(file_name) not in document["profile"]:
            problems.append("profile is %r, which lacks %r" % (document["profile"], as_json_holds_it(file_name)))
    elif kind == "check":
        held = document["files"][0]["file"]
        if wanted not in held:
            problems.append("file is %r, which lacks %r" % (held, wanted))
    elif kind == "sarif":
        # A URI is percent-encoded (RFC 3986): ASCII alone, and decoded the
        # file name's own bytes.
        uris = {loc["physicalLocation"]["artifactLocation"]["uri"]
                for result in document["runs"][0]["results"] for loc in result["locations"]}
        if not uris or not all(file_name in urllib.parse.unquote_to_bytes(uri) for uri in uris):
            problems.append("SARIF uris %r, decoded, lack %r" % (uris, file_name))
        if any(char not in URI_CHARACTERS for uri in uris for char in uri):
            problems.append("a SARIF uri holds a character a URI cannot: %r" % uris)


def main(tool, template_path):
    with open(template_path, "rb") as f:
        template = f.read()
    failures = []
    runs = 0
    with tempfile.TemporaryDirectory() as work:
        work = os.fsencode(work)
        clean = os.path.join(work, b"clean.ini")
        with open(clean, "wb") as f:
            f.write(template.replace(b"@HOSTILE@", b"x"))
        for name, hostile, in_profile in HOSTILE:
            safe_name = in_file_name(hostile)
            shown = escaped(safe_name)
            missing = b"/nonexistent/" + safe_name + b".ini"
            # label, arguments, the stream that carries the text, its format, and
            # what must show there escaped (None: nothing to look for).
            outputs = [
                ("name: an unknown country", [b"name", b"Ger" + safe_name + b"many"],
                 "err", "text", "Ger" + shown + "many"),
                ("show: an unknown country", [b"show", clean, b"Ger" + safe_name + b"many"],
                 "err", "text", "Ger" + shown + "many"),
                ("show: no such file", [b"show", missing, b"1080"], "err", "text", shown),
                ("check: no such file", [b"check", missing], "err", "text", shown),
                ("diff: no such file", [b"diff", clean, missing], "err", "text", shown),
                ("no such command", [b"x" + safe_name], "err", "text", "x" + shown),
                ("an option's value refused", [b"check", b"--fail-on", b"x" + safe_name, clean],
                 "err", "text", "x" + shown),
                ("an option refused", [b"countries", b"--x" + safe_name], "err", "text", "--x" + shown),
                ("matrix: cannot write", [b"matrix", clean, b"-o", b"/nonexistent/" + safe_name + b"/m.csv"],
                 "err", "text", shown),
            ]
            if in_profile:
                profile = hostile_profile(work, template, hostile)
                # Blanks at the tax text's end, for --diff to show its line.
                fixable = os.path.join(work, b"fixable " + safe_name + b".ini")
                with open(fixable, "wb") as f:
                    f.write(template.replace(b"@HOSTILE@", hostile).replace(b" text\n", b" text  \n"))
                # The library's read of a text ends at a NUL; the matrix shows
                # the sequence in full in the web address, where '=' ends it.
                texts = escaped(hostile) if b"\x00" not in hostile else None
                web = texts if b"=" not in hostile else None
                outputs += [
                    ("show", [b"show", profile, b"1080"], "out", "text", texts),
                    ("show: the path", [b"show", profile, b"1080"], "out", "text", shown),
                    ("show --json", [b"show", profile, b"1080", b"--json"], "out", "show", None),
                    ("matrix", [b"matrix", profile], "out", "text", web),
                    ("matrix: the path", [b"matrix", profile], "out", "text", shown),
                    ("matrix --format csv", [b"matrix", profile, b"--format", b"csv"], "out", "csv", None),
                    ("matrix --format facts", [b"matrix", profile, b"--format", b"facts"], "out", "text", texts),
                    ("matrix --format json", [b"matrix", profile, b"--format", b"json", b"--country", b"1080"], "out",
                     "matrix", None),
                    ("matrix: -o names the profile", [b"matrix", profile, b"-o", profile], "err", "text", shown),
                    ("matrix --format html", [b"matrix", profile, b"--format", b"html"], "out", "text",
                     texts and html_escaped(texts)),
                    ("check", [b"check", profile], "out", "text", shown),
                    ("check --format github", [b"check", b"--format", b"github", profile], "out", "text",
                     github_property(shown)),
                    ("check --json", [b"check", b"--json", profile], "out", "check", None),
                    ("check --format sarif", [b"check", b"--format", b"sarif", profile], "out", "sarif", None),
                    ("check --diff", [b"check", b"--diff", fixable], "out", "text", escaped(hostile)),
                    ("check --diff: the path", [b"check", b"--diff", fixable], "out", "text", shown),
                    ("diff", [b"diff", clean, profile], "out", "text", texts),
                    ("diff --json", [b"diff", b"--json", clean, profile], "out", "json", None),
                    ("diff --format html", [b"diff", b"--format", b"html", clean, profile], "out", "text",
                     texts and html_escaped(texts)),
                ]
            for label, args, stream, kind, shows in outputs:
                run = Run(tool, args)
                runs += 1
                problems = []
                if run.status > 2 or (stream == "err") != (run.status == 2):
                    problems.append("exit status %d" % run.status)
                for stream_name, data in (("standard output", run.out), ("standard error", run.err)):
                    raw = raw_controls(data, crlf=kind == "csv" and stream_name == "standard output")
                    if raw:
                        problems.append("%s passes on %s" % (stream_name, ", ".join(raw[:5])))
                carrier = run.out if stream == "out" else run.err
                if shows is not None and shows not in carrier.decode("utf-8", "replace"):
                    problems.append("%r does not show on standard %s" % (shows, "output" if stream == "out" else "error"))
                if kind == "csv":
                    check_csv(run, hostile, problems)
                elif kind in ("show", "matrix", "check", "sarif", "json"):
                    check_json(run, hostile, safe_name, kind, problems)
                if problems:
                    failures.append("%s, %s: %s" % (name, label, "; ".join(problems)))
        # A cut in a row of UTF-8 names falls between characters: the cell is its
        # first 17 characters and the mark of the cut.
        matrix = Run(tool, [b"matrix", clean]).out.decode("utf-8")
        if "\n1073 France                  B VEXMOR Customer~ L Büro München €€~ " not in matrix:
            failures.append("vexmor matrix cuts or pads UTF-8 cells wrongly:\n" + matrix[:600])
    for failure in failures:
        print("FAILED: " + failure, file=sys.stderr)
    print("%d runs over %d hostile sequences, %d failures" % (runs, len(HOSTILE), len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(os.fsencode(sys.argv[1]), sys.argv[2])
