#!/usr/bin/env python3
"""Terminal-output benchmark of mirlant on the ncursesw back end, beside the peers (dialog,
whiptail) measured in the same run where they are installed: bytes to the complete first menu
and per menu move against the estimated minimum for the cells that changed, the CPU time to
the first menu, write() calls, and peak resident memory; then the bytes per key of the scroll
windows (the REPORT WINDOW's Down and PgDn, the HELP WINDOW's Right) beside the estimated
minimum; and the menu moves on each colour path (16, 256, direct colour). It reports figures;
it checks nothing.

Every program runs in an 80 x 25 pseudo-terminal under ptyrec.py (beside this file; it needs
Debian's python3-pyte), --repeat times each. The peers show a 4-item menu and are moved on it
as mirlant's main menu is. tests/bench/setup_peers.sh installs them.

The REPORT WINDOW is measured in report_probe (beside the benchmarks), which shows the longest
report that mirlant.txt can give.

    terminal_bench.py --mirlant build/bin/mirlant [--report-probe build/bin/report_probe]
                      [--repeat 5] [--json FILE]
"""

import argparse
import glob
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PTYREC = os.path.join(HERE, "ptyrec.py")
PEER_MENU = ["--menu", "Pick one", "12", "40", "4", "1", "One", "2", "Two", "3", "Three", "4",
             "Four"]

MIRLANT_MOVES = "Down*4 Up*4 C-End C-Home Right Left Esc"
PEER_MOVES = "Down*4 Up*4 Down Up"

# The scroll windows' keys as groups of (what is measured or None, key, times): the REPORT
# WINDOW's cursor goes down to the window's last row before the view moves; in the HELP WINDOW
# the first key only brings the exit text to the MESSAGE LINE.
REPORT_KEYS = [(None, "Down", 21), ("REPORT WINDOW Down at the bottom", "Down", 8),
               ("REPORT WINDOW PgDn", "PgDn", 3)]
HELP_KEYS = [(None, "F1", 1), (None, "Home", 1), ("HELP WINDOW Right", "Right", 6)]

# mirlant on each colour path: the terminal's 16 colours, the 256-colour table, the exact
# colours (from xterm-direct's terminfo); the estimate counts the SGR form of each path.
COLOUR_PATHS = [("16", "xterm-256color", ()), ("256", "xterm-256color", ()),
                ("rgb", "xterm-direct", ("--direct-colour",))]


def runs(argv, cwd, term, keymode, wait_text, moves, end, repeat, flags=()):
    results = []
    for _ in range(repeat):
        with tempfile.NamedTemporaryFile(suffix=".json") as out:
            subprocess.run([sys.executable, PTYREC, "--term", term, "--keymode", keymode,
                            "--wait-text", wait_text, "--keys", moves, "--end", end,
                            "--json", out.name, "--quiet"] + list(flags) + ["--"] + argv,
                           cwd=cwd, check=True, stdout=subprocess.DEVNULL)
            results.append(json.load(open(out.name)))
    return results


def summarise(results):
    first = results[0]
    moves = [p for p in first["phases"][1:] if p["label"] != "exit" and not p.get("skipped")]
    changing = [p for p in moves if p.get("changed_cells")]
    idle = [p["bytes"] for p in moves if not p.get("changed_cells")]
    move_bytes = sum(p["bytes"] for p in changing)
    move_min = sum(p["est_min_bytes"] for p in changing)
    move_writes = [p["writes"] for p in changing if p.get("writes") is not None]
    return {
        "first_menu_bytes": first["first_frame_bytes"],
        "first_menu_cpu_ms": statistics.median(r["first_frame_cpu_ms"] for r in results),
        "first_menu_writes": first.get("first_frame_writes"),
        "move_bytes": move_bytes / len(changing) if changing else 0,
        "move_est_min": move_min / len(changing) if changing else 0,
        "move_ratio": move_bytes / move_min if move_min else 0,
        "writes_per_move": statistics.mean(move_writes) if move_writes else 0,
        "unchanged_key_bytes": idle,
        "peak_rss_mib": max(r["peak_rss_kb"] for r in results) / 1024,
    }


def per_key(argv, cwd, term, keymode, wait_text, groups, end):
    """Mean bytes and estimated minimum per key of each measured group, from one run."""
    script = " ".join("%s*%d" % (key, times) for _, key, times in groups)
    phases = runs(argv, cwd, term, keymode, wait_text, script, end, 1)[0]["phases"][1:]
    figures = {}
    for label, _, times in groups:
        group, phases = phases[:times], phases[times:]
        if label:
            figures["%s, %s" % (label, term)] = {
                "bytes_per_key": statistics.mean(p["bytes"] for p in group),
                "est_min_per_key": statistics.mean(p.get("est_min_bytes", 0) for p in group),
                "writes_per_key": statistics.mean(p.get("writes") or 0 for p in group),
            }
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--mirlant", required=True)
    parser.add_argument("--report-probe", help="report_probe, for the REPORT WINDOW's keys")
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--json", help="also write the figures to this file")
    args = parser.parse_args()
    mirlant = os.path.abspath(args.mirlant)

    # The program's data files beside it go into a scratch working directory.
    cwd = tempfile.mkdtemp(prefix="terminal_bench_")
    figures = {}
    scrolling = {}
    try:
        for data in glob.glob(os.path.join(os.path.dirname(mirlant), "mirlant.*")):
            if not data.endswith(".inx"):
                shutil.copy(data, cwd)
        hint = "Press [F1] for HELP"
        for term, keymode in (("xterm-256color", "xterm"), ("tmux-256color", "tmux")):
            figures["mirlant " + term] = summarise(
                runs([mirlant], cwd, term, keymode, hint, MIRLANT_MOVES, "4 Enter", args.repeat))
            scrolling.update(
                per_key([mirlant], cwd, term, keymode, hint, HELP_KEYS, "Esc 4 Enter"))
            if args.report_probe:
                scrolling.update(per_key([os.path.abspath(args.report_probe)], cwd, term, keymode,
                                         "Press [F10] to Print", REPORT_KEYS, "Esc"))
        for path, term, flags in COLOUR_PATHS:
            figures["mirlant --colours=" + path] = summarise(
                runs([mirlant, "--colours=" + path], cwd, term, "xterm", hint, MIRLANT_MOVES,
                     "4 Enter", args.repeat, flags))
        for peer in ("dialog", "whiptail"):
            path = shutil.which(peer)
            if path:
                figures[peer + " xterm-256color"] = summarise(
                    runs([path] + PEER_MENU, cwd, "xterm-256color", "xterm", "Four", PEER_MOVES,
                         "Esc@1500", args.repeat))
    finally:
        shutil.rmtree(cwd, ignore_errors=True)

    print("80 x 25 pty, LANG=C.UTF-8, %d runs each; peers on a 4-item menu" % args.repeat)
    header = ("program / TERM", "1st menu B", "CPU ms", "writes", "B/move", "est min", "ratio",
              "writes/move", "RSS MiB")
    print("%-24s %10s %7s %7s %7s %8s %6s %11s %8s" % header)
    for name, f in figures.items():
        print("%-24s %10d %7.2f %7s %7.1f %8.1f %6.2f %11.2f %8.2f" % (
            name, f["first_menu_bytes"], f["first_menu_cpu_ms"], f["first_menu_writes"],
            f["move_bytes"], f["move_est_min"], f["move_ratio"], f["writes_per_move"],
            f["peak_rss_mib"]))
    print()
    print("1st menu B, CPU ms, writes: up to the complete first menu (mirlant's 27 exploding")
    print("  steps included; CPU: median, exec and loading included; writes: every write() of")
    print("  the process, the terminal set-up included); B/move: mean bytes per menu move that")
    print("  changed cells; est min: ptyrec's estimated minimum for those changes; ratio: their")
    print("  quotient; keys that changed nothing wrote %s bytes." % sorted(
        {b for f in figures.values() for b in f["unchanged_key_bytes"]}))
    print("Targets for mirlant: ratio <= 0.85, 0 bytes for a key that changes nothing, first menu")
    print("  <= 7 kB and <= 6 ms CPU, 1 write per frame, peak RSS <= 4 MiB.")
    print()
    print("%-50s %7s %8s %6s %11s" % ("scroll window key, TERM", "B/key", "est min", "ratio",
                                      "writes/key"))
    for name, f in sorted(scrolling.items()):
        ratio = f["bytes_per_key"] / f["est_min_per_key"] if f["est_min_per_key"] else 0
        print("%-50s %7.1f %8.1f %6.2f %11.2f" % (name, f["bytes_per_key"],
                                                  f["est_min_per_key"], ratio,
                                                  f["writes_per_key"]))
    print()
    print("B/key: mean bytes per key of the group; est min: ptyrec's estimated minimum for the")
    print("  cells that changed and the cursor, which knows no scrolling (a moved block counts")
    print("  whole); Down at the bottom moves the view by one row: about one row of text and a")
    print("  few control bytes with the terminal's scroll region.")
    if args.json:
        with open(args.json, "w") as f:
            json.dump(dict(figures, scroll_windows=scrolling), f, indent=2)


if __name__ == "__main__":
    main()
