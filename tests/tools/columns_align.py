#!/usr/bin/env python3
"""Columns line up as a terminal shows them: in vexmor matrix, show and
countries, over a profile whose office names and numbers hold CJK characters
and fullwidth digits (two columns each) and an "e" with a combining acute
accent (none for the accent). Columns are measured with Python's own Unicode
data, not the tool's table.
  columns_align.py TOOL PROFILE
"""
import subprocess
import sys
import unicodedata


def columns(text):
    """The terminal columns each character of `text` starts at, and the width."""
    starts = []
    at = 0
    for char in text:
        starts.append(at)
        if unicodedata.combining(char) or unicodedata.category(char) in ("Mn", "Me", "Cf"):
            continue
        at += 2 if unicodedata.east_asian_width(char) in ("W", "F") else 1
    return starts, at


def column_of(line, index):
    return columns(line[:index])[1]


def heading_starts(header):
    """Where each heading starts: after two blanks, or at the line's start."""
    return [columns(header[:i])[1] for i, char in enumerate(header)
            if char != " " and (i == 0 or header[max(0, i - 2):i] == "  ")]


def cells_start_at(line, wanted):
    """The columns of `wanted` at which no character of `line` starts a word."""
    starts, _ = columns(line)
    word_starts = {starts[i] for i, char in enumerate(line)
                   if char != " " and (i == 0 or line[i - 1] == " ")}
    return [column for column in wanted if column not in word_starts]


def run(tool, *args):
    result = subprocess.run([tool, *args], capture_output=True)
    if result.returncode != 0:
        raise SystemExit("vexmor %s: exit %d, %s" % (" ".join(args), result.returncode, result.stderr))
    return result.stdout.decode("utf-8")


def check_table(label, lines, rows, problems):
    """Each row of a table starts a word at each heading's column."""
    header = next(line for line in lines if line.startswith("ID "))
    wanted = heading_starts(header)
    for line in lines:
        if line.split(" ", 1)[0] in rows:
            missing = cells_start_at(line, wanted)
            if missing:
                problems.append("%s: the row %r has no cell at columns %s of %s" % (label, line, missing, wanted))


def main(tool, profile):
    problems = []
    # Japan's cells hold the CJK name, cut or whole; France's the accents.
    matrix = run(tool, "matrix", profile).splitlines()
    check_table("matrix", matrix, {"1073", "1107", "1080"}, problems)
    if not any("\u682a\u5f0f" in line for line in matrix) or not any("Cafe\u0301" in line for line in matrix):
        problems.append("matrix: the wide and the combining names are not shown")
    check_table("countries", run(tool, "countries").splitlines(), {"1000", "1107", "1222"}, problems)

    # show: the office column starts at one column on every number line,
    # whether the number is in fullwidth digits or not.
    for country in ("1107", "1073"):
        lines = run(tool, "show", profile, country).splitlines()
        office_columns = set()
        for line in lines:
            if line[2:].split(" ", 1)[0] in ("Modem", "Phone", "Fax", "Help"):
                end = line.index("  ", 11)  # after the number, which has single blanks
                office_columns.add(column_of(line, len(line) - len(line[end:].lstrip(" "))))
        if len(office_columns) != 1:
            problems.append("show %s: the offices start at columns %s:\n%s" %
                            (country, sorted(office_columns), "\n".join(lines)))
    for problem in problems:
        print("FAILED: " + problem, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
