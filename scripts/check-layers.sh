#!/usr/bin/env bash
# Fails on any include that points up a layer: the engine (and its tests) include nothing of the framework,
# the game or the app; the framework and the game include nothing of the app.
# Usage: check-layers.sh [ROOT]   (default: the repository this script belongs to)
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"
status=0
check() {
  local upper="$1"
  shift
  local hits
  hits=$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($upper)/" \
    "$@" 2>/dev/null || true)
  if [ -n "$hits" ]; then
    echo "$hits" | sed 's/$/   <- includes a layer above it/' >&2
    status=1
  fi
}
existing() {
  for d in "$@"; do [ -d "$d" ] && echo "$d"; done
}
mapfile -t engine_dirs < <(existing engine tests/engine)
mapfile -t game_dirs < <(existing framework game tests/framework tests/game)
[ ${#engine_dirs[@]} -gt 0 ] && check 'framework|game|app' "${engine_dirs[@]}"
[ ${#game_dirs[@]} -gt 0 ] && check 'app' "${game_dirs[@]}"
if [ $status -ne 0 ]; then
  echo "Layers: engine <- framework/game <- app; an include may only point down (see ARCHITECTURE.md)" >&2
fi
exit $status
