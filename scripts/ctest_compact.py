#!/usr/bin/env python3
"""Runs ctest with the arguments given and keeps its output within 80 columns: a test that
passes shows only in a progress line (rewritten in place on a terminal, every tenth of the
run in a log), while a test that fails, times out or is skipped is named in full, with what
ctest prints of its output. ctest pads every result line to the longest test name, which the
sentence-like names of the tests make far wider than a terminal. Exits with ctest's status.

    ctest_compact.py --test-dir build-test -j4 --timeout 300
"""

import re
import shutil
import subprocess
import sys

WIDTH = 79
START = re.compile(r"^\s*Start\s+\d+: ")
# "  3/499 Test  #12: NAME ......   Passed    0.01 sec"; a name may hold blanks (a parameter's
# value after "# GetParam() ="), so it runs to the last blank before the dots.
RESULT = re.compile(r"^\s*(\d+)/(\d+) Test\s+#\d+: (.+) \.+\s*"
                    r"(Passed|\*\*\*.+?)\s+([\d.]+) sec\s*$")


class Progress:
    def __init__(self, out):
        self.out = out
        self.tty = out.isatty()
        self.shown = False  # a progress line stands on the terminal's last row
        self.next_tenth = 1

    def clear(self):
        if self.shown:
            self.out.write("\r" + " " * WIDTH + "\r")
            self.shown = False

    def line(self, text):
        self.clear()
        self.out.write(text + "\n")
        self.out.flush()

    def passed(self, done, total, name):
        if self.tty:
            self.clear()
            self.out.write(f"[{done}/{total}] {name}"[:WIDTH])
            self.shown = True
            self.out.flush()
        elif done * 10 >= self.next_tenth * total:
            while done * 10 >= self.next_tenth * total:
                self.next_tenth += 1
            self.line(f"tests: {done}/{total} done")


def main(args):
    ctest = shutil.which("ctest") or "ctest"
    progress = Progress(sys.stdout)
    with subprocess.Popen([ctest, "--output-on-failure"] + args, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True, errors="replace") as run:
        for raw in run.stdout:
            line = raw.rstrip("\n")
            if START.match(line) or line.startswith("Internal ctest changing into directory"):
                continue
            result = RESULT.match(line)
            if result is None:
                progress.line(line)
                continue
            done, total, name, status, seconds = result.groups()
            if status == "Passed":
                progress.passed(int(done), int(total), name)
            else:
                progress.line(f"{status.lstrip('*')}: {name} ({seconds} s, {done}/{total})")
        status = run.wait()
    progress.clear()
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
