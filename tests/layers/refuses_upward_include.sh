#!/usr/bin/env bash
# The include check, run on a small tree: each upward include is reported, a downward one is not.
# Usage: refuses_upward_include.sh PATH_TO_check-layers.sh
set -euo pipefail
check="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/engine/core "$tree"/framework/services "$tree"/game/levels "$tree"/app
echo '#include "engine/core/Log.h"' >"$tree"/game/levels/Down.h
echo '#include <vector>' >"$tree"/engine/core/Fine.h
"$check" "$tree" || { echo "a tree with only downward includes was refused" >&2; exit 1; }

expect_refused() {
  local file="$1" line="$2"
  echo "$line" >"$tree/$file"
  if out=$("$check" "$tree" 2>&1); then
    echo "not refused: $file: $line" >&2
    exit 1
  fi
  grep -q "$file" <<<"$out" || { echo "the report does not name $file: $out" >&2; exit 1; }
  rm "$tree/$file"
}
expect_refused engine/core/Up.h '#include "game/levels/Down.h"'
expect_refused engine/core/Up.cpp '#include "framework/services/X.h"'
expect_refused engine/core/Up2.cpp '  #  include <app/GameApp.h>'
expect_refused framework/services/Up.cpp '#include "app/Options.h"'
expect_refused game/levels/Up.h '#include "app/GameApp.h"'
expect_refused game/levels/Row.h '#include "engine/content/Fields.h"'
printf '#include "engine/content/Fields.h"\nstruct Row {\n    void Fields(Engine::FieldVisitor& f) { f.Field("a", a); }\n};\n' \
  >"$tree"/game/levels/InlineRow.h
"$check" "$tree" || { echo "a header that binds inline was refused" >&2; exit 1; }
echo "every upward include and every idle binding include refused"
