#!/usr/bin/env python3
"""vexmor lsp driven with raw bytes: the protocol's lifecycle, each kind of bad
input (which gets an error answer or a clean exit), vexmor check's findings
on mistakes.ini as diagnostics on the same lines and columns, and a generated
profile whose lint takes a while: requests answered meanwhile, pulls of
diagnostics that wait for it.
   raw_session.py VEXMOR PROFILES_DIR"""
import functools
import json
import os
import subprocess
import sys

import lsp_client
from lsp_client import TIMEOUT, check, failures, frame

TOOL, PROFILES = sys.argv[1], sys.argv[2]
Server = functools.partial(lsp_client.Server, TOOL)


def code(answer):
    return answer.get("error", {}).get("code")


def text_of(path):
    with open(path, "rb") as file:
        return file.read().decode("utf-8", errors="replace")


def position_text(text, range_):
    lines = text.split("\n")
    start, end = range_["start"], range_["end"]
    if start["line"] != end["line"]:
        return None
    return lines[start["line"]][start["character"]:end["character"]]


def check_mistakes_match_check(server):
    path = os.path.join(PROFILES, "mistakes.ini")
    uri = "file://" + path
    text = text_of(path)
    server.notify("textDocument/didOpen", {"textDocument": {"uri": uri, "languageId": "ini", "version": 1,
                                                            "text": text}})
    published = server.diagnostics(uri, 1)["diagnostics"]
    checked = json.loads(subprocess.run([TOOL, "check", "--json", path], capture_output=True, check=False).stdout)
    findings = checked["files"][0]["findings"]
    check(len(findings) == len(published), "as many diagnostics (%d) as findings (%d)" % (len(published), len(findings)))
    severities = {"error": 1, "warning": 2, "note": 3}
    for finding, diagnostic in zip(findings, published):
        where = "%s on line %s" % (finding["code"], finding["line"])
        check(diagnostic["code"] == finding["code"], where + ": code " + diagnostic["code"])
        check(diagnostic["message"] == finding["message"], where + ": the same message")
        check(diagnostic["severity"] == severities[finding["severity"]], where + ": severity")
        check(diagnostic["source"] == "vexmor", where + ": source")
        start = diagnostic["range"]["start"]
        check(start["line"] == (finding["line"] or 1) - 1, where + ": line %d" % start["line"])
        if finding["column"] is not None:
            check(start["character"] == finding["column"] - 1, where + ": column %d" % start["character"])
    # Each range ends where the key, value or list entry it names ends.
    expected = {("missing-office-section", 3): "Paris", ("unknown-country-entry", 8): "01080",
                ("unknown-key", 9): "RegistrationLocalPhonNumber", ("unknown-key", 11): "Telefon\ufffd",
                ("web-site-unreachable", 15): "https://www.example.de/"}
    for diagnostic in published:
        key = (diagnostic["code"], diagnostic["range"]["start"]["line"])
        if key in expected:
            check(position_text(text, diagnostic["range"]) == expected.pop(key),
                  "%s's range covers %r" % key)
    check(not expected, "diagnostics for %r" % sorted(expected))
    return uri


def main_session():
    server = Server()
    uri = "file:///work/raw.ini"
    hover = {"textDocument": {"uri": uri}, "position": {"line": 0, "character": 0}}

    # Before initialize: requests refused, notifications dropped.
    check(code(server.request("textDocument/hover", hover)) == -32002, "a request before initialize")
    server.notify("textDocument/didOpen", {"textDocument": {"uri": uri, "languageId": "ini", "version": 1,
                                                            "text": "[Offices]\n"}})
    answer = server.request("initialize", {"processId": None, "rootUri": None, "capabilities": {}})
    capabilities = answer["result"]["capabilities"]
    check(capabilities["positionEncoding"] == "utf-16", "UTF-16 unless the client offers UTF-8")
    check(sorted(capabilities) == sorted([
        "positionEncoding", "textDocumentSync", "hoverProvider", "completionProvider", "definitionProvider",
        "referencesProvider", "renameProvider", "documentSymbolProvider", "foldingRangeProvider",
        "inlayHintProvider", "codeActionProvider", "diagnosticProvider", "semanticTokensProvider"]),
          "exactly the capabilities served: %r" % sorted(capabilities))
    check(capabilities["diagnosticProvider"] == {"identifier": "vexmor", "interFileDependencies": True,
                                                 "workspaceDiagnostics": False}, "pulled diagnostics, one document each")
    check(code(server.request("initialize", {"capabilities": {}})) == -32600, "a second initialize")
    server.notify("initialized", {})
    check(code(server.request("textDocument/hover", hover)) == -32602, "a didOpen before initialize was dropped")

    # Requests and notifications no one serves.
    check(code(server.request("textDocument/formatting", {"textDocument": {"uri": uri}})) == -32601,
          "formatting is not served")
    server.notify("$/somethingElse", {"x": 1})

    # Bad frames and bad JSON: an error answer with id null, and the next message is read.
    bad_frames = [
        (b"Content-Length: 9\r\n\r\n{\"a\": tru", -32700, "malformed JSON"),
        (b"Content-Type: application/vscode-jsonrpc\r\n\r\n{}", -32600, "no Content-Length"),
        (b"Content-Length: many\r\n\r\n{}", -32600, "a Content-Length that is no number"),
        (b"Content-Length: -5\r\n\r\n{}", -32600, "a negative Content-Length"),
        (frame(b"{\"jsonrpc\": \"2.0\", \"method\": \"x\xff\"}"), -32700, "a byte that is no UTF-8"),
        (frame(b"[1, 2]"), -32600, "a batch"),
        (frame(b"\"text\""), -32600, "a message that is no object"),
    ]
    for data, expected, what in bad_frames:
        # Where a message without a length ends shows only when the next one starts.
        server.next_id += 1
        server.write(data + frame({"jsonrpc": "2.0", "id": server.next_id, "method": "textDocument/foldingRange",
                                   "params": {"textDocument": {"uri": "file:///none"}}}))
        check(server.error_answer() == expected, what)
        check(code(server.answer(server.next_id)) == -32602, what + ": the next message is read")
    # A bad frame alone, its client waiting for the answer before it sends
    # anything more: answered all the same, and the next request served.
    alone = [
        (b"Content-Length: 2\n\n{}", "a header ended by LF LF"),
        (b"Content-Length: 2\r\n\n{}", "a header ended by CR LF LF"),
        (b"Content-Type: application/vscode-jsonrpc\r\n\r\n", "a header without Content-Length, alone"),
        (b"hello\r\n\r\n", "bytes that are no header, alone"),
    ]
    for data, what in alone:
        server.write(data)
        check(server.error_answer() == -32600, what + ": answered")
        check(code(server.request("textDocument/foldingRange", {"textDocument": {"uri": "file:///none"}})) == -32602,
              what + ": the next request is served")
    # Over the limit: answered, and its body skipped without keeping it.
    size = 64 * 1024 * 1024 + 1
    server.write(b"Content-Length: %d\r\n\r\n" % size)
    chunk = b" " * (1 << 20)
    for _ in range(size // len(chunk)):
        server.write(chunk)
    server.write(b" " * (size % len(chunk)))
    check(server.error_answer() == -32600, "a message over 64 MiB")

    # Params of the wrong type.
    for params, what in [
        ([1, 2], "params that are an array"),
        ({"textDocument": {"uri": 5}, "position": {"line": 0, "character": 0}}, "a uri that is a number"),
        ({"textDocument": {"uri": uri}, "position": {"line": -1, "character": 0}}, "a negative line"),
        ({"textDocument": {"uri": uri}, "position": {"line": 0.5, "character": 0}}, "a line that is no integer"),
        ({"textDocument": {"uri": uri}, "position": "start"}, "a position that is a string"),
        ({"textDocument": {"uri": uri}}, "no position"),
    ]:
        check(code(server.request("textDocument/hover", params)) == -32602, what)

    # A change to a document never opened, and text with NUL and other bytes.
    server.notify("textDocument/didChange", {"textDocument": {"uri": "file:///never", "version": 2},
                                             "contentChanges": [{"text": "x"}]})
    server.notify("textDocument/didChange", {"textDocument": {"uri": uri, "version": "two"},
                                             "contentChanges": "all"})
    binary = "[Offices]\nBer\u0000lin=\n\n[OfficeBer\u0000lin]\nOffice=A\u001b[2JB\u007f\nCountry=1080\u0001\n\ufeff\uffff"
    server.notify("textDocument/didOpen", {"textDocument": {"uri": uri, "languageId": "ini", "version": 1,
                                                            "text": binary}})
    codes = {d["code"] for d in server.diagnostics(uri, 1)["diagnostics"]}
    check("nul-byte" in codes and "control-character" in codes, "NUL and control bytes found: %r" % sorted(codes))

    # Positions past a line's end and past the document's: clamped, never refused.
    for line, character in [(0, 10 ** 9), (10 ** 6, 0), (2 ** 32 + 5, 2 ** 40)]:
        answer = server.request("textDocument/hover", {"textDocument": {"uri": uri},
                                                       "position": {"line": line, "character": character}})
        check("result" in answer, "hover at %d:%d is clamped" % (line, character))
        answer = server.request("textDocument/completion", {"textDocument": {"uri": uri},
                                                            "position": {"line": line, "character": character}})
        check("result" in answer, "completion at %d:%d is clamped" % (line, character))
    for method in ["textDocument/documentSymbol", "textDocument/foldingRange"]:
        check("result" in server.request(method, {"textDocument": {"uri": uri}}), method + " over binary text")
    check("result" in server.request("textDocument/inlayHint", {"textDocument": {"uri": uri}, "range": {
        "start": {"line": 0, "character": 0}, "end": {"line": 99, "character": 0}}}), "inlay hints over binary text")

    # An incremental change inside a surrogate pair (at the character's start)
    # and one past the end (at the text's end).
    server.notify("textDocument/didChange", {"textDocument": {"uri": uri, "version": 2}, "contentChanges": [
        {"text": "[Offices]\nA\U0001F600B=\n"},
        {"range": {"start": {"line": 1, "character": 2}, "end": {"line": 1, "character": 2}}, "text": "x"},
        {"range": {"start": {"line": 50, "character": 0}, "end": {"line": 60, "character": 0}}, "text": "C=\n"}]})
    symbols = server.request("textDocument/documentSymbol", {"textDocument": {"uri": uri}})["result"]
    names = [child["name"] for child in symbols[0]["children"]]
    check(names == ["Ax\U0001F600B", "C"], "changes clamped to whole characters and the end: %r" % names)

    # Requests while a change waits for its lint are answered first; only the
    # last of a burst of changes is linted.
    for version in (3, 4, 5):
        server.notify("textDocument/didChange", {"textDocument": {"uri": uri, "version": version}, "contentChanges": [
            {"text": "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=%d\n" % (1077 + version)}]})
    server.request("textDocument/hover", {"textDocument": {"uri": uri}, "position": {"line": 1, "character": 1}})
    check(not [n for n in server.notifications if n["method"] == "textDocument/publishDiagnostics"],
          "hover answered while the lint waits")
    server.diagnostics(uri, 5)

    # A request cancelled before its turn, sent in one write with its cancel.
    server.write(frame({"jsonrpc": "2.0", "id": 7, "method": "textDocument/hover", "params": {
        "textDocument": {"uri": uri}, "position": {"line": 1, "character": 1}}}) +
                 frame({"jsonrpc": "2.0", "method": "$/cancelRequest", "params": {"id": 7}}))
    check(code(server.answer(7)) == -32800, "a request cancelled before its turn")

    # Rename refuses what cannot be an office's name.
    rename = {"textDocument": {"uri": uri}, "position": {"line": 1, "character": 2}}
    for name in ["a=b", "x]", ";x", "[x", " x", "x ", "a\nb", "", "BERLIN2\u0000"]:
        check(code(server.request("textDocument/rename", dict(rename, newName=name))) == -32803,
              "rename to %r refused" % name)
    check(server.request("textDocument/prepareRename", {"textDocument": {"uri": uri}, "position": {
        "line": 4, "character": 2}})["result"] is None, "prepareRename on a key that is no office")
    check(code(server.request("textDocument/rename", dict(rename, newName=5))) == -32602, "a name that is no string")

    # Closing clears the document's diagnostics.
    server.notify("textDocument/didClose", {"textDocument": {"uri": uri}})
    check(server.diagnostics(uri)["diagnostics"] == [], "didClose publishes an empty list")

    check_mistakes_match_check(server)

    check(server.request("shutdown")["result"] is None, "shutdown")
    check(code(server.request("textDocument/hover", hover)) == -32600, "a request after shutdown")
    server.notify("exit", None)
    check(server.process.wait(TIMEOUT) == 0, "exit after shutdown is status 0")
    server.finish()


def utf8_session():
    server = Server()
    answer = server.request("initialize", {"capabilities": {"general": {"positionEncodings": ["utf-8", "utf-16"]}}})
    check(answer["result"]["capabilities"]["positionEncoding"] == "utf-8", "UTF-8 when the client offers it")
    uri = "file:///work/utf8.ini"
    server.notify("textDocument/didOpen", {"textDocument": {"uri": uri, "languageId": "ini", "version": 1,
                                                            "text": "[Offices]\n\u00e9\u00e9=\n"}})
    hover = server.request("textDocument/hover", {"textDocument": {"uri": uri},
                                                  "position": {"line": 1, "character": 1}})
    check(hover["result"]["range"]["end"]["character"] == 4, "UTF-8 positions count bytes")
    server.notify("exit", None)
    check(server.process.wait(TIMEOUT) == 1, "exit without shutdown is status 1")
    server.finish()


def null_params_session():
    # Emacs's jsonrpc writes "params": null for shutdown, which takes none.
    server = Server()
    server.request("initialize", {"capabilities": {}})
    server.next_id += 1
    server.send({"jsonrpc": "2.0", "id": server.next_id, "method": "shutdown", "params": None})
    check(server.answer(server.next_id).get("result", "an error") is None, "shutdown with params null")
    server.notify("exit", None)
    check(server.process.wait(TIMEOUT) == 0, "exit after it is status 0")
    server.finish()


def big_profile(offices):
    """Offices with a few keys each, one unknown: enough to keep the linter busy."""
    parts = ["[Offices]\n"] + ["Office%d=\n" % i for i in range(offices)]
    for i in range(offices):
        country = 1000 + i % 236
        parts.append("\n[OfficeOffice%d]\nOffice=Office %d\nCountry=%d\nRegistrationLocalCountries=%d\n"
                     "RegistrationLocalPhoneNumber=030 5550 %d\nRegistrationLocalPhonNumber=030 5550 %d\n"
                     % (i, i, country, country, i, i))
    return "".join(parts)


def change(server, uri, version, line, text):
    """Replaces line `line` with `text`."""
    server.notify("textDocument/didChange", {"textDocument": {"uri": uri, "version": version}, "contentChanges": [
        {"range": {"start": {"line": line, "character": 0}, "end": {"line": line + 1, "character": 0}},
         "text": text + "\n"}]})


def published_versions(server, uri):
    return [n["params"].get("version") for n in server.notifications
            if n["method"] == "textDocument/publishDiagnostics" and n["params"]["uri"] == uri]


def big_document_session():
    # No pause before a lint: each change starts one at once.
    server = Server("--debounce-ms", "0")
    server.request("initialize", {"processId": None, "rootUri": None, "capabilities": {}})
    server.notify("initialized", {})
    uri = "file:///work/big.ini"
    offices = 2000
    text = big_profile(offices)
    lines = text.split("\n")
    server.notify("textDocument/didOpen", {"textDocument": {"uri": uri, "languageId": "ini", "version": 1,
                                                            "text": text}})
    first = server.diagnostics(uri, 1)["diagnostics"]
    check(sum(d["code"] == "unknown-key" for d in first) == offices, "every office's unknown key found")
    check(not [n for n in server.notifications if n["method"] == "window/workDoneProgress/create"],
          "no progress for a client that does not show it")

    # A hover right after a change, while its lint runs: answered from a parse
    # of the changed text, before the change's diagnostics.
    middle = offices // 2
    office_line = lines.index("Office=Office %d" % middle)
    change(server, uri, 2, office_line, "Office=Renamed office")
    hover = server.request("textDocument/hover", {"textDocument": {"uri": uri},
                                                  "position": {"line": 1 + middle, "character": 2}})
    check("Renamed office" in hover["result"]["contents"]["value"], "the hover reads the changed text")
    check(2 not in published_versions(server, uri), "the hover is answered before the lint of the change ends")
    server.diagnostics(uri, 2)

    # A pull while the lint of the current text runs: answered once it is done,
    # with its findings; again with its result id: unchanged.
    change(server, uri, 3, office_line + 1, "Contry=1080")
    pulled = server.request("textDocument/diagnostic", {"textDocument": {"uri": uri}})["result"]
    published = server.diagnostics(uri, 3)["diagnostics"]
    check(pulled["kind"] == "full" and isinstance(pulled["resultId"], str), "a full report: %r" % pulled.keys())
    check(pulled["items"] == published, "the pull has the findings of the text it was sent for")
    check(any(d["message"].startswith("Contry is not an office key") for d in pulled["items"]),
          "of the change it came after")
    again = server.request("textDocument/diagnostic", {"textDocument": {"uri": uri},
                                                       "previousResultId": pulled["resultId"]})["result"]
    check(again == {"kind": "unchanged", "resultId": pulled["resultId"]}, "unchanged since: %r" % again)
    other = server.request("textDocument/diagnostic", {"textDocument": {"uri": uri}, "previousResultId": "old"})
    check(other["result"]["kind"] == "full" and other["result"]["resultId"] == pulled["resultId"],
          "a result id that is not the current one gets the whole report")

    # A lint overtaken by a newer version is abandoned: only the last is published.
    change(server, uri, 4, office_line + 1, "Country=1080")
    change(server, uri, 5, office_line + 1, "Country=1081")
    server.diagnostics(uri, 5)
    check(4 not in published_versions(server, uri), "no diagnostics of the abandoned version")

    # A waiting pull cancelled, and one whose document is closed: each answered
    # as given up, or with its report had the lint ended first.
    change(server, uri, 6, office_line + 1, "Country=1082")
    server.next_id += 1
    cancelled = server.next_id
    server.write(frame({"jsonrpc": "2.0", "id": cancelled, "method": "textDocument/diagnostic",
                        "params": {"textDocument": {"uri": uri}}}))
    server.notify("$/cancelRequest", {"id": cancelled})
    answer = server.answer(cancelled)
    check(code(answer) == -32800 or answer.get("result", {}).get("kind") == "full", "a cancelled pull: %r" % answer)
    server.diagnostics(uri, 6)
    change(server, uri, 7, office_line + 1, "Country=1083")
    server.next_id += 1
    closed = server.next_id
    server.write(frame({"jsonrpc": "2.0", "id": closed, "method": "textDocument/diagnostic",
                        "params": {"textDocument": {"uri": uri}}}) +
                 frame({"jsonrpc": "2.0", "method": "textDocument/didClose", "params": {"textDocument": {"uri": uri}}}))
    answer = server.answer(closed)
    check(code(answer) == -32802 and answer["error"]["data"] == {"retriggerRequest": False}
          or answer.get("result", {}).get("kind") == "full", "a pull of a document closed: %r" % answer)
    check(code(server.request("textDocument/diagnostic", {"textDocument": {"uri": uri}})) == -32602,
          "a pull of a document not open")
    check(server.request("shutdown")["result"] is None, "shutdown")
    server.notify("exit", None)
    check(server.process.wait(TIMEOUT) == 0, "exit after shutdown is status 0")
    server.finish()


def closed_mid_message():
    server = Server()
    server.request("initialize", {"capabilities": {}})
    server.write(b"Content-Length: 500\r\n\r\n{\"jsonrpc\": \"2.0\", \"id\": 1, \"meth")
    check(server.finish() == 1, "the pipe closed inside a message: status 1")
    server = Server()
    server.write(b"Content-Len")
    check(server.finish() == 1, "the pipe closed inside a header: status 1")


main_session()
utf8_session()
null_params_session()
big_document_session()
closed_mid_message()
print("raw session: %s" % ("%d failures" % len(failures) if failures else "every check held"))
sys.exit(1 if failures else 0)
