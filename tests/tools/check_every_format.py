#!/usr/bin/python3
"""Every --format row of every command, as the tool itself lists them
(`vexmor --format-rows`: "COMMAND FORMAT yes|no"), over the profile of each
hostile byte sequence of check_terminal_safety.py, named by it too. A row that
may reach a terminal (yes) passes no control character (but LF, CR before LF
and tab, a format's own layout), bidirectional control or byte that is no
UTF-8 to standard output or standard error; a row that never does (no) is
refused a terminal, says so and writes nothing to it. A row added to a table
is run here without this file being edited; a command that has --format but
no rows listed, or whose --help names an argument this file has no value for,
fails.
  check_every_format.py TOOL TEMPLATE
TEMPLATE is tests/tools/profiles/terminal.ini.
"""
import collections
import os
import re
import subprocess
import sys
import tempfile

from check_terminal_safety import HOSTILE, Run, hostile_profile, raw_controls


def format_rows(tool):
    """[(command, format, may reach a terminal)] in the tool's order."""
    listing = subprocess.run([tool, b"--format-rows"], capture_output=True, check=True).stdout.decode()
    rows = []
    for line in listing.splitlines():
        fields = line.split(" ")
        if len(fields) != 3 or fields[2] not in ("yes", "no"):
            sys.exit("vexmor --format-rows: %r is no row" % line)
        rows.append((fields[0], fields[1], fields[2] == "yes"))
    return rows


def command_help(tool, command=None):
    args = [tool] + ([os.fsencode(command)] if command else []) + [b"--help"]
    return subprocess.run(args, capture_output=True, check=True).stdout.decode()


def subcommands(help_text):
    block = re.search(r"^Subcommands:\n(.*?)(\n\n|\Z)", help_text, re.M | re.S)
    return re.findall(r"^  ([a-z][a-z0-9-]*)", block.group(1), re.M) if block else []


def accepted_formats(help_text):
    """The names --format takes, as --help's TEXT:{a,b} gives them; None when it has no --format."""
    found = re.search(r"^  --format TEXT:\{([a-z,]+)\}", help_text, re.M)
    return found and found.group(1).split(",")


def positionals(help_text):
    block = re.search(r"^Positionals:\n(.*?)\n\n", help_text, re.M | re.S)
    return re.findall(r"^  ([A-Z][A-Z_]*) ", block.group(1), re.M) if block else []


def counted(raw):
    """raw_controls' descriptions as "478 U+001B, 239 U+0007"."""
    counts = collections.Counter(description.split(" at ")[0] for description in raw)
    return ", ".join("%d %s" % (count, what) for what, count in counts.most_common())


def on_terminal(tool, args):
    """Exit status, what reached the terminal that standard output is, and standard error."""
    main, secondary = os.openpty()
    # Standard error in a file: read meanwhile, a pipe could hold the tool up.
    with tempfile.TemporaryFile() as err:
        process = subprocess.Popen([tool] + args, stdout=secondary, stderr=err)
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
        status = process.wait()
        err.seek(0)
        return status, out, err.read()


def main(tool, template_path):
    with open(template_path, "rb") as f:
        template = f.read()
    rows = format_rows(tool)
    failures = [] if rows else ["vexmor --format-rows lists no row"]
    commands = list(dict.fromkeys(command for command, _, _ in rows))
    helps = {command: command_help(tool, command) for command in subcommands(command_help(tool))}
    # The listing is the tables that --format takes its names from: a row
    # listed that --format refuses, one taken that is not listed, or a command
    # with a --format of its own, is a slip of the listing itself.
    for command, help_text in helps.items():
        listed = [name for listed_command, name, _ in rows if listed_command == command]
        if (accepted_formats(help_text) or []) != listed:
            failures.append("vexmor %s --format takes %s, --format-rows lists %s" %
                            (command, accepted_formats(help_text), listed))
    for command in commands:
        if command not in helps:
            failures.append("vexmor --format-rows lists %s, which vexmor --help does not" % command)
    commands = [command for command in commands if command in helps]
    # What each positional gets: the hostile profile wherever one is read, the
    # clean one as the old side of a diff, and the country whose offices the
    # hostile texts serve.
    kinds = ("PROFILE", "OLD", "NEW", "COUNTRY")
    arguments = {}
    for command in commands:
        wanted = positionals(helps[command])
        unknown = [positional for positional in wanted if positional not in kinds]
        if unknown:
            failures.append("vexmor %s takes %s, which this test has no value for" % (command, ", ".join(unknown)))
        else:
            arguments[command] = wanted
    runs = 0
    with tempfile.TemporaryDirectory() as work:
        work = os.fsencode(work)
        clean = os.path.join(work, b"clean.ini")
        with open(clean, "wb") as f:
            f.write(template.replace(b"@HOSTILE@", b"x"))
        for sequence, hostile, in_profile in HOSTILE:
            if not in_profile:
                continue
            profile = hostile_profile(work, template, hostile)
            values = {"PROFILE": profile, "OLD": clean, "NEW": profile, "COUNTRY": b"1080"}
            for command, name, terminal in rows:
                if command not in arguments:
                    continue
                args = [os.fsencode(command)] + [values[kind] for kind in arguments[command]]
                args += [b"--format", os.fsencode(name)]
                label = "%s, vexmor %s --format %s" % (sequence, command, name)
                runs += 1
                if not terminal:
                    status, out, err = on_terminal(tool, args)
                    if status != 2 or out or not err:
                        failures.append("%s: not for a terminal, yet on one it exits %d, writes %d bytes and says %r"
                                        % (label, status, len(out), err[:200]))
                    continue
                run = Run(tool, args)
                problems = []
                # 0 or 1 (findings, changes): 2 would be no report at all.
                if run.status not in (0, 1):
                    problems.append("exit status %d: %s" % (run.status, run.err[:200]))
                for stream, data in (("standard output", run.out), ("standard error", run.err)):
                    # A format's own layout: CR LF (a CSV's line end) ends a
                    # line on a terminal as LF does, a tab (a TSV's field
                    # end) moves along it. Neither starts a sequence.
                    raw = raw_controls(data, crlf=True, tab=True)
                    if raw:
                        problems.append("%s passes on %s (the first: %s)" % (stream, counted(raw), raw[0]))
                if problems:
                    failures.append("%s: %s" % (label, "; ".join(problems)))
    for failure in failures:
        print("FAILED: " + failure, file=sys.stderr)
    print("%d runs of %d format rows over the hostile sequences, %d failures" % (runs, len(rows), len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(os.fsencode(sys.argv[1]), sys.argv[2])
