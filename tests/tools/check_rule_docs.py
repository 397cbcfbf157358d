#!/usr/bin/python3
"""vexmor check --list-rules and --explain say what the rules' files say, for every
rule: the text list is the JSON list's rows in aligned columns; each rule's
--explain shows its summary, why, both examples (terminal-safe, line by line),
how to mend it and what --fix does, with every line within 78 columns but
the examples'; --explain --json is the list's object; an unknown code is exit
status 2 with the closest codes.
  check_rule_docs.py TOOL
"""
import json
import re
import subprocess
import sys


def run(tool, *args):
    result = subprocess.run([tool, "check"] + list(args), capture_output=True, text=True)
    return result.returncode, result.stdout, result.stderr


def words(text):
    return " ".join(text.split())


def shown(text):
    """TerminalSafe of plain ASCII, NUL and escapes: control bytes as \\xNN."""
    return "".join("\\x%02x" % ord(c) if ord(c) < 0x20 or ord(c) == 0x7F else c for c in text)


def main(tool):
    failures = []
    status, listed, err = run(tool, "--list-rules", "--json")
    rules = json.loads(listed)
    status, text, err = run(tool, "--list-rules")
    rows = text.splitlines()
    header = re.match(r"(CODE +)(SEVERITY +)(FIX +)SUMMARY$", rows[0])
    if status != 0 or not header or len(rows) != len(rules) + 1:
        failures.append("--list-rules: exit %d, %r" % (status, rows[:2]))
    else:
        widths = [len(group) for group in header.groups()]
        for row, rule in zip(rows[1:], rules):
            cells = [row[:widths[0]], row[widths[0]:widths[0] + widths[1]],
                     row[sum(widths[:2]):sum(widths)], row[sum(widths):]]
            wanted = [rule["code"], rule["severity"], "yes" if rule["fix"] else "", rule["summary"]]
            if [cell.strip() for cell in cells] != wanted or cells[0][len(rule["code"])] != " ":
                failures.append("--list-rules row %r is not %r in its columns" % (row, wanted))
    for rule in rules:
        status, explained, err = run(tool, "--explain", rule["code"])
        if status != 0 or err:
            failures.append("--explain %s: exit %d, %s" % (rule["code"], status, err))
            continue
        flat = words(explained)
        for field in ("summary", "why", "help"):
            if words(rule[field]) not in flat:
                failures.append("--explain %s lacks its %s" % (rule["code"], field))
        if rule["fixes"] and words(rule["fixes"]) not in flat:
            failures.append("--explain %s does not say what --fix does" % rule["code"])
        # JSON holds a byte that is no UTF-8 as U+FFFD, --explain as \xNN.
        lines = [re.sub(r"\\x[89a-f][0-9a-f]", "\ufffd", line) for line in explained.splitlines()]
        for example in ("bad", "good"):
            wanted = ["  " + shown(line) if line else "" for line in rule[example].splitlines()] or ["  (an empty file)"]
            if not any(lines[i:i + len(wanted)] == wanted for i in range(len(lines))):
                failures.append("--explain %s does not show its %s example line by line" % (rule["code"], example))
        examples = set(shown(line) for line in (rule["bad"] + "\n" + rule["good"]).splitlines())
        for line in lines:
            if len(line) > 78 and line.strip() not in examples:
                failures.append("--explain %s: a line of %d columns: %r" % (rule["code"], len(line), line))
        status, single, err = run(tool, "--explain", rule["code"], "--format", "json")
        if status != 0 or json.loads(single) != rule:
            failures.append("--explain %s --format json is not its --list-rules object" % rule["code"])
    status, out, err = run(tool, "--explain", "unknwn-key")
    if status != 2 or out or "unknown rule \"unknwn-key\"; closest codes: unknown-key," not in err:
        failures.append("--explain unknwn-key: exit %d, %r" % (status, err))
    for failure in failures:
        print("FAILED: " + failure, file=sys.stderr)
    print("%d rules, %d failures" % (len(rules), len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
