#!/usr/bin/env python3
"""Probes a wedding executable for the ways a run can lose a save, stall, or report success where it failed.

    scripts/robustness-probe.py BUILD/wedding [--flips 400] [--rss]

Prints four counts:
  - single bit flips of a real save that lose progress (a lower level or earnings after the next start)
    or change a value with no line said;
  - inputs that hang (no end within 10 s) or grow without bound;
  - runs that failed to do what they were asked and still exited 0;
  - (with --rss) the peak resident memory after 10 and after 200 autoplayed levels.
Each probe runs in its own temporary folder. Nothing is asserted: the figures are for the reader.
"""

import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
PROGRESS = ("CurrentLevel", "PlayerEarnings")


def run(exe, args, timeout=10, memory_mib=2048):
    def limit():
        import resource
        cap = memory_mib * 1024 * 1024
        resource.setrlimit(resource.RLIMIT_AS, (cap, cap))

    try:
        p = subprocess.run([exe] + args, stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout,
                           preexec_fn=limit)
        return p.returncode, p.stderr.decode(errors="replace")
    except subprocess.TimeoutExpired:
        return None, "timeout"


def values(path):
    try:
        with open(path, "rb") as f:
            root = json.loads(f.read().decode())
    except (OSError, ValueError):
        return None
    out = {}
    for section in ("ints", "floats", "strings"):
        for key, value in (root.get(section) or {}).items():
            out[key] = value
    return out


def trace_lines(path):
    lines = []
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                try:
                    lines.append(json.loads(line))
                except ValueError:
                    pass
    except OSError:
        pass
    return lines


def probe_flips(exe, count, work):
    """A real save after three levels, one bit flipped, then a short autoplayed start."""
    seed_dir = os.path.join(work, "seed")
    os.makedirs(seed_dir)
    save = os.path.join(seed_dir, "prefs.json")
    run(exe, ["--headless", "--autoplay", "--seed", "1", "--levels", "3", "--prefs", save], timeout=120)
    # One more started level, so that the last write is an ordinary one (the budget) as in play.
    run(exe, ["--headless", "--autoplay", "--seed", "2", "--seconds", "3", "--prefs", save], timeout=30)
    original = values(save)
    with open(save, "rb") as f:
        data = f.read()
    backup = save + ".bak"
    rng = random.Random(20261229)
    bits = rng.sample(range(len(data) * 8), min(count, len(data) * 8))
    lost = silent = 0
    for bit in bits:
        d = os.path.join(work, "flip")
        shutil.rmtree(d, ignore_errors=True)
        os.makedirs(d)
        target = os.path.join(d, "prefs.json")
        flipped = bytearray(data)
        flipped[bit // 8] ^= 1 << (bit % 8)
        with open(target, "wb") as f:
            f.write(flipped)
        if os.path.exists(backup):
            shutil.copy(backup, target + ".bak")
        trace = os.path.join(d, "trace.jsonl")
        run(exe, ["--headless", "--autoplay", "--seed", "3", "--seconds", "3", "--prefs", target, "--trace",
                  trace])
        lines = trace_lines(trace)
        said = any(line.get("kind") == "log" for line in lines)
        started = [line.get("level") for line in lines if line.get("call") == "levelStarted"]
        after = values(target) or {}
        level = started[0] if started else after.get("CurrentLevel", 1)
        if level < original["CurrentLevel"] or after.get("PlayerEarnings", 0) < original["PlayerEarnings"]:
            lost += 1
            continue
        changed = level != original["CurrentLevel"] or any(
            after.get(k) != v for k, v in original.items() if k != "EventBudget") or any(
            k not in original for k in after)
        if changed and not said:
            silent += 1
    return len(bits), lost, silent


def content_copy(work, name):
    d = os.path.join(work, name)
    shutil.copytree(CONTENT, d)
    return d


def probe_hangs(exe, work):
    """Each input that could block or never end, with 10 s and 2 GiB to end in."""
    cases = []
    fifo = os.path.join(work, "fifo")
    os.mkfifo(fifo)
    sound_fifo = content_copy(work, "fifo-sound")
    os.remove(os.path.join(sound_fifo, "Audio", "Sounds", "Click.wav"))
    os.mkfifo(os.path.join(sound_fifo, "Audio", "Sounds", "Click.wav"))
    prefs = os.path.join(work, "hang-prefs.json")
    base = ["--headless", "--prefs", prefs]
    cases.append(("a FIFO as a sound", base + ["--autoplay", "--seconds", "20", "--content", sound_fifo]))
    cases.append(("a FIFO as --trace", base + ["--frames", "10", "--trace", fifo]))
    cases.append(("a FIFO as --tap-script", base + ["--frames", "10", "--tap-script", fifo]))
    cases.append(("/dev/zero as --tap-script", base + ["--frames", "10", "--tap-script", "/dev/zero"]))
    cases.append(("a FIFO as --prefs", ["--headless", "--frames", "10", "--prefs", fifo]))
    cases.append(("--seconds inf", base + ["--seconds", "inf"]))
    cases.append(("--seconds 1e300", base + ["--seconds", "1e300"]))
    cases.append(("--frames 9e18", base + ["--frames", "9000000000000000000"]))
    cases.append(("--at inf", base + ["--frames", "10", "--tap", "X", "--at", "inf"]))
    hangs = []
    for name, args in cases:
        status, errors = run(exe, args)
        if status is None or (status < 0 and status != -9) or "bad_alloc" in errors:
            hangs.append(name)
    return len(cases), hangs


def probe_exits(exe, work):
    """Runs that cannot do what they were asked: each should end non-zero."""
    prefs = os.path.join(work, "exit-prefs.json")
    with open(prefs, "w") as f:
        f.write('{"ints": {"CurrentLevel": 3, "PlayerEarnings": 100}}')
    cases = [
        ("--trace on the preference file", ["--headless", "--frames", "5", "--prefs", prefs, "--trace", prefs]),
        ("--trace to a full disk", ["--headless", "--frames", "5", "--prefs", os.path.join(work, "p2.json"),
                                    "--trace", "/dev/full"]),
        ("--levels 2 that stops at its cap", ["--headless", "--levels", "2", "--prefs",
                                              os.path.join(work, "p3.json")]),
        ("--seed -1", ["--headless", "--frames", "5", "--seed", "-1", "--prefs", os.path.join(work, "p4.json")]),
        ("--prefs ''", ["--headless", "--frames", "5", "--prefs", ""]),
        ("--seconds nan", ["--headless", "--seconds", "nan", "--prefs", os.path.join(work, "p5.json")]),
    ]
    zero = []
    for name, args in cases:
        status, _ = run(exe, args, timeout=60)
        if status == 0:
            zero.append(name)
    return len(cases), zero


def peak_rss(exe, levels, work):
    prefs = os.path.join(work, "rss-%d.json" % levels)
    p = subprocess.run(["/usr/bin/time", "-f", "%M", exe, "--headless", "--autoplay", "--seed", "1", "--levels",
                        str(levels), "--prefs", prefs], capture_output=True, text=True)
    return int(p.stderr.strip().splitlines()[-1])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("--flips", type=int, default=400)
    parser.add_argument("--rss", action="store_true")
    args = parser.parse_args()
    exe = os.path.abspath(args.exe)
    with tempfile.TemporaryDirectory() as work:
        flips, lost, silent = probe_flips(exe, args.flips, work)
        print(f"bit flips: {flips}, lose progress: {lost}, change a value silently: {silent}")
        total, hangs = probe_hangs(exe, work)
        print(f"hangs: {len(hangs)} of {total}" + (": " + "; ".join(hangs) if hangs else ""))
        total, zero = probe_exits(exe, work)
        print(f"failed runs that exit 0: {len(zero)} of {total}" + (": " + "; ".join(zero) if zero else ""))
        if args.rss:
            print(f"peak RSS: {peak_rss(exe, 10, work) / 1024:.1f} MiB at 10 levels, "
                  f"{peak_rss(exe, 200, work) / 1024:.1f} MiB at 200 levels")
    return 0


if __name__ == "__main__":
    sys.exit(main())
