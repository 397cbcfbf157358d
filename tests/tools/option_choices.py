#!/usr/bin/python3
"""How vexmor's commands take the options they share, one row a case, run as
a user runs them:
  - --json means --format json in every command with --format; given with a
    --format that names another format, the two are refused, never one
    silently taken over the other;
  - -o with an empty path names no file: refused, never taken for standard
    output;
  - rule codes (--select, --ignore, --explain, vexmor.toml) match with blanks
    around them, as after a suppression comment's commas, and in any letter
    case;
  - check's count of findings --fix mends promises nothing --fix then refuses
    (a UTF-16 file, standard input).
  option_choices.py TOOL PROFILES
PROFILES is tests/tools/profiles.
"""
import os
import re
import subprocess
import sys
import tempfile


def run(tool, args, stdin=b""):
    result = subprocess.run([tool] + args, input=stdin, capture_output=True)
    return result.returncode, result.stdout.decode("utf-8", "replace"), result.stderr.decode("utf-8", "replace")


def cases(profiles, work):
    example = os.path.join(profiles, "clean.ini")
    mistakes = os.path.join(profiles, "mistakes.ini")
    fixable = os.path.join(profiles, "fix", "misspelt_key.ini")
    with open(fixable, "rb") as f:
        fixable_bytes = f.read()
    utf16 = os.path.join(work, "utf16.ini")
    with open(utf16, "wb") as f:
        f.write(b"\xff\xfe" + fixable_bytes.decode().encode("utf-16-le"))
    blank_codes = os.path.join(work, "blank_codes.toml")
    with open(blank_codes, "w") as f:
        f.write('select = [" unknown-key", "Unknown-Country-Entry "]\n')
    plain_codes = os.path.join(work, "plain_codes.toml")
    with open(plain_codes, "w") as f:
        f.write('select = ["unknown-key", "unknown-country-entry"]\n')

    # Each command that has --format and --json, with what it needs besides.
    reports = [
        ("countries", []),
        ("show", [example, "1080"]),
        ("matrix", ["--country", "1080", example]),
        ("check", [mistakes]),
        ("diff", [example, mistakes]),
    ]
    # Name, arguments, standard input, exit status, a pattern standard output
    # must match (or, as a list, other arguments whose output it must equal),
    # and a pattern standard error must match.
    rows = []
    for command, rest in reports:
        json_status = 1 if command in ("check", "diff") else 0
        rows += [
            ("%s --json is --format json" % command, [command, "--json"] + rest, b"", json_status,
             [command, "--format", "json"] + rest, "^$"),
            ("%s --json --format json agree" % command, [command, "--json", "--format", "json"] + rest, b"",
             json_status, [command, "--format", "json"] + rest, "^$"),
        ]
        for order in (["--json", "--format", "text"], ["--format", "text", "--json"]):
            rows.append(("%s %s" % (command, " ".join(order)), [command] + order + rest, b"", 2, "^$",
                         "^vexmor: --json and --format text conflict: --json means --format json; give one of them\n"
                         "Run 'vexmor %s --help' for its options.\n$" % command))
        rows.append(("%s -o ''" % command, [command, "-o", ""] + rest, b"", 2, "^$",
                     "^vexmor: --output: an empty path names no file; give a file, or - for standard output\n"))
    rows += [
        ("check --list-rules -o ''", ["check", "--list-rules", "-o", ""], b"", 2, "^$", "an empty path names no file"),
        ("check -o - is standard output", ["check", "-o", "-", mistakes], b"", 1, ["check", mistakes], "^$"),

        ("--select with a blank after its comma", ["check", "--select", "unknown-key, unknown-country-entry", mistakes],
         b"", 1, ["check", "--select", "unknown-key,unknown-country-entry", mistakes], "^$"),
        ("--ignore with blanks around a code", ["check", "--ignore", " empty-number ,web-site-unreachable", mistakes],
         b"", 1, ["check", "--ignore", "empty-number,web-site-unreachable", mistakes], "^$"),
        ("--select: a code of blanks alone", ["check", "--select", "unknown-key, ,unknown-section", mistakes], b"", 2,
         "^$", "^vexmor: --select: an empty code between commas; write CODE\\[,CODE...\\]\n$"),
        ("--select: an unknown code is shown without its blanks",
         ["check", "--select", "unknown-key, unknwn-section", mistakes], b"", 2, "^$",
         "^vexmor: --select: unknown rule \"unknwn-section\"; closest codes: unknown-section,"),
        ("vexmor.toml: codes with blanks around them", ["check", "--config", blank_codes, mistakes], b"", 1,
         ["check", "--config", plain_codes, mistakes], "^$"),

        ("--explain in capitals", ["check", "--explain", "UNKNOWN-KEY"], b"", 0, ["check", "--explain", "unknown-key"],
         "^$"),
        ("--explain with blanks and mixed case", ["check", "--explain", " Unknown-Key ", "--format", "json"], b"", 0,
         ["check", "--explain", "unknown-key", "--format", "json"], "^$"),
        ("--select in capitals", ["check", "--select", "UNKNOWN-KEY,Web-Site-Unreachable", mistakes], b"", 1,
         ["check", "--select", "unknown-key,web-site-unreachable", mistakes], "^$"),
        ("--explain of no rule still says so", ["check", "--explain", "UNKNWN-KEY"], b"", 2, "^$",
         "^vexmor: unknown rule \"UNKNWN-KEY\"; closest codes: unknown-key,"),

        ("a UTF-8 file: its mends are offered", ["check", fixable], b"", 1,
         "\n[^\n]*misspelt_key.ini: 1 finding can be mended with --fix --unsafe-fixes", "^$"),
        ("a UTF-16 file: no mend is offered, and why not", ["check", utf16], b"", 1,
         "\n[^\n]*utf16.ini: 1 finding with a mend --fix will not make, as the file is UTF-16: --fix leaves UTF-16 "
         "files as they are; save it as UTF-8 to have it mended\n[^\n]*utf16.ini: 1 error,", "^$"),
        ("standard input: --diff is offered, not --fix", ["check", "-"], fixable_bytes, 1,
         "\n-: 1 finding with a mend --fix will not make: --fix cannot write back to standard input; --diff shows "
         "what it would change\n-: 1 error,", "^$"),
    ]
    return rows


def main(tool, profiles):
    problems = []
    with tempfile.TemporaryDirectory() as work:
        rows = cases(profiles, work)
        for name, args, stdin, status, out_pattern, err_pattern in rows:
            got_status, out, err = run(tool, args, stdin)
            if got_status != status:
                problems.append("%s: exit %d, not %d; %r" % (name, got_status, status, err))
            if isinstance(out_pattern, list):
                _, same, _ = run(tool, out_pattern)
                if out != same or not out:
                    problems.append("%s: standard output differs from that of %s:\n%s" % (name, out_pattern, out))
            elif not re.search(out_pattern, out):
                problems.append("%s: standard output does not match %r:\n%s" % (name, out_pattern, out))
            if not re.search(err_pattern, err):
                problems.append("%s: standard error does not match %r:\n%s" % (name, err_pattern, err))
    for problem in problems:
        print("FAILED: " + problem, file=sys.stderr)
    print("%d cases, %d problems" % (len(rows), len(problems)))
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
