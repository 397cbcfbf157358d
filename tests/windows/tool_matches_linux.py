#!/usr/bin/env python3
"""vexmor.exe under Wine against the Linux tool: the same command lines, in
two copies of the same folder, must give the same standard output byte for
byte, the same standard error and exit status, and leave the same files.

The differences allowed are the ones the README lists: an absolute path is
spelt with its drive (Z:/..., file:///Z:/...); standard error ends its lines
with CR LF on Windows; and the Windows build, which has no libphonenumber,
says once per check that the number rules are not available, gives no
finding of theirs, and marks them "available": false in --list-rules'
JSON. --fix's refusals of a read-only or hard-linked file, which each
system words its own way, are checked on their own.

Usage: tool_matches_linux.py WINE EXE NATIVE_TOOL SOURCE_DIR WORK_DIR
Exits 77 (skipped) when NATIVE_TOOL has not been built.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WINE, EXE, NATIVE, SOURCE, WORK = sys.argv[1:6]
SOURCE = Path(SOURCE)
WORK = Path(WORK)

if not os.access(NATIVE, os.X_OK):
    print(f"SKIPPED: the Linux tool {NATIVE} is not built; build the native preset first "
          "(cmake --build --preset native) or set VEXMOR_NATIVE_BINARY_DIR")
    sys.exit(77)

PROFILES = SOURCE / "tests/tools/profiles"
UNICODE_FOLDER = "Профили/日本語"
# The profiles on which the builds of the library are compared record by record.
COMPARED_PROFILES = ("precedence.ini", "written_by_hand.ini")
NUMBER_RULES = ("invalid-number", "non-ascii-digit", "toll-free-mismatch")
NOTE = re.compile(r"^vexmor: note: .* not available in this build: .*\n", re.M)


def make_folder(root):
    """The same fixture files for each build."""
    shutil.rmtree(root, ignore_errors=True)
    root.mkdir(parents=True)
    for name in ("clean.ini", "mistakes.ini", "suppressed.ini", "example_edited.ini", "numbers.ini"):
        shutil.copy(PROFILES / name, root / name)
    shutil.copy(SOURCE / "examples/example.ini", root / "example.ini")
    for name in COMPARED_PROFILES:
        shutil.copy(SOURCE / "tests/compare/profiles" / name, root / name)
    shutil.copy(PROFILES / "fix/misspelt_key.ini", root / "fix_me.ini")
    shutil.copy(PROFILES / "fix/trailing_blanks.ini", root / "fix_me_too.ini")
    (root / "a folder").mkdir()
    (root / UNICODE_FOLDER).mkdir(parents=True)
    shutil.copy(SOURCE / "examples/example.ini", root / UNICODE_FOLDER / "example.ini")
    shutil.copy(PROFILES / "mistakes.ini", root / UNICODE_FOLDER / "mistakes.ini")
    configured = root / "configured"
    configured.mkdir()
    shutil.copy(PROFILES / "mistakes.ini", configured / "mistakes.ini")
    (configured / "vexmor.toml").write_text('ignore = ["unknown-key"]\nfail-on = "error"\n')
    broken = root / "broken"
    broken.mkdir()
    shutil.copy(PROFILES / "clean.ini", broken / "clean.ini")
    (broken / "vexmor.toml").write_text('select = ["no-such-rule"]\n')


def format_rows():
    out = subprocess.run([NATIVE, "--format-rows"], capture_output=True, check=True, text=True).stdout
    return [line.split()[:2] for line in out.splitlines()]


# (name, arguments, standard input file or None, files the run leaves to compare)
CASES = [
    ("help", ["--help"], None, []),
    ("check_help", ["check", "--help"], None, []),
    ("matrix_help", ["matrix", "--help"], None, []),
    ("version", ["--version"], None, []),
    ("no_command", [], None, []),
    ("unknown_command", ["shwo"], None, []),
    ("unknown_option", ["check", "--frob", "clean.ini"], None, []),
    ("missing_profile", ["show", "missing.ini", "1222"], None, []),
    ("folder_as_profile", ["show", "a folder", "1222"], None, []),
    ("unknown_country", ["show", "example.ini", "Atlantis"], None, []),
    ("swapped_arguments", ["show", "1222", "example.ini"], None, []),
    ("show_by_name", ["show", "example.ini", "germany"], None, []),
    ("show_stdin", ["show", "-", "1222"], "example.ini", []),
    ("matrix_stdin", ["matrix", "-"], "example.ini", []),
    ("unicode_folder_show", ["show", UNICODE_FOLDER + "/example.ini", "1222"], None, []),
    ("unicode_folder_check", ["check", UNICODE_FOLDER + "/mistakes.ini"], None, []),
    ("check_clean", ["check", "clean.ini"], None, []),
    ("absolute_path", ["show", "@FOLDER@/example.ini", "1222"], None, []),
    ("absolute_path_sarif", ["check", "@FOLDER@/mistakes.ini", "--format", "sarif"], None, []),
    ("check_mistakes", ["check", "mistakes.ini"], None, []),
    ("check_suppressed", ["check", "suppressed.ini"], None, []),
    ("check_several", ["check", "clean.ini", "mistakes.ini", "suppressed.ini"], None, []),
    ("check_select", ["check", "--select", "unknown-key", "mistakes.ini"], None, []),
    ("check_config", ["check", "configured/mistakes.ini"], None, []),
    ("check_broken_config", ["check", "broken/clean.ini"], None, []),
    ("check_list_rules_json", ["check", "--list-rules", "--format", "json"], None, []),
    ("check_explain", ["check", "--explain", "unknown-key"], None, []),
    ("check_diff", ["check", "--diff", "fix_me.ini"], None, []),
    ("check_fix", ["check", "--fix", "fix_me.ini"], None, ["fix_me.ini"]),
    ("check_fix_twice", ["check", "--fix", "fix_me_too.ini", "fix_me_too.ini"], None, ["fix_me_too.ini"]),
    ("check_fix_stdin", ["check", "--fix", "-"], "mistakes.ini", []),
    ("diff", ["diff", "example.ini", "example_edited.ini"], None, []),
    ("diff_same", ["diff", "example.ini", "example.ini"], None, []),
    ("output_file", ["matrix", "example.ini", "--format", "csv", "-o", "out.csv"], None, ["out.csv"]),
    ("output_over_input", ["matrix", "example.ini", "-o", "example.ini"], None, ["example.ini"]),
    ("output_missing_folder", ["matrix", "example.ini", "-o", "no/such/out.txt"], None, []),
    ("map_svg", ["map", "example.ini"], None, []),
    ("map_address", ["map", "example.ini", "--service", "instantsales", "--contact", "address"], None, []),
    ("map_html", ["map", "example.ini", "-o", "map.html"], None, ["map.html"]),
    ("map_unicode_folder", ["map", UNICODE_FOLDER + "/example.ini", "-o", UNICODE_FOLDER + "/map.svg"], None,
     [UNICODE_FOLDER + "/map.svg"]),
    ("map_bad_contact", ["map", "example.ini", "--contact", "pager"], None, []),
]
for name in ("example.ini", *COMPARED_PROFILES):
    CASES.append((f"records_{name}", ["matrix", name, "--format", "json"], None, []))
    for country in ("1222", "1080", "1220", "1001"):
        CASES.append((f"show_{country}_{name}", ["show", name, country, "--format", "json"], None, []))
for command, form in format_rows():
    arguments = {
        "countries": ["countries"],
        "show": ["show", "example.ini", "1222"],
        "matrix": ["matrix", "example.ini"],
        "check": ["check", "mistakes.ini"],
        "diff": ["diff", "example.ini", "example_edited.ini"],
    }.get(command)
    if arguments is None:
        sys.exit(f"no case for the formats of '{command}': add it to the table")
    CASES.append((f"{command}_{form}", arguments + ["--format", form], None, []))


AVAILABLE = re.compile(rb'^ *"available": false,\n', re.M)


def as_on_linux(output, windows_folder, native_folder):
    """Windows output with the documented differences undone: the run's
    folder spelt with Wine's drive (file:///Z:/..., Z:/..., Z:\\...) and the
    number rules' "available": false in --list-rules --format json."""
    windows, native = str(windows_folder).encode(), str(native_folder).encode()
    output = output.replace(b"file:///Z:" + windows, b"file://" + native)
    output = output.replace(b"Z:" + windows, native)
    output = output.replace(b"Z:" + windows.replace(b"/", b"\\"), native)
    return AVAILABLE.sub(b"", output.replace(windows, native))


def run(command, folder, stdin):
    """The run's output through files, not pipes: the helper processes a
    Wine program starts inherit its pipes and hold them open after it ends."""
    source = open(folder / stdin, "rb") if stdin else subprocess.DEVNULL
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        try:
            status = subprocess.run(command, cwd=folder, stdin=source, stdout=out, stderr=err, timeout=120).returncode
        finally:
            if stdin:
                source.close()
        out.seek(0)
        err.seek(0)
        return subprocess.CompletedProcess(command, status, out.read(), err.read())


def lsp_frames(messages):
    """The messages as the language server reads them, each with its header."""
    frames = b""
    for message in messages:
        body = json.dumps(message).encode()
        frames += b"Content-Length: %d\r\n\r\n" % len(body) + body
    return frames


def lsp_messages(output):
    """The messages of a language server's output, in order."""
    messages = []
    while b"\r\n\r\n" in output:
        header, output = output.split(b"\r\n\r\n", 1)
        length = int(re.search(rb"Content-Length: *(\d+)", header).group(1))
        messages.append(json.loads(output[:length]))
        output = output[length:]
    return messages


def start_wine_server():
    """One Wine server for every run, started apart from them: a server that
    a run starts holds that run's output pipes open until it exits, seconds
    after the run."""
    loader = Path(WINE)
    names = ["wineserver64"] if loader.name.endswith("64") else []
    servers = [loader.with_name(name) for name in names + ["wineserver"]]
    server = next((str(path) for path in servers if path.exists()), shutil.which("wineserver"))
    subprocess.run([server, "-p10"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=False)  # 2: one runs already


def main():
    start_wine_server()
    native_folder, windows_folder = WORK / "native", WORK / "windows"
    make_folder(native_folder)
    make_folder(windows_folder)
    failures = []
    started = time.monotonic()
    for name, arguments, stdin, files in CASES:
        native = run([NATIVE, *[a.replace("@FOLDER@", str(native_folder)) for a in arguments]], native_folder, stdin)
        windows = run([WINE, EXE, *[a.replace("@FOLDER@", str(windows_folder)) for a in arguments]], windows_folder,
                      stdin)
        windows.stdout = as_on_linux(windows.stdout, windows_folder, native_folder)
        windows.stderr = as_on_linux(windows.stderr, windows_folder, native_folder)
        problems = []
        if windows.returncode != native.returncode:
            problems.append(f"exit status {windows.returncode}, Linux {native.returncode}")
        if windows.stdout != native.stdout:
            problems.append("standard output differs:\n--- Linux\n" + native.stdout.decode(errors="replace")[:1500] +
                            "\n--- Windows\n" + windows.stdout.decode(errors="replace")[:1500])
        windows_err = windows.stderr.decode(errors="replace")
        if "\n" in windows_err.replace("\r\n", ""):
            problems.append("standard error has a line not ended by CR LF")
        windows_err = NOTE.sub("", windows_err.replace("\r\n", "\n"))
        native_err = native.stderr.decode(errors="replace")
        if windows_err != native_err:
            problems.append(f"standard error differs:\n--- Linux\n{native_err[:1500]}\n--- Windows\n{windows_err[:1500]}")
        for file in files:
            if (windows_folder / file).read_bytes() != (native_folder / file).read_bytes():
                problems.append(f"{file} differs after the run")
        if problems:
            failures.append(f"{name} ({' '.join(arguments)}):\n  " + "\n  ".join(problems))
    took = time.monotonic() - started

    # The number rules: the Linux tool finds the numbers.ini's mistakes, the
    # Windows build says once that it cannot, finds none, and exits as for
    # the other findings alone.
    native = run([NATIVE, "check", "numbers.ini", "--format", "json"], native_folder, None)
    windows = run([WINE, EXE, "check", "numbers.ini", "--format", "json"], windows_folder, None)
    native_codes = set(re.findall(rb'"code": ?"([a-z-]+)"', native.stdout))
    windows_codes = set(re.findall(rb'"code": ?"([a-z-]+)"', windows.stdout))
    notes = NOTE.findall(windows.stderr.decode(errors="replace").replace("\r\n", "\n"))
    if not native_codes & {code.encode() for code in NUMBER_RULES}:
        failures.append("numbers.ini: the Linux tool found no number mistake, so the case shows nothing")
    if windows_codes & {code.encode() for code in NUMBER_RULES}:
        failures.append(f"numbers.ini: the Windows build gave number findings: {sorted(windows_codes)}")
    if windows_codes != native_codes - {code.encode() for code in NUMBER_RULES}:
        failures.append(f"numbers.ini: other findings differ: {sorted(windows_codes)} against {sorted(native_codes)}")
    if len(notes) != 1:
        failures.append(f"numbers.ini: the note that the number rules are missing came {len(notes)} times, not once")
    listed = run([WINE, EXE, "check", "--list-rules"], windows_folder, None).stdout.decode(errors="replace")
    explained = run([WINE, EXE, "check", "--explain", "invalid-number"], windows_folder, None).stdout.decode(
        errors="replace")
    if "not available in this build" not in " ".join(listed.split()):
        failures.append("--list-rules does not say the number rules are not available")
    if "not available in this build" not in " ".join(explained.split()):
        failures.append("--explain invalid-number does not say the rule is not available")

    # The language server says it too, once, when the editor has initialized
    # it; the Linux server, which checks numbers, says nothing of the kind.
    session_file = windows_folder / "session.lsp"
    session_file.write_bytes(lsp_frames([
        {"jsonrpc": "2.0", "id": 1, "method": "initialize", "params": {"capabilities": {}}},
        {"jsonrpc": "2.0", "method": "initialized", "params": {}},
        {"jsonrpc": "2.0", "id": 2, "method": "shutdown"},
        {"jsonrpc": "2.0", "method": "exit"},
    ]))
    shutil.copy(session_file, native_folder / "session.lsp")
    for command, folder, expected in (([WINE, EXE, "lsp"], windows_folder, 1), ([NATIVE, "lsp"], native_folder, 0)):
        served = run(command, folder, "session.lsp")
        shown = [message for message in lsp_messages(served.stdout) if message.get("method") == "window/showMessage"]
        said = [message for message in shown if "not available in this build" in message["params"]["message"]]
        if served.returncode != 0 or len(said) != expected:
            failures.append(f"{command[-2]} lsp: exit status {served.returncode}, {len(said)} notes that the number "
                            f"rules are missing, not {expected}")

    # --fix refuses what it would break, each system asked its own way: the
    # read-only attribute (Wine's for a file without write permission) and
    # the file's link count. The file stays as it was.
    read_only, linked = windows_folder / "read_only.ini", windows_folder / "linked.ini"
    shutil.copy(PROFILES / "mistakes.ini", read_only)
    read_only.chmod(0o444)
    shutil.copy(PROFILES / "mistakes.ini", linked)
    os.link(linked, windows_folder / "other_name.ini")
    for file, said in ((read_only, "is read-only: --fix writes no read-only file; clear its read-only attribute"),
                       (linked, "has 1 other name (a hard link): --fix would write a new file")):
        refused = run([WINE, EXE, "check", "--fix", file.name], windows_folder, None)
        message = refused.stderr.decode(errors="replace")
        if refused.returncode != 2 or f"vexmor: {file.name}: {said}" not in message:
            failures.append(f"--fix {file.name}: exit status {refused.returncode}, said {message!r}")
        if file.read_bytes() != (PROFILES / "mistakes.ini").read_bytes():
            failures.append(f"--fix {file.name}: the file was changed")

    print(f"{len(CASES)} command lines in {took:.1f} s")
    if failures:
        print("\n\n".join(failures))
        sys.exit(1)


main()
