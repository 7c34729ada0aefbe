#!/usr/bin/env python3
"""Start-up and memory of the game beside the floor, a bare SDL2 window (bench/floor/Startup_Floor.cpp).

Runs the floor and the game in alternating pairs under one X server (Xvfb when there is no display),
and prints for each case the median wall time, the median of the per-pair ratios to the floor, and the
peak resident memory against the floor's. The machine may be shared, so only the ratio within a pair
means much; the medians of many pairs keep it steady.

    python3 bench/startup.py [--build build/release] [--pairs 15] [--match-frames 3000]
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run_once(command, env):
    """One run: wall seconds from spawn to exit, seconds from spawn to the picture the program reports
    on the steady clock (None when it reports none), and the peak resident set in MiB."""
    start_ns = time.monotonic_ns()
    start = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    output = child.stdout.read().decode(errors="replace")
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    errors = child.stderr.read().decode(errors="replace")
    child.stdout.close()
    child.stderr.close()
    if child.returncode != 0:
        sys.exit(f"startup: {' '.join(command)} failed with exit code {child.returncode}:\n{errors}")
    shown = re.search(r"\(steady clock (\d+) ns\)", output)
    first = (int(shown.group(1)) - start_ns) / 1e9 if shown else None
    return seconds, first, usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"),
                        help="build folder with app/bedlock and bench/bedlock_startup_floor")
    parser.add_argument("--pairs", type=int, default=15, help="pairs of start-up runs (default 15)")
    parser.add_argument("--match-frames", type=int, default=3000,
                        help="frames of the match case, each one drawn (default 3000: a minute of play; 0 skips it)")
    parser.add_argument("--match-runs", type=int, default=3, help="runs of the match case (default 3)")
    args = parser.parse_args()

    if not os.environ.get("DISPLAY") and not os.environ.get("BEDLOCK_STARTUP_UNDER_XVFB"):
        if not shutil.which("xvfb-run"):
            sys.exit("startup: there is no display and no xvfb-run (Debian package xvfb)")
        env = dict(os.environ, BEDLOCK_STARTUP_UNDER_XVFB="1")
        command = ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", sys.executable, *sys.argv]
        sys.exit(subprocess.call(command, env=env))

    game = os.path.join(args.build, "app", "bedlock")
    floor = os.path.join(args.build, "bench", "bedlock_startup_floor")
    for path in (game, floor):
        if not os.access(path, os.X_OK):
            sys.exit(f"startup: {path} is missing; build the release preset first (cmake --build --preset release)")

    env = dict(os.environ)
    with tempfile.TemporaryDirectory(prefix="bedlock-startup-") as data:
        common = [game, "--data-dir", data, "--seed", "1"]
        cases = [
            ("start screen", common + ["--quit-after-first-frame"]),
            ("start screen via --screenshot --after 0",
             common + ["--screenshot", os.path.join(data, "start.png"), "--after", "0"]),
        ]
        # One unmeasured run of each fills the file cache and makes the save, as a player's later starts find them.
        run_once([floor], env)
        for _, command in cases:
            run_once(command, env)

        floor_runs = []
        results = {name: [] for name, _ in cases}   # per pair: (game run, floor run)
        for pair in range(args.pairs):
            for name, command in cases:
                # Alternating who goes first spreads any drift of the machine over both.
                order = [("floor", [floor]), (name, command)]
                if pair % 2:
                    order.reverse()
                measured = {who: run_once(line, env) for who, line in order}
                floor_runs.append(measured["floor"])
                results[name].append((measured[name], measured["floor"]))

        match = None
        if args.match_frames > 0:
            command = common + ["--scene", "In_Game", "--frames", str(args.match_frames)]
            runs = [run_once(command, env) for _ in range(max(args.match_runs, 1))]
            match = (statistics.median(r[0] for r in runs), max(r[2] for r in runs))

    def ms(value):
        return f"{value * 1000.0:9.1f}" if value is not None else f"{'-':>9}"

    def ratio(pairs, index):
        values = [game[index] / floor_run[index] for game, floor_run in pairs if game[index] is not None]
        return f"{statistics.median(values):7.2f}x" if values else f"{'':>8}"

    floor_mib = statistics.median(r[2] for r in floor_runs)
    print(f"start-up against the floor: medians of {args.pairs} pairs, one X server "
          f"(SDL_VIDEODRIVER={env.get('SDL_VIDEODRIVER', 'default')}, SDL_AUDIODRIVER={env.get('SDL_AUDIODRIVER', 'default')})")
    print("first picture: from spawn to the first picture the player can act on (the floor: its second);")
    print("whole run: from spawn to exit; ratios are medians of the ratios within each pair")
    print(f"{'case':40} {'first ms':>9} {'x floor':>8} {'whole ms':>9} {'x floor':>8} {'peak MiB':>9} {'+ floor':>8}")
    print(f"{'floor (bare SDL2 window, two frames)':40} {ms(statistics.median(r[1] for r in floor_runs))} {'1.00x':>8} "
          f"{ms(statistics.median(r[0] for r in floor_runs))} {'1.00x':>8} {floor_mib:9.1f} {0.0:8.1f}")
    for name, _ in cases:
        pairs = results[name]
        firsts = [game[1] for game, _ in pairs if game[1] is not None]
        peak = statistics.median(game[2] for game, _ in pairs)
        print(f"{name:40} {ms(statistics.median(firsts) if firsts else None)} {ratio(pairs, 1)} "
              f"{ms(statistics.median(game[0] for game, _ in pairs))} {ratio(pairs, 0)} {peak:9.1f} {peak - floor_mib:8.1f}")
    if match:
        name = f"match, {args.match_frames} frames drawn"
        print(f"{name:40} {ms(None)} {'':>8} {ms(match[0])} {'':>8} {match[1]:9.1f} {match[1] - floor_mib:8.1f}")
        print(f"(the match's peak is the highest of {args.match_runs} runs)")


if __name__ == "__main__":
    main()
