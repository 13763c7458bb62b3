#!/usr/bin/env bash
# The layering check itself must fail, naming both files, when a low folder
# includes a high one; a check that silently stopped reading CONTRIBUTING.md's
# tables would otherwise pass everything.
set -u
source_dir=$1
fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
mkdir -p "$fixture/engine" "$fixture/app" "$fixture/game/shooting" "$fixture/game/panels"
cp "$source_dir/CONTRIBUTING.md" "$fixture/"
echo '#include "game/panels/Hud.h"' >"$fixture/game/shooting/Way.cpp"
echo '#include "game/shooting/Way.h"' >"$fixture/game/panels/Hud.cpp"
output=$("$source_dir/tests/check-layering.sh" "$fixture")
if [ $? -eq 0 ]; then
  echo "the layering check passed an include of panels/ from shooting/"
  exit 1
fi
if ! grep -q "game/shooting/Way.cpp includes game/panels/Hud.h" <<<"$output"; then
  echo "the layering check failed without naming both files:"
  echo "$output"
  exit 1
fi
if grep -q "game/panels/Hud.cpp" <<<"$output"; then
  echo "the layering check refused an include that follows the order:"
  echo "$output"
  exit 1
fi
