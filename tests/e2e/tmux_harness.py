"""End-to-end harness: run a program in a detached tmux pane of a given size, type keys,
wait for text, capture the screen with its colours, and collect the exit code.

A pane runs a small bash script that prints a few known lines, records the terminal settings,
waits for the harness to capture that "before" screen, then runs the program under job control
(so Ctrl-Z stops only the program). When the program ends the script records its exit status
and the terminal settings again and stays idle, so the screen it came back to can be read.

    with Pane(["/path/to/prog"], cwd="/some/dir") as pane:
        pane.wait_for_text("READY")
        pane.send_keys("Down", "M-F1")
        pane.send_text("q")
        assert pane.wait_exit() == 0
        assert pane.screen_restored()

Keys are tmux key names: Up Down Left Right Home End PPage NPage IC DC F1..F12 M-F1 C-Home
C-End BTab Tab Enter Escape BSpace C-c C-\\\\ C-z; send_text types characters literally;
send_mouse sends a click or a turn of the wheel as the terminal's raw report.
"""

import glob
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

# A wait ends as soon as its condition holds, so its limit costs nothing when the test passes;
# it is wide because the sanitized programs, run beside the whole suite on a busy machine, can
# take seconds to draw a screen. SLOW_TIMEOUT is for the steps with opening effects and tones.
DEFAULT_TIMEOUT = 30.0
SLOW_TIMEOUT = 60.0
POLL_SECONDS = 0.02

BEFORE_LINES = ["e2e: the terminal before the program", "e2e: second line, then the prompt"]

RUN_SCRIPT = r"""
set -m
t="$1"; shift
cd "$1"; shift
printf '%s\n' "$E2E_BEFORE_1" "$E2E_BEFORE_2"
printf '$ '
stty -a > "$t/stty.before"
"$E2E_TMUX" -S "$E2E_SOCKET" wait-for go
( echo "$BASHPID" > "$t/pid"; exec "$@" )
rc=$?
# 128 + SIGTSTP: the program was stopped by Ctrl-Z; wait for the harness to continue it.
while [ "$rc" -eq 148 ]; do
    echo stopped > "$t/state"
    "$E2E_TMUX" -S "$E2E_SOCKET" wait-for cont
    echo running > "$t/state"
    fg > /dev/null
    rc=$?
done
stty -a > "$t/stty.after"
echo "$rc" > "$t/rc"
exec sleep 100000
"""


def copy_mirlant_data(dest):
    """Copies mirlant's data files from the build's programs folder (SUITE_BIN_DIR) into dest,
    all but the index file, which mirlant then writes there afresh."""
    for data in glob.glob(os.path.join(os.environ.get("SUITE_BIN_DIR", ""), "mirlant.*")):
        if not data.endswith(".inx"):
            shutil.copy(data, dest)


class Pane:
    """One program in one tmux pane; use as a context manager."""

    def __init__(self, argv, cwd, cols=80, rows=25, term="tmux-256color", env=None):
        self.argv = [str(a) for a in argv]
        self.cwd = str(cwd)
        self.cols, self.rows, self.term = cols, rows, term
        self.extra_env = dict(env or {})
        self.tmux = shutil.which("tmux")
        if self.tmux is None:
            raise RuntimeError("tmux is not installed")
        self.dir = tempfile.mkdtemp(prefix="e2e_tmux_")
        self.socket = os.path.join(self.dir, "socket")
        self.before = None
        self.before_cursor = None

    # -- life cycle --------------------------------------------------------------------------

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.close()

    def start(self):
        config = os.path.join(self.dir, "tmux.conf")
        with open(config, "w") as f:
            f.write("set -g status off\n")
            f.write('set -g default-terminal "%s"\n' % self.term)
            f.write("set -g escape-time 0\n")
        script = os.path.join(self.dir, "run.sh")
        with open(script, "w") as f:
            f.write(RUN_SCRIPT)
        env = {k: v for k, v in os.environ.items()
               if k not in ("LINES", "COLUMNS", "LC_ALL", "TMUX", "TMUX_PANE", "NO_COLOR",
                            "LPDEST", "PRINTER")}
        # No print spooler answers at this socket, so a program prints to its print file
        # unless the test gives it a spooler.
        env.update(LANG="C.UTF-8", E2E_TMUX=self.tmux, E2E_SOCKET=self.socket,
                   E2E_BEFORE_1=BEFORE_LINES[0], E2E_BEFORE_2=BEFORE_LINES[1],
                   CUPS_SERVER=os.path.join(self.dir, "no-spooler"))
        env.update(self.extra_env)
        self._env = env
        command = ["/bin/bash", "--norc", "--noprofile", script, self.dir, self.cwd] + self.argv
        self._tmux("-f", config, "new-session", "-d", "-s", "e2e", "-x", str(self.cols),
                   "-y", str(self.rows), " ".join(_quote(c) for c in command))
        self.wait_for_file("stty.before")
        self.wait_for_text("$ ")
        self.before = self.screen()
        self.before_cursor = self.cursor()
        self._tmux("wait-for", "-S", "go")
        self.wait_for_file("pid")

    def close(self):
        subprocess.run([self.tmux, "-S", self.socket, "kill-server"], capture_output=True)
        shutil.rmtree(self.dir, ignore_errors=True)

    # -- input -------------------------------------------------------------------------------

    def send_keys(self, *keys):
        for key in keys:
            self._tmux("send-keys", "-t", "e2e", key)

    def send_text(self, text):
        self._tmux("send-keys", "-t", "e2e", "-l", text)

    def send_mouse(self, row, col, button=0, release=True):
        """The bytes a terminal sends for the mouse in SGR mode (1006) at a cell (0-based):
        button 0 pressed and released, or 64 and 65 for the wheel (no release)."""
        report = "\x1b[<%d;%d;%dM" % (button, col + 1, row + 1)
        if release:
            report += "\x1b[<%d;%d;%dm" % (button, col + 1, row + 1)
        self._tmux("send-keys", "-t", "e2e", "-H", *("%02x" % b for b in report.encode()))

    def resize(self, cols, rows):
        self._tmux("resize-window", "-t", "e2e", "-x", str(cols), "-y", str(rows))

    def signal(self, sig):
        os.kill(self.pid(), sig)

    def resume(self):
        """Continue a program that Ctrl-Z stopped."""
        self._tmux("wait-for", "-S", "cont")

    # -- output ------------------------------------------------------------------------------

    def screen(self):
        """The pane's rows as text, padded to the pane's width."""
        out = self._tmux("capture-pane", "-p", "-N", "-t", "e2e")
        width, height = self.pane_size()
        rows = (out.split("\n") + [""] * height)[:height]
        return [r.ljust(width) for r in rows]

    def cells(self):
        """The pane's rows as lists of Cell, from capture-pane -e."""
        out = self._tmux("capture-pane", "-p", "-N", "-e", "-t", "e2e")
        return parse_sgr_rows(out.split("\n")[: self.pane_size()[1]])

    def text_at(self, row, col, length):
        return self.screen()[row][col:col + length]

    def wait_for_text(self, text, timeout=DEFAULT_TIMEOUT):
        """Wait until text is on the screen; returns the screen, fails with it on timeout."""
        return self.wait_for(lambda s: any(text in row for row in s), timeout,
                             "text %r" % text)

    def wait_for_no_text(self, text, timeout=DEFAULT_TIMEOUT):
        """Wait until text is no longer on the screen: for a program that drops the keys typed
        while it was busy, the sign that it waits for the next one."""
        return self.wait_for(lambda s: not any(text in row for row in s), timeout,
                             "text %r to go" % text)

    def wait_for(self, predicate, timeout=DEFAULT_TIMEOUT, what="condition"):
        deadline = time.monotonic() + timeout
        while True:
            s = self.screen()
            if predicate(s):
                return s
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for %s; screen:\n%s"
                                     % (what, "\n".join(s)))
            time.sleep(POLL_SECONDS)

    def cursor(self):
        x, y = self._tmux("display", "-p", "-t", "e2e", "#{cursor_x},#{cursor_y}").split(",")
        return int(x), int(y)

    def flag(self, name):
        """A tmux pane flag such as alternate_on, cursor_flag, keypad_cursor_flag: 0 or 1."""
        return int(self._tmux("display", "-p", "-t", "e2e", "#{%s}" % name))

    def pane_size(self):
        w, h = self._tmux("display", "-p", "-t", "e2e", "#{pane_width},#{pane_height}").split(",")
        return int(w), int(h)

    # -- the end -----------------------------------------------------------------------------

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """The program's exit status as the shell reports it (128 + n for signal n)."""
        return int(self.wait_for_file("rc", timeout).strip())

    def stopped(self, timeout=DEFAULT_TIMEOUT):
        return self.wait_for_file("state", timeout).strip() == "stopped"

    def screen_restored(self):
        """The screen and cursor the program found are back."""
        return self.screen() == self.before and self.cursor() == self.before_cursor

    def tty_settings(self):
        """(before, after) terminal settings as stty -a printed them."""
        return self.read_file("stty.before"), self.read_file("stty.after")

    def pid(self):
        return int(self.read_file("pid"))

    # -- helpers -----------------------------------------------------------------------------

    def read_file(self, name):
        with open(os.path.join(self.dir, name)) as f:
            return f.read()

    def wait_for_file(self, name, timeout=DEFAULT_TIMEOUT):
        deadline = time.monotonic() + timeout
        path = os.path.join(self.dir, name)
        while True:
            if os.path.exists(path):
                with open(path) as f:
                    content = f.read()
                if content.endswith("\n"):
                    return content
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for %s; screen:\n%s"
                                     % (name, "\n".join(self.screen())))
            time.sleep(POLL_SECONDS)

    def _tmux(self, *args):
        result = subprocess.run([self.tmux, "-u", "-S", self.socket] + list(args),
                                capture_output=True, text=True, env=getattr(self, "_env", None))
        if result.returncode != 0:
            raise RuntimeError("tmux %s: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout.rstrip("\n")


def _quote(s):
    return "'" + s.replace("'", "'\\''") + "'"


# -- colours -----------------------------------------------------------------------------------

class Cell:
    """One captured cell: its character, colours (terminal colour numbers, None = default)
    and the bold, blink and reverse attributes."""

    def __init__(self, ch, fg, bg, bold, blink, reverse):
        self.ch, self.fg, self.bg = ch, fg, bg
        self.bold, self.blink, self.reverse = bold, blink, reverse

    def pc_attribute(self):
        """The PC text attribute this cell shows: default colours count as grey on black,
        bold as bright."""
        pc_fg = pc_colour(7 if self.fg is None else self.fg) | (8 if self.bold else 0)
        pc_bg = pc_colour(0 if self.bg is None else self.bg) & 7
        if self.reverse:
            pc_fg, pc_bg = pc_bg, pc_fg & 7
        return pc_fg | (pc_bg << 4) | (0x80 if self.blink else 0)

    def __repr__(self):
        return "Cell(%r, fg=%s, bg=%s%s%s%s)" % (
            self.ch, self.fg, self.bg, " bold" if self.bold else "",
            " blink" if self.blink else "", " reverse" if self.reverse else "")


# Terminal colour order (black red green yellow blue magenta cyan white) to the PC's
# (black blue green cyan red magenta brown grey).
CURSES_TO_PC = [0, 4, 2, 6, 1, 5, 3, 7]
# The PC's 16 colours as the 256-colour table entries nearest to them, and exactly.
PC_TABLE = [16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231]
PC_RGB = [(0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170), (170, 0, 0), (170, 0, 170),
          (170, 85, 0), (170, 170, 170), (85, 85, 85), (85, 85, 255), (85, 255, 85),
          (85, 255, 255), (255, 85, 85), (255, 85, 255), (255, 255, 85), (255, 255, 255)]


def pc_colour(value):
    """The PC colour (0-15) of a terminal colour: an ANSI number 0-15, a table entry 16-255 or
    an (r, g, b) direct colour."""
    if isinstance(value, tuple):
        return PC_RGB.index(value)
    if value >= 16:
        return PC_TABLE.index(value)
    return CURSES_TO_PC[value & 7] | (8 if value >= 8 else 0)

_SGR = re.compile(r"\x1b\[([0-9;:]*)m")


def parse_sgr_rows(lines):
    """Rows of Cell from capture-pane -e output: tmux sends only the attribute changes from
    one cell to the next, carried over from the end of one row to the start of the next."""
    state = {"fg": None, "bg": None, "bold": False, "blink": False, "reverse": False}
    rows = []
    for line in lines:
        cells = []
        pos = 0
        for match in _SGR.finditer(line):
            cells.extend(Cell(ch, **state) for ch in line[pos:match.start()])
            _apply_sgr(state, match.group(1))
            pos = match.end()
        cells.extend(Cell(ch, **state) for ch in line[pos:])
        rows.append(cells)
    return rows


def _apply_sgr(state, params):
    codes = [int(p) if p else 0 for p in re.split("[;:]", params)] if params else [0]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0:
            state.update(fg=None, bg=None, bold=False, blink=False, reverse=False)
        elif c == 1:
            state["bold"] = True
        elif c == 5:
            state["blink"] = True
        elif c == 7:
            state["reverse"] = True
        elif c == 22:
            state["bold"] = False
        elif c == 25:
            state["blink"] = False
        elif c == 27:
            state["reverse"] = False
        elif 30 <= c <= 37:
            state["fg"] = c - 30
        elif 40 <= c <= 47:
            state["bg"] = c - 40
        elif 90 <= c <= 97:
            state["fg"] = c - 90 + 8
        elif 100 <= c <= 107:
            state["bg"] = c - 100 + 8
        elif c == 39:
            state["fg"] = None
        elif c == 49:
            state["bg"] = None
        elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
            state["fg" if c == 38 else "bg"] = codes[i + 2]
            i += 2
        elif c in (38, 48) and i + 4 < len(codes) and codes[i + 1] == 2:
            state["fg" if c == 38 else "bg"] = tuple(codes[i + 2:i + 5])
            i += 4
        i += 1
