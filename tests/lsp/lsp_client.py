"""A client of vexmor lsp for the tests that drive it with raw bytes: framed
JSON on its standard input and output, every check that fails kept in
`failures` rather than stopping the session."""
import json
import os
import select
import subprocess
import sys
import time

TIMEOUT = 60  # seconds for any one answer; a hang fails
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def frame(obj):
    body = obj if isinstance(obj, bytes) else json.dumps(obj).encode()
    return b"Content-Length: %d\r\n\r\n" % len(body) + body


class Server:
    def __init__(self, tool, *args):
        self.process = subprocess.Popen([tool, "lsp", *args], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.buffer = b""
        self.notifications = []
        self.next_id = 100

    def write(self, data):
        self.process.stdin.write(data)
        self.process.stdin.flush()

    def send(self, obj):
        self.write(frame(obj))

    def notify(self, method, params):
        self.send({"jsonrpc": "2.0", "method": method, "params": params})

    def read_message(self, deadline):
        """The next message; standard output holds nothing but framed JSON."""
        while True:
            end = self.buffer.find(b"\r\n\r\n")
            if end >= 0:
                header = self.buffer[:end].decode("ascii")
                check(header.startswith("Content-Length: ") and "\r\n" not in header, "a frame's header: %r" % header)
                length = int(header.split(": ")[1])
                if len(self.buffer) >= end + 4 + length:
                    body = self.buffer[end + 4:end + 4 + length]
                    self.buffer = self.buffer[end + 4 + length:]
                    return json.loads(body)
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError("no answer in %d s" % TIMEOUT)
            ready, _, _ = select.select([self.process.stdout], [], [], left)
            if ready:
                chunk = os.read(self.process.stdout.fileno(), 1 << 20)
                if not chunk:
                    raise EOFError("the server closed its output")
                self.buffer += chunk

    def answer(self, id_):
        deadline = time.monotonic() + TIMEOUT
        while True:
            message = self.read_message(deadline)
            if "method" in message:
                self.notifications.append(message)
            elif message.get("id") == id_:
                return message
            else:
                raise AssertionError("an answer to no pending request: %r" % message)

    def request(self, method, params=None):
        self.next_id += 1
        message = {"jsonrpc": "2.0", "id": self.next_id, "method": method}
        if params is not None:
            message["params"] = params
        self.send(message)
        return self.answer(self.next_id)

    def diagnostics(self, uri, version=None):
        """The next publishDiagnostics for uri (of `version`, when given)."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            for i, message in enumerate(self.notifications):
                params = message.get("params", {})
                if message["method"] == "textDocument/publishDiagnostics" and params["uri"] == uri:
                    del self.notifications[i]
                    if version is None or params.get("version") == version:
                        return params
                    check(False, "diagnostics of version %r, not the last %r" % (params.get("version"), version))
            message = self.read_message(deadline)
            check("method" in message, "an answer without a request: %r" % message)
            self.notifications.append(message)

    def error_answer(self, id_=None):
        """An answer to a message without an id: with id null."""
        message = self.read_message(time.monotonic() + TIMEOUT)
        while "method" in message:
            self.notifications.append(message)
            message = self.read_message(time.monotonic() + TIMEOUT)
        check(message.get("id", "absent") == id_, "an error answer's id is %r: %r" % (id_, message))
        return message.get("error", {}).get("code")

    def finish(self):
        self.process.stdin.close()
        try:
            status = self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise
        rest = self.process.stdout.read()
        check(rest == b"" or rest.startswith(b"Content-Length: "), "stdout after the end: %r" % rest[:80])
        return status
