"""ornex in tmux: the whole tutorial from the shell to its end, and from mirlant's menu, quit
half-way, with the consultant's screen back as it was, cell for cell."""

import os
import shutil
import tempfile
import time
import unittest

from tmux_harness import SLOW_TIMEOUT as SLOW, Pane, copy_mirlant_data

ORNEX = os.environ.get("ORNEX", "")
MIRLANT = os.environ.get("MIRLANT", "")

PROMPT = "Press [ENTER] to proceed to the next step, or [Q] to quit"
MENU_HINT = "Select with ↑↓ Keys & [ENTER], or Type NUMBER of Choice.  Press [F1] for HELP"

# What each step shows once it waits, and the keys that finish it.
WALK = [
    ("WELCOME TO MIRLANT's TUTORIAL", ["Enter"]),
    ("Press [ENTER] now to proceed.", ["Enter"]),
    ("10 to 15 minutes", ["Enter"]),
    ("This is the MESSAGE LINE", ["Enter"]),
    ("WATCH THE MESSAGE LINE FOR OPERATING INSTRUCTIONS.", ["Enter"]),
    ("4-QUIT MIRLANT", ["Enter"]),
    ("two ways", ["Enter"]),
    ("four MENU items", ["Enter"]),
    ("TRILL", ["Enter"]),
    ("ERROR BEEP", ["Enter"]),
    ("Press [F1] to proceed", ["F1"]),
    ("Scroll Thru HELP WINDOW", ["M-F1"]),
    ("fundamentals of", ["Escape"]),
    ("deck of cards", ["Enter"]),
    ("Enter Your Choice Here -----> X", ["1"]),
    ("Enter Your Choice Here -----> 1", ["Enter"]),
    ("That is all there is", ["Enter"]),
    ("already filled in", ["Enter"]),
    ("THE SAMPLE PROBLEM", ["Enter"]),
    ("2. INDEPENDENCE/DEPENDENCE", ["Enter"]),
    ("3. ANALYTICAL FOCUS", ["Enter"]),
    ("4. COMPLEXITY OF ANALYSIS", ["Enter"]),
    ("names the boxes in conflict", ["Enter"]),
    ("shown without comment", ["Enter"]),
    ("DEPENDENT VARIABLE(S)", ["Enter"]),
    ("INDEPENDENT VARIABLE(S)", ["Enter"]),
    ("7. SAMPLE SIZE/SUB-SAMPLES/CATEGORIES", ["Enter"]),
    ("SUMMARY OF YOUR CHOICES:", ["Enter"]),
    ("MIRLANT RESULTS & RECOMMENDATIONS", ["NPage", "NPage"]),
    ("equal variances", ["Escape"]),
    ("A few tips", ["Enter"]),
    ("CONGRATULATIONS -- YOU HAVE COMPLETED THE TUTORIAL.", ["F10"]),
]


def walk(pane, steps):
    for text, keys in steps:
        pane.wait_for_text(text, timeout=SLOW)
        pane.send_keys(*keys)


def attributes(pane):
    return [[(c.ch, c.pc_attribute()) for c in row] for row in pane.cells()]


def settled(pane, quiet=1.0):
    """The screen's cells once they have stayed the same for quiet seconds: one pause of a
    busy machine in the middle of an effect must not pass for the finished screen."""
    deadline = time.monotonic() + SLOW
    previous, since = attributes(pane), time.monotonic()
    while time.monotonic() - since < quiet:
        if time.monotonic() > deadline:
            raise AssertionError("the screen never settled; screen:\n" + "\n".join(pane.screen()))
        time.sleep(0.1)
        current = attributes(pane)
        if current != previous:
            previous, since = current, time.monotonic()
    return previous


class FromTheShell(unittest.TestCase):
    def test_the_whole_tutorial_ends_with_the_terminal_as_it_was(self):
        self.assertTrue(os.access(ORNEX, os.X_OK), "ORNEX must name the built ornex")
        work = tempfile.mkdtemp(prefix="e2e_ornex_")
        self.addCleanup(shutil.rmtree, work, True)
        with Pane([ORNEX], cwd=work) as pane:
            pane.wait_for_text("WELCOME", timeout=SLOW)
            pane.send_keys("C-c", "C-\\")  # the interrupt keys do nothing
            walk(pane, WALK)
            self.assertEqual(pane.wait_exit(timeout=SLOW), 0)
            self.assertTrue(pane.screen_restored(), "\n".join(pane.screen()))
            before, after = pane.tty_settings()
            self.assertEqual(before, after)
            self.assertEqual(pane.flag("alternate_on"), 0)
            self.assertEqual(pane.flag("cursor_flag"), 1)
            self.assertEqual(os.listdir(work), [])  # the tutorial writes no files

    def test_arguments_it_does_not_know_are_ignored_and_it_ends_with_zero(self):
        work = tempfile.mkdtemp(prefix="e2e_ornex_")
        self.addCleanup(shutil.rmtree, work, True)
        with Pane([ORNEX, "--bogus", "extra", "-x", "--version=1", "--colours=bogus"],
                  cwd=work) as pane:
            pane.wait_for_text("WELCOME", timeout=SLOW)
            pane.send_text("q")
            pane.wait_for_text("QUIT TUTORIAL NOW?")
            pane.send_keys("Enter")
            self.assertEqual(pane.wait_exit(timeout=SLOW), 0)
            self.assertTrue(pane.screen_restored(), "\n".join(pane.screen()))


class FromMirlant(unittest.TestCase):
    def test_quitting_half_way_gives_back_the_consultants_screen(self):
        self.assertTrue(os.access(MIRLANT, os.X_OK), "MIRLANT must name the built mirlant")
        # A working directory without the tutorial: mirlant finds it beside itself.
        work = tempfile.mkdtemp(prefix="e2e_ornex_mirlant_")
        self.addCleanup(shutil.rmtree, work, True)
        copy_mirlant_data(work)
        with Pane([MIRLANT], cwd=work) as pane:
            pane.wait_for_text(MENU_HINT)
            menu = settled(pane)
            pane.send_text("2")
            walk(pane, WALK[:20])
            pane.wait_for_text("3. ANALYTICAL FOCUS", timeout=SLOW)
            pane.send_text("Q")
            pane.wait_for_text("QUIT TUTORIAL NOW?")
            pane.send_keys("Escape")
            pane.wait_for_text("4. COMPLEXITY OF ANALYSIS", timeout=SLOW)
            pane.send_text("q")
            pane.wait_for_text("QUIT TUTORIAL NOW?")
            pane.send_keys("Enter")
            pane.wait_for(lambda s: attributes(pane) == menu, timeout=SLOW,
                          what="the consultant's screen as it was")
            pane.send_text("4")
            pane.wait_for_text("ARE YOU SURE?")
            pane.send_keys("Enter")
            self.assertEqual(pane.wait_exit(timeout=SLOW), 0)


if __name__ == "__main__":
    unittest.main()
