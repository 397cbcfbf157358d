#!/usr/bin/env python3
"""Drives headless Chromium over its DevTools pipe, as a user would: opens a
page, types into a field key by key, clicks, scrolls, and reports what the
page then shows. Standard library only; Chromium is the one dependency.

  chromium_page.py PAGE STEP...

Steps, run in order:
  type:SELECTOR:TEXT   focus SELECTOR, then press each key of TEXT
  clear:SELECTOR       select all in SELECTOR and delete it with Backspace
  click:SELECTOR       click the middle of SELECTOR
  eval:EXPRESSION      print the expression's value as one JSON line
  shot:PATH            save a PNG screenshot of the viewport
  dom:PATH             save the document's HTML as it now stands
"""
import base64
import json
import os
import shutil
import select
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1600, 1000
TIMEOUT = 60


class Browser:
    def __init__(self):
        binary = shutil.which("chromium") or shutil.which("chromium-browser")
        if not binary:
            sys.exit("chromium is not installed (scripts/bootstrap.sh installs it)")
        self.profile = tempfile.mkdtemp()
        # Chromium reads commands from fd 3 and writes answers to fd 4.
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--remote-debugging-pipe",
                 "--user-data-dir=" + self.profile, "--window-size=%d,%d" % (WIDTH, HEIGHT)]
        # Chromium refuses to start as root without it; users' runs keep the sandbox.
        if os.geteuid() == 0:
            flags.append("--no-sandbox")

        def wire():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        self.process = subprocess.Popen([binary, *flags, "about:blank"], pass_fds=(3, 4), preexec_fn=wire,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0
        self.session = None
        self.events = []

    def close(self):
        self.process.kill()
        self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def _message(self):
        deadline = time.monotonic() + TIMEOUT
        while b"\0" not in self.buffer:
            # A browser that hangs keeps its pipe open: wait for it no longer than the deadline.
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.from_browser], [], [], left)[0]:
                raise TimeoutError("chromium did not answer")
            chunk = os.read(self.from_browser, 65536)
            if not chunk:
                raise EOFError("chromium closed its pipe")
            self.buffer += chunk
        text, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(text)

    def call(self, method, params=None, session=True):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            answer = self._message()
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise RuntimeError("%s: %s" % (method, answer["error"]))
                return answer["result"]
            self.events.append(answer)

    def wait_for(self, event):
        while True:
            for i, seen in enumerate(self.events):
                if seen.get("method") == event:
                    del self.events[i]
                    return seen
            self.events.append(self._message())

    def open(self, url):
        target = self.call("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True},
                                 session=False)["sessionId"]
        self.call("Page.enable")
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False})
        self.call("Page.navigate", {"url": url})
        self.wait_for("Page.loadEventFired")

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]["text"]))
        return result["result"].get("value")

    def key(self, text, code="", key_code=0, modifiers=0):
        common = {"key": text or code, "code": code, "windowsVirtualKeyCode": key_code, "modifiers": modifiers}
        self.call("Input.dispatchKeyEvent", {"type": "keyDown", "text": text, **common})
        self.call("Input.dispatchKeyEvent", {"type": "keyUp", **common})

    def focus(self, selector):
        if not self.evaluate("(e => !!e && (e.focus(), true))(document.querySelector(%s))" % json.dumps(selector)):
            raise RuntimeError("no element matches " + selector)

    def type(self, selector, text):
        self.focus(selector)
        for character in text:
            self.key(character)

    def clear(self, selector):
        self.focus(selector)
        self.evaluate("document.activeElement.select()")
        self.key("", "Backspace", 8)

    def click(self, selector):
        box = self.evaluate("(r => [r.x + r.width / 2, r.y + r.height / 2])"
                            "(document.querySelector(%s).getBoundingClientRect())" % json.dumps(selector))
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent",
                      {"type": kind, "x": box[0], "y": box[1], "button": "left", "clickCount": 1})

    def screenshot(self, path):
        image = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(image))

    def save_dom(self, path):
        with open(path, "w", encoding="utf-8") as out:
            out.write(self.evaluate("document.documentElement.outerHTML"))


def run_steps(browser, steps):
    for step in steps:
        verb, _, rest = step.partition(":")
        if verb == "type":
            selector, _, text = rest.partition(":")
            browser.type(selector, text)
        elif verb == "clear":
            browser.clear(rest)
        elif verb == "click":
            browser.click(rest)
        elif verb == "eval":
            print(json.dumps(browser.evaluate(rest)), flush=True)
        elif verb == "shot":
            browser.screenshot(rest)
        elif verb == "dom":
            browser.save_dom(rest)
        else:
            raise ValueError("unknown step " + step)


def main(page, steps):
    browser = Browser()
    try:
        browser.open("file://" + os.path.realpath(page))
        run_steps(browser, steps)
    finally:
        browser.close()


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
