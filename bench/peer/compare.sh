#!/bin/bash
# The peer workload against the Godot 3 peer, as whole processes in turn, several rounds, on processor
# time (perf stat's task clock). Prints each program's median per agent count, their ratio, and the cost
# of a frame net of start-up (the 3600-frame run less the 600-frame one, over 3000 frames); then, for each
# doubling of the agents, how many times the net frame of the larger count is that of the smaller.
# Several build folders, separated by commas, are run in turn within each round (before and after a
# change, in one run): one row per folder.
#   bench/peer/compare.sh [BUILD_DIR[,BUILD_DIR...]] [ROUNDS] [AGENT_COUNTS...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
IFS=, read -r -a builds <<<"${1:-$root/build/release}"
rounds="${2:-5}"
counts=(10 20 40)
if [ $# -gt 2 ]; then
    shift 2
    counts=("$@")
fi
godot_dir="${GODOT_PEER_DIR:-$root/../shared/peers/godot}"
[ -f "$godot_dir/project.godot" ] || godot_dir=/work/shared/peers/godot
[ -f "$godot_dir/project.godot" ] || { echo "no Godot peer project: set GODOT_PEER_DIR" >&2; exit 1; }
for build in "${builds[@]}"; do
    [ -x "$build/bench/wedding_peer" ] || { echo "no $build/bench/wedding_peer: build the release preset first" >&2; exit 1; }
done
command -v godot3-server >/dev/null || { echo "godot3-server is not installed (apt-get install godot3-server)" >&2; exit 1; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cpu() {  # prints the processor seconds of the command (perf's task clock: finer than time's 10 ms)
    perf stat -x, -e task-clock -o "$tmp/time" "$@" >/dev/null 2>&1
    awk -F, '/task-clock/ {print $1 / 1000}' "$tmp/time"
}
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
godot() { cpu godot3-server --path "$godot_dir" --fixed-fps 60 --disable-render-loop -- --frames="$1" --agents="$2"; }

echo "load: $(uptime | sed 's/.*load average: //')"
printf "%-7s %-28s %10s %10s %7s %14s %14s\n" agents build ours_s godot_s ratio ours_us/frame godot_us/frame
for agents in "${counts[@]}"; do
    for ((r = 0; r < rounds; ++r)); do
        for b in "${!builds[@]}"; do
            cpu "${builds[$b]}/bench/wedding_peer" --frames 3600 --agents "$agents" >>"$tmp/ours.$b"
        done
        godot 3600 "$agents" >>"$tmp/godot"
        for b in "${!builds[@]}"; do
            cpu "${builds[$b]}/bench/wedding_peer" --frames 600 --agents "$agents" >>"$tmp/ours600.$b"
        done
        godot 600 "$agents" >>"$tmp/godot600"
    done
    g=$(median <"$tmp/godot"); g6=$(median <"$tmp/godot600")
    for b in "${!builds[@]}"; do
        o=$(median <"$tmp/ours.$b"); o6=$(median <"$tmp/ours600.$b")
        awk -v a="$agents" -v n="${builds[$b]}" -v o="$o" -v g="$g" -v o6="$o6" -v g6="$g6" 'BEGIN {
            printf "%-7s %-28s %10.3f %10.3f %7.2f %14.1f %14.1f\n", a, substr(n, length(n) > 28 ? length(n) - 27 : 1), o, g, o / g, (o - o6) / 3000 * 1e6, (g - g6) / 3000 * 1e6 }'
        awk -v o="$o" -v o6="$o6" 'BEGIN { print (o - o6) / 3000 * 1e6 }' >>"$tmp/frame.$b"
    done
    rm -f "$tmp/ours."* "$tmp/ours600."* "$tmp/godot" "$tmp/godot600"
done
for b in "${!builds[@]}"; do
    awk -v n="${builds[$b]}" -v counts="${counts[*]}" '
        {f[NR] = $1} END { split(counts, c, " ");
            for (i = 2; i <= NR; ++i) if (c[i] == 2 * c[i - 1])
                printf "%s: net frame at %d agents over %d: %.2fx\n", n, c[i], c[i - 1], f[i] / f[i - 1] }' "$tmp/frame.$b"
done
echo "load: $(uptime | sed 's/.*load average: //')"
