#!/usr/bin/env python3
"""--color=auto|always|never and NO_COLOR, on a table of cases, each run with
standard output on a pseudo-terminal or a pipe: check's severity words, diff's
old and new values and check --diff's removed and added lines are colored
exactly when the case says, and the colored text is the plain one with color
added and nothing else; JSON and -o's file in auto mode never are.
  color_choice.py TOOL MISTAKES_PROFILE EXAMPLE_PROFILE EDITED_PROFILE FIXABLE_PROFILE
"""
import os
import re
import subprocess
import sys
import tempfile
import termios

RED = "\x1b[1;31m"
YELLOW = "\x1b[1;33m"
CYAN = "\x1b[36m"
GREEN = "\x1b[32m"
RESET = "\x1b[0m"
SGR = re.compile("\x1b\\[[0-9;]*m")


def run(tool, args, terminal, no_color):
    """Exit status and standard output of one run, on a terminal or a pipe."""
    env = {key: value for key, value in os.environ.items() if key != "NO_COLOR"}
    if no_color is not None:
        env["NO_COLOR"] = no_color
    if not terminal:
        result = subprocess.run([tool] + args, capture_output=True, env=env)
        return result.returncode, result.stdout.decode("utf-8")
    main, secondary = os.openpty()
    # No CR before each LF: the bytes as the tool wrote them.
    attributes = termios.tcgetattr(secondary)
    attributes[1] &= ~termios.ONLCR
    termios.tcsetattr(secondary, termios.TCSANOW, attributes)
    process = subprocess.Popen([tool] + args, stdout=secondary, stderr=subprocess.DEVNULL, env=env)
    os.close(secondary)
    out = b""
    while True:
        try:
            piece = os.read(main, 65536)
        except OSError:  # EIO once the tool has closed the terminal
            break
        if not piece:
            break
        out += piece
    os.close(main)
    return process.wait(), out.decode("utf-8")


def main(tool, mistakes, example, edited, fixable):
    # What each command shows in color, when it is colored.
    commands = [
        ("check", ["check", mistakes], 1,
         [": " + RED + "error" + RESET + ": ", ": " + YELLOW + "warning" + RESET + ": ",
          ": " + CYAN + "note" + RESET + ": "]),
        ("diff", ["diff", example, edited], 1,
         ["number: " + RED + "030 5550 181" + RESET + " \u2192 " + GREEN + "030 5550 999" + RESET + "\n"]),
        ("check --diff", ["check", "--diff", fixable], 1, ["\n" + RED + "-", "\n" + GREEN + "+"]),
    ]
    # name, --color (None: not given), NO_COLOR (None: unset), a terminal, colored
    cases = [
        ("auto on a terminal", None, None, True, True),
        ("--color=auto on a terminal", "--color=auto", None, True, True),
        ("auto on a pipe", None, None, False, False),
        ("auto on a terminal with NO_COLOR=1", None, "1", True, False),
        ("auto on a terminal with NO_COLOR empty", None, "", True, True),
        ("always on a pipe", "--color=always", None, False, True),
        ("always with NO_COLOR=1", "--color=always", "1", False, True),
        ("never on a terminal", "--color=never", None, True, False),
        ("--color never, as two words", "--color", None, True, False),
    ]
    failures = []
    for label, args, want_status, colored_parts in commands:
        _, plain = run(tool, args + ["--color=never"], False, None)
        for name, option, no_color, terminal, colored in cases:
            extra = [] if option is None else [option] + (["never"] if option == "--color" else [])
            status, out = run(tool, args + extra, terminal, no_color)
            where = "%s, %s" % (label, name)
            if status != want_status:
                failures.append("%s: exit %d, expected %d" % (where, status, want_status))
            if SGR.sub("", out) != plain:
                failures.append("%s: without its color, the output is not the plain one" % where)
            if colored:
                missing = [part for part in colored_parts if part not in out]
                if missing:
                    failures.append("%s: lacks %r" % (where, missing))
            elif "\x1b" in out:
                failures.append("%s: colored, though it should not be" % where)
    # Formats for programs are never colored; nor is -o's file in auto mode,
    # a file being no terminal.
    for label, args in (("check --json", ["check", "--json", mistakes]),
                        ("check --format github", ["check", "--format", "github", mistakes]),
                        ("diff --json", ["diff", "--json", example, edited])):
        _, out = run(tool, args + ["--color=always"], True, None)
        if "\x1b" in out:
            failures.append("%s --color=always: colored" % label)
    with tempfile.TemporaryDirectory() as work:
        report = os.path.join(work, "report.txt")
        run(tool, ["check", mistakes, "-o", report], True, None)
        with open(report, encoding="utf-8") as f:
            if "\x1b" in f.read():
                failures.append("check -o FILE on a terminal: the file is colored")
    for failure in failures:
        print("FAILED: " + failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
