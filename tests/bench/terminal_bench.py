#!/usr/bin/env python3
"""Terminal-output benchmark of mirlant on the ncursesw back end: the bytes written for the
start-up (the exploding background and splash, up to the complete main menu) and per main-menu
move, against the estimated minimum for the cells that changed, and the CPU time to the first
complete menu screen. It reports figures; it checks nothing.

Runs the program in an 80 x 25 pseudo-terminal through shared/tools/ptyrec.py (which needs
Debian's python3-pyte for the changed-cell figures), once per TERM and --repeat times each.

    terminal_bench.py --mirlant build/bin/mirlant [--repeat 5] [--ptyrec PATH]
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
DEFAULT_PTYREC = os.path.normpath(os.path.join(HERE, "..", "..", "..", "shared", "tools",
                                               "ptyrec.py"))
HINT = "Press [F1] for HELP"
MOVES = "Down*4 Up*4 C-End C-Home Right Left Esc"
QUIT = "4 Enter"
TERMS = [("xterm-256color", "xterm"), ("tmux-256color", "tmux")]


def record(ptyrec, mirlant, cwd, term, keymode):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run([sys.executable, ptyrec, "--term", term, "--keymode", keymode,
                        "--wait-text", HINT, "--keys", MOVES, "--end", QUIT,
                        "--json", out.name, "--quiet", "--", mirlant],
                       cwd=cwd, check=True, stdout=subprocess.DEVNULL)
        return json.load(open(out.name))


def summarise(runs):
    first = runs[0]
    moves = [p for p in first["phases"][1:] if p["label"] not in ("exit",)]
    changing = [p for p in moves if p.get("changed_cells")]
    move_bytes = [p["bytes"] for p in changing]
    move_min = [p["est_min_bytes"] for p in changing if p.get("est_min_bytes")]
    idle = [p["bytes"] for p in moves if not p.get("changed_cells")]
    return {
        "startup_bytes": first["first_frame_bytes"],
        "startup_ms": first["first_frame_ms"],
        "first_menu_cpu_ms": statistics.median(r["first_frame_cpu_ms"] for r in runs),
        "first_menu_cpu_min_ms": min(r["first_frame_cpu_ms"] for r in runs),
        "move_bytes_mean": statistics.mean(move_bytes) if move_bytes else 0,
        "move_bytes_max": max(move_bytes) if move_bytes else 0,
        "move_est_min_mean": statistics.mean(move_min) if move_min else 0,
        "move_cpu_ms_median": statistics.median(p["cpu_ms"] for p in changing) if changing else 0,
        "unchanged_key_bytes": idle,
        "exit_bytes": first["phases"][-1]["bytes"],
        "peak_rss_kb": first["peak_rss_kb"],
        "exit": first["exit"],
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--mirlant", required=True)
    parser.add_argument("--ptyrec", default=DEFAULT_PTYREC)
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--json", help="also write the figures to this file")
    args = parser.parse_args()
    mirlant = os.path.abspath(args.mirlant)
    if not os.path.exists(args.ptyrec):
        sys.exit("ptyrec.py not found at %s (use --ptyrec)" % args.ptyrec)

    # The program's data files beside it go into a scratch working directory.
    cwd = tempfile.mkdtemp(prefix="terminal_bench_")
    try:
        for data in glob.glob(os.path.join(os.path.dirname(mirlant), "mirlant.*")):
            if not data.endswith(".inx"):
                shutil.copy(data, cwd)
        figures = {}
        for term, keymode in TERMS:
            runs = [record(args.ptyrec, mirlant, cwd, term, keymode) for _ in range(args.repeat)]
            figures[term] = summarise(runs)
    finally:
        shutil.rmtree(cwd, ignore_errors=True)

    print("mirlant on the ncursesw back end, 80 x 25, LANG=C.UTF-8, %d runs per TERM"
          % args.repeat)
    print("%-16s %9s %9s %10s %10s %8s %8s %7s %9s %8s" % (
        "TERM", "start B", "start ms", "CPU ms", "CPU min", "move B", "est min", "ratio",
        "move CPU", "exit B"))
    for term, f in figures.items():
        ratio = f["move_bytes_mean"] / f["move_est_min_mean"] if f["move_est_min_mean"] else 0
        print("%-16s %9d %9.1f %10.2f %10.2f %8.1f %8.1f %7.2f %9.3f %8d" % (
            term, f["startup_bytes"], f["startup_ms"], f["first_menu_cpu_ms"],
            f["first_menu_cpu_min_ms"], f["move_bytes_mean"], f["move_est_min_mean"], ratio,
            f["move_cpu_ms_median"], f["exit_bytes"]))
    print()
    print("start B / start ms: bytes and time up to the complete main menu, exploding effect")
    print("  included (its 20 ms pauses make most of the time); CPU ms: the program's CPU up")
    print("  to then (median; exec and dynamic linking included); move B: mean bytes per menu")
    print("  move that changed cells, against est min, ptyrec's estimated minimum; keys that")
    print("  changed nothing wrote %s bytes." % sorted({b for f in figures.values()
                                                     for b in f["unchanged_key_bytes"]}))
    if args.json:
        with open(args.json, "w") as f:
            json.dump(figures, f, indent=2)


if __name__ == "__main__":
    main()
