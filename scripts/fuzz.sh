#!/usr/bin/env bash
# Runs each fuzz target for SECONDS (default 45) over its seed corpus in fuzz/corpus/NAME. New inputs
# go to build/fuzz/corpus/NAME (kept between runs, never into the tree); a crash is written to
# build/fuzz/artifacts/ and fails the script. Builds the targets first (preset "fuzz", Clang).
#   ./scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. ./scripts/fuzz.sh 1800 preferences_fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-45}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(content_loader_fuzz preferences_fuzz preference_file_fuzz media_files_fuzz)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target "${targets[@]}"
mkdir -p build/fuzz/artifacts
for target in "${targets[@]}"; do
  name="${target%_fuzz}"
  mkdir -p "build/fuzz/corpus/$name"
  log="build/fuzz/$name.log"
  echo "Fuzzing $target for ${seconds} s (log: $log)"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -artifact_prefix="build/fuzz/artifacts/$name-" "build/fuzz/corpus/$name" "fuzz/corpus/$name" >"$log" 2>&1 &
  pid=$!
  status=0
  wait "$pid" || status=$?
  # The target's scratch folder (named after its process) outlives a crash or a timed stop.
  rm -rf "/dev/shm/wedding-fuzz-"*"-$pid" "${TMPDIR:-/tmp}/wedding-fuzz-"*"-$pid"
  if [ "$status" -ne 0 ]; then
    grep -v -e '^#[0-9]' -e 'NEW_FUNC' "$log" | tail -60 >&2
    echo "$target found a fault: the input is in build/fuzz/artifacts/" >&2
    exit 1
  fi
  grep -E '^#[0-9]+.*DONE' "$log" | tail -1
done
