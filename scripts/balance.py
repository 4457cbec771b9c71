#!/usr/bin/python3
"""How the shipped wedding plays: every autoplay policy over many seeds and levels.

    scripts/balance.py SEEDS LEVELS [--jobs 6] [--exe PATH] [--plot FILE] [--content DIR]

Each (policy, level, seed) is one headless run of the game that starts at that level (--level) and ends
with it (--levels 1), read back from its trace. Runs go side by side, at most --jobs at a time (the
machine is shared: keep it at 6 or below). It prints, per level and policy, how often the level
completes, the failures by cause (the budget, the happiness during the level, the happiness at the end),
the earnings of the completed levels (min / median / max) and the happiness's share of them in the
median completed level, what the level spent of its budget, how often the caution popup opened, and how
often an unlocked event came up in the level that unlocked it. It writes a PNG plot of the earnings per
level and of the budget and the happiness over the longest level (python3-matplotlib).

The release build (build/release/wedding) is used when it exists: it plays a level several times faster
than the debug build.
"""

import argparse
import collections
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys
import tempfile

POLICIES = ["random", "thrifty", "lavish", "grumpy", "best"]
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def find_executable(explicit):
    if explicit:
        return explicit
    for preset in ("release", "debug"):
        path = os.path.join(ROOT, "build", preset, "wedding")
        if os.access(path, os.X_OK):
            return path
    sys.exit("No wedding executable under build/release or build/debug: build one first")


def load_events(content):
    """Event title -> (event id, its answer ids), and outcome id -> the events it unlocks (its own and its
    follow-ups'). The trace names an event by its title, which the content check keeps unique."""
    answers, unlocks, follow_ups = {}, {}, {}
    folder = os.path.join(content, "Assets", "Events")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(folder, name)) as f:
            for asset in json.load(f)["assets"]:
                if asset.get("type") == "Event":
                    answers[asset["Title"]["englishText"]] = (asset["id"], asset.get("outcomes", []))
                elif "possibleEvents" in asset or "outcomeProbabilities" in asset:
                    unlocks[asset["id"]] = asset.get("possibleEvents", [])
                    follow_ups[asset["id"]] = asset.get("outcomeProbabilities", [])

    def all_unlocks(outcome, seen):
        if outcome in seen:
            return set()
        seen.add(outcome)
        found = set(unlocks.get(outcome, []))
        for f in follow_ups.get(outcome, []):
            found |= all_unlocks(f, seen)
        return found

    return answers, {o: all_unlocks(o, set()) for o in unlocks}


class Play:
    """One level as its trace tells it."""

    def __init__(self):
        self.result = None
        self.cause = None
        self.budget = self.happiness = 0
        self.initial_budget = None
        self.cautions = 0
        self.series = []  # (budget, happiness) before each event, then at the end
        self.unlocked = set()
        self.served = []


def read_trace(path, answers, unlocks):
    play = Play()
    event = None
    popup_open = False
    with open(path) as f:
        for raw in f:
            line = json.loads(raw)
            kind = line.get("kind")
            if kind == "wallet":
                if line["resource"] == "EventBudget":
                    play.budget = line["amount"]
                    if play.initial_budget is None:
                        play.initial_budget = play.budget
                elif line["resource"] == "Happiness":
                    play.happiness = line["amount"]
            elif kind == "event":
                event, _ = answers.get(line.get("title"), (None, []))
                play.served.append(event)
                play.series.append((play.budget, play.happiness))
            elif kind == "popup":
                if line["name"] == "CautionPopup" and line["action"] == "open":
                    play.cautions += 1
                if line["name"] == "EventPopup":
                    popup_open = line["action"] == "open"
            elif kind == "tap" and popup_open and event and "/EventPopup/" in line["path"]:
                tail = line["path"].rsplit("/", 1)[-1]
                if tail.startswith("Answer") and tail[6:].isdigit():
                    index = int(tail[6:])
                    outcomes = next((o for e, o in answers.values() if e == event), [])
                    if index < len(outcomes):
                        # Answers are only known to be chosen once paid; an unaffordable tap is retried,
                        # so remember the last tap of this event.
                        play.last_answer = outcomes[index]
            elif kind == "dropped":
                if line["resource"] == "EventBudget":
                    play.cause = "budget"
                elif line.get("atEnd"):
                    play.cause = "end"
                else:
                    play.cause = "happiness"
            elif kind == "level":
                play.result = line["result"]
                break
            if kind == "popup" and line["name"] == "EventPopup" and line["action"] == "close":
                answer = getattr(play, "last_answer", None)
                if answer:
                    play.unlocked |= unlocks.get(answer, set())
                play.last_answer = None
    play.series.append((play.budget, play.happiness))
    return play


def run_one(exe, content, policy, level, seed, answers, unlocks):
    with tempfile.TemporaryDirectory(prefix="balance-") as tmp:
        trace = os.path.join(tmp, "trace.jsonl")
        command = [exe, "--headless", "--autoplay", policy, "--level", str(level), "--levels", "1",
                   "--seed", str(seed), "--prefs", os.path.join(tmp, "prefs.json"), "--trace", trace]
        if content:
            command += ["--content", content]
        done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if done.returncode != 0 or not os.path.exists(trace):
            return policy, level, seed, None, done.stderr.strip()
        return policy, level, seed, read_trace(trace, answers, unlocks), done.stderr.strip()


def pct(part, whole):
    return f"{100.0 * part / whole:5.1f}%" if whole else "    -"


def summarise(plays, levels):
    header = (f"{'level':>5} {'policy':<8} {'done':>6} {'budget':>6} {'happy':>6} {'end':>6} "
              f"{'earn min/med/max':>18} {'happy%':>6} {'spent':>6} {'caution':>7} {'unlock seen':>11}")
    print(header)
    print("-" * len(header))
    for level in range(1, levels + 1):
        for policy in POLICIES:
            group = plays.get((policy, level), [])
            if not group:
                continue
            n = len(group)
            completed = [p for p in group if p.result == "completed"]
            causes = collections.Counter(p.cause for p in group if p.result != "completed")
            earnings = sorted(max(p.budget, 0) + max(p.happiness, 0) for p in completed)
            if earnings:
                median = statistics.median(earnings)
                # The happiness's share of the earnings in the median completed level.
                ranked = sorted(completed, key=lambda p: max(p.budget, 0) + max(p.happiness, 0))
                middle = ranked[len(ranked) // 2]
                total = max(middle.budget, 0) + max(middle.happiness, 0)
                share = f"{100.0 * max(middle.happiness, 0) / total:5.1f}%" if total else "    -"
                earn = f"{earnings[0]}/{median:g}/{earnings[-1]}"
            else:
                share, earn = "    -", "-"
            spent = statistics.mean((p.initial_budget or 0) - p.budget for p in group)
            with_unlock = [p for p in group if p.unlocked]
            seen = [p for p in with_unlock if p.unlocked & set(p.served)]
            unlock = f"{len(seen)}/{len(with_unlock)}" if with_unlock else "-"
            print(f"{level:>5} {policy:<8} {pct(len(completed), n):>6} {causes['budget']:>6} "
                  f"{causes['happiness']:>6} {causes['end']:>6} {earn:>18} {share:>6} {spent:>6.0f} "
                  f"{pct(sum(1 for p in group if p.cautions), n):>7} {unlock:>11}")
        print()
    # From level 2 on, over every policy: how often an unlock came up in its own level.
    with_unlock = [p for (policy, level), group in plays.items() if level >= 2 for p in group if p.unlocked]
    seen = [p for p in with_unlock if p.unlocked & set(p.served)]
    print(f"levels 2+ with an unlock: {len(with_unlock)}, the unlocked event came up in {len(seen)} "
          f"({pct(len(seen), len(with_unlock)).strip()})")


def plot(plays, levels, path):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("No matplotlib (python3-matplotlib): no plot", file=sys.stderr)
        return
    fig, axes = plt.subplots(1, 3, figsize=(16, 5))
    ax = axes[0]
    for policy in POLICIES:
        xs, medians, lows, highs = [], [], [], []
        for level in range(1, levels + 1):
            earned = sorted(max(p.budget, 0) + max(p.happiness, 0)
                            for p in plays.get((policy, level), []) if p.result == "completed")
            if not earned:
                continue
            xs.append(level)
            medians.append(statistics.median(earned))
            lows.append(earned[len(earned) // 4])
            highs.append(earned[(3 * len(earned)) // 4])
        line = ax.plot(xs, medians, marker="o", label=policy)[0]
        ax.fill_between(xs, lows, highs, color=line.get_color(), alpha=0.15)
    ax.set_title("Earnings of a completed level")
    ax.text(0.02, 0.02, "median, quartiles shaded", transform=ax.transAxes, fontsize=8)
    ax.set_xlabel("level")
    ax.set_ylabel("earnings")
    ax.legend()
    for ax, index, title in ((axes[1], 0, "Budget"), (axes[2], 1, "Happiness")):
        for policy in POLICIES:
            group = plays.get((policy, levels), [])
            if not group:
                continue
            length = max(len(p.series) for p in group)
            medians = []
            for step in range(length):
                values = [p.series[step][index] for p in group if step < len(p.series)]
                medians.append(statistics.median(values))
            ax.plot(range(1, length + 1), medians, label=policy)
        ax.axhline(0, color="grey", linewidth=0.8)
        ax.set_title(f"{title} over level {levels}")
        ax.set_xlabel("event (the median before each one, then at the end)")
        ax.legend()
    fig.tight_layout()
    fig.savefig(path, dpi=80)
    print(f"plot: {path}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("seeds", type=int, help="seeds per level and policy (1 to SEEDS)")
    parser.add_argument("levels", type=int, help="levels to play (1 to LEVELS)")
    parser.add_argument("--jobs", type=int, default=6, help="runs side by side (at most 6: a shared machine)")
    parser.add_argument("--exe", help="the wedding executable (default: build/release, else build/debug)")
    parser.add_argument("--content", help="the content folder (default: the executable's)")
    parser.add_argument("--plot", default=os.path.join(ROOT, "build", "balance.png"), help="PNG to write")
    parser.add_argument("--policies", default=",".join(POLICIES), help="comma-separated subset")
    parser.add_argument("--save", help="write each play as a JSON line to this file, as it ends")
    parser.add_argument("--load", help="read the plays from a file --save wrote instead of playing")
    args = parser.parse_args()
    if args.seeds < 1 or args.levels < 1:
        sys.exit("SEEDS and LEVELS are 1 or more")
    jobs = max(1, min(args.jobs, 6))
    policies = [p for p in args.policies.split(",") if p in POLICIES]

    plays = collections.defaultdict(list)
    errors = 0
    if args.load:
        with open(args.load) as f:
            for line in f:
                row = json.loads(line)
                play = Play()
                for key, value in row["play"].items():
                    setattr(play, key, set(value) if key == "unlocked" else value)
                if row["level"] <= args.levels and row["seed"] <= args.seeds:
                    plays[(row["policy"], row["level"])].append(play)
        print(f"{args.seeds} seeds x {args.levels} levels read from {args.load}\n")
        summarise(plays, args.levels)
        plot(plays, args.levels, args.plot)
        return 0
    exe = find_executable(args.exe)
    content = args.content or os.path.join(ROOT, "content")
    answers, unlocks = load_events(content)
    saved = open(args.save, "w") if args.save else None
    # Seed-major, so a run stopped early still holds every level and policy.
    tasks = [(p, level, seed) for seed in range(1, args.seeds + 1) for level in range(1, args.levels + 1)
             for p in policies]
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(run_one, exe, args.content, p, level, seed, answers, unlocks)
                   for p, level, seed in tasks]
        for future in concurrent.futures.as_completed(futures):
            policy, level, seed, play, stderr = future.result()
            if play is None or play.result is None:
                errors += 1
                print(f"{policy} level {level} seed {seed}: no result ({stderr or 'no trace'})", file=sys.stderr)
                continue
            if stderr:
                print(f"{policy} level {level} seed {seed}: {stderr.splitlines()[0]}", file=sys.stderr)
            plays[(policy, level)].append(play)
            if saved:
                fields = dict(vars(play), unlocked=sorted(play.unlocked))
                fields.pop("last_answer", None)
                saved.write(json.dumps({"policy": policy, "level": level, "seed": seed, "play": fields}) + "\n")
                saved.flush()
    print(f"{args.seeds} seeds x {args.levels} levels x {len(policies)} policies ({exe})\n")
    summarise(plays, args.levels)
    if plays:
        os.makedirs(os.path.dirname(os.path.abspath(args.plot)), exist_ok=True)
        plot(plays, args.levels, args.plot)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
