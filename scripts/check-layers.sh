#!/usr/bin/env bash
# Fails on any include that points up a layer: the engine (and its tests) include nothing of the framework,
# the game or the app; the framework and the game include nothing of the app. Also fails on a header that
# includes the field binding (engine/content/Fields.h) without binding anything in it: a data type whose
# Fields is defined in its .cpp includes engine/content/Asset.h in its header, and Fields.h in the .cpp.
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
fields_status=0
mapfile -t source_dirs < <(existing engine framework game app)
if [ ${#source_dirs[@]} -gt 0 ]; then
  while IFS= read -r header; do
    case "$header" in engine/content/*) continue ;; esac
    # Binding inline: a Fields body, or a template whose binding is instantiated by its users.
    if ! grep -qE 'Fields\(.*\)( const)?( override)? \{|^[[:space:]]*template[[:space:]]*<' "$header"; then
      echo "$header   <- includes engine/content/Fields.h but binds nothing inline" >&2
      fields_status=1
    fi
  done < <(grep -rlE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"engine/content/Fields.h"' --include='*.h' \
             "${source_dirs[@]}" 2>/dev/null || true)
fi
if [ $fields_status -ne 0 ]; then
  echo "A header includes Fields.h only when it defines its Fields inline (see ARCHITECTURE.md)" >&2
  status=1
fi
exit $status
