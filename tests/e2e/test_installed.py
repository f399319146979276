"""The installed suite: cmake --install into a temporary prefix, then the installed programs
from an empty directory (in tmux, and without a terminal for the command-line modes); the
manual pages rendered without warnings. The packages are tested in tests/package."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

from tmux_harness import SLOW_TIMEOUT, Pane

BUILD_DIR = os.environ.get("SUITE_BUILD_DIR", "")
HINT = "Select with ↑↓ Keys & [ENTER], or Type NUMBER of Choice.  Press [F1] for HELP"
ANSWERS = "1,1,3,2,4,1,100,1,2"
PAGES = ["mirlant.1.gz", "vanto.1.gz", "ornex.1.gz"]


def run(argv, cwd, **kwargs):
    return subprocess.run([str(a) for a in argv], cwd=cwd, capture_output=True, text=True,
                          timeout=60, **kwargs)


class InstalledTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="e2e_install_")
        cls.prefix = os.path.join(cls.root, "prefix")
        done = run(["cmake", "--install", BUILD_DIR, "--prefix", cls.prefix], cls.root)
        if done.returncode != 0:
            raise RuntimeError("cmake --install failed:\n" + done.stdout + done.stderr)
        cls.bin = os.path.join(cls.prefix, "bin")
        cls.data = os.path.join(cls.prefix, "share", "mirlant")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, True)

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="e2e_empty_")
        self.addCleanup(shutil.rmtree, self.dir, True)

    def program(self, name):
        return os.path.join(self.bin, name)

    def test_the_layout_has_programs_data_a_fresh_index_and_the_pages(self):
        for name in ["mirlant", "vanto", "ornex"]:
            self.assertTrue(os.access(self.program(name), os.X_OK), name)
        for name in ["mirlant.txt", "mirlant.hlp", "mirlant.inx"]:
            self.assertTrue(os.path.isfile(os.path.join(self.data, name)), name)
        text = os.path.join(self.data, "mirlant.txt")
        index = os.path.join(self.data, "mirlant.inx")
        self.assertGreaterEqual(os.path.getmtime(index), os.path.getmtime(text))
        for page in PAGES:
            self.assertTrue(os.path.isfile(os.path.join(self.prefix, "share/man/man1", page)))

    def test_help_and_version_leave_the_terminal_alone_and_a_wrong_option_exits_two(self):
        for name, mode in [("mirlant", "--report"), ("vanto", "--run"), ("ornex", "--version")]:
            shown = run([self.program(name), "--help"], self.dir)
            self.assertEqual(shown.returncode, 0)
            self.assertIn(mode, shown.stdout)
            self.assertLess(max(len(line) for line in shown.stdout.splitlines()), 80)
            self.assertEqual(shown.stderr, "")
            short = run([self.program(name), "-h"], self.dir)
            self.assertEqual((short.returncode, short.stdout), (0, shown.stdout))
            version = run([self.program(name), "--version"], self.dir)
            self.assertEqual(version.returncode, 0)
            self.assertEqual(version.stdout, name + " 1.01\n")  # as the banners say
        # The tutorial ignores what it does not know (tests/e2e/test_ornex.py runs it so).
        for name in ["mirlant", "vanto"]:
            wrong = run([self.program(name), "--no-such-option"], self.dir)
            self.assertEqual(wrong.returncode, 2)
            self.assertEqual(wrong.stdout, "")
            self.assertIn("Usage: " + name, wrong.stderr)
        # A pane tall enough for the whole usage, so that its first line stays in sight.
        with Pane([self.program("mirlant"), "--help"], cwd=self.dir, rows=40) as pane:
            self.assertEqual(pane.wait_exit(), 0)
            screen = pane.screen()
            self.assertTrue(screen[2].startswith("$ Usage: mirlant"), screen)
            before, after = pane.tty_settings()
            self.assertEqual(before, after)

    def test_mirlant_from_an_empty_directory_finds_its_help(self):
        with Pane([self.program("mirlant")], cwd=self.dir) as pane:
            pane.wait_for_text(HINT)
            pane.send_keys("F1")
            pane.wait_for(lambda s: s[24].startswith(" Use cursor pad keys to scroll"),
                          what="the help window")
            pane.send_keys("Escape")
            pane.wait_for_text(HINT)
            pane.send_keys("4", "Enter")
            self.assertEqual(pane.wait_exit(), 0)
            self.assertTrue(pane.screen_restored(), "\n".join(pane.screen()))
        self.assertEqual(os.listdir(self.dir), [])

    def test_the_tutorial_starts_from_the_menu_and_a_print_lands_here(self):
        with Pane([self.program("mirlant")], cwd=self.dir) as pane:
            pane.wait_for_text(HINT)
            pane.send_text("2")
            pane.wait_for_text("WELCOME", timeout=SLOW_TIMEOUT)
            pane.send_text("q")
            pane.wait_for_text("QUIT TUTORIAL NOW?")
            pane.send_keys("Enter")
            pane.wait_for_text(HINT, timeout=SLOW_TIMEOUT)
            pane.send_text("1")
            for answer in ANSWERS.split(","):
                pane.wait_for_text("Press [F1] for Help with choices")
                pane.send_text(answer)
                pane.send_keys("Enter")
            pane.wait_for_text("Press [ENTER] to Confirm Your Choices")
            pane.send_keys("Enter")
            pane.wait_for_text("Press [F10] to Print")
            pane.send_keys("F10")
            pane.wait_for_text("RESULTS SENT TO PRINTER -- PRESS ANY KEY TO CONTINUE")
            pane.send_text(" ")
            pane.wait_for_text("Press [F10] to Print")
            pane.send_keys("Escape")
            pane.wait_for_text(HINT)
            pane.send_keys("4", "Enter")
            self.assertEqual(pane.wait_exit(), 0)
        self.assertEqual(os.listdir(self.dir), ["mirlant.prn"])
        with open(os.path.join(self.dir, "mirlant.prn"), "rb") as f:
            self.assertIn(b"MIRLANT RESULTS & RECOMMENDATIONS", f.read())

    def test_vanto_from_an_empty_directory_prints_into_it(self):
        with Pane([self.program("vanto")], cwd=self.dir) as pane:
            pane.wait_for_text("1. UNIFORMLY DISTRIBUTED NUMBERS")
            pane.send_text("11")
            pane.wait_for_text("UNIFORM INTEGERS")
            pane.send_text("1\r3\r1\r100")
            pane.send_keys("F10")
            pane.wait_for_text("Finished Processing: Press Any Key to Continue.")
            # After a run vanto drops the keys typed meanwhile: each key waits for the screen
            # that takes it.
            pane.send_keys("Space")
            pane.wait_for_no_text("Finished Processing")
            pane.send_keys("Escape")
            pane.wait_for_no_text("UNIFORM INTEGERS")
            pane.send_keys("Escape")
            pane.wait_for_no_text("SUB-MENU: Uniform Numbers")
            pane.send_keys("6")
            pane.wait_for_text("ARE YOU SURE?")
            pane.send_keys("Enter")
            self.assertEqual(pane.wait_exit(), 0)
        with open(os.path.join(self.dir, "vanto.prn"), newline="") as f:
            printed = f.read()
        self.assertIn("With Range 1 to 100 and Seed = 1\r\n", printed)
        # The same settings on the command line give the same bytes on standard output.
        on_stdout = subprocess.run([self.program("vanto"), "--run", "1", "seed=1", "quantity=3",
                                    "minimum=1", "maximum=100"], cwd=self.dir,
                                   capture_output=True, timeout=60)
        self.assertEqual(on_stdout.returncode, 0)
        self.assertEqual(on_stdout.stdout.decode("ascii"), printed)

    def test_report_from_an_empty_directory_uses_the_installed_text(self):
        report = run([self.program("mirlant"), "--report", ANSWERS], self.dir)
        self.assertEqual(report.returncode, 0, report.stderr)
        self.assertIn("MIRLANT RESULTS & RECOMMENDATIONS", report.stdout)
        self.assertEqual(os.listdir(self.dir), [])
        # The user's own copy of the text in the current directory wins.
        with open(os.path.join(self.dir, "mirlant.txt"), "w") as f:
            f.write("*DISCLAIM\nOwn copy.\n")
        own = run([self.program("mirlant"), "--report", ANSWERS], self.dir)
        self.assertIn("Own copy.", own.stdout)
        # A copy without the other sections the report needs says so.
        self.assertEqual(own.returncode, 1)
        self.assertIn("lacks the sections *RAND", own.stderr)

    def test_report_from_a_data_folder_that_cannot_be_written_works_from_the_text(self):
        os.remove(os.path.join(self.data, "mirlant.inx"))
        self.addCleanup(run, [self.program("mirlant"), "--report", ANSWERS], self.data)
        os.chmod(self.root, 0o755)
        os.chmod(self.dir, 0o755)
        nobody = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
        report = run(nobody + [self.program("mirlant"), "--report", ANSWERS], self.dir)
        self.assertEqual(report.returncode, 0, report.stderr)
        self.assertIn("MIRLANT RESULTS & RECOMMENDATIONS", report.stdout)
        self.assertFalse(os.path.exists(os.path.join(self.data, "mirlant.inx")))
        self.assertEqual(run([self.program("mirlant"), "--report", ANSWERS], self.dir).stdout,
                         report.stdout)

    def test_the_manual_pages_render_without_warnings(self):
        for page in PAGES:
            path = os.path.join(self.prefix, "share/man/man1", page)
            shown = run(["man", "--warnings", "-E", "UTF-8", "-l", path], self.dir,
                        env=dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="0"))
            self.assertEqual(shown.returncode, 0, page)
            self.assertEqual(shown.stderr, "", page)
            text = re.sub(".\x08", "", shown.stdout)  # overstrikes for bold and underline
            self.assertIn("NAME", text)
            self.assertIn("SEE ALSO", text)
            self.assertNotIn("@", text, page)


if __name__ == "__main__":
    unittest.main()
