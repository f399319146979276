"""What the ncursesw back end writes, replayed through a terminal emulator (pyte): after every
frame of term_probe --frames the emulated screen equals the model cell for cell, under five
TERMs, in a UTF-8 locale and in LANG=C, across a resize and a child program; and on each colour
path (direct colour, the 256-colour table, the terminal's 16 or 8 colours, monochrome) the
colours arrive as the values that path gives them."""

import json
import os
import select
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "bench"))
import ptyrec  # noqa: E402  (the benchmark's recorder: pty start-up and the patched pyte)
import pyte.graphics  # noqa: E402

PROBE = os.environ.get("TERM_PROBE", "")
TERMS = ["xterm-256color", "tmux-256color", "screen", "linux", "vt100"]
# Waits end as soon as the screen is there; wide for a sanitized probe on a busy machine.
TIMEOUT = 30.0

# pyte 0.8 names the bright foregrounds (90-97) like the normal ones, and has no blink: here
# blink is kept in the strikethrough flag, which the programs never use.
pyte.graphics.FG_AIXTERM.update({k: "bright" + v for k, v in pyte.graphics.FG_AIXTERM.items()})
pyte.graphics.TEXT.update({5: "+strikethrough", 25: "-strikethrough"})

# PC colour order (black blue green cyan red magenta brown grey) as pyte names the terminal's.
PC_COLOURS = ["black", "blue", "green", "cyan", "red", "magenta", "brown", "white"]

# The PC's 16 colours exactly, as pyte reports a direct colour, and the entries of the 256-colour
# table nearest to them.
PC_RGB = ["000000", "0000aa", "00aa00", "00aaaa", "aa0000", "aa00aa", "aa5500", "aaaaaa",
          "555555", "5555ff", "55ff55", "55ffff", "ff5555", "ff55ff", "ffff55", "ffffff"]
PC_TABLE = [16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231]

# Code page 437 as Unicode, as the PC shows it (0 and 0xFF as blanks).
CP437 = [" "] + [chr(c) for c in (
    0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642,
    0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC,
    0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC)] + \
    [chr(c) for c in range(0x20, 0x7F)] + [chr(0x2302)] + \
    list(bytes(range(0x80, 0x100)).decode("cp437"))
CP437[0xFF] = " "

# Without UTF-8: the VT100 line-drawing letter for each character (single lines for double,
# the checkerboard for shades, arrows), and the ASCII stand-in where the terminal lacks it.
LINE_DRAWING = {}
for codes, letter, ascii_char in [
        ("C4 CD", "q", "-"), ("B3 BA", "x", "|"), ("DA C9 D5 D6", "l", "+"),
        ("BF BB B8 B7", "k", "+"), ("C0 C8 D4 D3", "m", "+"), ("D9 BC BE BD", "j", "+"),
        ("C3 CC C6 C7", "t", "+"), ("B4 B9 B5 B6", "u", "+"), ("C2 CB D1 D2", "w", "+"),
        ("C1 CA CF D0", "v", "+"), ("C5 CE D7 D8", "n", "+"), ("B0 B1 B2", "a", "#"),
        ("DB DC DD DE DF FE", "0", "#"), ("18 1E", "-", "^"), ("19 1F", ".", "v"),
        ("1A 10", "+", ">"), ("1B 11", ",", "<")]:
    for code in codes.split():
        LINE_DRAWING[int(code, 16)] = (letter, ascii_char)
SYMBOLS = {0xF8: ("f", "'"), 0xF1: ("g", "#"), 0xF3: ("y", "<"), 0xF2: ("z", ">"),
           0xE3: ("{", "*"), 0x07: ("~", "o"), 0xF9: ("~", "o"), 0xFA: ("~", "o"),
           0x04: ("`", "+")}


# Python's curses reads one terminal description per process.
CAPS_SCRIPT = """
import curses, json, os, sys
curses.setupterm(sys.argv[1], os.open(os.devnull, os.O_WRONLY))
text = lambda name: (curses.tigetstr(name) or b"").decode("latin-1")
print(json.dumps({"acsc": text("acsc"), "smacs": text("smacs"), "setaf": text("setaf"),
                  "civis": text("civis"), "colors": curses.tigetnum("colors"),
                  "rgb": curses.tigetflag("RGB") > 0}))
"""


def terminfo(term):
    out = subprocess.run([sys.executable, "-c", CAPS_SCRIPT, term], check=True,
                         capture_output=True, text=True).stdout
    return json.loads(out)


class Terminal:
    """The capabilities of one TERM that decide what the screen must show."""

    def __init__(self, term, env, chosen=None):
        caps = terminfo(term)
        acsc = caps["acsc"] if caps["smacs"] else ""
        self.acs = dict(zip(acsc[0::2], acsc[1::2]))
        colours = caps["colors"]
        if chosen:
            self.mode = "8" if chosen == "16" and colours < 16 else chosen
        elif env.get("NO_COLOR") or colours < 8 or not caps["setaf"]:
            self.mode = "mono"
        elif caps["rgb"] or env.get("COLORTERM") in ("truecolor", "24bit"):
            self.mode = "rgb"
        elif colours >= 256:
            self.mode = "256"
        else:
            self.mode = "16" if colours >= 16 else "8"
        self.utf8 = env["LANG"].endswith("UTF-8")
        self.hides_cursor = bool(caps["civis"])

    def glyph(self, code):
        if self.utf8 or 0x20 <= code < 0x7F or code in (0, 0xFF):
            return CP437[code]
        entry = LINE_DRAWING.get(code) or SYMBOLS.get(code)
        if entry:
            letter, ascii_char = entry
            if letter == "0" and "0" not in self.acs and "a" in self.acs:
                letter = "a"
            if letter in self.acs:
                return pyte.charsets.VT100_MAP[ord(self.acs[letter])]
            return ascii_char
        return "?"

    def expected(self, code, attr):
        """(character, fg, bg, bold, blink, reverse) as pyte reports the cell."""
        fg, bg = attr & 0x0F, (attr >> 4) & 7
        blink = bool(attr & 0x80)
        if self.mode == "mono":
            ch = " " if attr & 0x77 == 0 else self.glyph(code)
            return (ch, "default", "default", bool(fg & 8), blink, bg != 0)
        if self.mode == "rgb":
            return (self.glyph(code), PC_RGB[fg], PC_RGB[bg], None, blink, False)
        if self.mode == "256":
            table = pyte.graphics.FG_BG_256
            return (self.glyph(code), table[PC_TABLE[fg]], table[PC_TABLE[bg]], None, blink,
                    False)
        if self.mode == "16":
            name = ("bright" if fg & 8 else "") + PC_COLOURS[fg & 7]
            return (self.glyph(code), name, PC_COLOURS[bg], None, blink, False)
        return (self.glyph(code), PC_COLOURS[fg & 7], PC_COLOURS[bg], bool(fg & 8), blink,
                False)


def shown(cell, terminal):
    # pyte takes the bright colours (90-97) for bold as well, and keeps that bold after a
    # normal colour; with 16 colours or more bold is not used, so it is not compared.
    bold = None if terminal.mode in ("16", "256", "rgb") else cell.bold
    return (cell.data, cell.fg, cell.bg, bold, cell.strikethrough, cell.reverse)


class AsciiRepeatScreen(ptyrec.RecScreen):
    """A terminal that announces rep but repeats ASCII characters only, as tmux 3.3 and many
    others that call themselves xterm do: the repetition of a UTF-8 character is dropped."""

    def repeat_last(self, *params, **kw):
        if self._last.isascii():
            super().repeat_last(*params, **kw)


class Probe:
    """term_probe --frames in a pty, its output fed to the patched pyte screen."""

    def __init__(self, term, env, cols=80, rows=25, child=None, screen=ptyrec.RecScreen,
                 colours=None):
        self.dir = tempfile.TemporaryDirectory()
        self.model_file = os.path.join(self.dir.name, "frames")
        argv = [PROBE] + (["--colours=" + colours] if colours else []) + \
            ["--frames", self.model_file] + ([child] if child else [])
        full_env = {k: v for k, v in os.environ.items()
                    if k not in ("LINES", "COLUMNS", "LC_ALL", "NO_COLOR", "COLORTERM", "TMUX",
                                 "STY")}
        full_env.update(env, TERM=term)
        self.pid, self.master, _ = ptyrec.spawn(argv, full_env, cols, rows)
        self.screen = screen(cols, rows)
        self.stream = ptyrec.RecStream(self.screen)
        self.frames_seen = 0

    def close(self):
        try:
            os.kill(self.pid, 9)
            os.waitpid(self.pid, 0)
        except OSError:
            pass
        os.close(self.master)
        self.dir.cleanup()

    def pump(self, seconds):
        ready, _, _ = select.select([self.master], [], [], seconds)
        if not ready:
            return
        try:
            data = os.read(self.master, 65536)
        except OSError:
            return
        self.stream.feed(data)

    def frames(self):
        if not os.path.exists(self.model_file):
            return []
        with open(self.model_file) as f:
            lines = f.read().split("\n")
        out = []
        for i, line in enumerate(lines):
            if line.startswith("frame ") and i + 25 < len(lines):
                row, col, visible = (int(v) for v in line.split()[1:])
                cells = [[(int(r[j:j + 2], 16), int(r[j + 2:j + 4], 16))
                          for j in range(0, 320, 4)] for r in lines[i + 1:i + 26]]
                out.append((cells, (row, col, bool(visible))))
        return out

    def next_frame(self):
        deadline = time.monotonic() + TIMEOUT
        while len(self.frames()) <= self.frames_seen:
            if time.monotonic() > deadline:
                raise AssertionError("term_probe drew no frame %d" % self.frames_seen)
            self.pump(0.01)
        self.frames_seen += 1
        return self.frames()[self.frames_seen - 1]

    def type(self, data):
        os.write(self.master, data)

    def resize(self, cols, rows):
        ptyrec.set_winsize(self.master, cols, rows)
        self.screen.resize(rows, cols)

    def mismatches(self, terminal, frame):
        cells, (crow, ccol, visible) = frame
        top = max(0, (self.screen.lines - 25) // 2)
        left = max(0, (self.screen.columns - 80) // 2)
        wrong = []
        for r in range(25):
            for c in range(80):
                want = terminal.expected(*cells[r][c])
                got = shown(self.screen.buffer[top + r][left + c], terminal)
                if got != want:
                    wrong.append("(%d,%d) %r: want %r, got %r" % (r, c, cells[r][c], want, got))
        for r in range(self.screen.lines):
            for c in range(self.screen.columns):
                outside = not (top <= r < top + 25 and left <= c < left + 80)
                if outside and self.screen.buffer[r][c].data != " ":
                    wrong.append("outside (%d,%d): %r" % (r, c, self.screen.buffer[r][c].data))
        if visible and (self.screen.cursor.hidden or (self.screen.cursor.y, self.screen.cursor.x)
                        != (top + crow, left + ccol)):
            wrong.append("cursor: want (%d,%d), got (%d,%d)%s" % (
                top + crow, left + ccol, self.screen.cursor.y, self.screen.cursor.x,
                " hidden" if self.screen.cursor.hidden else ""))
        if not visible and terminal.hides_cursor and not self.screen.cursor.hidden:
            wrong.append("cursor shown")
        return wrong

    def assert_shows(self, terminal, frame, what):
        deadline = time.monotonic() + TIMEOUT
        while True:
            wrong = self.mismatches(terminal, frame)
            if not wrong:
                return
            if time.monotonic() > deadline:
                raise AssertionError("%s: %d cells differ:\n%s" % (what, len(wrong),
                                                                    "\n".join(wrong[:12])))
            self.pump(0.02)


class ScreenMatchesModel(unittest.TestCase):
    def setUp(self):
        self.assertTrue(os.access(PROBE, os.X_OK), "TERM_PROBE must name the built term_probe")

    def probe(self, term, env, **kwargs):
        probe = Probe(term, env, **kwargs)
        self.addCleanup(probe.close)
        return probe

    def run_frames(self, term, env, **kwargs):
        terminal = Terminal(term, env, kwargs.get("colours"))
        probe = self.probe(term, env, **kwargs)
        count = 0
        while True:
            frame = probe.next_frame()
            probe.assert_shows(terminal, frame, "frame %d" % count)
            if count == 0:
                # Larger: the model centred; then back to the size it had.
                probe.resize(100, 31)
                probe.assert_shows(terminal, frame, "frame 0 at 100 x 31")
                probe.resize(80, 25)
                probe.assert_shows(terminal, frame, "frame 0 at 80 x 25 again")
            count += 1
            if count == 6:
                break
            probe.type(b"n")

    def test_every_frame_under_each_term_and_locale(self):
        for term in TERMS:
            for lang in ("C.UTF-8", "C"):
                with self.subTest(term=term, lang=lang):
                    self.run_frames(term, {"LANG": lang})

    def test_frames_hold_where_only_ascii_is_repeated(self):
        # TERM=xterm-256color inside tmux: rep is announced, but box lines and shades must
        # not depend on it there.
        self.run_frames("xterm-256color", {"LANG": "C.UTF-8", "TMUX": "/tmp/tmux-0/default,1,0"},
                        screen=AsciiRepeatScreen)

    def test_monochrome_when_no_colour_is_asked_for(self):
        self.run_frames("xterm-256color", {"LANG": "C.UTF-8", "NO_COLOR": "1"})

    def test_every_frame_on_each_colour_path(self):
        # Every attribute of the first frame in its colours: exact values with direct colour
        # (from terminfo's colon form, or announced by COLORTERM), table entries, ANSI colours.
        cases = [("xterm-direct", {}, None), ("xterm-256color", {"COLORTERM": "truecolor"}, None),
                 ("tmux-256color", {"COLORTERM": "24bit"}, None),
                 ("xterm-256color", {}, "rgb"), ("xterm-direct", {}, "256"),
                 ("tmux-256color", {}, "16"), ("xterm-direct", {}, "mono")]
        for term, env, colours in cases:
            with self.subTest(term=term, env=env, colours=colours):
                self.run_frames(term, dict(env, LANG="C.UTF-8"), colours=colours)

    def test_yellow_on_brown_is_readable_on_every_path(self):
        # Yellow text on a brown ground (the third choice box): the ANSI path sends yellow on
        # ANSI 3, which many terminals paint yellow; the other paths must send two colours
        # apart, brown itself where they can.
        expected = {"rgb": ("ffff55", "aa5500"), "256": ("ffff5f", "af5f00"),
                    "16": ("brightbrown", "brown")}
        cases = [("xterm-direct", None, "rgb"), ("xterm-256color", None, "256"),
                 ("tmux-256color", None, "256"), ("xterm-256color", "16", "16")]
        for term, colours, path in cases:
            with self.subTest(term=term, colours=colours):
                env = {"LANG": "C.UTF-8"}
                terminal = Terminal(term, env, colours)
                self.assertEqual(terminal.mode, path)
                probe = self.probe(term, env, colours=colours)
                frame = probe.next_frame()
                probe.assert_shows(terminal, frame, "first frame")
                # The first frame has every attribute at (5 + attr / 32, attr % 32).
                cell = probe.screen.buffer[5 + 0x6E // 32][0x6E % 32]
                self.assertEqual((cell.fg, cell.bg), expected[path])
                self.assertNotEqual(cell.fg, cell.bg)

    def test_screen_comes_back_after_a_child_program(self):
        child_dir = tempfile.TemporaryDirectory()
        self.addCleanup(child_dir.cleanup)
        child = os.path.join(child_dir.name, "child")
        with open(child, "w") as f:
            # Leaves the terminal as a careless program would: colours on, text everywhere.
            f.write("#!/bin/sh\nprintf '\\033[41;33mJUNK\\033[5;5HMORE JUNK\\n'\n")
        os.chmod(child, 0o755)
        for term in ("xterm-256color", "linux", "vt100"):
            with self.subTest(term=term):
                env = {"LANG": "C.UTF-8"}
                terminal = Terminal(term, env)
                probe = self.probe(term, env, child=child)
                frame = probe.next_frame()
                probe.assert_shows(terminal, frame, "before")
                probe.type(b"c")
                frame = probe.next_frame()
                probe.assert_shows(terminal, frame, "after the child")


if __name__ == "__main__":
    unittest.main()
