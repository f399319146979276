"""The browser build's pages in headless Chromium through selenium: the built site served from
localhost, keys typed as a user types them, and the screen, colours, tones and files read back
through the page's hooks (web/suite.js).

SUITE_SITE_DIR names the built site (scripts/build-web.sh puts it in build-web/site); without a
built site, or without chromium and its driver, every test is skipped (exit code 77 from
run_or_skip)."""

import functools
import http.server
import os
import sys
import tempfile
import threading
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SITE = os.environ.get("SUITE_SITE_DIR", os.path.join(ROOT, "build-web", "site"))
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# Room for the opening effects (20 ms a step) and the tones, and for a browser that shares a
# busy machine with the whole suite; a wait ends as soon as its condition holds.
SLOW = 60.0

# The PC's sixteen colours by attribute colour number (blue 1, red 4).
PC_COLOURS = ["#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500",
              "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff",
              "#ffff55", "#ffffff"]


def look(attribute):
    """What a PC text attribute looks like in the page: foreground, background, blink."""
    return [PC_COLOURS[attribute & 0x0F], PC_COLOURS[(attribute >> 4) & 0x07],
            bool(attribute & 0x80)]


def missing():
    """Why the tests cannot run here, or None."""
    if not os.path.exists(os.path.join(SITE, "index.html")):
        return "no built site at %s (scripts/build-web.sh)" % SITE
    for path in (CHROMIUM, CHROMEDRIVER):
        if not os.access(path, os.X_OK):
            return "%s is not installed" % path
    try:
        import selenium  # noqa: F401
    except ImportError:
        return "python3-selenium is not installed"
    return None


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class Site:
    """The site on a port of its own, as any static host would serve it."""

    def __init__(self, folder=SITE):
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def browser(width=1280, height=900):
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
    options = Options()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage",
                     "--window-size=%d,%d" % (width, height),
                     "--autoplay-policy=no-user-gesture-required"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)


# Key names as the terminal tests write them (tmux's), for the same scripts in both.
def selenium_key(name):
    from selenium.webdriver.common.keys import Keys
    named = {"Enter": Keys.ENTER, "Escape": Keys.ESCAPE, "Up": Keys.UP, "Down": Keys.DOWN,
             "Left": Keys.LEFT, "Right": Keys.RIGHT, "Home": Keys.HOME, "End": Keys.END,
             "NPage": Keys.PAGE_DOWN, "PPage": Keys.PAGE_UP, "Tab": Keys.TAB,
             "BTab": (Keys.SHIFT, Keys.TAB), "M-F1": (Keys.ALT, Keys.F1),
             "C-Home": (Keys.CONTROL, Keys.HOME), "C-End": (Keys.CONTROL, Keys.END)}
    if name in named:
        return named[name]
    if name.startswith("F") and name[1:].isdigit():
        return getattr(Keys, name)
    return name


class Page:
    """One program's page in the browser."""

    def __init__(self, driver, url, program):
        self.driver = driver
        self.started = time.monotonic()
        driver.get(url + "?" + program)

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    def wait_for(self, predicate, timeout=SLOW, what="the screen"):
        deadline = time.monotonic() + timeout
        while True:
            if self.script("return window.suiteSettled && window.suiteSettled()"):
                rows = self.rows()
                if predicate(rows):
                    return rows
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for %s; the screen shows:\n%s" %
                                     (what, "\n".join(self.rows())))
            time.sleep(0.03)

    def wait_for_text(self, text, timeout=SLOW):
        return self.wait_for(lambda rows: any(text in row for row in rows), timeout,
                             repr(text))

    def settled(self, timeout=SLOW):
        return self.wait_for(lambda rows: True, timeout, "the program to wait for a key")

    def rows(self):
        text = self.script("return window.suiteScreenText ? window.suiteScreenText() : null")
        return text.split("\n") if text else [""] * 25

    def colours(self):
        return self.script("return window.suiteScreenColours()")

    def cells(self):
        """Every cell as [glyph, foreground, background, blink], once the program waits."""
        rows = self.settled()
        colours = self.colours()
        return [[[ch] + colours[r][c] for c, ch in enumerate(row)] for r, row in enumerate(rows)]

    def file(self, name):
        text = self.script("return window.suiteFile(arguments[0])", name)
        return None if text is None else text.encode("latin-1")

    def tones(self):
        return self.script("return window.suiteTones")

    def press(self, *names):
        """Keys by their terminal names, each a press of its own; text goes in as typed."""
        from selenium.webdriver.common.action_chains import ActionChains
        for name in names:
            key = selenium_key(name)
            chain = ActionChains(self.driver)
            if isinstance(key, tuple):
                modifier, key = key
                chain.key_down(modifier).send_keys(key).key_up(modifier)
            else:
                chain.send_keys(key)
            chain.perform()

    def click_cell(self, row, col):
        """A click in the middle of a screen cell."""
        from selenium.webdriver.common.action_chains import ActionChains
        screen = self.driver.find_element("css selector", "#screen .xterm-screen")
        width, height = screen.size["width"], screen.size["height"]
        x = (col + 0.5) * width / 80 - width / 2
        y = (row + 0.5) * height / 25 - height / 2
        ActionChains(self.driver).move_to_element_with_offset(screen, x, y).click().perform()

    def wheel(self, row, col, down=True):
        """One turn of the mouse wheel over a screen cell."""
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
        screen = self.driver.find_element("css selector", "#screen .xterm-screen")
        width, height = screen.size["width"], screen.size["height"]
        origin = ScrollOrigin.from_element(screen, int((col + 0.5) * width / 80 - width / 2),
                                           int((row + 0.5) * height / 25 - height / 2))
        ActionChains(self.driver).scroll_from_origin(origin, 0, 100 if down else -100).perform()

    def focus_screen(self):
        """The focus back on the screen, as a user's Tab or click gives it."""
        self.script("document.querySelector('#screen textarea').focus()")

    def download(self, button, name, timeout=SLOW):
        """The bytes of the file that a click on the button downloads."""
        with tempfile.TemporaryDirectory(prefix="web_download_") as folder:
            self.driver.execute_cdp_cmd("Page.setDownloadBehavior",
                                        {"behavior": "allow", "downloadPath": folder})
            self.driver.find_element("id", button).click()
            path = os.path.join(folder, name)
            deadline = time.monotonic() + timeout
            while not os.path.exists(path) and time.monotonic() < deadline:
                time.sleep(0.05)
            with open(path, "rb") as f:
                return f.read()

    def screenshot(self, path):
        self.driver.find_element("css selector", "#screen").screenshot(path)


class WebTest(unittest.TestCase):
    """One browser and one served site for the tests of a class."""

    @classmethod
    def setUpClass(cls):
        reason = missing()
        if reason:
            raise unittest.SkipTest(reason)
        cls.site = Site()
        cls.driver = browser()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.site.close()

    def open(self, program):
        return Page(self.driver, self.site.url, program)


def native(name):
    """A program of the terminal build, for what the page must equal."""
    path = os.environ.get(name.upper(), os.path.join(ROOT, "build", "bin", name))
    if not os.access(path, os.X_OK):
        raise unittest.SkipTest("the terminal build's %s is needed (%s)" % (name, path))
    return path


def artefact_dir():
    """Where the screenshots for people to look at go: beside the site."""
    folder = os.environ.get("SUITE_WEB_ARTEFACTS", os.path.join(os.path.dirname(SITE),
                                                                "screenshots"))
    os.makedirs(folder, exist_ok=True)
    return folder


def run_or_skip():
    """unittest.main, with exit code 77 (skipped) when nothing can run here."""
    reason = missing()
    if reason:
        print("skipped: " + reason)
        sys.exit(77)
    unittest.main(verbosity=2)
