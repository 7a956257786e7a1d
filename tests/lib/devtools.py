"""Headless Chromium driven over the DevTools protocol, with Debian's
python3-websocket: the page's tests send real key and mouse events through
Input.dispatchKeyEvent and Input.dispatchMouseEvent, each key with its native
key code, so that the browser keeps the keys a real one keeps for itself.

    with Chromium(url) as browser:
        browser.key("Tab")
        browser.evaluate("document.activeElement.id")

serve(FOLDER) serves a page's folder over HTTP on 127.0.0.1 for the browser.

Every wait has a deadline and says what it waited for (checks.wait_for)."""

import base64
import contextlib
import functools
import http.server
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import urllib.request

import websocket

from checks import wait_for

# The DOM key, the code, the Windows virtual-key code and the X keysym of the
# keys the tables press; a letter or digit is its own.
SPECIAL_KEYS = {
    "Tab": ("Tab", 0x09, 0xFF09),
    "Enter": ("Enter", 0x0D, 0xFF0D),
    "Escape": ("Escape", 0x1B, 0xFF1B),
    "ArrowLeft": ("ArrowLeft", 0x25, 0xFF51),
    "ArrowUp": ("ArrowUp", 0x26, 0xFF52),
    "ArrowRight": ("ArrowRight", 0x27, 0xFF53),
    "ArrowDown": ("ArrowDown", 0x28, 0xFF54),
    " ": ("Space", 0x20, 0x0020),
}
MODIFIER_BITS = {"alt": 1, "ctrl": 2, "shift": 8}


def serve(directory):
    """Python's own server on a free port of 127.0.0.1, in a thread; its address."""
    handler = functools.partial(QuietHandler, directory=str(directory))
    server = QuietServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/index.html"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class QuietServer(http.server.ThreadingHTTPServer):
    # A page that closes itself may leave a download unfinished: not a failure.
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Chromium:
    """One headless Chromium with one page, in a profile of its own, its
    viewport WIDTH x HEIGHT CSS pixels. APP opens the page as an installed
    app's window (--app=URL) instead of a tab."""

    def __init__(self, url, width=800, height=600, app=False, language=None):
        self.url, self.width, self.height, self.app, self.language = url, width, height, app, language
        self.next_id = 0

    def __enter__(self):
        self.profile = tempfile.mkdtemp(prefix="kelbrin-chromium-")
        port = free_port()
        command = ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                   "--no-default-browser-check", f"--user-data-dir={self.profile}",
                   f"--remote-debugging-port={port}", f"--window-size={self.width},{self.height}",
                   "--remote-allow-origins=*", f"--app={self.url}" if self.app else self.url]
        environment = dict(os.environ)
        if self.language:
            environment.update(LANG=self.language, LANGUAGE=self.language.split(".")[0])
        self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        env=environment)
        target = wait_for("page in Chromium's DevTools list", lambda: self._page_target(port), 20)
        self.socket = websocket.create_connection(target["webSocketDebuggerUrl"], timeout=10)
        self.send("Page.enable")
        self.send("Runtime.enable")
        # The viewport exactly as asked, whatever the browser's own frame takes.
        self.send("Emulation.setDeviceMetricsOverride", width=self.width, height=self.height, deviceScaleFactor=1,
                  mobile=False)
        return self

    def __exit__(self, *exception):
        with contextlib.suppress(Exception):
            self.socket.close()
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    @staticmethod
    def _page_target(port):
        try:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=1) as answer:
                targets = json.load(answer)
        except OSError:
            return None
        return next((t for t in targets if t.get("type") in ("page", "app")), None)

    def send(self, method, **params):
        """The result of one DevTools command; events meanwhile are dropped."""
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page: for reading what it shows."""
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def resize(self, width, height):
        """The viewport resized, as a window is, and the page's resize handling done."""
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1, mobile=False)
        self.settle()

    def settle(self):
        """Waits for two frames, by which the page has handled what came before."""
        self.send("Runtime.evaluate", awaitPromise=True,
                  expression="new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))")

    def wheel(self, x, y, delta_x, delta_y):
        """One turn of the wheel with the pointer at X, Y, handled by the page
        before it returns: Chromium merges turns that come faster than its
        frames into one, as it would a fast wheel's."""
        self.send("Input.dispatchMouseEvent", type="mouseWheel", x=x, y=y, deltaX=delta_x, deltaY=delta_y)
        self.settle()

    def load(self, url=None):
        """Loads the page afresh and waits until it can take input."""
        self.send("Page.navigate", url=url or self.url)
        wait_for("page ready for input", lambda: self.evaluate("document.documentElement?.dataset.ready === 'true'"), 20)

    def key(self, key, shift=False, ctrl=False, alt=False, motion="Type", repeat=False):
        """KEY (a DOM key value) typed, pressed, repeated or let go, with its native key code."""
        modifiers = (MODIFIER_BITS["shift"] if shift else 0) | (MODIFIER_BITS["ctrl"] if ctrl else 0) | \
                    (MODIFIER_BITS["alt"] if alt else 0)
        if key in SPECIAL_KEYS:
            code, virtual, keysym = SPECIAL_KEYS[key]
        else:
            code = f"Key{key.upper()}" if key.isalpha() else f"Digit{key}"
            virtual, keysym = ord(key.upper()), ord(key.lower())
        text = key if len(key) == 1 and not ctrl and not alt else ""
        event = dict(modifiers=modifiers, key=key, code=code, windowsVirtualKeyCode=virtual,
                     nativeVirtualKeyCode=keysym, autoRepeat=repeat)
        if motion in ("Type", "Down", "Repeat"):
            self.send("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown", text=text,
                      unmodifiedText=text, **event)
        if motion in ("Type", "Up"):
            self.send("Input.dispatchKeyEvent", type="keyUp", **event)

    def click(self, x, y):
        """A click of the left button at X, Y in CSS pixels of the viewport."""
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))
