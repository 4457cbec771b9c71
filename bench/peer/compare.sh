#!/bin/bash
# The peer workload against the Godot 3 peer, as whole processes in turn, several rounds, on processor
# time (perf stat's task clock). Prints each program's median per agent count, their ratio, and the cost
# of a frame net of start-up (the 3600-frame run less the 600-frame one, over 3000 frames).
#   bench/peer/compare.sh [BUILD_DIR] [ROUNDS] [AGENT_COUNTS...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build/release}"
rounds="${2:-5}"
counts=(10 20 40)
if [ $# -gt 2 ]; then
    shift 2
    counts=("$@")
fi
peer="$build/bench/wedding_peer"
godot_dir="${GODOT_PEER_DIR:-$root/../shared/peers/godot}"
[ -f "$godot_dir/project.godot" ] || godot_dir=/work/shared/peers/godot
[ -f "$godot_dir/project.godot" ] || { echo "no Godot peer project: set GODOT_PEER_DIR" >&2; exit 1; }
[ -x "$peer" ] || { echo "no $peer: build the release preset first" >&2; exit 1; }
command -v godot3-server >/dev/null || { echo "godot3-server is not installed (apt-get install godot3-server)" >&2; exit 1; }

cpu() {  # prints the processor seconds of the command (perf's task clock: finer than time's 10 ms)
    perf stat -x, -e task-clock -o /tmp/peer.$$.time "$@" >/dev/null 2>&1
    awk -F, '/task-clock/ {print $1 / 1000}' /tmp/peer.$$.time
}
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

printf "%-7s %10s %10s %7s %14s %14s\n" agents ours_s godot_s ratio ours_us/frame godot_us/frame
for agents in "${counts[@]}"; do
    : >/tmp/peer.$$.ours; : >/tmp/peer.$$.godot; : >/tmp/peer.$$.ours600; : >/tmp/peer.$$.godot600
    for ((r = 0; r < rounds; ++r)); do
        cpu "$peer" --frames 3600 --agents "$agents" >>/tmp/peer.$$.ours
        cpu godot3-server --path "$godot_dir" --fixed-fps 60 --disable-render-loop -- --frames=3600 --agents="$agents" >>/tmp/peer.$$.godot
        cpu "$peer" --frames 600 --agents "$agents" >>/tmp/peer.$$.ours600
        cpu godot3-server --path "$godot_dir" --fixed-fps 60 --disable-render-loop -- --frames=600 --agents="$agents" >>/tmp/peer.$$.godot600
    done
    o=$(median </tmp/peer.$$.ours); g=$(median </tmp/peer.$$.godot)
    o6=$(median </tmp/peer.$$.ours600); g6=$(median </tmp/peer.$$.godot600)
    awk -v a="$agents" -v o="$o" -v g="$g" -v o6="$o6" -v g6="$g6" 'BEGIN {
        printf "%-7s %10.3f %10.3f %7.2f %14.1f %14.1f\n", a, o, g, o / g, (o - o6) / 3000 * 1e6, (g - g6) / 3000 * 1e6 }'
done
rm -f /tmp/peer.$$.*
