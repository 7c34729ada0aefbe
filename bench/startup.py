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
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run_once(command, env):
    """Wall seconds from spawn to exit and the peak resident set in MiB of one run."""
    start = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    errors = child.stderr.read().decode(errors="replace")
    child.stderr.close()
    if child.returncode != 0:
        sys.exit(f"startup: {' '.join(command)} failed with exit code {child.returncode}:\n{errors}")
    return seconds, usage.ru_maxrss / 1024.0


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
            ("start screen (--screenshot --after 0)",
             common + ["--screenshot", os.path.join(data, "start.png"), "--after", "0"]),
        ]
        # One unmeasured run of each fills the file cache and makes the save, as a player's later starts find them.
        run_once([floor], env)
        for _, command in cases:
            run_once(command, env)

        floor_times, floor_memory = [], []
        results = {name: ([], [], []) for name, _ in cases}   # times, ratios, memory
        for pair in range(args.pairs):
            for name, command in cases:
                # Alternating who goes first spreads any drift of the machine over both.
                order = [("floor", [floor]), (name, command)]
                if pair % 2:
                    order.reverse()
                measured = {}
                for who, line in order:
                    measured[who] = run_once(line, env)
                floor_times.append(measured["floor"][0])
                floor_memory.append(measured["floor"][1])
                times, ratios, memory = results[name]
                times.append(measured[name][0])
                ratios.append(measured[name][0] / measured["floor"][0])
                memory.append(measured[name][1])

        match = None
        if args.match_frames > 0:
            command = common + ["--scene", "In_Game", "--frames", str(args.match_frames)]
            runs = [run_once(command, env) for _ in range(max(args.match_runs, 1))]
            match = (statistics.median(r[0] for r in runs), max(r[1] for r in runs))

    floor_ms = statistics.median(floor_times) * 1000.0
    floor_mib = statistics.median(floor_memory)
    print(f"start-up against the floor: medians of {args.pairs} pairs, one X server "
          f"(SDL_VIDEODRIVER={env.get('SDL_VIDEODRIVER', 'default')}, SDL_AUDIODRIVER={env.get('SDL_AUDIODRIVER', 'default')})")
    print(f"{'case':44} {'wall ms':>9} {'x floor':>8} {'peak MiB':>9} {'+ floor':>8}")
    print(f"{'floor (bare SDL2 window, two frames)':44} {floor_ms:9.1f} {1.0:8.2f} {floor_mib:9.1f} {0.0:8.1f}")
    for name, _ in cases:
        times, ratios, memory = results[name]
        peak = statistics.median(memory)
        print(f"{name:44} {statistics.median(times) * 1000.0:9.1f} {statistics.median(ratios):8.2f} "
              f"{peak:9.1f} {peak - floor_mib:8.1f}")
    if match:
        name = f"match, {args.match_frames} frames drawn (peak of {args.match_runs})"
        print(f"{name:44} {match[0] * 1000.0:9.1f} {'':>8} {match[1]:9.1f} {match[1] - floor_mib:8.1f}")


if __name__ == "__main__":
    main()
