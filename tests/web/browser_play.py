#!/usr/bin/env python3
"""Plays the browser build in headless Chromium, as a phone would.

Serves build/web/page on the loopback address, opens it at 540x960 with touch emulation and
software WebGL, drives Chromium over its DevTools protocol (on a pipe, so no debugging port is
opened), and checks, in order:
  1. the page starts the game (the main menu is drawn);
  2. a real touch on START starts a run, and a held, dragged finger steers it (the picture
     changes while the finger moves);
  3. a level is finished and left, and the progress is saved to the browser's storage; hiding
     the page writes the storage at once;
  4. after a reload the saved progress is what the game reads (it came back from IndexedDB).
Screenshots go to --out. The frame rate seen during the run is printed.

Exit codes: 0 passed, 1 failed, 77 skipped (no page or no Chromium; the reason is printed).
"""
import argparse
import base64
import fcntl
import functools
import http.server
import json
import os
import shutil
import signal
import socketserver
import subprocess
import struct
import sys
import tempfile
import threading
import time
import zlib

SKIP = 77
OVERALL_SECONDS = 600
WIDTH, HEIGHT = 540, 960


class Failure(Exception):
    pass


class DevTools:
    """The DevTools protocol over --remote-debugging-pipe: JSON messages ended by a NUL byte."""

    def __init__(self, chromium, user_data, log):
        # Above 9, so that putting them in place as fds 3 and 4 never overwrites one with the other.
        to_browser_r, self._to_browser = (self._above(fd) for fd in os.pipe())
        self._from_browser, from_browser_w = (self._above(fd) for fd in os.pipe())

        def child_fds():
            # The browser reads commands on fd 3 and writes answers on fd 4. Python opens every
            # other descriptor close-on-exec, so these two are all the browser inherits.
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
        self.process = subprocess.Popen(args, preexec_fn=child_fds, close_fds=False, stdin=subprocess.DEVNULL,
                                        stdout=log, stderr=log)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._next_id = 0
        self.session = None
        self.events = []
        self.console = []

    @staticmethod
    def _above(fd):
        moved = fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10)
        os.close(fd)
        return moved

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


class Picture:
    """A screenshot's pixels (8-bit RGB or RGBA PNG, as Chromium writes them)."""

    def __init__(self, png):
        if png[:8] != b"\x89PNG\r\n\x1a\n":
            raise Failure("the screenshot is not a PNG")
        pos, chunks, header = 8, [], None
        while pos < len(png):
            length, kind = struct.unpack(">I4s", png[pos:pos + 8])
            body = png[pos + 8:pos + 8 + length]
            if kind == b"IHDR":
                header = struct.unpack(">IIBBBBB", body)
            elif kind == b"IDAT":
                chunks.append(body)
            pos += 12 + length
        self.width, self.height, depth, color, _, _, interlace = header
        if depth != 8 or color not in (2, 6) or interlace:
            raise Failure(f"unexpected screenshot format (depth {depth}, colour type {color})")
        self.channels = 4 if color == 6 else 3
        raw = zlib.decompress(b"".join(chunks))
        stride = self.width * self.channels
        rows, previous = [], bytearray(stride)
        for y in range(self.height):
            line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
            kind, row = line[0], bytearray(line[1:])
            c = self.channels
            for i in range(stride):
                left = row[i - c] if i >= c else 0
                up = previous[i]
                corner = previous[i - c] if i >= c else 0
                if kind == 1:
                    row[i] = (row[i] + left) & 255
                elif kind == 2:
                    row[i] = (row[i] + up) & 255
                elif kind == 3:
                    row[i] = (row[i] + (left + up) // 2) & 255
                elif kind == 4:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
            rows.append(bytes(row))
            previous = row
        self.rows = rows

    def pixel(self, x, y):
        i = x * self.channels
        return tuple(self.rows[y][i:i + 3])

    def difference(self, other):
        """The share of sampled pixels that changed noticeably."""
        changed = total = 0
        for y in range(0, self.height, 2):
            for x in range(0, self.width, 2):
                total += 1
                if sum(abs(a - b) for a, b in zip(self.pixel(x, y), other.pixel(x, y))) > 60:
                    changed += 1
        return changed / total


# Screenshots judged by the test are a quarter of the page's size each way.
GLANCE_SCALE = 4
# The buttons that stand between a first start and the main menu (the privacy question, the
# guide), and those that lead from the win screen to the next level (the rate-us prompt closed,
# each offer declined), in the order they are pressed when several show at once (the topmost
# first).
FIRST_START_BUTTONS = ["AcceptButton", "CloseButton"]
AFTER_WIN_BUTTONS = ["CloseButton", "RouletteDeclineButton", "RewardNoThanksButton", "DialogContinueButton", "HeartContinueButton",
                     "RewardContinueButton", "ContinueButton", "DoneButton"]


def look(browser, out, name):
    """Saves a full screenshot; returns a quarter-size picture of the page to judge it by."""
    browser.screenshot(os.path.join(out, name))
    return glance(browser)


def glance(browser):
    clip = {"x": 0, "y": 0, "width": WIDTH, "height": HEIGHT, "scale": 1 / GLANCE_SCALE}
    data = browser.send("Page.captureScreenshot", {"format": "png", "clip": clip})["data"]
    return Picture(base64.b64decode(data))


def buttons(browser):
    """The page's buttons now: name -> centre in CSS pixels."""
    listed = browser.evaluate("JSON.stringify(window.stylesprint.buttons())")
    return {b["name"]: (b["x"] + b["width"] / 2, b["y"] + b["height"] / 2) for b in json.loads(listed or "[]")}


def press_first_of(browser, names):
    """Touches the first of `names` that shows; returns its name, or None."""
    showing = buttons(browser)
    for name in names:
        if name in showing:
            tap(browser, showing[name])
            return name
    return None


def tap(browser, at):
    browser.touch("touchStart", *at)
    browser.pump(0.15)
    browser.touch("touchEnd")


def drag_to(browser, start, target, seconds=0.4):
    steps = 10
    for i in range(1, steps + 1):
        browser.touch("touchMove", start[0] + (target[0] - start[0]) * i / steps, start[1])
        browser.pump(seconds / steps)
    return target


def wait_for_start_button(browser):
    """Answers what a first start asks until the main menu is up; returns START's place."""
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        showing = buttons(browser)
        if "StartButton" in showing and not any(name in showing for name in FIRST_START_BUTTONS):
            return showing["StartButton"]
        press_first_of(browser, FIRST_START_BUTTONS)
        browser.pump(1.0)
    raise Failure(f"no START button appeared on the main menu (the page shows {sorted(buttons(browser))})")


# A headless tab is never hidden by itself; these make the page believe it was, and tell it.
HIDE_PAGE = """
Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});
document.dispatchEvent(new Event('visibilitychange')); true
"""
SHOW_PAGE = """
delete document.hidden; delete document.visibilityState;
document.dispatchEvent(new Event('visibilitychange')); true
"""


def stored_paths(browser):
    """The paths the page's IndexedDB holds for its data folder."""
    result = browser.send("Runtime.evaluate", {"awaitPromise": True, "returnByValue": True, "expression": """
        new Promise((resolve, reject) => {
          const open = indexedDB.open('/data');
          open.onerror = () => reject(String(open.error));
          open.onsuccess = () => {
            const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
            keys.onsuccess = () => resolve(keys.result.map(String));
            keys.onerror = () => reject(String(keys.error));
          };
        })"""})
    if "exceptionDetails" in result:
        raise Failure(f"the browser's storage cannot be read: {result['exceptionDetails'].get('text')}")
    return result["result"]["value"]


def open_page(browser, url):
    browser.console.clear()
    browser.send("Page.navigate", {"url": url})
    wait_for(browser, "the game's first frames", "window.stylesprint && window.stylesprint.frames > 30", 120)
    wait_for_log(browser, "GameLoopState: level", 60)


def play(browser, url, out, figures):
    browser.send("Page.enable")
    browser.send("Runtime.enable")
    browser.send("Emulation.setDeviceMetricsOverride",
                 {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": True})
    browser.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    # 1. The main menu.
    open_page(browser, url)
    start = wait_for_start_button(browser)
    browser.pump(1.0)
    menu = look(browser, out, "web-menu.png")
    before = saved(browser)

    # 2. A real touch on START starts the run; the finger stays down.
    browser.touch("touchStart", *start)
    start_frames, start_time = frames(browser), time.monotonic()
    wait_for_log(browser, "SDKService: level start", 20)
    browser.pump(1.5)
    running = look(browser, out, "web-run.png")
    if running.difference(menu) < 0.1:
        raise Failure("the picture hardly changed after START was touched")
    # Steering: the heroine takes a left gate with the finger dragged left, a right one dragged right.
    finger = drag_to(browser, start, (start[0] - 150, start[1]))
    wait_for_log(browser, "Left taken by Model", 30)
    look(browser, out, "web-steer.png")
    finger = drag_to(browser, finger, (start[0] + 150, start[1]))
    wait_for_log(browser, "Right taken by Model", 30)
    finger = drag_to(browser, finger, start)

    # 3. The level's end: the finger stays down until the run ends, then lifts.
    deadline = time.monotonic() + 300
    while not (log_has(browser, "SDKService: level completed") or log_has(browser, "SDKService: level failed")):
        if time.monotonic() > deadline:
            raise Failure("the level did not end within 300 s")
        if log_has(browser, "makeup started"):
            # Painting a face with a finger blind takes minutes of software WebGL; the first level
            # has no mirror, and the native tests paint them.
            look(browser, out, "web-mirror.png")
            raise Failure("a makeup mirror stopped the first level; the browser test plays a level without one")
        browser.pump(0.5)
    figures["fps"] = (frames(browser) - start_frames) / (time.monotonic() - start_time)
    browser.touch("touchEnd")
    if not log_has(browser, "SDKService: level completed"):
        raise Failure("the level was lost")
    # From the win screen to the next level, each offer declined; the game saves the progress.
    browser.pump(2.0)
    look(browser, out, "web-win.png")
    deadline = time.monotonic() + 60
    while not log_has(browser, "GameLoopState: level 2"):
        if time.monotonic() > deadline:
            raise Failure(f"the win screen did not lead to level 2 (the page shows {sorted(buttons(browser))})")
        press_first_of(browser, AFTER_WIN_BUTTONS)
        browser.pump(1.0)
    wait_for(browser, "the progress to reach the browser's storage", "window.stylesprint.persisted > 0", 30)
    after = saved(browser)
    if after == before:
        raise Failure("leaving the level saved nothing new")
    browser.pump(1.0)

    # The page is hidden (the player switches apps): the game runs a frame that hears of it and
    # the storage is written at once, with no animation frame to come; then it is shown again.
    persisted = browser.evaluate("window.stylesprint.persisted")
    browser.evaluate(HIDE_PAGE)
    wait_for(browser, "the hidden page to write its storage", f"window.stylesprint.persisted > {persisted}", 10)
    browser.evaluate(SHOW_PAGE)
    shown = frames(browser)
    wait_for(browser, "frames after the page is shown again", f"window.stylesprint.frames > {shown + 10}", 10)
    after = saved(browser)
    # What the browser keeps: the saved data, not the log (the console has it).
    stored = stored_paths(browser)
    if "/data/prefs.json" not in stored:
        raise Failure(f"prefs.json is not in the browser's storage (it holds {stored})")
    if any(path.rsplit("/", 1)[-1].startswith("log") for path in stored):
        raise Failure(f"the log was written to the browser's storage ({stored})")

    # 4. Reload: the game reads the progress back from IndexedDB and offers level 2.
    open_page(browser, url)
    # Each start counts itself; everything else is as it was saved before the reload.
    reloaded = saved(browser)
    counters = ("LaunchCount", "session_count")
    for key in counters:
        if reloaded.get(key) != after.get(key, 0) + 1:
            raise Failure(f"after the reload '{key}' is {reloaded.get(key)!r}, expected {after.get(key, 0) + 1}")
    changed = sorted(k for k in set(after) | set(reloaded) if k not in counters and after.get(k) != reloaded.get(k))
    if changed:
        raise Failure(f"after the reload the saved data differs in {changed}")
    wait_for_log(browser, "GameLoopState: level 2", 30)
    wait_for_start_button(browser)
    browser.pump(1.0)
    look(browser, out, "web-reloaded.png")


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

    # However the page behaves, the test ends in time and takes the browser and the server down.
    def overdue(*_):
        raise Failure(f"the test took longer than {OVERALL_SECONDS} s")

    signal.signal(signal.SIGALRM, overdue)
    signal.alarm(OVERALL_SECONDS)
    server = serve(args.page)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html?log=debug&seed=3"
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
