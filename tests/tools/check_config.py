#!/usr/bin/python3
"""vexmor check with vexmor.toml: each case writes a small repository (a .git
folder at its top, the case's vexmor.toml, a profile at the top and one two
folders down, and a broken vexmor.toml above the repository, which no search
may reach), runs vexmor check in it, and compares the codes reported and the
exit status, or the error.
  check_config.py TOOL
"""
import json
import os
import subprocess
import sys
import tempfile

# An unknown key (error), a group without contacts and a repeated key
# (warnings), and the built-in office's empty numbers (notes).
PROFILE = b"""[Offices]
A=
[OfficeA]
Office=A
Country=1080
Notes=1
RegistrationLocalCountries=1080
[SalesInformation]
TaxRates=x
TaxRates=y
"""
EVERY = {"unknown-key", "group-without-contacts", "repeated-key", "empty-number"}
WARNINGS_ONLY = PROFILE.replace(b"Notes=1\n", b"")

# name, vexmor.toml (None: none), arguments, the profile checked, and either
# (exit status, codes reported) or (2, words of the error).
CASES = [
    ("no vexmor.toml: every rule", None, [], "top.ini", (1, EVERY)),
    ("select", 'select = ["unknown-key", "repeated-key"]\n', [], "top.ini", (1, {"unknown-key", "repeated-key"})),
    ("ignore, over several lines with comments", 'ignore = [\n  "empty-number", # the built-in office\'s\n'
     '  "unknown-key",\n]\n', [], "top.ini", (1, {"group-without-contacts", "repeated-key"})),
    ("select less ignore", 'select = ["unknown-key", "repeated-key"]\nignore = ["repeated-key"]\n', [], "top.ini",
     (1, {"unknown-key"})),
    ("found two folders up", 'select = ["unknown-key"]\n', [], "sub/deeper/deep.ini", (1, {"unknown-key"})),
    ("fail-on", 'fail-on = "error"\n', [], "warnings.ini", (0, EVERY - {"unknown-key"})),
    ("the command line's --fail-on over the file's", 'fail-on = "error"\n', ["--fail-on", "warning"],
     "warnings.ini", (1, EVERY - {"unknown-key"})),
    ("the command line's --select over the file's", 'select = ["unknown-key"]\n', ["--select", "repeated-key"],
     "top.ini", (1, {"repeated-key"})),
    ("the command line's --ignore over the file's", 'ignore = ["unknown-key"]\n', ["--ignore", "empty-number"],
     "top.ini", (1, EVERY - {"empty-number"})),
    ("per-file ignores: a path from the file's folder",
     '[per-file-ignores]\n"sub/**/*.ini" = ["unknown-key", "empty-number"]\n', [], "sub/deeper/deep.ini",
     (1, {"group-without-contacts", "repeated-key"})),
    ("per-file ignores: a path that is not the profile's",
     '[per-file-ignores]\n"sub/*.ini" = ["unknown-key"]\n', [], "sub/deeper/deep.ini", (1, EVERY)),
    ("per-file ignores: a name without '/' matches in any folder",
     '[per-file-ignores]\n"d*.ini" = ["empty-number"]\n\'top.ini\' = ["unknown-key"]\n', [], "sub/deeper/deep.ini",
     (1, EVERY - {"empty-number"})),
    ("--config names another file, whose folder the patterns start from", None,
     ["--config", "sub/other.toml"], "sub/deeper/deep.ini", (1, {"group-without-contacts", "repeated-key"})),
    ("a setting that is none", 'select = ["unknown-key"]\nselct = []\n', [], "top.ini",
     (2, "vexmor.toml:2: 'selct' is no setting of vexmor.toml (select, ignore, fail-on, [per-file-ignores]); "
         "did you mean 'select'?")),
    ("a code that is no rule's", 'ignore = ["empty-numbers"]\n', [], "top.ini",
     (2, "vexmor.toml:1: 'ignore': unknown rule \"empty-numbers\"; closest codes: empty-number")),
    ("a string where an array goes", 'ignore = "empty-number"\n', [], "top.ini",
     (2, "vexmor.toml:1: 'ignore' takes an array of rule codes")),
    ("a fail-on that is no severity", 'fail-on = "warnings"\n', [], "top.ini",
     (2, "vexmor.toml:1: 'fail-on' is one of \"error\", \"warning\" and \"note\"")),
    ("a table that is none", '[per-file-ignore]\n', [], "top.ini",
     (2, "vexmor.toml:1: [per-file-ignore] is no table of vexmor.toml ([per-file-ignores] is); did you mean "
         "'per-file-ignores'?")),
    ("TOML the subset does not read", 'fail-on = 1\n', [], "top.ini",
     (2, "vexmor.toml:1: a number or a date is not understood: vexmor.toml takes strings and arrays of strings")),
]


def build(root, toml):
    os.makedirs(os.path.join(root, "repository", ".git"))
    os.makedirs(os.path.join(root, "repository", "sub", "deeper"))
    # Above the repository's top: a search that went on would stop here, with an error.
    with open(os.path.join(root, "vexmor.toml"), "w") as f:
        f.write("broken = 1\n")
    repository = os.path.join(root, "repository")
    for path, data in (("top.ini", PROFILE), ("warnings.ini", WARNINGS_ONLY), ("sub/deeper/deep.ini", PROFILE)):
        with open(os.path.join(repository, path), "wb") as f:
            f.write(data)
    with open(os.path.join(repository, "sub", "other.toml"), "w") as f:
        f.write('[per-file-ignores]\n"deeper/*.ini" = ["unknown-key", "empty-number"]\n')
    if toml is not None:
        with open(os.path.join(repository, "vexmor.toml"), "w") as f:
            f.write(toml)
    return repository


def main(tool):
    tool = os.path.abspath(tool)
    failures = []
    for name, toml, args, profile, (status, wanted) in CASES:
        with tempfile.TemporaryDirectory() as root:
            repository = build(root, toml)
            # From the repository's top: the search starts at the profile's folder.
            result = subprocess.run([tool, "check", "--json"] + args + [profile], cwd=repository,
                                    capture_output=True, text=True)
            if result.returncode != status:
                failures.append("%s: exit %d, expected %d: %s" % (name, result.returncode, status, result.stderr))
            elif status == 2:
                if wanted not in result.stderr:
                    failures.append("%s: standard error %r lacks %r" % (name, result.stderr, wanted))
            else:
                codes = {finding["code"] for finding in json.loads(result.stdout)["files"][0]["findings"]}
                if codes != wanted:
                    failures.append("%s: reported %s, expected %s" % (name, sorted(codes), sorted(wanted)))
    # The search starts at the current folder for standard input, and stops at
    # a worktree's .git file as at a .git folder.
    with tempfile.TemporaryDirectory() as root:
        repository = build(root, 'select = ["repeated-key"]\n')
        os.rmdir(os.path.join(repository, ".git"))
        with open(os.path.join(repository, ".git"), "w") as f:
            f.write("gitdir: elsewhere\n")
        result = subprocess.run([tool, "check", "--json", "-"], cwd=os.path.join(repository, "sub"), input=PROFILE,
                                capture_output=True)
        codes = {finding["code"] for checked in json.loads(result.stdout)["files"] for finding in checked["findings"]}
        if result.returncode != 1 or codes != {"repeated-key"}:
            failures.append("standard input in a worktree's folder: exit %d, %s, %s" %
                            (result.returncode, sorted(codes), result.stderr))
    for failure in failures:
        print("FAILED: " + failure, file=sys.stderr)
    print("%d cases, %d failures" % (len(CASES) + 1, len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
