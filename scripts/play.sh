#!/usr/bin/env bash
# Installs what is missing, builds the game (release) and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target wedding -j"$(nproc)"
exec ./build/release/wedding "$@"
