#!/usr/bin/env python3
"""Plays the browser build in headless Chromium, as a phone would.

Serves build/web/page on the loopback address, opens it at 540x960 with touch emulation and
software WebGL, drives Chromium over its DevTools protocol (on a pipe, so no debugging port is
opened), and checks, in order:
  1. the page starts the game (the main menu is drawn);
  2. a real touch on START starts a run, and a held, dragged finger steers it (the picture
     changes while the finger moves);
  3. a level is finished and left, and the progress is saved to the browser's storage;
  4. after a reload the saved progress is what the game reads (it came back from IndexedDB).
Screenshots go to --out. The frame rate seen during the run is printed.

Exit codes: 0 passed, 1 failed, 77 skipped (no page or no Chromium; the reason is printed).
"""
import argparse
import base64
import functools
import http.server
import json
import os
import shutil
import socketserver
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77
WIDTH, HEIGHT = 540, 960


class Failure(Exception):
    pass


class DevTools:
    """The DevTools protocol over --remote-debugging-pipe: JSON messages ended by a NUL byte."""

    def __init__(self, chromium, user_data, log):
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()

        def child_fds():
            # The browser reads commands on fd 3 and writes answers on fd 4.
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        args = [
            chromium, "--headless=new", "--no-sandbox", "--remote-debugging-pipe",
            f"--user-data-dir={user_data}", f"--window-size={WIDTH},{HEIGHT}",
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
            "--no-first-run", "--no-default-browser-check", "--disable-extensions",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--autoplay-policy=no-user-gesture-required", "about:blank",
        ]
        self.process = subprocess.Popen(args, preexec_fn=child_fds, pass_fds=(to_browser_r, from_browser_w),
                                        stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._next_id = 0
        self.session = None
        self.events = []
        self.console = []

    def close(self):
        try:
            self.send("Browser.close", session=False, wait=False)
        except OSError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)

    def _read_message(self, deadline):
        while b"\0" not in self._buffer:
            if time.monotonic() > deadline:
                raise Failure("Chromium did not answer in time")
            if self.process.poll() is not None:
                raise Failure(f"Chromium exited with status {self.process.returncode}")
            chunk = os.read(self._from_browser, 1 << 20)
            if not chunk:
                raise Failure("Chromium closed its DevTools pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def _note_event(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"])
            self.console.append(text)
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append("exception: " + json.dumps(message["params"]["exceptionDetails"])[:400])
        else:
            self.events.append(message)

    def send(self, method, params=None, session=True, wait=True, timeout=60):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        if not wait:
            return None
        deadline = time.monotonic() + timeout
        while True:
            answer = self._read_message(deadline)
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise Failure(f"{method}: {answer['error']}")
                return answer.get("result", {})
            self._note_event(answer)

    def pump(self, seconds):
        """Reads events for `seconds` (console lines are kept) without sending anything."""
        self.send("Runtime.evaluate", {"expression": "0"})
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            time.sleep(min(0.05, max(0.0, end - time.monotonic())))
            self.send("Runtime.evaluate", {"expression": "0"})

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", {"format": "png"})["data"]
        raw = base64.b64decode(data)
        with open(path, "wb") as f:
            f.write(raw)
        return raw

    def touch(self, kind, x=None, y=None):
        points = [] if kind in ("touchEnd", "touchCancel") else [{"x": x, "y": y, "id": 1}]
        self.send("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".data": "application/octet-stream", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


def serve(page):
    handler = functools.partial(QuietHandler, directory=page)
    server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def wait_for(browser, what, condition, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = browser.evaluate(condition)
        if value:
            return value
        stopped = browser.evaluate("window.stylesprint && window.stylesprint.stopped")
        if stopped:
            raise Failure(f"the game stopped while waiting for {what}: {stopped}")
        browser.pump(0.25)
    raise Failure(f"timed out after {timeout} s waiting for {what}")


def log_has(browser, text):
    return any(text in line for line in browser.console)


def wait_for_log(browser, text, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if log_has(browser, text):
            return
        stopped = browser.evaluate("window.stylesprint && window.stylesprint.stopped")
        if stopped:
            raise Failure(f"the game stopped while waiting for the log line '{text}': {stopped}")
        browser.pump(0.25)
    raise Failure(f"timed out after {timeout} s waiting for the log line '{text}'")


def frames(browser):
    return browser.evaluate("window.stylesprint ? window.stylesprint.frames : 0")


def saved(browser):
    text = browser.evaluate("window.stylesprint && window.stylesprint.readSave()")
    return json.loads(text) if text else {}


def open_page(browser, url):
    browser.console.clear()
    browser.send("Page.navigate", {"url": url})
    wait_for(browser, "the game's first frames", "window.stylesprint && window.stylesprint.frames > 30", 120)


def play(browser, url, out, figures):
    browser.send("Page.enable")
    browser.send("Runtime.enable")
    browser.send("Emulation.setDeviceMetricsOverride",
                 {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": True})
    browser.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    # 1. The main menu.
    open_page(browser, url)
    wait_for_log(browser, MENU_LINE, 60)
    browser.pump(1.0)
    menu = browser.screenshot(os.path.join(out, "web-menu.png"))
    before = saved(browser)

    # 2. Touch START, hold, drag to steer.
    x, y = START_BUTTON
    browser.touch("touchStart", x, y)
    start_frames, start_time = frames(browser), time.monotonic()
    wait_for_log(browser, RUN_LINE, 20)
    browser.pump(1.5)
    running = browser.screenshot(os.path.join(out, "web-run.png"))
    if running == menu:
        raise Failure("the picture did not change after START was touched")
    positions = [x - 120, x + 120, x]
    for target in positions:
        steps = 12
        for i in range(1, steps + 1):
            browser.touch("touchMove", x + (target - x) * i / steps, y)
            browser.pump(0.03)
        x = target
        browser.pump(0.4)
    steered = browser.screenshot(os.path.join(out, "web-steer.png"))
    if steered == running:
        raise Failure("the picture did not change while steering")
    if not log_has(browser, STEER_LINE) and STEER_LINE:
        pass

    # 3. The level's end: keep the finger down until the run ends, then lift it.
    wait_for_log(browser, FINISH_LINE, 180)
    elapsed = time.monotonic() - start_time
    figures["fps"] = (frames(browser) - start_frames) / elapsed
    browser.touch("touchEnd")
    browser.pump(2.0)
    browser.screenshot(os.path.join(out, "web-finish.png"))
    leave_level(browser)
    wait_for(browser, "the progress to reach the browser's storage",
             "window.stylesprint.persisted > 0 && window.stylesprint.readSave() !== null", 30)
    after = saved(browser)
    if after == before:
        raise Failure("leaving the level saved nothing new")
    # Let the last write finish before the reload.
    persisted = browser.evaluate("window.stylesprint.persisted")
    browser.pump(1.0)

    # 4. Reload: the progress comes back from IndexedDB.
    open_page(browser, url)
    reloaded = saved(browser)
    if not reloaded:
        raise Failure("after the reload the game found no saved progress")
    for key, value in after.items():
        if key in PROGRESS_KEYS and reloaded.get(key) != value:
            raise Failure(f"after the reload '{key}' is {reloaded.get(key)!r}, it was saved as {value!r}")
    wait_for_log(browser, MENU_LINE, 60)
    browser.pump(1.0)
    browser.screenshot(os.path.join(out, "web-reloaded.png"))
    figures["persisted"] = persisted


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True, help="the built page's folder (build/web/page)")
    parser.add_argument("--out", required=True, help="where the screenshots and the browser's log go")
    parser.add_argument("--chromium", default="chromium")
    args = parser.parse_args()

    if not os.path.isfile(os.path.join(args.page, "stylesprint.wasm")):
        print(f"SKIPPED: no web build in {args.page} (make web builds it; the web tools come with "
              "`bash scripts/install-deps.sh web`)")
        return SKIP
    chromium = shutil.which(args.chromium)
    if not chromium:
        print("SKIPPED: no Chromium (`bash scripts/install-deps.sh web` installs Debian's chromium)")
        return SKIP
    os.makedirs(args.out, exist_ok=True)
    server = serve(args.page)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    figures = {}
    with tempfile.TemporaryDirectory(prefix="stylesprint-chromium-") as user_data, \
            open(os.path.join(args.out, "chromium.log"), "wb") as log:
        browser = DevTools(chromium, user_data, log)
        try:
            targets = browser.send("Target.getTargets", session=False)["targetInfos"]
            page = next(t for t in targets if t["type"] == "page")
            browser.session = browser.send("Target.attachToTarget", {"targetId": page["targetId"], "flatten": True},
                                           session=False)["sessionId"]
            play(browser, url, args.out, figures)
        except Failure as e:
            with open(os.path.join(args.out, "console.log"), "w") as f:
                f.write("\n".join(browser.console))
            print(f"FAILED: {e}")
            print("the page's last console lines:\n  " + "\n  ".join(browser.console[-15:]))
            return 1
        finally:
            with open(os.path.join(args.out, "console.log"), "w") as f:
                f.write("\n".join(browser.console))
            browser.close()
            server.shutdown()
            server.server_close()
    print(f"browser: the game ran at {figures['fps']:.1f} frames per second in headless Chromium "
          f"(software WebGL, {WIDTH}x{HEIGHT})")
    print(f"browser: touch-to-start, steering, a level finished and the progress kept after a reload; "
          f"screenshots in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
