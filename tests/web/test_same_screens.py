"""The same keys on the terminal build's in-memory back end and in the page give the same cells
and colours at every step, one session per program; the first screen of each is kept as a
picture for people to look at."""

import os
import subprocess
import unittest

from web_harness import WebTest, artefact_dir, look, run_or_skip

HEADLESS_STEPS = os.environ.get("HEADLESS_STEPS", "")

CODES = {"Enter": 13, "Escape": 27, "Tab": 9, "Up": -72, "Down": -80, "Left": -75, "Right": -77,
         "Home": -71, "End": -79, "NPage": -81, "PPage": -73, "F1": -59, "F10": -68,
         "M-F1": -104}

SESSIONS = {
    # The menu, help and its zoom, a choice box and back.
    "mirlant": ["Down", "Down", "Up", "F1", "M-F1", "Escape", "1", "1", "Enter", "Escape",
                "Escape", "3", "n"],
    # The menus, a form with a value typed and a field left, and back.
    "vanto": ["Down", "1", "Down", "1", "7", "Tab", "Escape", "Escape"],
    # The first steps, the quit box and on.
    "ornex": ["Enter", "Enter", "Enter", "Q", "Escape", "Enter"],
}


def code(name):
    return CODES[name] if name in CODES else ord(name)


def seen(row):
    """A row's cells as they look: a blank shows its background only."""
    return [c if c[0] != " " else [" ", None, c[2], False] for c in row]


def headless_screens(program, keys):
    """The cells after each key on the in-memory terminal, as the page's hooks give them."""
    out = subprocess.run([HEADLESS_STEPS, program, *(str(code(k)) for k in keys)], check=True,
                         capture_output=True).stdout.decode("utf-8").split("\n")
    screens = []
    for start in range(0, len(out) - 1, 51):
        glyphs, attributes = out[start + 1:start + 26], out[start + 26:start + 51]
        screens.append([[[glyphs[r][c]] + look(int(attributes[r][2 * c:2 * c + 2], 16))
                         for c in range(80)] for r in range(25)])
    return screens


class SameScreens(WebTest):
    def setUp(self):
        if not os.access(HEADLESS_STEPS, os.X_OK):
            self.skipTest("HEADLESS_STEPS must name the built headless_steps")

    def check(self, program):
        keys = SESSIONS[program]
        expected = headless_screens(program, keys)
        self.assertEqual(len(expected), len(keys) + 1)
        page = self.open(program)
        first = page.cells()
        page.screenshot(os.path.join(artefact_dir(), program + ".png"))
        for step, key in enumerate([None] + keys):
            text = ["".join(c[0] for c in r) for r in expected[step]]
            if key is not None:
                page.press(key)
                page.wait_for(lambda s, t=text: s == t, what="step %d (%s)" % (step, key))
            cells = first if key is None else page.cells()
            for row in range(25):
                self.assertEqual(seen(cells[row]), seen(expected[step][row]),
                                 "step %d (after %s), row %d" % (step, key, row))

    def test_mirlant(self):
        self.check("mirlant")

    def test_vanto(self):
        self.check("vanto")

    def test_ornex(self):
        self.check("ornex")


if __name__ == "__main__":
    run_or_skip()
