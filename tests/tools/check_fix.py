#!/usr/bin/python3
"""vexmor check --fix and --diff, run as a user runs them, on each fixture of
tests/tools/profiles/fix (NAME.ini and the NAME.fixed.ini it must become),
each saved with LF and with CR LF line ends, with and without a UTF-8
byte-order mark:
  - --diff writes nothing, exits 1 and shows the change; patch(1) and git
    apply apply it to give the fixed file, in every encoding;
  - --fix writes the fixed file through a new file renamed over it: the line
    ends, the mark and the permission bits stay, no temporary file is left,
    and it reports what a check of the fixed file reports;
  - a second --fix changes nothing (the first was whole), and --diff then
    shows nothing and exits 0;
  - the library's answers (vexmor matrix --format csv) change only for the
    countries the fix is meant to change: none for whitespace.
Then what --fix refuses: standard input and pipes (--diff shows them), UTF-16,
--unsafe-fixes alone; and a symbolic link, through which the file it names is
fixed and the link kept.
  check_fix.py TOOL FIXTURES
"""
import csv
import io
import json
import os
import stat
import subprocess
import sys
import tempfile

# Fixture, extra arguments, the countries whose answers the fix changes, and
# whether patch(1) can apply its diff: a tab or a form feed shows escaped in
# it, as control characters do in all the tool writes.
CASES = [
    ("trailing_blanks", [], set(), False),
    ("blanks_near_the_top", [], set(), True),
    ("zero_padded", ["--unsafe-fixes"], {"1014", "1122"}, True),
    ("answers_change", ["--unsafe-fixes"], {"1014"}, True),
    ("missing_section", [], set(), True),
    ("misspelt_key", ["--unsafe-fixes"], {"1014", "1080", "1122"}, True),
]

VARIANTS = [
    ("LF", lambda text: text),
    ("CR LF", lambda text: text.replace(b"\n", b"\r\n")),
    ("a byte-order mark", lambda text: b"\xef\xbb\xbf" + text),
    ("a byte-order mark and CR LF", lambda text: b"\xef\xbb\xbf" + text.replace(b"\n", b"\r\n")),
]

MODE = 0o640


def run(tool, args, stdin=None, cwd=None):
    result = subprocess.run([tool] + args, input=stdin, capture_output=True, cwd=cwd)
    return result.returncode, result.stdout.decode("utf-8", "replace"), result.stderr.decode("utf-8", "replace")


def matrix_rows(tool, path):
    status, out, err = run(tool, ["matrix", "--format", "csv", path])
    if status != 0:
        raise RuntimeError("vexmor matrix %s: exit %d, %s" % (path, status, err))
    return {row[0]: row for row in csv.reader(io.StringIO(out, newline=""))}


def findings_of(report):
    """A --json report's findings, without the file each names."""
    (checked,) = json.loads(report)["files"]
    return [{key: value for key, value in finding.items() if key != "file"} for finding in checked["findings"]]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data, mode=MODE):
    with open(path, "wb") as f:
        f.write(data)
    os.chmod(path, mode)


def check_case(tool, fixtures, work, case, variant, transform, problems):
    name, args, changed_countries, patchable = case

    def fail(what):
        problems.append("%s with %s: %s" % (name, variant, what))

    before = transform(read(os.path.join(fixtures, name + ".ini")))
    after = transform(read(os.path.join(fixtures, name + ".fixed.ini")))
    folder = tempfile.mkdtemp(dir=work)
    profile = os.path.join(folder, "profile.ini")
    expected = os.path.join(folder, "expected.ini")
    write(profile, before)
    write(expected, after)
    answers_before = matrix_rows(tool, profile)

    status, diff, err = run(tool, ["check", "--diff"] + args + [profile])
    if status != 1 or err:
        fail("--diff: exit %d, %s" % (status, err.strip()))
    if read(profile) != before:
        fail("--diff wrote the file")
    if not diff.startswith("--- %s\n+++ %s\n@@ " % (profile, profile)):
        fail("--diff shows no unified diff:\n" + diff)
    if patchable:
        elsewhere = tempfile.mkdtemp(dir=work)
        original = os.path.join(elsewhere, "original.ini")
        patched = os.path.join(elsewhere, "patched.ini")
        write(original, before)
        applied = subprocess.run(["patch", "--quiet", "-o", patched, original], input=diff.encode(),
                                 capture_output=True)
        if applied.returncode != 0 or read(patched) != after:
            fail("patch does not turn the file into the fixed one with --diff's output: %s" % applied.stdout)
        # git apply, in the profile's folder, takes the paths the diff names.
        _, local_diff, _ = run(tool, ["check", "--diff"] + args + ["profile.ini"], cwd=folder)
        write(os.path.join(elsewhere, "profile.ini"), before)
        applied = subprocess.run(["git", "apply", "-"], input=local_diff.encode(), capture_output=True, cwd=elsewhere)
        if applied.returncode != 0 or read(os.path.join(elsewhere, "profile.ini")) != after:
            fail("git apply does not turn the file into the fixed one with --diff's output: %s" % applied.stderr)

    status, report, err = run(tool, ["check", "--fix", "--json"] + args + [profile])
    if status not in (0, 1) or err:
        fail("--fix: exit %d, %s" % (status, err.strip()))
    if read(profile) != after:
        fail("--fix wrote %r, not %r" % (read(profile), after))
    if stat.S_IMODE(os.stat(profile).st_mode) != MODE:
        fail("--fix changed the mode to %o" % stat.S_IMODE(os.stat(profile).st_mode))
    if sorted(os.listdir(folder)) != ["expected.ini", "profile.ini"]:
        fail("files left beside the profile: %s" % os.listdir(folder))
    document = json.loads(report)
    mended = document["summary"].get("fixed", 0)
    if document["files"][0]["summary"].get("fixed") != mended:
        fail("--fix --json: the file's summary says %r mended, the whole run's %r" %
             (document["files"][0]["summary"].get("fixed"), mended))
    if mended < 1:
        fail("--fix mended %r findings" % mended)
    # What remains is what a check of the fixed file finds.
    _, fresh, _ = run(tool, ["check", "--json"] + [expected])
    if findings_of(report) != findings_of(fresh):
        fail("--fix reports %s, a check of the fixed file %s" % (findings_of(report), findings_of(fresh)))

    status, report, err = run(tool, ["check", "--fix"] + args + [profile])
    if read(profile) != after or "mended" in report or err:
        fail("a second --fix changed something: %s %s" % (report, err))
    status, diff, err = run(tool, ["check", "--diff"] + args + [profile])
    if status != 0 or diff or err:
        fail("--diff of the fixed file: exit %d, %r %r" % (status, diff, err))

    answers_after = matrix_rows(tool, profile)
    differ = {country for country, row in answers_after.items() if answers_before.get(country) != row}
    if differ != changed_countries:
        fail("the answers changed for %s, not for %s" % (sorted(differ), sorted(changed_countries)))


def check_refusals(tool, fixtures, work, problems):
    before = read(os.path.join(fixtures, "trailing_blanks.ini"))
    after = read(os.path.join(fixtures, "trailing_blanks.fixed.ini"))
    folder = tempfile.mkdtemp(dir=work)
    profile = os.path.join(folder, "profile.ini")
    write(profile, before)

    status, out, err = run(tool, ["check", "--fix", "-"], stdin=before)
    if status != 2 or "--fix cannot write back to standard input" not in err:
        problems.append("--fix of standard input: exit %d, %r" % (status, err))
    status, out, err = run(tool, ["check", "--diff", "-"], stdin=before)
    if status != 1 or not out.startswith("--- -\n+++ -\n"):
        problems.append("--diff of standard input: exit %d, %r %r" % (status, out, err))
    with open(profile, "rb") as f:
        status, out, err = run(tool, ["check", "--fix", "/dev/stdin"], stdin=f.read())
    if status != 2 or "--fix replaces regular files only" not in err:
        problems.append("--fix of a pipe: exit %d, %r" % (status, err))

    utf16 = os.path.join(folder, "utf16.ini")
    data = b"\xff\xfe" + before.decode().encode("utf-16-le")
    write(utf16, data)
    for option in ("--fix", "--diff"):
        status, out, err = run(tool, ["check", option, utf16])
        if status != 2 or "is UTF-16: --fix leaves UTF-16 files as they are" not in err or read(utf16) != data:
            problems.append("%s of UTF-16: exit %d, %r" % (option, status, err))
    # Without its byte-order mark, and behind a UTF-8 one.
    for name, data in (("utf16-bare.ini", before.decode().encode("utf-16-le")),
                       ("utf16-marked.ini", b"\xef\xbb\xbf" + before.decode().encode("utf-16-le"))):
        bare = os.path.join(folder, name)
        write(bare, data)
        for option in ("--fix", "--diff"):
            status, out, err = run(tool, ["check", option, bare])
            if (status != 2 or "looks like UTF-16 without a byte-order mark: save it as UTF-8" not in err
                    or out != "" or read(bare) != data):
                problems.append("%s of %s: exit %d, %r %r" % (option, name, status, out, err))

    status, out, err = run(tool, ["check", "--unsafe-fixes", profile])
    if status != 2 or "--unsafe-fixes goes with --fix or --diff" not in err:
        problems.append("--unsafe-fixes alone: exit %d, %r" % (status, err))

    link = os.path.join(folder, "link.ini")
    os.symlink("profile.ini", link)
    status, out, err = run(tool, ["check", "--fix", link])
    if status != 0 or not os.path.islink(link) or read(profile) != after:
        problems.append("--fix through a link: exit %d, %r; link kept: %s" % (status, err, os.path.islink(link)))


def main(tool, fixtures):
    problems = []
    with tempfile.TemporaryDirectory() as work:
        for case in CASES:
            for variant, transform in VARIANTS:
                check_case(tool, fixtures, work, case, variant, transform, problems)
        check_refusals(tool, fixtures, work, problems)
    for problem in problems:
        print("FAILED: " + problem, file=sys.stderr)
    print("%d fixtures in %d encodings, %d problems" % (len(CASES), len(VARIANTS), len(problems)))
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
