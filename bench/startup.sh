#!/bin/bash
# Start-up to the start popup, headless: the whole process of `wedding --headless --seconds 0.5` (the
# popup opens half a second of game time in), run ROUNDS times in turn with each BUILD_DIR given, with a
# fresh preference file each time. Prints the median wall and processor time of the game's process alone
# (perf stat's task clock, the wall time from its use of the processors) and, from a second run in each
# round under /usr/bin/time, the peak memory. The navigation mesh cache is warmed by one run first, as a
# player's second start finds it.
#   bench/startup.sh [ROUNDS] BUILD_DIR...
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
rounds="${1:-11}"
shift || true
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=("$here/../build/release")
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
run() {  # BUILD INDEX: one start, appending "wall_s cpu_s kib" to its file
    local game=("$1/wedding" --headless --seconds 0.5 --prefs "$scratch/prefs.json")
    rm -f "$scratch/prefs.json"*
    perf stat -x, -e task-clock -o "$scratch/stat" "${game[@]}" >/dev/null 2>&1
    rm -f "$scratch/prefs.json"*
    /usr/bin/time -f "%M" -o "$scratch/time" "${game[@]}" >/dev/null 2>&1
    # task-clock,msec,...,processors used: the wall time is the processor time over the processors used.
    awk -F, -v kib="$(cat "$scratch/time")" '/task-clock/ {print $1 / $6 / 1000, $1 / 1000, kib}' \
        "$scratch/stat" >>"$scratch/$2"
}
for i in "${!builds[@]}"; do run "${builds[$i]}" warm; done
for ((r = 0; r < rounds; ++r)); do
    for i in "${!builds[@]}"; do run "${builds[$i]}" "$i"; done
done
printf "%-40s %9s %9s %9s\n" build wall_ms cpu_ms peak_MiB
for i in "${!builds[@]}"; do
    wall=$(awk '{print $1}' "$scratch/$i" | median)
    cpu=$(awk '{print $2}' "$scratch/$i" | median)
    kib=$(awk '{print $3}' "$scratch/$i" | median)
    awk -v b="${builds[$i]}" -v w="$wall" -v c="$cpu" -v k="$kib" \
        'BEGIN {printf "%-40s %9.0f %9.0f %9.1f\n", b, w * 1000, c * 1000, k / 1024}'
done
