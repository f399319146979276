"""The ncursesw back end in tmux, through term_probe: key codes under two TERMs, glyphs and
colours, the size notice, Ctrl-Z, a child program, and the terminal left sane on every exit."""

import os
import resource
import signal
import tempfile
import unittest

from tmux_harness import Pane

PROBE = os.environ.get("TERM_PROBE", "")

# tmux key name -> the PC key code the program must read
KEYS = [
    ("F1", -59), ("F7", -65), ("F8", -66), ("F10", -68), ("M-F1", -104),
    ("C-Home", -119), ("C-End", -117), ("Home", -71), ("End", -79),
    ("Up", -72), ("Down", -80), ("Left", -75), ("Right", -77),
    ("PPage", -73), ("NPage", -81), ("IC", -82), ("DC", -83), ("BTab", -15),
    ("BSpace", 8), ("Tab", 9), ("Enter", 13), ("Escape", 27), ("Z", 90),
]


class ProbeTest(unittest.TestCase):
    def setUp(self):
        self.assertTrue(os.access(PROBE, os.X_OK), "TERM_PROBE must name the built term_probe")
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def probe(self, *args, **kwargs):
        pane = Pane([PROBE] + list(args), cwd=self.dir.name, **kwargs)
        pane.start()
        self.addCleanup(pane.close)
        return pane

    def assert_key(self, pane, count, code):
        pane.wait_for_text("key #%d: %d " % (count, code))

    def assert_terminal_given_back(self, pane):
        before, after = pane.tty_settings()
        self.assertEqual(before, after)
        self.assertEqual(pane.flag("alternate_on"), 0)
        self.assertEqual(pane.flag("cursor_flag"), 1)
        self.assertEqual(pane.flag("keypad_cursor_flag"), 0)
        self.assertEqual(pane.flag("mouse_any_flag"), 0)
        self.assertEqual(pane.flag("mouse_sgr_flag"), 0)


class KeyCodes(ProbeTest):
    def test_every_key_the_programs_use_under_both_terms(self):
        for term in ("tmux-256color", "xterm-256color"):
            with self.subTest(term=term):
                pane = self.probe(term=term)
                pane.wait_for_text("PROBE READY")
                for count, (key, code) in enumerate(KEYS, start=1):
                    with self.subTest(key=key):
                        pane.send_keys(key)
                        self.assert_key(pane, count, code)
                pane.close()

    def test_interrupt_keys_do_nothing(self):
        pane = self.probe()
        pane.wait_for_text("PROBE READY")
        pane.send_keys("C-c", "C-\\")
        pane.send_text("z")
        self.assert_key(pane, 1, ord("z"))


class Drawing(ProbeTest):
    def test_glyphs_and_colours(self):
        pane = self.probe()
        screen = pane.wait_for_text("PROBE READY")
        self.assertEqual(screen[2][:28], "☺♪↑↓→←►◄⌂░▒▓╔═╗║╚╝─│╟╢╦╩╬█■é")
        self.assertEqual(screen[0][74:80], "CORNER")
        self.assertEqual(screen[24][79], "#")
        cells = pane.cells()
        for row, col, attr in [(0, 0, 0x07), (4, 0, 0x1F), (5, 0, 0x9E), (6, 0, 0x30),
                               (24, 0, 0x70), (24, 79, 0x4F)]:
            with self.subTest(row=row, col=col):
                self.assertEqual(hex(cells[row][col].pc_attribute()), hex(attr), cells[row][col])
        self.assertEqual(screen[7][:6], "colour")

    def test_monochrome_when_no_colour_is_asked_for(self):
        pane = self.probe(env={"NO_COLOR": "1"})
        pane.wait_for_text("monochrome")
        cell = pane.cells()[24][0]
        self.assertTrue(cell.reverse, cell)
        self.assertIsNone(cell.fg)


class TerminalSize(ProbeTest):
    def test_notice_until_large_enough_then_centred(self):
        pane = self.probe(rows=24)
        pane.wait_for_text("of at least 80 x 25.")
        pane.wait_for_text("This one is 80 x 24.")
        pane.resize(80, 25)
        screen = pane.wait_for_text("PROBE READY")
        self.assertEqual(screen[0][:11], "PROBE READY")
        pane.resize(100, 31)
        screen = pane.wait_for(lambda s: s[3][10:21] == "PROBE READY", what="centred screen")
        self.assertEqual(screen[27][10:16], "BOTTOM")
        pane.send_text("a")
        pane.wait_for(lambda s: s[13][10:24] == "key #1: 97    ", what="key at centred row")
        pane.resize(79, 25)
        pane.wait_for_text("This one is 79 x 25.")
        pane.send_text("b")  # ignored while the notice stands
        pane.resize(80, 25)
        pane.wait_for_text("PROBE READY")
        pane.send_text("c")
        self.assert_key(pane, 2, ord("c"))


class Ending(ProbeTest):
    def test_quit_gives_exit_code_and_the_screen_back(self):
        for key, code in (("q", 0), ("x", 3)):
            with self.subTest(key=key):
                pane = self.probe()
                pane.wait_for_text("PROBE READY")
                self.assertEqual(pane.flag("alternate_on"), 1)
                self.assertEqual((pane.flag("mouse_standard_flag"), pane.flag("mouse_sgr_flag")),
                                 (1, 1))
                pane.send_text(key)
                self.assertEqual(pane.wait_exit(), code)
                self.assertTrue(pane.screen_restored(), "\n".join(pane.screen()))
                self.assert_terminal_given_back(pane)
                pane.close()

    def test_fatal_signals_leave_a_sane_terminal(self):
        # The crashes need no core files; the tmux server and the probe inherit the limit.
        soft, hard = resource.getrlimit(resource.RLIMIT_CORE)
        resource.setrlimit(resource.RLIMIT_CORE, (0, hard))
        self.addCleanup(resource.setrlimit, resource.RLIMIT_CORE, (soft, hard))
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGSEGV, signal.SIGBUS,
                    signal.SIGFPE, signal.SIGILL, signal.SIGABRT):
            with self.subTest(signal=sig.name):
                pane = self.probe()
                pane.wait_for_text("PROBE READY")
                pane.signal(sig)
                self.assertEqual(pane.wait_exit(), 128 + sig)
                self.assert_terminal_given_back(pane)
                pane.close()
        # An uncaught exception: the terminal comes back before the exception is named.
        pane = self.probe()
        pane.wait_for_text("PROBE READY")
        pane.send_text("t")
        self.assertEqual(pane.wait_exit(), 128 + signal.SIGABRT)
        self.assert_terminal_given_back(pane)
        pane.wait_for_text("what():  probe gives up")


class JobControl(ProbeTest):
    def test_ctrl_z_suspends_and_a_resumed_program_redraws(self):
        pane = self.probe()
        pane.wait_for_text("PROBE READY")
        pane.send_text("a")
        self.assert_key(pane, 1, ord("a"))
        pane.send_keys("C-z")
        self.assertTrue(pane.stopped())
        pane.wait_for_text("e2e: the terminal before the program")
        self.assertEqual(pane.flag("alternate_on"), 0)
        self.assertEqual(pane.flag("mouse_any_flag"), 0)
        pane.resume()
        self.assert_key(pane, 1, ord("a"))
        pane.wait_for_text("PROBE READY")
        self.assertEqual(pane.flag("mouse_any_flag"), 1)
        pane.send_text("b")
        self.assert_key(pane, 2, ord("b"))

    def test_child_program_runs_in_the_foreground_and_the_screen_comes_back(self):
        with open(os.path.join(self.dir.name, "child"), "w") as f:
            f.write('#!/bin/sh\necho "CHILD RAN"\nread line\necho "CHILD GOT $line"\nsleep 10\n')
        os.chmod(os.path.join(self.dir.name, "child"), 0o755)
        pane = self.probe("child")
        pane.wait_for_text("PROBE READY")
        pane.send_text("c")
        pane.wait_for_text("CHILD RAN")
        self.assertEqual(pane.flag("alternate_on"), 0)
        self.assertEqual(pane.flag("mouse_any_flag"), 0)
        pane.send_text("hello")
        pane.send_keys("Enter")
        pane.wait_for_text("CHILD GOT hello")
        pane.send_keys("C-c")  # ends the child, not the probe
        pane.wait_for_text("PROBE READY")
        self.assert_key(pane, 1, ord("c"))
        pane.send_text("q")
        self.assertEqual(pane.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
