#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the sources of the four layers (not the tests),
# using the compile commands of a configured build: build/sanitize by default, whose flags are Clang's own.
# Fails on any finding.   Usage: check-tidy.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/sanitize}"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check-tidy.sh: $build has no compile_commands.json: configure it first (cmake --preset sanitize)" >&2
  exit 2
fi
log="$build/clang-tidy.log"
if ! run-clang-tidy -p "$build" -j "$(nproc)" -quiet "$(pwd)/(engine|framework|game|app)/.*\.cpp$" >"$log" 2>&1; then
  grep -E "(warning|error): " "$log" | grep -v "^Error while processing" | sort -u >&2
  echo "check-tidy.sh: clang-tidy found the above (whole log: $log)" >&2
  exit 1
fi
echo "clang-tidy: no findings"
