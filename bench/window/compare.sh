#!/bin/bash
# The window frame against the software renderer's floor, run in turn on the offscreen driver: each round
# runs the floor program (a clear and three full-screen blended layers, no multisampling), then each
# build's window benchmarks at the start popup and mid-level (frames 600-1200 of an autoplayed run).
# Prints the medians of the rounds and their ratios to the floor, one block per build.
#   bench/window/compare.sh [BUILD] [ROUNDS] [OTHER_BUILD...]
# A build is a build folder (its bench/wedding_bench is run) or a wedding_bench binary itself, e.g. one
# kept from before a change, so that before and after are measured in the same rounds.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
first="${1:-$root/build/release}"
rounds="${2:-3}"
builds=("$first" "${@:3}")
floor_src="${GL_FLOOR_SOURCE:-$root/../shared/peers/gl-floor/fill.cpp}"
[ -f "$floor_src" ] || floor_src=/work/shared/peers/gl-floor/fill.cpp
[ -f "$floor_src" ] || { echo "no floor program source: set GL_FLOOR_SOURCE" >&2; exit 1; }
benches=()
for build in "${builds[@]}"; do
    bench="$build"
    [ -d "$build" ] && bench="$build/bench/wedding_bench"
    [ -x "$bench" ] || { echo "no $bench: build the release preset first" >&2; exit 1; }
    benches+=("$bench")
done
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
floor="$scratch/gl-floor"
g++ -O2 "$floor_src" $(pkg-config --cflags --libs sdl2 epoxy) -o "$floor"
export SDL_VIDEODRIVER=offscreen
for ((r = 0; r < rounds; ++r)); do
    "$floor" 3 0 300 0 | sed -n 's/.*: \([0-9.]*\) ms\/frame wall.*/\1/p' >>"$scratch/floor"
    for ((b = 0; b < ${#benches[@]}; ++b)); do
        "${benches[$b]}" --benchmark_filter='BM_WindowFrame(ShippedScene|AutoplayedMidLevel)/-1(/|$)' \
            --benchmark_format=json --benchmark_out="$scratch/build$b.round$r.json" >/dev/null 2>&1
    done
done
python3 - "$scratch" "$rounds" "${benches[@]}" <<'PY'
import json, statistics, sys
scratch, rounds, benches = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
floor = [float(x) for x in open(scratch + "/floor").read().split()]
f = statistics.median(floor)
print(f"floor (3 layers, no MSAA): {f:.2f} ms a frame (rounds: {', '.join(f'{x:.2f}' for x in floor)})")
for b, bench in enumerate(benches):
    rows = {}
    for r in range(rounds):
        for x in json.load(open(f"{scratch}/build{b}.round{r}.json"))["benchmarks"]:
            name = "start popup" if "ShippedScene" in x["name"] else "mid-level"
            row = rows.setdefault(name, {"frame_ms": [], "meshes_ms": [], "ui_ms": [], "finish_ms": []})
            for key in row:
                row[key].append(x.get(key, x.get("real_time") if key == "frame_ms" else 0.0))
    print(bench)
    for name, row in rows.items():
        m = {k: statistics.median(v) for k, v in row.items()}
        print(f"  {name:12s} frame {m['frame_ms']:6.2f} ms = {m['frame_ms'] / f:4.2f}x the floor   "
              f"meshes {m['meshes_ms']:.2f}  ui {m['ui_ms']:.2f}  finish {m['finish_ms']:.2f}   "
              f"(frames: {', '.join(f'{x:.1f}' for x in row['frame_ms'])})")
PY
