"""The frame writer against the reference writer: seeded random frames go through both
(writer_replay), each byte stream is replayed in its own terminal emulator (the patched pyte of
test_terminal_output), and after every frame the two screens are the same and show the model.
WRITER_SEED=n replays one seed; otherwise a few fixed seeds and one new seed each run, which a
failure names."""

import os
import random
import subprocess
import unittest

from test_terminal_output import Terminal, shown  # also puts the benchmark's ptyrec in reach
import ptyrec  # noqa: E402

REPLAY = os.environ.get("WRITER_REPLAY", "")
TERMS = ["xterm-256color", "tmux-256color", "screen", "linux", "vt100"]
FRAMES = 40


def replay(term, utf8, no_colour, seed):
    """The frames of one seed: (model, cursor, fast bytes, reference bytes) for each."""
    out = subprocess.run([REPLAY, term, str(int(utf8)), str(int(no_colour)), str(seed),
                          str(FRAMES)], check=True, capture_output=True).stdout
    frames, pos = [], 0
    while pos < len(out):
        end = out.index(b"\n", pos)
        words = out[pos:end].split()
        assert words[0] == b"frame", out[pos:end]
        row, col, visible, fast, reference = (int(w) for w in words[1:])
        pos = end + 1
        lines = out[pos:pos + 25 * 321].decode().split("\n")[:25]
        cells = [[(int(r[j:j + 2], 16), int(r[j + 2:j + 4], 16)) for j in range(0, 320, 4)]
                 for r in lines]
        pos += 25 * 321
        frames.append((cells, (row, col, bool(visible)), out[pos:pos + fast],
                       out[pos + fast:pos + fast + reference]))
        pos += fast + reference
    return frames


class Emulator:
    def __init__(self):
        self.screen = ptyrec.RecScreen(80, 25)
        self.stream = ptyrec.RecStream(self.screen)

    def cells(self, terminal):
        return [[shown(self.screen.buffer[r][c], terminal) for c in range(80)]
                for r in range(25)]

    def cursor(self):
        return (self.screen.cursor.y, self.screen.cursor.x, not self.screen.cursor.hidden)


def differences(terminal, fast, reference, model, cursor, expected):
    wrong = []
    fast_cells, reference_cells = fast.cells(terminal), reference.cells(terminal)
    for r in range(25):
        for c in range(80):
            want = expected.get(model[r][c])
            if want is None:
                want = expected[model[r][c]] = terminal.expected(*model[r][c])
            if fast_cells[r][c] != reference_cells[r][c] or reference_cells[r][c] != want:
                wrong.append("(%d,%d) %02X/%02X: model %r, fast %r, reference %r" % (
                    r, c, model[r][c][0], model[r][c][1], want, fast_cells[r][c],
                    reference_cells[r][c]))
    row, col, visible = cursor
    if visible and fast.cursor() != reference.cursor():
        wrong.append("cursor: fast %r, reference %r, model %r" % (
            fast.cursor(), reference.cursor(), cursor))
    if terminal.hides_cursor and fast.cursor()[2] != visible:
        wrong.append("cursor shown: fast %r, model %r" % (fast.cursor()[2], visible))
    return wrong


class WritersAgree(unittest.TestCase):
    def setUp(self):
        self.assertTrue(os.access(REPLAY, os.X_OK), "WRITER_REPLAY must name writer_replay")

    def seeds(self):
        if os.environ.get("WRITER_SEED"):
            return [int(os.environ["WRITER_SEED"])]
        # 2193970467 once found an erase at a wrap that had not happened yet.
        return [1, 2193970467, random.randrange(2, 2 ** 32)]

    def check(self, term, lang, no_colour, seed):
        env = {"LANG": lang}
        if no_colour:
            env["NO_COLOR"] = "1"
        terminal = Terminal(term, env)
        fast, reference = Emulator(), Emulator()
        expected = {}
        for number, (model, cursor, fast_bytes, reference_bytes) in enumerate(
                replay(term, terminal.utf8, no_colour, seed)):
            fast.stream.feed(fast_bytes)
            reference.stream.feed(reference_bytes)
            wrong = differences(terminal, fast, reference, model, cursor, expected)
            if wrong:
                self.fail("WRITER_SEED=%d TERM=%s LANG=%s%s, frame %d: %d differences:\n%s" % (
                    seed, term, lang, " NO_COLOR=1" if no_colour else "", number, len(wrong),
                    "\n".join(wrong[:12])))

    def test_random_frames_show_the_same_screen_through_both_writers(self):
        for seed in self.seeds():
            for term in TERMS:
                for lang in ("C.UTF-8", "C"):
                    with self.subTest(seed=seed, term=term, lang=lang):
                        self.check(term, lang, False, seed)
            with self.subTest(seed=seed, term="xterm-256color", no_colour=True):
                self.check("xterm-256color", "C.UTF-8", True, seed)


if __name__ == "__main__":
    unittest.main()
