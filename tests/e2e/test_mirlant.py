"""mirlant in tmux: the start-up screen, the main menu's keys, the sound, quit and tutorial
boxes, help from the main menu, a Consulting Session to its printed report, the mouse, the
terminal given back (modes, mouse modes) on quitting, after Ctrl-Z and on SIGTERM, and a
too-small terminal."""

import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from tmux_harness import SLOW_TIMEOUT, Pane, copy_mirlant_data

MIRLANT = os.environ.get("MIRLANT", "")

HINT = "Select with ↑↓ Keys & [ENTER], or Type NUMBER of Choice.  Press [F1] for HELP"
ITEMS = ["1-RUN MIRLANT", "2-Tutorial", "3-Sound On/Off", "4-QUIT MIRLANT"]
ITEM_ROWS = [11, 13, 15, 17]
ITEM_COL = 33  # the menu's text area starts at column 31; items at its column 2

CURRENT = 0x30     # logical colour 12
ITEM = 0x13        # logical colour 11
HOT_KEY = 0x30     # logical colour 14
MESSAGE = 0x1E     # logical colour 47
SHADE = 0x13       # logical colour 29


class MirlantTest(unittest.TestCase):
    def setUp(self):
        self.assertTrue(os.access(MIRLANT, os.X_OK), "MIRLANT must name the built mirlant")
        # A working directory of its own with the data files, so that tests can add or leave
        # out files and mirlant's index file does not land in the build's folder.
        self.dir = tempfile.mkdtemp(prefix="e2e_mirlant_")
        self.addCleanup(shutil.rmtree, self.dir, True)
        copy_mirlant_data(self.dir)

    def start(self, rows=25, wait=True, env=None, program=MIRLANT, args=(),
              term="tmux-256color"):
        pane = Pane([program, *args], cwd=self.dir, rows=rows, env=env, term=term)
        pane.start()
        self.addCleanup(pane.close)
        if wait:
            pane.wait_for_text(HINT)
        return pane

    def add_tutorial(self, script):
        """A tutorial of the test's own beside a copy of mirlant in the working directory (the
        tutorial is looked for beside the program); returns the copy."""
        path = os.path.join(self.dir, "ornex")
        with open(path, "w") as f:
            f.write("#!/bin/sh\n" + script)
        os.chmod(path, 0o755)
        return shutil.copy(MIRLANT, self.dir)

    def assert_current(self, pane, index):
        """Item index is current (its whole text in colour 12), the others are not."""
        def shown(screen):
            cells = pane.cells()
            for i, row in enumerate(ITEM_ROWS):
                text = "".join(c.ch for c in cells[row][ITEM_COL:ITEM_COL + len(ITEMS[i])])
                if text != ITEMS[i]:
                    return False
                attrs = [c.pc_attribute() for c in cells[row][ITEM_COL:ITEM_COL + len(ITEMS[i])]]
                expected = ([CURRENT] * len(ITEMS[i]) if i == index
                            else [HOT_KEY] + [ITEM] * (len(ITEMS[i]) - 1))
                if attrs != expected:
                    return False
            return True
        pane.wait_for(shown, what="item %d current" % (index + 1))

    def assert_terminal_given_back(self, pane):
        before, after = pane.tty_settings()
        self.assertEqual(before, after)
        self.assertEqual(pane.flag("alternate_on"), 0)
        self.assertEqual(pane.flag("cursor_flag"), 1)
        self.assertEqual(pane.flag("mouse_any_flag"), 0)
        self.assertEqual(pane.flag("mouse_sgr_flag"), 0)


class StartUp(MirlantTest):
    def test_splash_menu_and_hint(self):
        pane = self.start()
        screen = pane.screen()
        self.assertEqual(screen[0][0], "╔")
        self.assertEqual(screen[0][40], "╦")
        self.assertEqual(screen[6][40], "╩")
        self.assertEqual(screen[6][79], "╝")
        self.assertIn("Version 1.01", screen[2])
        self.assertEqual(screen[7], "▓" * 80)
        self.assertEqual(screen[10][30:51], "╔" + "═" * 19 + "╗")
        self.assertEqual(screen[12][30:51], "╟" + "─" * 19 + "╢")
        self.assertEqual(screen[24][1:1 + len(HINT)], HINT)
        cells = pane.cells()
        self.assertEqual(cells[8][0].pc_attribute(), SHADE)
        self.assertEqual(cells[24][0].pc_attribute(), MESSAGE)
        self.assert_current(pane, 0)


class MainMenu(MirlantTest):
    def test_moving_through_the_menu(self):
        pane = self.start()
        for key, current in [("Down", 1), ("Down", 2), ("Down", 3), ("Down", 0), ("Up", 3),
                             ("Up", 2), ("C-Home", 0), ("C-End", 3), ("Right", 0),
                             ("Left", 3)]:
            with self.subTest(key=key):
                pane.send_keys(key)
                self.assert_current(pane, current)

    def test_escape_changes_nothing(self):
        pane = self.start()
        pane.send_keys("Down")
        self.assert_current(pane, 1)
        before = pane.screen()
        pane.send_keys("Escape", "Down")
        self.assert_current(pane, 2)
        pane.send_keys("Up")
        self.assert_current(pane, 1)
        self.assertEqual(pane.screen(), before)

    def test_hot_key_opens_the_sound_box_at_once(self):
        pane = self.start()
        pane.send_text("3")
        screen = pane.wait_for_text("SOUND ON?")
        self.assertEqual(screen[13][25:55], "╔" + "═" * 28 + "╗")
        pane.send_keys("Escape")  # only beeps
        pane.send_text("n")
        pane.wait_for(lambda s: "SOUND ON?" not in s[14], what="sound box closed")
        self.assert_current(pane, 0)
        self.assertEqual(pane.screen()[24][1:1 + len(HINT)], HINT)

    def test_tutorial_runs_in_the_foreground_and_the_menu_comes_back(self):
        pane = self.start(program=self.add_tutorial('echo "TUTORIAL RUNNING"\nread line\n'))
        pane.send_keys("Down", "Down")
        self.assert_current(pane, 2)
        pane.send_text("2")
        pane.wait_for_text("TUTORIAL RUNNING")
        pane.send_keys("Enter")
        pane.wait_for_text(HINT)
        self.assert_current(pane, 0)

    def test_missing_tutorial_is_reported(self):
        # A copy of mirlant with no tutorial beside it or in the working directory.
        pane = self.start(program=shutil.copy(MIRLANT, self.dir))
        pane.send_text("2")
        pane.wait_for_text("CAN'T RUN TUTORIAL: 'ORNEX' NOT FOUND. PRESS ANY KEY TO CONTINUE.")
        pane.send_text(" ")
        pane.wait_for_text(HINT)
        self.assert_current(pane, 0)

    def test_a_tutorial_planted_in_the_working_directory_is_not_run(self):
        # Whoever can write to the working directory (a shared folder) must not choose what runs
        # as this user: the tutorial beside mirlant runs instead.
        planted = os.path.join(self.dir, "ornex")
        with open(planted, "w") as f:
            f.write("#!/bin/sh\ntouch planted-ran\necho PLANTED TUTORIAL\nread line\n")
        os.chmod(planted, 0o755)
        pane = self.start()
        pane.send_text("2")
        screen = pane.wait_for(
            lambda s: any("PLANTED TUTORIAL" in row or "WELCOME TO MIRLANT's TUTORIAL" in row
                          for row in s), timeout=SLOW_TIMEOUT, what="a tutorial")
        self.assertFalse(os.path.exists(os.path.join(self.dir, "planted-ran")),
                         "the planted tutorial ran:\n" + "\n".join(screen))


class Help(MirlantTest):
    EXIT_HELP = "Press the <ENTER> key or <ESC> key to exit help and continue"

    def test_f1_shows_the_item_help_alt_f1_zooms_and_esc_gives_the_menu_back(self):
        pane = self.start()
        pane.send_keys("F1")
        screen = pane.wait_for_text("1-RUN MIRLANT starts a Consulting Session.")
        self.assertEqual(screen[18][0], "┌")
        self.assertTrue(screen[24].startswith(" Use cursor pad keys to scroll through help text"))
        pane.send_keys("M-F1")
        pane.wait_for(lambda s: s[0][0] == "┌" and s[1].startswith("│ 1-RUN MIRLANT"),
                      what="zoomed help window")
        pane.wait_for_text(self.EXIT_HELP)
        pane.send_keys("F1")
        pane.wait_for(lambda s: s[1].startswith("│ USING MIRLANT"), what="general help")
        pane.send_keys("Escape", "Escape")
        pane.wait_for(lambda s: s[0][0] == "╔" and s[24].startswith(" " + HINT),
                      what="menu back")
        self.assert_current(pane, 0)

    def test_missing_help_file_is_announced_and_help_says_so(self):
        # A copy of mirlant in the working directory, so that there is no help file beside it
        # either.
        os.remove(os.path.join(self.dir, "mirlant.hlp"))
        alone = shutil.copy(MIRLANT, self.dir)
        pane = self.start(wait=False, program=alone)
        pane.wait_for_text(
            "CAN'T FIND 'MIRLANT.HLP': HELP SYSTEM WON'T WORK. PRESS ANY KEY TO CONTINUE")
        pane.send_text(" ")
        pane.wait_for_text(HINT)
        pane.send_keys("F1")
        screen = pane.wait_for_text("No help available")
        self.assertTrue(screen[24].startswith(" " + self.EXIT_HELP))


class SessionSteps(MirlantTest):
    """A sample study: men's and women's salaries compared in a random sample of 100
    graduates, answered box by box and confirmed."""

    BOX_PROMPT = "Press [F1] for Help with choices, [ESC] to go back to previous step."
    SUMMARY_PROMPT = "Press [ENTER] to Confirm Your Choices, [ESC] to Return & Make Changes."
    SCROLL_HINT = "    Scroll with ↑,↓,PgUp,PgDn,Home. Press [F10] to Print, [ESC] to exit."
    TITLES = [" 1. SAMPLING TYPE: RANDOMNESS ", " 2. INDEPENDENCE/DEPENDENCE ",
              " 3. ANALYTICAL FOCUS ", " 4. COMPLEXITY OF ANALYSIS ",
              " 5. LEVEL OF MEASUREMENT: DEPENDENT VARIABLE(S) ",
              " 6. LEVEL OF MEASUREMENT: INDEPENDENT VARIABLE(S) ",
              " 7. SAMPLE SIZE/SUB-SAMPLES/CATEGORIES "]
    ANSWERS = [["1"], ["1"], ["3"], ["2"], ["4"], ["1"], ["100", "1", "2"]]

    def answer_the_boxes(self, pane, run=lambda pane: pane.send_text("1")):
        run(pane)
        for box, answers in enumerate(self.ANSWERS):
            pane.wait_for_text(self.TITLES[box])
            pane.wait_for_text(self.BOX_PROMPT)
            for answer in answers:
                pane.send_text(answer)
                pane.send_keys("Enter")
        pane.wait_for_text(self.SUMMARY_PROMPT)
        pane.send_keys("Enter")
        return pane.wait_for_text(self.SCROLL_HINT)

    def engine_rows(self):
        answers = [a for box in self.ANSWERS for a in box]
        out = subprocess.run([MIRLANT, "--report", ",".join(answers)], cwd=self.dir,
                             check=True, capture_output=True).stdout
        return out.decode("cp437").split("\n")[:-1]


class Session(SessionSteps):
    """The sample study's report read and printed."""

    def test_whole_session_to_a_printed_report_and_back_to_the_menu(self):
        pane = self.start()
        screen = self.answer_the_boxes(pane)
        rows = self.engine_rows()
        self.assertEqual([r[1:79] for r in screen[1:23]],
                         [(r + " " * 78)[:78] for r in rows[:22]])

        before = time.localtime()
        pane.send_keys("F10")
        pane.wait_for_text("RESULTS SENT TO PRINTER -- PRESS ANY KEY TO CONTINUE")
        after = time.localtime()
        pane.send_text(" ")
        pane.wait_for_text(self.SCROLL_HINT)
        with open(os.path.join(self.dir, "mirlant.prn"), "rb") as f:
            printed = f.read().decode("cp437")
        self.assertIn(printed, [printed_report(rows, when) for when in (before, after)])

        pane.send_keys("Escape")
        pane.wait_for(lambda s: s[0][0] == "╔" and s[24][1:1 + len(HINT)] == HINT,
                      what="splash and menu back")
        self.assert_current(pane, 0)
        # The next session opens with the same answers.
        pane.send_text("1")
        screen = pane.wait_for_text(self.TITLES[0])
        self.assertEqual(screen[8][11:42], "Enter Your Choice Here -----> 1")
        pane.send_keys("Escape")
        pane.wait_for_text(HINT)
        pane.send_text("4")
        pane.wait_for_text("ARE YOU SURE?")
        pane.send_keys("Enter")
        self.assertEqual(pane.wait_exit(), 0)
        self.assertTrue(pane.screen_restored(), "\n".join(pane.screen()))

    @unittest.skipUnless(os.environ.get("SPOOLER_CAPTURE_DIR"),
                         "needs a private spooler (private_spooler_run)")
    def test_a_print_to_the_queue_lpdest_names_arrives_byte_for_byte(self):
        capture = os.path.join(os.environ["SPOOLER_CAPTURE_DIR"], "lab")
        pane = self.start(env={"CUPS_SERVER": os.environ["CUPS_SERVER"], "LPDEST": "lab"})
        rows = self.engine_rows()
        self.answer_the_boxes(pane)
        before = time.localtime()
        pane.send_keys("F10")
        pane.wait_for_text("RESULTS SENT TO PRINTER -- PRESS ANY KEY TO CONTINUE")
        after = time.localtime()
        expected = [printed_report(rows, when).encode("cp437") for when in (before, after)]
        # The spooler hands the job to its queue a moment after mirlant has sent it.
        deadline = time.monotonic() + 30
        printed = b""
        while printed not in expected and time.monotonic() < deadline:
            time.sleep(0.1)
            if os.path.exists(capture):
                with open(capture, "rb") as f:
                    printed = f.read()
        self.assertIn(printed, expected)
        self.assertFalse(os.path.exists(os.path.join(self.dir, "mirlant.prn")))
        pane.send_text(" ")
        pane.wait_for_text(self.SCROLL_HINT)

    def test_a_print_file_that_cannot_be_written_is_reported(self):
        pane = self.start(args=["--print-file", "/dev/full"])
        self.answer_the_boxes(pane)
        pane.send_keys("F10")
        pane.wait_for_text("PRINTER ERROR: REPORT NOT PRINTED -- PRESS ANY KEY TO CONTINUE")
        pane.send_text(" ")
        pane.wait_for_text(self.SCROLL_HINT)
        pane.send_keys("Escape")
        pane.wait_for_text(HINT)


def compress_blanks(row):
    """A row as the printer gets it: a blank run that reaches a tab stop becomes one tab."""
    out, col, i = [], 0, 0
    while i < len(row):
        run = 8 - col % 8
        if row[i] == " " and run > 1 and row[i:i + run] == " " * run:
            out.append("\t")
            i, col = i + run, col + run
        else:
            out.append(row[i])
            i, col = i + 1, col + 1
    return "".join(out)


def printed_report(rows, when):
    stars = " " + "*" * 77
    banner = " END OF MIRLANT REPORT -- %s -- %s" % (
        time.strftime("%m/%d/%y", when), time.strftime("%I:%M ", when) +
        ("am" if when.tm_hour < 12 else "pm"))
    return ("\r\n\n" + "".join(compress_blanks(r) + "\r\n" for r in rows) +
            "\r\n" + stars + "\r\n" + banner + "\r\n" + stars + "\r\n\n")


class Quitting(MirlantTest):
    def test_quit_after_confirmation_gives_the_terminal_back(self):
        pane = self.start()
        pane.send_text("4")
        pane.wait_for_text("ARE YOU SURE?")
        pane.send_keys("Escape")
        pane.wait_for(lambda s: "ARE YOU SURE?" not in s[14], what="quit box closed")
        self.assert_current(pane, 0)
        pane.send_keys("Up", "Enter")
        pane.wait_for_text("ARE YOU SURE?")
        pane.send_keys("Enter")
        self.assertEqual(pane.wait_exit(), 0)
        self.assertTrue(pane.screen_restored(), "\n".join(pane.screen()))
        self.assert_terminal_given_back(pane)

    def test_sigterm_leaves_a_sane_terminal(self):
        pane = self.start()
        pane.signal(signal.SIGTERM)
        self.assertEqual(pane.wait_exit(), 128 + signal.SIGTERM)
        self.assert_terminal_given_back(pane)

    def test_interrupt_keys_are_ignored(self):
        pane = self.start()
        pane.send_keys("C-c", "C-\\", "Down")
        self.assert_current(pane, 1)


class Mouse(SessionSteps):
    """Raw mouse reports typed into the pane, as a terminal sends them."""

    def test_a_click_chooses_the_wheel_scrolls_and_the_key_names_act(self):
        pane = self.start()
        self.assertEqual((pane.flag("mouse_standard_flag"), pane.flag("mouse_sgr_flag")), (1, 1))
        # A click on RUN's text starts the session, as its hot key would.
        self.answer_the_boxes(pane, lambda pane: pane.send_mouse(ITEM_ROWS[0], ITEM_COL + 5))
        rows = self.engine_rows()
        # Eight turns of the wheel are 24 Down keys: the cursor to the window's last row (21),
        # then the view down by three rows.
        for _ in range(8):
            pane.send_mouse(10, 40, button=65, release=False)
        pane.wait_for(lambda s: s[1][1:79] == (rows[3] + " " * 78)[:78], what="report moved")
        pane.send_mouse(10, 40, button=64, release=False)
        pane.wait_for(lambda s: s[1][1:79] == (rows[3] + " " * 78)[:78] and
                      pane.cursor()[1] == 19, what="cursor up three rows")
        # [ESC] on the MESSAGE LINE leaves the report; a click inside the quit box quits.
        pane.send_mouse(24, 1 + self.SCROLL_HINT.index("[ESC]") + 2)
        pane.wait_for_text(HINT)
        pane.send_mouse(ITEM_ROWS[3], ITEM_COL + 2)
        pane.wait_for_text("ARE YOU SURE?")
        pane.send_mouse(15, 40)
        self.assertEqual(pane.wait_exit(), 0)
        self.assertTrue(pane.screen_restored(), "\n".join(pane.screen()))
        self.assert_terminal_given_back(pane)

    def test_no_mouse_leaves_the_mouse_to_the_terminal(self):
        pane = Pane([MIRLANT, "--no-mouse"], cwd=self.dir)
        pane.start()
        self.addCleanup(pane.close)
        pane.wait_for_text(HINT)
        self.assertEqual(pane.flag("mouse_any_flag"), 0)

    def test_ctrl_z_gives_the_mouse_back_until_the_program_goes_on(self):
        pane = self.start()
        pane.send_keys("C-z")
        self.assertTrue(pane.stopped())
        pane.wait_for_text("e2e: the terminal before the program")
        self.assertEqual(pane.flag("mouse_any_flag"), 0)
        pane.resume()
        pane.wait_for_text(HINT)
        self.assertEqual(pane.flag("mouse_sgr_flag"), 1)
        pane.send_text("4")
        pane.wait_for_text("ARE YOU SURE?")
        pane.send_keys("Enter")
        self.assertEqual(pane.wait_exit(), 0)
        self.assert_terminal_given_back(pane)


class TerminalSize(MirlantTest):
    def test_small_terminal_shows_the_notice_and_goes_on_when_enlarged(self):
        pane = self.start(rows=24, wait=False)
        pane.wait_for_text("of at least 80 x 25.")
        pane.resize(80, 25)
        pane.wait_for_text(HINT)
        self.assert_current(pane, 0)
        pane.send_keys("Down")
        self.assert_current(pane, 1)


if __name__ == "__main__":
    unittest.main()
