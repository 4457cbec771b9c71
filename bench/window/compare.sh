#!/bin/bash
# The window frame against the software renderer's floor, run in turn on the offscreen driver: each round
# runs the floor program (a clear and three full-screen blended layers, no multisampling), then the
# window benchmarks at the start popup and mid-level (frames 600-1200 of an autoplayed run). Prints each
# round's figures, then the medians and their ratios to the floor.
#   bench/window/compare.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build/release}"
rounds="${2:-3}"
floor_src="${GL_FLOOR_SOURCE:-$root/../shared/peers/gl-floor/fill.cpp}"
[ -f "$floor_src" ] || floor_src=/work/shared/peers/gl-floor/fill.cpp
[ -f "$floor_src" ] || { echo "no floor program source: set GL_FLOOR_SOURCE" >&2; exit 1; }
bench="$build/bench/wedding_bench"
[ -x "$bench" ] || { echo "no $bench: build the release preset first" >&2; exit 1; }
floor="$build/bench/gl-floor"
if [ ! -x "$floor" ] || [ "$floor_src" -nt "$floor" ]; then
    g++ -O2 "$floor_src" $(pkg-config --cflags --libs sdl2 epoxy) -o "$floor"
fi
export SDL_VIDEODRIVER=offscreen
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for ((r = 0; r < rounds; ++r)); do
    "$floor" 3 0 300 0 | sed -n 's/.*: \([0-9.]*\) ms\/frame wall.*/\1/p' >>"$scratch/floor"
    "$bench" --benchmark_filter='BM_WindowFrame(ShippedScene|AutoplayedMidLevel)/-1(/|$)' \
        --benchmark_format=json --benchmark_out="$scratch/round$r.json" >/dev/null 2>&1
done
python3 - "$scratch" "$rounds" <<'PY'
import json, statistics, sys
scratch, rounds = sys.argv[1], int(sys.argv[2])
floor = [float(x) for x in open(scratch + "/floor").read().split()]
rows = {}
for r in range(rounds):
    for b in json.load(open(f"{scratch}/round{r}.json"))["benchmarks"]:
        name = "start popup" if "ShippedScene" in b["name"] else "mid-level"
        row = rows.setdefault(name, {"frame_ms": [], "meshes_ms": [], "ui_ms": [], "finish_ms": []})
        for key in row:
            row[key].append(b.get(key, b.get("real_time") if key == "frame_ms" else 0.0))
f = statistics.median(floor)
print(f"floor (3 layers, no MSAA): {f:.2f} ms a frame (rounds: {', '.join(f'{x:.2f}' for x in floor)})")
for name, row in rows.items():
    m = {k: statistics.median(v) for k, v in row.items()}
    print(f"{name:12s} frame {m['frame_ms']:6.2f} ms = {m['frame_ms'] / f:4.2f}x the floor   "
          f"meshes {m['meshes_ms']:.2f}  ui {m['ui_ms']:.2f}  finish {m['finish_ms']:.2f}")
PY
