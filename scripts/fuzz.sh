#!/usr/bin/env bash
# Runs each fuzz target for SECONDS (default 45) over its seed corpus in fuzz/corpus/NAME, the targets side
# by side (each is one process), so the whole run lasts about SECONDS. New inputs go to
# build/fuzz/corpus/NAME (kept between runs, never into the tree); a crash is written to
# build/fuzz/artifacts/ and fails the script. Builds the targets first (preset "fuzz", Clang).
#   ./scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. ./scripts/fuzz.sh 1800 preferences_fuzz
# FUZZ_JOBS=N runs at most N targets at a time (default: all of them).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-45}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] ||
  targets=(content_loader_fuzz preferences_fuzz preference_file_fuzz media_files_fuzz event_graph_fuzz json_parse_fuzz)
jobs="${FUZZ_JOBS:-${#targets[@]}}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target "${targets[@]}"
mkdir -p build/fuzz/artifacts

# Options of one target beside the common ones: the event graphs run the whole game, whose log lines
# would fill the log (a sanitizer's report is still written), and so slowly (about a run a second) that
# inputs may be as long as they like from the start.
target_options() {
  case "$1" in
    event_graph_fuzz) echo "-close_fd_mask=3 -len_control=0" ;;
    json_parse_fuzz) echo "-dict=fuzz/json_parse.dict" ;;
  esac
}

# Runs one target in the background; its process id is the last one started.
start() {
  local target="$1" name="${1%_fuzz}"
  # The event graphs play about one input a second and nearly every input plays a little differently, so
  # what a run finds is not kept for the next: each run replays the seeds (about a minute), then fuzzes.
  [ "$target" != event_graph_fuzz ] || rm -rf "build/fuzz/corpus/$name"
  mkdir -p "build/fuzz/corpus/$name"
  echo "Fuzzing $target for ${seconds} s (log: build/fuzz/$name.log)"
  # shellcheck disable=SC2046
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    $(target_options "$target") -artifact_prefix="build/fuzz/artifacts/$name-" \
    "build/fuzz/corpus/$name" "fuzz/corpus/$name" >"build/fuzz/$name.log" 2>&1 &
}

# Waits for one target and reports it; false when it found a fault.
finish() {
  local target="$1" pid="$2" name="${1%_fuzz}" status=0
  wait "$pid" || status=$?
  # The target's scratch folder (named after its process) outlives a crash or a timed stop.
  rm -rf "/dev/shm/wedding-fuzz-"*"-$pid" "${TMPDIR:-/tmp}/wedding-fuzz-"*"-$pid"
  if [ "$status" -ne 0 ]; then
    grep -v -e '^#[0-9]' -e 'NEW_FUNC' "build/fuzz/$name.log" | tail -60 >&2
    echo "$target found a fault: the input is in build/fuzz/artifacts/" >&2
    return 1
  fi
  echo "$target: $(grep -E '^#[0-9]+.*DONE' "build/fuzz/$name.log" | tail -1)"
}

failed=0
running_targets=()
running_pids=()
for target in "${targets[@]}"; do
  if [ ${#running_pids[@]} -ge "$jobs" ]; then
    finish "${running_targets[0]}" "${running_pids[0]}" || failed=1
    running_targets=("${running_targets[@]:1}")
    running_pids=("${running_pids[@]:1}")
  fi
  start "$target"
  running_targets+=("$target")
  running_pids+=("$!")
done
for i in "${!running_pids[@]}"; do
  finish "${running_targets[$i]}" "${running_pids[$i]}" || failed=1
done
exit "$failed"
