"""The programs at the edges of their setting, in tmux and on the command line: a file-size
limit, signals outside the usual ending set, an ending signal while the tutorial runs, a
terminal whose name says xterm although tmux stands in between, print options that do not
apply, and a standard output that takes nothing. Each run ends with the terminal checked:
its modes as they were, the alternate screen left, the cursor shown."""

import glob
import os
import signal
import subprocess
import unittest

import test_mirlant

MIRLANT = test_mirlant.MIRLANT
HINT = test_mirlant.HINT
BIN = os.environ.get("SUITE_BIN_DIR", "")
VANTO = os.path.join(BIN, "vanto")
ANSWERS = "1,1,3,2,4,1,100,1,2"
SLOW = test_mirlant.SLOW_TIMEOUT


class Limits(test_mirlant.MirlantTest):
    """A working directory with the data files, started panes and the terminal checks of
    mirlant's own tests."""

    def quit(self, pane):
        pane.wait_for_text(HINT)
        pane.send_text("4")
        pane.wait_for_text("ARE YOU SURE?")
        pane.send_keys("Enter")
        self.assertEqual(pane.wait_exit(), 0)
        self.assert_terminal_given_back(pane)

    def run_in_shell(self, command):
        return subprocess.run(["/bin/bash", "-c", command], cwd=self.dir, capture_output=True,
                              timeout=60)

    def leftovers(self):
        return glob.glob(os.path.join(self.dir, "mirlant.inx*"))


class FileSizeLimit(Limits):
    """ulimit -f: the index and the output cannot be written in full."""

    def test_the_index_write_fails_as_a_load_failure_and_leaves_nothing(self):
        pane = self.start(program="/bin/bash", args=["-c", 'ulimit -f 4; exec "$0"', MIRLANT])
        pane.send_text("1")
        for answers in [["1"], ["1"], ["3"], ["2"], ["4"], ["1"], ["100", "1", "2"]]:
            for answer in answers:
                pane.wait_for_text("Enter Your Choice Here")
                pane.send_text(answer)
                pane.send_keys("Enter")
        pane.wait_for_text("Press [ENTER] to Confirm Your Choices")
        pane.send_keys("Enter")
        pane.wait_for_text("PRESS ANY KEY TO RETURN TO MENU (SELECT QUIT FROM MENU)")
        pane.send_text(" ")
        self.quit(pane)
        self.assertEqual(self.leftovers(), [])

    def test_the_command_line_modes_fail_with_a_message(self):
        report = self.run_in_shell('ulimit -f 4; "%s" --report %s' % (MIRLANT, ANSWERS))
        self.assertEqual(report.returncode, 1, report.stderr)
        self.assertIn(b"mirlant.inx", report.stderr)
        self.assertEqual(self.leftovers(), [])
        run = self.run_in_shell('ulimit -f 4; "%s" --run 1 seed=1 quantity=9999 minimum=1 '
                                'maximum=100 > out.txt' % VANTO)
        self.assertEqual(run.returncode, 1)
        self.assertIn(b"vanto: cannot write the output: File too large", run.stderr)


class Signals(Limits):
    def test_signals_outside_the_usual_set_give_the_terminal_back(self):
        for sig in [signal.SIGUSR1, signal.SIGALRM, signal.SIGPIPE, signal.SIGRTMIN]:
            with self.subTest(signal=sig.name if hasattr(sig, "name") else sig):
                pane = self.start()
                pane.signal(sig)
                self.assertEqual(pane.wait_exit(), 128 + sig)
                self.assert_terminal_given_back(pane)
                pane.close()

    def test_an_ending_signal_during_the_tutorial_ends_the_tutorial_too(self):
        pane = self.start()
        pane.send_text("2")
        pane.wait_for_text("WELCOME TO MIRLANT's TUTORIAL", timeout=SLOW)
        children = []
        for task in glob.glob("/proc/%d/task/*/children" % pane.pid()):
            with open(task) as f:
                children += [int(p) for p in f.read().split()]
        self.assertEqual(len(children), 1)
        pane.signal(signal.SIGTERM)
        self.assertEqual(pane.wait_exit(), 128 + signal.SIGTERM)
        self.assertFalse(os.path.exists("/proc/%d" % children[0]), "the tutorial was left")
        self.assert_terminal_given_back(pane)


class RepeatedCharacters(Limits):
    def test_xterm_named_inside_tmux_without_its_variable_shows_the_same_screen(self):
        # What ssh from a tmux pane, sudo or env -i do: TERM still names the outer terminal
        # and nothing says tmux stands in between.
        reference = self.start()
        shown = reference.screen()
        reference.close()
        pane = self.start(program="env", args=["-u", "TMUX", "-u", "TMUX_PANE", MIRLANT],
                          term="xterm-256color")
        self.assertEqual(pane.screen(), shown)
        self.quit(pane)


class CommandLine(Limits):
    def test_print_options_do_not_go_with_the_command_line_modes(self):
        for argv in [[VANTO, "--run", "1", "seed=1", "quantity=3", "minimum=1", "maximum=9",
                      "--print-file", "x.prn"],
                     [MIRLANT, "--report", ANSWERS, "--printer", "lab"],
                     [MIRLANT, "--report", ANSWERS, "--print", "--print-file", "x.prn"]]:
            with self.subTest(argv=argv[1:]):
                out = subprocess.run(argv, cwd=self.dir, capture_output=True, timeout=60)
                self.assertEqual(out.returncode, 2)
                self.assertIn(b"does not go with", out.stderr)
                self.assertEqual(out.stdout, b"")
                self.assertFalse(os.path.exists(os.path.join(self.dir, "x.prn")))

    def test_a_standard_output_that_takes_nothing_is_named(self):
        for argv, out in [([VANTO, "--run", "1", "seed=1", "quantity=3", "minimum=1",
                            "maximum=9"], "/dev/full"),
                          ([MIRLANT, "--report", ANSWERS], "/dev/full")]:
            with self.subTest(argv=argv[0]), open(out, "w") as sink:
                done = subprocess.run(argv, cwd=self.dir, stdout=sink, stderr=subprocess.PIPE,
                                      timeout=60)
                self.assertEqual(done.returncode, 1)
                self.assertIn(b"cannot write the output: No space left on device", done.stderr)


if __name__ == "__main__":
    unittest.main()
