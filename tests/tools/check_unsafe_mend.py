#!/usr/bin/python3
"""A mend that changes answers, end to end, on a profile whose two lists
spell Austria 01014 (FIXTURE, and FIXTURE's .fixed.ini with 1014):
  - vexmor check says both findings need --unsafe-fixes, in its text and in
    JSON; --fix leaves the file as it is, and --diff shows nothing;
  - the editor offers each as a quick fix that is not preferred, titled with
    what it changes; made alone, each changes exactly that, as vexmor diff
    reports it;
  - --fix --unsafe-fixes mends both, and vexmor diff of the file before and
    after reports the two changes the titles name, and nothing else.
  check_unsafe_mend.py TOOL FIXTURE
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lsp"))
import lsp_client  # noqa: E402

ARROW = " \u2192 "
problems = []


def check(condition, what):
    if not condition:
        problems.append(what)
        print("FAILED: " + what, file=sys.stderr)


def run(tool, *args):
    result = subprocess.run([tool, *args], capture_output=True, text=True)
    return result.returncode, result.stdout, result.stderr


def read(path):
    with open(path, "rb") as f:
        return f.read()


def diff_briefs(tool, before, after):
    """vexmor diff --json of two files, each change in the words of a quick
    fix's title: "Austria's Registration phone: 00 49 30 5550 183 → 030 5550 181"."""
    status, out, err = run(tool, "diff", "--json", before, after)
    check(status in (0, 1) and not err, "vexmor diff: exit %d, %s" % (status, err))
    briefs = []
    for change in json.loads(out)["changes"]:
        (country,) = change["countries"]
        if change["what"] == "Web site":
            old, new = change["old"]["webSite"], change["new"]["webSite"]
            briefs.append("%s's web site: %s%s%s" % (country["name"], old, ARROW, new))
        else:
            prefix = country["dialPrefix"]
            old = prefix["old"] + change["old"]["number"]
            new = prefix["new"] + change["new"]["number"]
            briefs.append("%s's %s: %s%s%s" % (country["name"], change["what"], old, ARROW, new))
    return briefs


def quick_fixes(tool, path):
    """The editor's quick fixes for the whole profile."""
    server = lsp_client.Server(tool)
    server.request("initialize", {"processId": None, "rootUri": None, "capabilities": {}})
    server.notify("initialized", {})
    uri = "file://" + path
    with open(path, encoding="utf-8") as f:
        text = f.read()
    server.notify("textDocument/didOpen", {"textDocument": {"uri": uri, "languageId": "ini", "version": 1,
                                                            "text": text}})
    server.diagnostics(uri, 1)
    whole = {"start": {"line": 0, "character": 0}, "end": {"line": len(text.splitlines()), "character": 0}}
    answer = server.request("textDocument/codeAction", {"textDocument": {"uri": uri}, "range": whole,
                                                        "context": {"diagnostics": []}})
    server.request("shutdown")
    server.notify("exit", None)
    check(server.finish() == 0, "the server exits cleanly")
    for failure in lsp_client.failures:
        check(False, failure)
    return text, uri, answer["result"]


def apply_edits(text, edits):
    """The edits of one quick fix, each within one line (LF line ends)."""
    lines = text.split("\n")
    for edit in sorted(edits, key=lambda e: (e["range"]["start"]["line"], e["range"]["start"]["character"]),
                       reverse=True):
        start, end = edit["range"]["start"], edit["range"]["end"]
        assert start["line"] == end["line"]
        line = lines[start["line"]]
        lines[start["line"]] = line[:start["character"]] + edit["newText"] + line[end["character"]:]
    return "\n".join(lines)


def main(tool, fixture):
    fixed = read(os.path.splitext(fixture)[0] + ".fixed.ini")
    with tempfile.TemporaryDirectory() as work:
        profile = os.path.join(work, "profile.ini")
        original = os.path.join(work, "original.ini")
        shutil.copyfile(fixture, profile)
        shutil.copyfile(fixture, original)

        needs = ": 2 findings can be mended with --fix --unsafe-fixes: their mends change answers\n"
        status, out, err = run(tool, "check", profile)
        check(status == 1 and profile + needs in out,
              "check says both mends need --unsafe-fixes: exit %d\n%s%s" % (status, out, err))
        status, out, err = run(tool, "check", "--json", profile)
        marks = [(f["code"], f.get("fix")) for f in json.loads(out)["files"][0]["findings"] if "fix" in f]
        check(marks == [("unknown-country-entry", "unsafe")] * 2, "check --json marks the mends %r" % marks)

        status, out, err = run(tool, "check", "--fix", profile)
        check(read(profile) == read(original), "--fix changed the file:\n%s" % read(profile).decode())
        check(": mended " not in out and profile + needs in out,
              "--fix says what remains and that it needs --unsafe-fixes:\n" + out)
        status, out, err = run(tool, "check", "--diff", profile)
        check(status == 0 and out == "" and err == "", "--diff without --unsafe-fixes: exit %d, %r" % (status, out))

        text, uri, actions = quick_fixes(tool, profile)
        padded = [a for a in actions if a["title"].startswith("Write 1014 for 01014")]
        check(len(padded) == 2, "two quick fixes for 01014: %r" % [a["title"] for a in actions])
        promised = []
        for action in padded:
            check(action["isPreferred"] is False, "not preferred: %r" % action["title"])
            head = "Write 1014 for 01014 (changes "
            check(action["title"].startswith(head) and action["title"].endswith(")"),
                  "the title says what it changes: %r" % action["title"])
            brief = action["title"][len(head):-1]
            promised.append(brief)
            alone = os.path.join(work, "alone.ini")
            with open(alone, "w", encoding="utf-8") as f:
                f.write(apply_edits(text, action["edit"]["changes"][uri]))
            check(diff_briefs(tool, original, alone) == [brief],
                  "made alone, %r changes %r" % (action["title"], diff_briefs(tool, original, alone)))

        status, out, err = run(tool, "check", "--fix", "--unsafe-fixes", profile)
        check(read(profile) == fixed, "--fix --unsafe-fixes wrote:\n%s" % read(profile).decode())
        check(out.startswith(profile + ": mended 2 findings\n"), "--fix --unsafe-fixes says what it mended:\n" + out)
        reported = diff_briefs(tool, original, profile)
        check(sorted(reported) == sorted(promised) and len(reported) == 2,
              "vexmor diff reports %r, the quick fixes promised %r" % (reported, promised))
        check(any(b.startswith("Austria's Registration phone: 00 49 30 5550 183" + ARROW + "030 5550 181")
                  for b in promised), "the phone as Austria dials it: %r" % promised)
    print("%d problems" % len(problems))
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
