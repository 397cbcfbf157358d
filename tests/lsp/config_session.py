#!/usr/bin/env python3
"""vexmor lsp under vexmor.toml, against vexmor check run for real on the same
files. Each case writes a small repository as tests/tools/check_config.py
does (a .git folder at its top, the case's vexmor.toml, a profile at the top
and one two folders down, and a broken vexmor.toml above the repository that
no search may reach).
  config_session.py VEXMOR matches   each configuration: the diagnostics of
                                     each profile are check's findings
  config_session.py VEXMOR reread    vexmor.toml edited on disk while the
                                     profiles are open, with and without
                                     workspace/didChangeWatchedFiles: changed,
                                     broken, mended, removed, a new one nearer
                                     a profile, and a pipe in its place"""
import functools
import json
import os
import re
import subprocess
import sys
import tempfile
import urllib.parse

import lsp_client
from lsp_client import check, failures

TOOL, MODE = os.path.abspath(sys.argv[1]), sys.argv[2]
Server = functools.partial(lsp_client.Server, TOOL, "--debounce-ms", "0")

# An unknown key (error), a group without contacts and a repeated key
# (warnings), and the built-in office's empty numbers (notes, on no line).
PROFILE = """[Offices]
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
PROFILES = ["top.ini", "sub/deeper/deep.ini"]
SEVERITIES = {"error": 1, "warning": 2, "note": 3}
MALFORMED = 'select = ["unknown-key"]\nselct = []\n'

# name, vexmor.toml (None: none)
CASES = [
    ("no vexmor.toml", None),
    ("ignore", 'ignore = ["empty-number"]\n'),
    ("select", 'select = ["unknown-key", "repeated-key"]\n'),
    ("per-file ignores that match one profile and not the other",
     'ignore = ["group-without-contacts"]\n[per-file-ignores]\n"sub/**/*.ini" = ["unknown-key", "empty-number"]\n'),
    ("per-file ignores by file name", '[per-file-ignores]\n"top.ini" = ["repeated-key"]\n'),
    ("malformed", MALFORMED),
]


def build(root, toml):
    root = os.path.realpath(root)
    # A blank and a letter outside ASCII in the path: URIs percent-encode them.
    repository = os.path.join(root, "my repository \u00e9")
    os.makedirs(os.path.join(repository, ".git"))
    os.makedirs(os.path.join(repository, "sub", "deeper"))
    with open(os.path.join(root, "vexmor.toml"), "w") as f:
        f.write("broken = 1\n")
    for path in PROFILES:
        with open(os.path.join(repository, path), "w") as f:
            f.write(PROFILE)
    with open(os.path.join(root, "empty.toml"), "w") as f:
        f.write("")
    write_toml(repository, toml)
    return repository


def write_toml(repository, toml):
    path = os.path.join(repository, "vexmor.toml")
    if toml is None:
        if os.path.exists(path):
            os.remove(path)
    else:
        with open(path, "w") as f:
            f.write(toml)


def uri_of(path):
    return "file://" + urllib.parse.quote(path)


def checked(repository, profile, *args):
    """What vexmor check reports for the profile: its (line, code, severity)
    sorted, and the configuration's error (line, message) or None."""
    result = subprocess.run([TOOL, "check", "--format", "json", *args, profile], cwd=repository,
                            capture_output=True, text=True)
    if result.returncode == 2:
        found = re.match(r"vexmor: vexmor\.toml:(\d+): (.*)\n$", result.stderr)
        check(found is not None, "check's error: %r" % result.stderr)
        # A broken file lints nothing: the server then applies every rule, as check with an empty file.
        every, _ = checked(repository, profile, "--config", os.path.join(os.path.dirname(repository), "empty.toml"))
        return every, (int(found.group(1)), found.group(2))
    check(result.returncode in (0, 1), "check exits 0 or 1: %d %s" % (result.returncode, result.stderr))
    findings = json.loads(result.stdout)["files"][0]["findings"]
    return sorted(((f["line"] or 1) - 1, f["code"], SEVERITIES[f["severity"]]) for f in findings), None


def published(params):
    return sorted((d["range"]["start"]["line"], d["code"], d["severity"]) for d in params["diagnostics"])


def start():
    server = Server()
    server.request("initialize", {"processId": None, "rootUri": None, "capabilities": {}})
    server.notify("initialized", {})
    return server


def open_profile(server, uri):
    server.notify("textDocument/didOpen", {"textDocument": {"uri": uri, "languageId": "ini", "version": 1,
                                                            "text": PROFILE}})


def stop(server, what):
    """Shuts the server down; no diagnostics may be left that the test did not await."""
    server.request("shutdown")
    left = [n["params"]["uri"] for n in server.notifications if n["method"] == "textDocument/publishDiagnostics"]
    check(not left, "%s: diagnostics published for %r besides those awaited" % (what, left))
    server.notify("exit", None)
    check(server.finish() == 0, "%s: the server exits with status 0" % what)


def expect_profiles(server, repository, what, version=None):
    """The next diagnostics of each profile are check's findings for it."""
    for profile in PROFILES:
        wanted, _ = checked(repository, profile)
        got = published(server.diagnostics(uri_of(os.path.join(repository, profile)), version))
        check(got == wanted, "%s, %s: published %r, check reports %r" % (what, profile, got, wanted))


def expect_toml(server, repository, problem, what):
    """The vexmor.toml's next diagnostics: check's error on its line, or none."""
    params = server.diagnostics(uri_of(os.path.join(repository, "vexmor.toml")))
    got = [(d["range"]["start"]["line"] + 1, d["message"], d["severity"]) for d in params["diagnostics"]]
    wanted = [] if problem is None else [(problem[0], problem[1], 1)]
    check(got == wanted, "%s: vexmor.toml's diagnostics %r, check says %r" % (what, got, wanted))


def matches():
    for name, toml in CASES:
        with tempfile.TemporaryDirectory() as root:
            repository = build(root, toml)
            server = start()
            for profile in PROFILES:
                open_profile(server, uri_of(os.path.join(repository, profile)))
            # A document that is no file has no folder to look from: every rule.
            open_profile(server, "untitled:Untitled-1")
            # The vexmor.toml's own diagnostic goes out before the first profile's.
            _, problem = checked(repository, PROFILES[0])
            if problem is not None:
                expect_toml(server, repository, problem, name)
            expect_profiles(server, repository, name, 1)
            every, _ = checked(repository, PROFILES[0], "--config", os.path.join(root, "empty.toml"))
            got = published(server.diagnostics("untitled:Untitled-1", 1))
            check(got == every, "%s, an untitled document: published %r, every rule gives %r" % (name, got, every))
            stop(server, name)


def reread():
    with tempfile.TemporaryDirectory() as root:
        repository = build(root, 'ignore = ["empty-number"]\n')
        toml_uri = uri_of(os.path.join(repository, "vexmor.toml"))
        watched = {"changes": [{"uri": toml_uri, "type": 2}]}
        server = start()
        for profile in PROFILES:
            open_profile(server, uri_of(os.path.join(repository, profile)))
        expect_profiles(server, repository, "opened", 1)

        # No notification: a lint after the edit sees the new stamp, and the
        # other profile is linted again.
        write_toml(repository, 'ignore = ["unknown-key", "repeated-key"]\n')
        top = uri_of(os.path.join(repository, PROFILES[0]))
        server.notify("textDocument/didChange", {"textDocument": {"uri": top, "version": 2},
                                                 "contentChanges": [{"text": PROFILE}]})
        expect_profiles(server, repository, "edited, then a profile changed")

        # With the notification: both linted again, and the broken file shown.
        write_toml(repository, MALFORMED)
        server.notify("workspace/didChangeWatchedFiles", watched)
        _, problem = checked(repository, PROFILES[0])
        check(problem is not None, "check refuses the malformed file")
        expect_toml(server, repository, problem, "made malformed")
        expect_profiles(server, repository, "made malformed")

        # Mended: its diagnostic cleared.
        write_toml(repository, 'select = ["repeated-key"]\n')
        server.notify("workspace/didChangeWatchedFiles", watched)
        expect_toml(server, repository, None, "mended")
        expect_profiles(server, repository, "mended")

        # A notification that changes nothing lints nothing again: the next
        # step would read what it published. The request's answer says it was
        # handled before the file is written again.
        server.notify("workspace/didChangeWatchedFiles", watched)
        server.request("textDocument/foldingRange", {"textDocument": {"uri": top}})

        # Broken again, then removed: cleared, and every rule.
        write_toml(repository, MALFORMED)
        server.notify("workspace/didChangeWatchedFiles", watched)
        expect_toml(server, repository, checked(repository, PROFILES[0])[1], "broken again")
        expect_profiles(server, repository, "broken again")
        write_toml(repository, None)
        server.notify("workspace/didChangeWatchedFiles", {"changes": [{"uri": toml_uri, "type": 3}]})
        expect_toml(server, repository, None, "removed")
        expect_profiles(server, repository, "removed")

        # A new one nearer the deep profile, found without a notification when it changes.
        deeper = os.path.join(repository, "sub", "deeper")
        with open(os.path.join(deeper, "vexmor.toml"), "w") as f:
            f.write('select = ["unknown-key"]\n')
        deep = uri_of(os.path.join(repository, PROFILES[1]))
        server.notify("textDocument/didChange", {"textDocument": {"uri": deep, "version": 2},
                                                 "contentChanges": [{"text": PROFILE}]})
        wanted, _ = checked(repository, PROFILES[1])
        got = published(server.diagnostics(deep, 2))
        check(got == wanted and [c for _, c, _ in got] == ["unknown-key"],
              "a new vexmor.toml beside the profile: published %r, check reports %r" % (got, wanted))
        # The top profile is linted again too, and keeps every rule.
        wanted, _ = checked(repository, PROFILES[0])
        got = published(server.diagnostics(top, 2))
        check(got == wanted, "beside the top profile nothing changed: published %r, check reports %r" % (got, wanted))

        # A pipe in its place, which check would wait on forever: an error on
        # it, every rule for the profile, and the server still answers.
        deeper_toml = os.path.join(deeper, "vexmor.toml")
        os.remove(deeper_toml)
        os.mkfifo(deeper_toml)
        server.notify("workspace/didChangeWatchedFiles", {"changes": [{"uri": uri_of(deeper_toml), "type": 2}]})
        problem = server.diagnostics(uri_of(deeper_toml))["diagnostics"]
        check([d["message"] for d in problem] == ["cannot be read: it is no regular file"],
              "a pipe for vexmor.toml: %r" % problem)
        every, _ = checked(repository, PROFILES[1], "--config", os.path.join(root, "empty.toml"))
        for uri in (deep, top):
            got = published(server.diagnostics(uri, 2))
            check(got == every, "under a pipe, every rule: published %r, expected %r" % (got, every))
        stop(server, "reread")


if MODE == "matches":
    matches()
elif MODE == "reread":
    reread()
else:
    sys.exit(__doc__)
print("config session (%s): %s" % (MODE, "%d failures" % len(failures) if failures else "every check held"))
sys.exit(1 if failures else 0)
