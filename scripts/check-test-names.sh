#!/usr/bin/env bash
# Fails when a parameterised test case prints as a byte dump: each case's struct needs a PrintTo (or a
# printable type) so that the test list names it. Run after the debug build.
set -euo pipefail
cd "$(dirname "$0")/.."
dumps=$(ctest --preset debug -N | grep "byte object" || true)
if [ -n "$dumps" ]; then
  echo "Parameterised cases without a readable name (give their struct a PrintTo):" >&2
  echo "$dumps" | sed -E 's/^ *Test +#[0-9]+: //; s/  # GetParam.*//' >&2
  exit 1
fi
