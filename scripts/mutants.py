#!/usr/bin/env python3
"""Mutation testing of the library's own sources; `bash scripts/mutants.sh --help` says how.

Each mutant is one small change to one line of a copy of the tree. The copy is
rebuilt (only what the change touches) and the tests run; a mutant that no
test notices is listed as a survivor. The user's tree is only read.
"""

import argparse
import fcntl
import os
import random
import re
import shutil
import signal
import resource
import subprocess
import sys
import time
from dataclasses import dataclass
from pathlib import Path

LIBRARY_DIRS = ("api", "base", "country", "profile", "contacts", "resources")
SOURCE_SUFFIXES = (".cpp", ".h")
DEFAULT_COUNT = 40
DEFAULT_EXCLUDE = "packages_serve_a_host|installed_package_serves_a_host|chromium"
DEFAULT_EXCLUDE_LABEL = "concurrency"
DEFAULT_TIMEOUT = 120
OPERATORS = ("compare", "logic", "arith", "const", "bool", "delete")

# Binary operators are mutated only with a blank on each side: clang-format
# writes every binary operator so, and templates (<T>), unary minus, references
# (T&&) and increments never are.
SWAPS = {
    "<": ("<=", "compare"), "<=": ("<", "compare"),
    ">": (">=", "compare"), ">=": (">", "compare"),
    "==": ("!=", "compare"), "!=": ("==", "compare"),
    "&&": ("||", "logic"), "||": ("&&", "logic"),
    "+": ("-", "arith"), "-": ("+", "arith"),
}
OPERATOR_RUN = re.compile(r"[<>=!&|+\-*/%^~?:]+")
NUMBER = re.compile(r"(?<![\w.'])(0[xX][0-9a-fA-F']+|0[bB][01']+|[0-9][0-9']*)([uUlLzZ]*)(?![\w.'])")
BOOLEAN = re.compile(r"\b(true|false)\b")
# "char name[64];": a size that other code (static_assert, sizeof) depends on.
ARRAY_DECLARATION = re.compile(r"\s*(?:[\w:<>,*&]+\s+)+[*&]?\w+\s*\[\s*$")
PURE_VIRTUAL = re.compile(r"\)[\w\s]*=\s*$")
NOT_A_TYPE = {"return", "case", "throw", "delete", "else", "do", "co_return", "co_yield", "goto"}

# Statement lines that may be deleted, on their skeleton (bracket contents dropped).
CHAIN = r"(?:::)?\w+(?:(?:\.|->|::)\w+|\(\)|\[\])*"
CALL_STATEMENT = re.compile(rf"{CHAIN}\(\)\s*;")
ASSIGN_STATEMENT = re.compile(rf"\*?{CHAIN}(?:\+\+|--)?\s*(?:[-+*/%&|^]|<<|>>)?=\s*(?P<rhs>[^=].*?)\s*;")
STEP_STATEMENT = re.compile(rf"(?:\+\+|--){CHAIN}\s*;|{CHAIN}(?:\+\+|--)\s*;")
NO_DELETE_START = {"return", "break", "continue", "goto", "throw", "co_return", "case", "default",
                   "if", "for", "while", "do", "switch", "else", "using", "typedef", "delete",
                   "static_assert", "template", "typename", "namespace", "public", "private", "protected"}


def fail(message, status=1):
    print(f"mutants: {message}", file=sys.stderr)
    sys.exit(status)


def note(message):
    print(f"mutants: {message}", file=sys.stderr, flush=True)


# ---------------------------------------------------------------------------
# Finding the mutation sites


def mask_code(text):
    """The text with comments and the insides of literals blanked, newlines kept,
    so that every column still matches the original's."""
    out = list(text)
    n = len(text)

    def blank(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    def quoted_end(i, quote):
        j = i + 1
        while j < n and text[j] != quote and text[j] != "\n":
            j += 2 if text[j] == "\\" else 1
        return min(j, n - 1)

    i = 0
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            blank(i, j)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            blank(i, j)
            i = j
        elif c == '"' or c == "'":
            j = quoted_end(i, c)
            blank(i + 1, j)
            i = j + 1
        elif c.isdigit():
            # A number, with its digit separators (10'000) and exponent signs.
            j = i + 1
            while j < n and (text[j].isalnum() or text[j] in "_.'" or
                             (text[j] in "+-" and text[j - 1] in "eEpP")):
                j += 1
            i = j
        elif c.isalpha() or c == "_":
            j = i + 1
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            word = text[i:j]
            if j < n and text[j] == '"' and word in ("R", "u8R", "uR", "UR", "LR"):
                open_paren = text.find("(", j)
                delimiter = text[j + 1:open_paren]
                end = text.find(")" + delimiter + '"', open_paren)
                end = n if end < 0 else end + len(delimiter) + 2
                blank(j + 1, end - 1)
                i = end
            else:
                i = j
        else:
            i += 1
    return "".join(out)


def blank_untouchable(code):
    """Blanks what no mutant may change: preprocessor lines (with their
    continuations) and static_assert declarations."""
    lines = code.split("\n")
    continued = False
    for k, line in enumerate(lines):
        if continued or line.lstrip().startswith("#"):
            continued = line.endswith("\\")
            lines[k] = " " * len(line)
        else:
            continued = False
    code = "\n".join(lines)
    out = list(code)
    for match in re.finditer(r"\bstatic_assert\b", code):
        depth, j = 0, match.start()
        while j < len(code):
            if code[j] == "(":
                depth += 1
            elif code[j] == ")":
                depth -= 1
            elif code[j] == ";" and depth == 0:
                break
            j += 1
        for k in range(match.start(), min(j + 1, len(code))):
            if out[k] != "\n":
                out[k] = " "
    return "".join(out)


def scope_of_lines(code):
    """For each line, what the innermost brace around its start is: "block" for a
    function body or a statement's block, else "type", "namespace" or "file"."""
    kinds = []
    stack = []
    head_start = 0
    line_start = True
    for i, c in enumerate(code):
        if line_start:
            kinds.append(stack[-1] if stack else "file")
            line_start = False
        if c == "\n":
            line_start = True
        elif c == "{":
            head = code[head_start:i]
            if re.search(r"\bnamespace\b", head) or re.fullmatch(r'\s*extern\s+"\s*"\s*', head):
                stack.append("namespace")
            elif re.search(r"\b(class|struct|union|enum)\b", head) and "(" not in head:
                stack.append("type")
            else:
                stack.append("block")
            head_start = i + 1
        elif c == "}":
            if stack:
                stack.pop()
            head_start = i + 1
        elif c == ";":
            head_start = i + 1
    if line_start:
        kinds.append(stack[-1] if stack else "file")
    return kinds


def skeleton(line):
    """The line with the insides of (), [] and {} dropped; None when they do not balance."""
    out = []
    depth = 0
    for c in line:
        if c in "([{":
            if depth == 0:
                out.append(c)
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth < 0:
                return None
            if depth == 0:
                out.append(c)
        elif depth == 0:
            out.append(c)
    return "".join(out) if depth == 0 else None


def deletable(text, previous):
    """Whether a line is a whole expression statement (a call, an assignment, a
    step) whose deletion still leaves valid code: it follows a finished
    statement or an opening brace, and it declares nothing."""
    if not text.endswith(";") or not previous or previous[-1] not in ";{}:":
        return False
    first = re.match(r"\w+", text)
    if first and first.group(0) in NO_DELETE_START:
        return False
    shape = skeleton(text)
    if shape is None:
        return False
    if CALL_STATEMENT.fullmatch(shape) or STEP_STATEMENT.fullmatch(shape):
        return True
    assign = ASSIGN_STATEMENT.fullmatch(shape)
    return bool(assign) and assign.group("rhs") not in ("default", "delete")


def bumped(literal, delta):
    """The integer literal plus delta, written in the literal's own base and case."""
    digits = literal.replace("'", "")
    if digits[:2] in ("0x", "0X"):
        body = digits[2:]
        value = int(body, 16) + delta
        text = format(value, "x" if any(ch.islower() for ch in body) else "X")
        return digits[:2] + text.rjust(len(body), "0")
    if digits[:2] in ("0b", "0B"):
        body = digits[2:]
        return digits[:2] + format(int(body, 2) + delta, "b").rjust(len(body), "0")
    return str(int(digits) + delta)


@dataclass
class Mutant:
    path: str   # relative to the tree's top
    line: int   # from 1
    start: int  # columns [start, end) of the line are replaced
    end: int
    replacement: str
    operator: str
    before: str  # the line's code as written, for the report
    after: str

    def describe(self):
        return f"{self.path}:{self.line}: {self.before} -> {self.after}"


def find_mutants(path, text):
    code = mask_code(text)
    mutable = blank_untouchable(code)
    original_lines = text.split("\n")
    code_lines = code.split("\n")
    lines = mutable.split("\n")
    scopes = scope_of_lines(mutable)
    mutants = []
    previous = ""

    def add(k, start, end, replacement, operator):
        original = original_lines[k]
        code_end = len(code_lines[k].rstrip())
        indent = len(original) - len(original.lstrip())
        mutated = original[:start] + replacement + original[end:]
        before = original[indent:code_end].strip()
        after = mutated[indent:code_end + len(replacement) - (end - start)].strip()
        mutants.append(Mutant(path, k + 1, start, end, replacement, operator, before,
                              after or "(line deleted)"))

    for k, line in enumerate(lines):
        if not line.strip():
            continue
        for match in OPERATOR_RUN.finditer(line):
            token = match.group(0)
            if token not in SWAPS:
                continue
            a, b = match.start(), match.end()
            if (a > 0 and not line[a - 1].isspace()) or (b < len(line) and not line[b].isspace()):
                continue
            replacement, operator = SWAPS[token]
            add(k, a, b, replacement, operator)
        for match in NUMBER.finditer(line):
            literal = match.group(1)
            if len(literal) > 1 and literal[0] == "0" and literal[1].isdigit():
                continue  # octal: never written here, and easy to misread
            if literal == "0" and PURE_VIRTUAL.search(line[:match.start()]) and line[match.end():].strip() == ";":
                continue  # "= 0;" of a pure virtual function
            bracket = line.rfind("[", 0, match.start())
            if bracket >= 0 and line[bracket + 1:match.start()].strip() == "" and \
                    line[match.end():].lstrip().startswith("]"):
                prefix = line[:bracket + 1]
                first = re.match(r"\s*(\w+)", prefix)
                if ARRAY_DECLARATION.match(prefix) and not (first and first.group(1) in NOT_A_TYPE):
                    continue
            value = int(literal.replace("'", ""), 0) if literal[:2].lower() in ("0x", "0b") \
                else int(literal.replace("'", ""))
            for delta in (1, -1):
                if value + delta < 0:
                    continue
                add(k, match.start(1), match.end(1), bumped(literal, delta), "const")
        for match in BOOLEAN.finditer(line):
            word = match.group(1)
            add(k, match.start(), match.end(), "false" if word == "true" else "true", "bool")
        stripped = line.strip()
        if scopes[k] == "block" and deletable(stripped, previous):
            add(k, 0, len(original_lines[k]), "", "delete")
        previous = stripped
    return mutants


def library_sources(root):
    """The library's portable sources as they stand in the working tree, tracked
    or new, relative to the top."""
    listed = git_files(root)
    sources = []
    for path in listed:
        parts = path.split("/")
        if len(parts) < 2 or parts[0] not in LIBRARY_DIRS or not path.endswith(SOURCE_SUFFIXES):
            continue
        if "_windows." in parts[-1] or not (root / path).is_file():
            continue
        sources.append(path)
    return sorted(sources)


def git_files(root):
    try:
        result = subprocess.run(["git", "-C", str(root), "ls-files", "-z", "--cached", "--others",
                                 "--exclude-standard"], capture_output=True, check=True)
    except FileNotFoundError:
        fail("git is needed to tell the tree's files from build output")
    except subprocess.CalledProcessError as error:
        fail(f"{root} is not a git checkout: {error.stderr.decode(errors='replace').strip()}")
    return sorted({p for p in result.stdout.decode().split("\0") if p})


# ---------------------------------------------------------------------------
# The scratch copy, its build and its tests


def sync_copy(root, copy):
    """Makes `copy` hold exactly the tree's files. Only files whose bytes differ
    are written, so that the build there stays incremental."""
    wanted = set()
    for path in git_files(root):
        source = root / path
        if not source.is_file() and not source.is_symlink():
            continue  # deleted in the working tree
        wanted.add(path)
        target = copy / path
        if source.is_symlink():
            if target.is_symlink() and os.readlink(target) == os.readlink(source):
                continue
            target.parent.mkdir(parents=True, exist_ok=True)
            if target.exists() or target.is_symlink():
                target.unlink()
            os.symlink(os.readlink(source), target)
            continue
        data = source.read_bytes()
        if target.is_symlink():
            target.unlink()
        if not target.is_file() or target.read_bytes() != data:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
        shutil.copymode(source, target)
    for directory, _, files in os.walk(copy):
        for name in files:
            full = Path(directory) / name
            if full.relative_to(copy).as_posix() not in wanted:
                full.unlink()


# A mutant can make a program allocate without end; its tests then fail at
# this much address space each instead of taking the machine's memory.
TEST_ADDRESS_SPACE = 4 << 30


def limit_address_space():
    resource.setrlimit(resource.RLIMIT_AS, (TEST_ADDRESS_SPACE, TEST_ADDRESS_SPACE))


def run(command, timeout=None, cwd=None, limit_memory=False):
    """Runs a command in its own process group; (exit status or None on timeout, output)."""
    process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               stdin=subprocess.DEVNULL, text=True, errors="replace",
                               start_new_session=True, preexec_fn=limit_address_space if limit_memory else None)
    try:
        output, _ = process.communicate(timeout=timeout)
        return process.returncode, output
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        output, _ = process.communicate()
        return None, output
    except BaseException:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        raise


class Tests:
    def __init__(self, build, args):
        self.command = ["ctest", "--test-dir", str(build), "-j", str(args.jobs), "--timeout", str(args.timeout),
                        "--no-tests=error"]
        if args.exclude:
            self.command += ["-E", args.exclude]
        if args.exclude_label:
            self.command += ["-LE", args.exclude_label]
        self.limit = None

    def names(self):
        status, output = run(self.command + ["-N"])
        if status != 0:
            return []
        return re.findall(r"^\s*Test\s+#\d+: (\S+)", output, re.M)

    def run(self, stop_on_failure):
        """(passed, names of the failed tests, whether one timed out)."""
        command = self.command + (["--stop-on-failure"] if stop_on_failure else [])
        status, output = run(command, timeout=self.limit, limit_memory=True)
        if status is None:
            return False, [f"the tests ran over {self.limit:.0f} s"], True
        failed = re.findall(r"^\s*\d+ - (\S+) \(([^)]*)\)", output.split("The following tests FAILED:")[-1], re.M) \
            if "The following tests FAILED:" in output else []
        timed_out = any("Timeout" in why for _, why in failed)
        if status != 0 and not failed:
            return False, [output.strip().splitlines()[-1] if output.strip() else f"ctest exit status {status}"], False
        return status == 0, [name for name, _ in failed], timed_out


def first_error(output):
    for line in output.splitlines():
        if "error:" in line or "Error " in line:
            return line.strip()
    return output.strip().splitlines()[-1] if output.strip() else ""


def plural(count, noun):
    return f"{count} {noun}" + ("" if count == 1 else "s")


def minutes(seconds):
    return f"{seconds / 60:.0f} min" if seconds >= 90 else f"{seconds:.0f} s"


# ---------------------------------------------------------------------------


def parse_arguments(argv):
    parser = argparse.ArgumentParser(
        prog="scripts/mutants.sh",
        formatter_class=argparse.RawDescriptionHelpFormatter,
        description="""\
Mutation testing: plants one small fault at a time in the library's sources
(api/ base/ country/ profile/ contacts/ resources/, *.cpp and *.h, not the
*_windows.cpp files), rebuilds, runs the tests, and lists the faults that no
test noticed ("survivors"), so that untested behaviour can be looked for
before a release. The tree is only read: the work happens in a copy of its
files (uncommitted edits included) with its own build, under --work.

A fault is one of: a comparison turned (< and <=, > and >=, == and !=),
&& and || swapped, binary + and - swapped, an integer constant one more or
one less, true and false swapped, or an expression statement's line deleted.
Comments, literals, preprocessor lines and static_assert are left alone.""",
        epilog="""\
Each mutant ends as one of:
  killed      a test failed or ran out of time: the fault is noticed
  survived    every test passed: the change is equivalent (no caller sees a
              difference) or it is behaviour that no test checks
  no-compile  the changed source did not build (warnings count, as in CI)

Survivors go to standard output at the end and to WORK/survivors.txt, every
verdict to WORK/results.txt, progress to standard error.
Exit status: 0 when it ran (whatever survived), 1 on trouble running it,
2 on a usage error or when the tests fail without any mutant.

Examples:
  scripts/mutants.sh -n 8                  a quick look: 8 mutants
  scripts/mutants.sh -n 60 --seed 1        the same 60 mutants each time
  scripts/mutants.sh --file token_list     only files whose path holds token_list
  scripts/mutants.sh --list --file contacts/   every candidate there, nothing run""")
    parser.add_argument("-n", "--count", type=positive, metavar="N",
                        help=f"how many mutants to draw at random (default {DEFAULT_COUNT}); "
                             "with --list, print only those")
    parser.add_argument("--all", action="store_true", help="run every candidate mutant instead of a sample")
    parser.add_argument("--seed", type=int, metavar="S",
                        help="seed of the draw, to run the same sample again (default: a new one, printed)")
    parser.add_argument("--file", action="append", metavar="REGEX", default=[],
                        help="only files whose path (e.g. profile/token_list.cpp) matches REGEX anywhere; "
                             "may be given several times")
    parser.add_argument("--site", action="append", metavar="REGEX", default=[],
                        help="only mutants whose line in the report (FILE:LINE: BEFORE -> AFTER) matches REGEX, "
                             "e.g. 'web_site.cpp:24:' to try one survivor again; may be given several times")
    parser.add_argument("--operator", action="append", metavar="NAME", default=[], choices=OPERATORS,
                        help=f"only these kinds of change: {', '.join(OPERATORS)}; may be given several times")
    parser.add_argument("--list", action="store_true", help="print the candidate mutants and run nothing")
    parser.add_argument("--exclude", metavar="REGEX", default=DEFAULT_EXCLUDE,
                        help=f"tests (ctest -E) not to run (default: {DEFAULT_EXCLUDE}); '' runs them all")
    parser.add_argument("--exclude-label", metavar="REGEX", default=DEFAULT_EXCLUDE_LABEL,
                        help=f"test labels (ctest -LE) not to run (default: {DEFAULT_EXCLUDE_LABEL}, "
                             "the slow rewrite test); '' runs them")
    parser.add_argument("--timeout", type=positive, metavar="SECONDS", default=DEFAULT_TIMEOUT,
                        help=f"time limit of each test (default {DEFAULT_TIMEOUT}); a test over it kills the mutant")
    parser.add_argument("-j", "--jobs", type=positive, metavar="N", default=os.cpu_count() or 1,
                        help="parallel build and test jobs (default: the number of processors)")
    parser.add_argument("--work", metavar="DIR", type=Path,
                        help="where the copy, its build and the reports go (default: build/mutants)")
    args = parser.parse_args(argv)
    if args.all and args.count:
        parser.error("give -n or --all, not both")
    for pattern in args.file + args.site + [args.exclude, args.exclude_label]:
        try:
            re.compile(pattern)
        except re.error as error:
            parser.error(f"{pattern!r} is no regular expression: {error}")
    return parser, args


def positive(text):
    try:
        value = int(text)
    except ValueError:
        raise argparse.ArgumentTypeError(f"{text!r} is not a whole number") from None
    if value < 1:
        raise argparse.ArgumentTypeError(f"{text!r} is less than 1")
    return value


def candidates(root, args, parser):
    sources = library_sources(root)
    if args.file:
        sources = [p for p in sources if any(re.search(pattern, p) for pattern in args.file)]
        if not sources:
            parser.error(f"no library source matches --file {' '.join(args.file)}")
    mutants = []
    for path in sources:
        mutants += find_mutants(path, (root / path).read_text(encoding="utf-8", errors="surrogateescape"))
    if args.operator:
        mutants = [m for m in mutants if m.operator in args.operator]
    if args.site:
        mutants = [m for m in mutants if any(re.search(pattern, m.describe()) for pattern in args.site)]
    if not mutants:
        parser.error("no candidate mutant in the files, sites and kinds chosen")
    return sorted({m.path for m in mutants}), mutants


def stop(*_):
    """SIGTERM ends a run as Ctrl-C does: the mutated file is put back first."""
    raise KeyboardInterrupt


def draw(mutants, args, seed):
    """The mutants to run (or to list), by file and line: a run of mutants in
    one file recompiles only that file."""
    if args.all or (args.list and not args.count):
        sample = list(mutants)
    else:
        sample = random.Random(seed).sample(mutants, min(args.count or DEFAULT_COUNT, len(mutants)))
    return sorted(sample, key=lambda m: (m.path, m.line, m.start, m.replacement))


def work_folder(root, args, parser):
    work = (args.work or root / "build" / "mutants").resolve()
    inside_tree = work == root or root in work.parents
    under_build = root / "build" in [work, *work.parents]
    if inside_tree and not under_build:
        parser.error(f"--work {work} is inside the tree; give a folder under build/ or outside it")
    work.mkdir(parents=True, exist_ok=True)
    lock = open(work / ".lock", "w")
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        fail(f"another mutants run is using {work}; wait for it or give --work DIR")
    return work, lock


def prepare(root, work, args):
    """Copies the tree, builds the copy and runs its tests once unchanged;
    (build command, tests, seconds the tests took)."""
    for tool in ("cmake", "ctest", "ninja"):
        if shutil.which(tool) is None:
            fail(f"{tool} is not installed; run bash scripts/bootstrap.sh first")
    copy, build = work / "src", work / "build"
    note(f"copying the tree to {copy}")
    copy.mkdir(exist_ok=True)
    sync_copy(root, copy)

    configure = ["cmake", "--preset", "native", "-S", str(copy), "-B", str(build),
                 # Not tested here, and relinked for every mutant otherwise.
                 "-DVEXMOR_BUILD_BENCHMARKS=OFF", "-DVEXMOR_TEST_PACKAGES=OFF"]
    schema = root / "build" / "downloads" / "sarif-schema-2.1.0.json"
    if schema.is_file():
        configure.append(f"-DVEXMOR_SARIF_SCHEMA={schema}")  # bootstrap.sh puts it in the tree's build/
    note(f"configuring and building the unchanged copy in {build}")
    status, output = run(configure, cwd=copy)
    if status != 0:
        print(output, file=sys.stderr)
        fail("the unchanged tree does not configure (above); there is nothing to judge mutants by", 2)
    build_command = ["cmake", "--build", str(build), "-j", str(args.jobs)]
    status, output = run(build_command)
    if status != 0:
        print(output[-6000:], file=sys.stderr)
        fail("the unchanged tree does not build (above); there is nothing to judge mutants by", 2)

    tests = Tests(build, args)
    names = tests.names()
    if not names:
        fail(f"no test is left to run after --exclude {args.exclude!r} --exclude-label {args.exclude_label!r}", 2)
    note(f"running the {len(names)} tests on the unchanged copy")
    started = time.monotonic()
    passed, failed, _ = tests.run(stop_on_failure=False)
    baseline = time.monotonic() - started
    if not passed:
        fail(f"the tests fail without any mutant ({', '.join(failed)}); mend them first, or leave them out "
             "with --exclude: a mutant can only be judged by tests that pass", 2)
    # Also ends a hang in a test that has a longer limit of its own.
    tests.limit = max(3 * baseline, baseline + args.timeout)
    return build_command, tests, baseline


def judge(mutant, copy, build_command, tests):
    """Builds and tests the copy with the mutant in; (verdict, detail). The
    file is put back whatever happens."""
    target = copy / mutant.path
    original = target.read_bytes()
    lines = original.decode("utf-8", errors="surrogateescape").split("\n")
    line = lines[mutant.line - 1]
    lines[mutant.line - 1] = line[:mutant.start] + mutant.replacement + line[mutant.end:]
    try:
        target.write_bytes("\n".join(lines).encode("utf-8", errors="surrogateescape"))
        status, output = run(build_command, timeout=1800)
        if status != 0:
            return "no-compile", first_error(output).replace(f"{copy}/", "")
        passed, failed, timed_out = tests.run(stop_on_failure=True)
        shown = ", ".join(failed[:3]) + (f" and {len(failed) - 3} more" if len(failed) > 3 else "")
        return ("survived" if passed else "killed"), ("timeout: " if timed_out else "") + shown
    finally:
        target.write_bytes(original)


def main(argv):
    parser, args = parse_arguments(argv)
    root = Path(__file__).resolve().parent.parent
    sources, mutants = candidates(root, args, parser)
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1, 100000)
    sample = draw(mutants, args, seed)
    drawn = f", drawn with --seed {seed}" if len(sample) < len(mutants) else ""
    kinds = ", ".join(f"{kind} {sum(m.operator == kind for m in mutants)}" for kind in OPERATORS)
    found = f"{plural(len(mutants), 'candidate mutant')} in {plural(len(sources), 'file')} ({kinds})"

    if args.list:
        for mutant in sample:
            print(f"{mutant.describe()}  [{mutant.operator}]")
        note(found + (f"; {len(sample)} listed{drawn}" if drawn else ""))
        return 0

    work, _lock = work_folder(root, args, parser)
    note(found)
    note(f"running {len(sample)}{drawn}")
    signal.signal(signal.SIGTERM, stop)
    results = []
    began = None
    try:
        build_command, tests, baseline = prepare(root, work, args)
        note(f"they pass in {baseline:.0f} s; the {plural(len(sample), 'mutant')} should need about "
             f"{minutes(len(sample) * (baseline + 5))}, "
             f"up to {minutes(tests.limit)} more for each that makes a test hang")
        began = time.monotonic()
        width = len(str(len(sample)))
        with open(work / "results.txt", "w") as log:
            print(f"# {len(sample)} of {len(mutants)} candidates{drawn}; tests: {' '.join(tests.command[1:])}",
                  file=log, flush=True)
            for number, mutant in enumerate(sample, 1):
                verdict, detail = judge(mutant, work / "src", build_command, tests)
                results.append((mutant, verdict))
                shown = f" ({detail})" if verdict == "killed" and detail else ""
                print(f"[{number:>{width}}/{len(sample)}] {verdict:<10} {mutant.describe()}{shown}",
                      file=sys.stderr, flush=True)
                print(f"{verdict:<10} {mutant.describe()}" + (f"  ({detail})" if detail else ""),
                      file=log, flush=True)
    except KeyboardInterrupt:
        note("interrupted; the copy holds the tree's sources again" + (", and this is what ran" if results else ""))
        if began is None:
            return 130
    report(results, work, seed if drawn else None, time.monotonic() - began)
    return 0 if len(results) == len(sample) else 130


def report(results, work, seed, seconds):
    survivors = [m for m, verdict in results if verdict == "survived"]
    counts = {v: sum(verdict == v for _, verdict in results) for v in ("killed", "survived", "no-compile")}
    (work / "survivors.txt").write_text("".join(f"{m.describe()}\n" for m in survivors))
    print(f"{plural(len(results), 'mutant')}" + (f" (seed {seed})" if seed is not None else "") +
          f" in {minutes(seconds)}: {counts['killed']} killed, {counts['survived']} survived, "
          f"{counts['no-compile']} did not compile")
    if survivors:
        print(f"survivors (also in {work / 'survivors.txt'}):")
        for mutant in survivors:
            print(f"  {mutant.describe()}")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
