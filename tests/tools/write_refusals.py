#!/usr/bin/python3
"""What vexmor refuses to write over, run as a user runs it:
  - -o naming any file the run reads: the vexmor.toml found from a profile's
    folder (or above it) or named by --config, by any path or link, also one
    that is broken, and before --fix mends anything; a vexmor.toml the run
    does not read is written as any report;
  - --fix of a read-only profile, or of one with other names (hard links):
    every name keeps its bytes and its mode, and the message says why and
    what to do; --diff still shows them, and a file with nothing to mend is
    checked as any;
  - a write the folder refuses names the folder, one the path refuses the
    path.
Each refusal exits 2 and leaves no temporary file.
  write_refusals.py TOOL PROFILE
"""
import errno
import os
import shutil
import subprocess
import sys
import tempfile

FAIL_ON_ERROR = b'fail-on = "error"\n'


def run(tool, args, cwd):
    result = subprocess.run([tool] + args, cwd=cwd, capture_output=True, stdin=subprocess.DEVNULL)
    return result.returncode, result.stdout.decode("utf-8", "replace"), result.stderr.decode("utf-8", "replace")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data, mode=0o644):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    os.chmod(path, mode)


def leftovers(folder):
    """Temporary files are ".NAME.XXXXXX" beside their target."""
    found = []
    for top, _, names in os.walk(folder):
        found += [os.path.join(top, name) for name in names if name.startswith(".") and len(name.split(".")[-1]) == 6]
    return found


def snapshot(folder):
    """Every file's bytes, mode and link count, by path; links as their target."""
    files = {}
    for top, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(top, name)
            if os.path.islink(path):
                files[path] = ("link", os.readlink(path))
            else:
                status = os.stat(path)
                files[path] = (read(path), status.st_mode, status.st_nlink)
    return files


def repository(work, profile, fixable):
    """A repository: vexmor.toml at its top, another for the profiles below
    sub/, a broken one, a third named by --config, and links to the top one."""
    top = tempfile.mkdtemp(dir=work)
    os.mkdir(os.path.join(top, ".git"))
    write(os.path.join(top, "vexmor.toml"), FAIL_ON_ERROR)
    write(os.path.join(top, "other.toml"), FAIL_ON_ERROR)
    write(os.path.join(top, "sub", "vexmor.toml"), b'ignore = ["empty-number"]\n')
    write(os.path.join(top, "broken", "vexmor.toml"), b"selct = []\n")
    write(os.path.join(top, "top.ini"), profile)
    write(os.path.join(top, "fixable.ini"), fixable)
    write(os.path.join(top, "sub", "deeper", "deep.ini"), profile)
    write(os.path.join(top, "lower", "deeper", "low.ini"), profile)
    write(os.path.join(top, "broken", "b.ini"), profile)
    os.symlink("vexmor.toml", os.path.join(top, "link.toml"))
    os.link(os.path.join(top, "vexmor.toml"), os.path.join(top, "hard.toml"))
    return top


# What the run is given, what -o names, and the configuration it names as
# the one being read (None: -o is no file the run reads, and is written).
OUTPUT_CASES = [
    ("found beside the profile", ["check", "top.ini"], "vexmor.toml", "vexmor.toml"),
    ("found a folder up", ["check", "sub/deeper/deep.ini"], "sub/vexmor.toml", "sub/vexmor.toml"),
    ("found two folders up", ["check", "lower/deeper/low.ini"], "vexmor.toml", "vexmor.toml"),
    ("the second profile's, of several", ["check", "top.ini", "sub/deeper/deep.ini"], "sub/vexmor.toml",
     "sub/vexmor.toml"),
    ("through a symbolic link", ["check", "top.ini"], "link.toml", "vexmor.toml"),
    ("by another hard link", ["check", "top.ini"], "hard.toml", "vexmor.toml"),
    ("spelt another way", ["check", "top.ini"], "sub/../vexmor.toml", "vexmor.toml"),
    ("named by --config", ["check", "--config", "other.toml", "top.ini"], "other.toml", "other.toml"),
    ("named by --config, SARIF", ["check", "--format", "sarif", "--config", "other.toml", "top.ini"],
     "./other.toml", "other.toml"),
    ("one that is broken", ["check", "broken/b.ini"], "broken/vexmor.toml", "broken/vexmor.toml"),
    ("--diff", ["check", "--diff", "fixable.ini"], "vexmor.toml", "vexmor.toml"),
    ("--fix, refused before it mends", ["check", "--fix", "--config", "other.toml", "fixable.ini"], "other.toml",
     "other.toml"),
    # --config stands for the one found: the found one is not read, and may be written.
    ("found but not read", ["check", "--config", "other.toml", "top.ini"], "vexmor.toml", None),
    ("a new report", ["check", "top.ini"], "report.txt", None),
]


def check_outputs(tool, work, profile, fixable, problems):
    for what, args, output, read_as in OUTPUT_CASES:
        top = repository(work, profile, fixable)

        def fail(message):
            problems.append("-o over a configuration %s (vexmor %s -o %s): %s" % (what, " ".join(args), output,
                                                                                   message))

        before = snapshot(top)
        status, out, err = run(tool, args + ["-o", output], top)
        if leftovers(top):
            fail("a temporary file is left: %s" % leftovers(top))
        if read_as is None:
            _, expected, _ = run(tool, args, top)
            if status == 2 or read(os.path.join(top, output)).decode() != expected:
                fail("exit %d, the report not written: %r" % (status, err))
            continue
        said = "vexmor: -o %s is the configuration being read (%s): the report would replace it" % (output, read_as)
        if status != 2 or said not in err:
            fail("exit %d, %r" % (status, err))
        if snapshot(top) != before:
            fail("files changed: %s" % sorted(path for path, data in snapshot(top).items()
                                               if before.get(path) != data))


# The profile's mode, how many more names it has, whether --fix is given it
# through a symbolic link, and what it says (None: it is mended).
FIX_CASES = [
    ("writable, one name", 0o644, 0, False, None),
    ("writable by its owner alone", 0o600, 0, False, None),
    ("read-only", 0o444, 0, False, "is read-only (mode 0444): --fix writes no read-only file"),
    ("read by its owner alone", 0o400, 0, False, "is read-only (mode 0400)"),
    ("read-only, through a symbolic link", 0o444, 0, True, "is read-only (mode 0444)"),
    ("a second name", 0o644, 1, False, "has 1 other name (a hard link): --fix would write a new file and leave"),
    ("three names", 0o644, 2, False, "has 2 other names (hard links)"),
    ("a second name, through a symbolic link", 0o644, 1, True, "has 1 other name (a hard link)"),
]


def check_fixes(tool, work, fixable, clean, problems):
    for what, mode, more_names, through_link, says in FIX_CASES:
        folder = tempfile.mkdtemp(dir=work)
        profile = os.path.join(folder, "profile.ini")
        write(profile, fixable, mode)
        for i in range(more_names):
            os.link(profile, os.path.join(folder, "name%d.ini" % i))
        named = profile
        if through_link:
            named = os.path.join(folder, "link.ini")
            os.symlink("profile.ini", named)

        def fail(message):
            problems.append("--fix of a profile %s: %s" % (what, message))

        before = snapshot(folder)
        status, out, err = run(tool, ["check", "--fix", named], folder)
        if leftovers(folder):
            fail("a temporary file is left: %s" % leftovers(folder))
        if says is None:
            if status not in (0, 1) or err or read(profile) == fixable:
                fail("not mended: exit %d, %r" % (status, err))
            if os.stat(profile).st_mode & 0o7777 != mode:
                fail("its mode is now %o" % (os.stat(profile).st_mode & 0o7777))
            continue
        if status != 2 or ("vexmor: %s: %s" % (named, says)) not in err:
            fail("exit %d, %r" % (status, err))
        if snapshot(folder) != before:
            fail("files changed: %s" % sorted(path for path, data in snapshot(folder).items()
                                               if before.get(path) != data))
        # --diff writes nothing, so it shows the mends of such a file as of any.
        status, out, err = run(tool, ["check", "--diff", named], folder)
        if status != 1 or err or not out.startswith("--- "):
            fail("--diff: exit %d, %r" % (status, err))

        # Nothing to mend: nothing to write, and the check reports as without --fix.
        quiet = os.path.join(folder, "clean.ini")
        write(quiet, clean, mode)
        for i in range(more_names):
            os.link(quiet, os.path.join(folder, "clean%d.ini" % i))
        status, out, err = run(tool, ["check", "--fix", quiet], folder)
        if status != 0 or err or read(quiet) != clean:
            fail("with nothing to mend: exit %d, %r" % (status, err))

    # Of several, the refused one alone is left: the others are mended, and the exit status is 2.
    folder = tempfile.mkdtemp(dir=work)
    locked, free = os.path.join(folder, "locked.ini"), os.path.join(folder, "free.ini")
    write(locked, fixable, 0o444)
    write(free, fixable)
    status, out, err = run(tool, ["check", "--fix", locked, free], folder)
    if status != 2 or read(locked) != fixable or read(free) == fixable or "free.ini: mended" not in out:
        problems.append("--fix of a read-only profile and a writable one: exit %d, %r %r" % (status, out, err))


def lock(folder):
    """Makes `folder` refuse new files, whoever runs the test: the reason the
    system then gives, or nothing when there is no way (root, where chattr is
    unavailable)."""
    if os.geteuid() == 0:
        # Root writes in a folder whatever its mode; an immutable one refuses root too.
        if subprocess.run(["chattr", "+i", folder], capture_output=True).returncode != 0:
            return None
    else:
        os.chmod(folder, 0o555)
    try:
        handle, path = tempfile.mkstemp(dir=folder)
    except OSError as error:
        return error.errno
    os.close(handle)
    os.unlink(path)
    return None


def unlock(folder):
    if os.geteuid() == 0:
        subprocess.run(["chattr", "-i", folder], capture_output=True)
    else:
        os.chmod(folder, 0o755)


def check_folders(tool, work, profile, fixable, problems):
    folder = tempfile.mkdtemp(dir=work)
    write(os.path.join(folder, "profile.ini"), profile)
    write(os.path.join(folder, "a-file"), b"a file, not a folder\n")
    # What -o names, and what the message names ("" when the row cannot run).
    cases = [
        ("a path through a file", "a-file/report.txt",
         "vexmor: cannot write a-file/report.txt: %s" % os.strerror(errno.ENOTDIR)),
        ("a missing folder", "missing/report.txt",
         "vexmor: cannot write missing/report.txt: %s" % os.strerror(errno.ENOENT)),
    ]
    # sysfs makes no file that it does not know, for root too.
    try:
        handle, path = tempfile.mkstemp(dir="/sys")
        os.close(handle)
        os.unlink(path)
        cases.append(("/sys, a folder that refuses", "/sys/report.txt", ""))
    except OSError as error:
        refused = error.errno not in (errno.ENOENT, errno.ENOTDIR)  # no /sys at all
        cases.append(("/sys, a folder that refuses", "/sys/report.txt",
                      "vexmor: cannot write in folder /sys: %s" % os.strerror(error.errno) if refused else ""))
    for what, output, says in cases:
        if not says:
            print("skipped: %s: this machine has none" % what)
            continue
        status, out, err = run(tool, ["matrix", "profile.ini", "-o", output], folder)
        if status != 2 or err.strip() != says:
            problems.append("-o %s (%s): exit %d, %r, not %r" % (output, what, status, err, says))

    locked = os.path.join(folder, "locked")
    write(os.path.join(locked, "profile.ini"), fixable)
    write(os.path.join(locked, "report.txt"), b"the old report\n")
    before = snapshot(locked)
    error = lock(locked)
    try:
        if error is None:
            print("skipped%s: no folder here refuses a new file%s, so --fix and -o in such a folder did not run" %
                  ((" as root", " (chattr +i failed)") if os.geteuid() == 0 else ("", "")))
            return
        says = "vexmor: cannot write in folder locked: %s" % os.strerror(error)
        for what, args in (("--fix", ["check", "--fix", "locked/profile.ini"]),
                           ("-o over a report there", ["matrix", "profile.ini", "-o", "locked/report.txt"])):
            status, out, err = run(tool, args, folder)
            if status != 2 or err.strip() != says:
                problems.append("%s in a folder that refuses a new file: exit %d, %r, not %r" %
                                (what, status, err, says))
            if snapshot(locked) != before:
                problems.append("%s in a folder that refuses a new file changed it" % what)
    finally:
        unlock(locked)


def main(tool, example):
    problems = []
    profile = read(example)
    fixable = profile.replace(b"\nCountry=1080\n", b"\nCountry=1080  \n")
    if fixable == profile:
        sys.exit("%s has no line Country=1080 to put blanks after" % example)
    work = tempfile.mkdtemp()
    try:
        check_outputs(tool, work, profile, fixable, problems)
        check_fixes(tool, work, fixable, profile, problems)
        check_folders(tool, work, profile, fixable, problems)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for problem in problems:
        print("FAILED: " + problem, file=sys.stderr)
    print("%d problems" % len(problems))
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
