#!/usr/bin/env python3
"""Terminal-output benchmark of mirlant on the ncursesw back end, beside the peers (dialog,
whiptail) measured in the same run where they are installed: bytes to the complete first menu
and per menu move against the estimated minimum for the cells that changed, the CPU time to
the first menu, write() calls, and peak resident memory. It reports figures; it checks nothing.

Every program runs in an 80 x 25 pseudo-terminal under ptyrec.py (beside this file; it needs
Debian's python3-pyte), --repeat times each. The peers show a 4-item menu and are moved on it
as mirlant's main menu is. tests/bench/setup_peers.sh installs them.

    terminal_bench.py --mirlant build/bin/mirlant [--repeat 5] [--json FILE]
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

# program, TERM, ptyrec key mode, argv tail, text of the complete first menu, moves, exit keys
MIRLANT_MOVES = "Down*4 Up*4 C-End C-Home Right Left Esc"
PEER_MOVES = "Down*4 Up*4 Down Up"


def runs(argv, cwd, term, keymode, wait_text, moves, end, repeat):
    results = []
    for _ in range(repeat):
        with tempfile.NamedTemporaryFile(suffix=".json") as out:
            subprocess.run([sys.executable, PTYREC, "--term", term, "--keymode", keymode,
                            "--wait-text", wait_text, "--keys", moves, "--end", end,
                            "--json", out.name, "--quiet", "--"] + argv,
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--mirlant", required=True)
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--json", help="also write the figures to this file")
    args = parser.parse_args()
    mirlant = os.path.abspath(args.mirlant)

    # The program's data files beside it go into a scratch working directory.
    cwd = tempfile.mkdtemp(prefix="terminal_bench_")
    figures = {}
    try:
        for data in glob.glob(os.path.join(os.path.dirname(mirlant), "mirlant.*")):
            if not data.endswith(".inx"):
                shutil.copy(data, cwd)
        hint = "Press [F1] for HELP"
        for term, keymode in (("xterm-256color", "xterm"), ("tmux-256color", "tmux")):
            figures["mirlant " + term] = summarise(
                runs([mirlant], cwd, term, keymode, hint, MIRLANT_MOVES, "4 Enter", args.repeat))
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
    if args.json:
        with open(args.json, "w") as f:
            json.dump(figures, f, indent=2)


if __name__ == "__main__":
    main()
