#!/usr/bin/env bash
# Installs what is missing, builds the game (release) and starts it; extra arguments go to the game.
# Without a display (and without --headless or an SDL video driver chosen) it says so in one line and
# stops before installing or building anything.
set -euo pipefail
cd "$(dirname "$0")/.."

headless=false
for arg in "$@"; do
  if [ "$arg" = "--headless" ]; then headless=true; fi
done
if ! $headless && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "No display available (neither DISPLAY nor WAYLAND_DISPLAY is set): run with --headless" >&2
  exit 1
fi

./scripts/setup.sh
log=build/play-build.log
mkdir -p build
[ -x build/release/wedding ] || echo "Building the game: the first time takes a few minutes (log: $log)"
if ! { cmake --preset release && cmake --build --preset release --target wedding -j"$(nproc)"; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "The build failed; the whole log is in $log" >&2
  exit 1
fi
exec ./build/release/wedding "$@"
