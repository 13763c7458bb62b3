#!/usr/bin/env bash
# `make install PREFIX=…` gives a game that runs from any working folder: the installed binary finds and reads
# the data installed beside it (a damaged installed level list fails its check, so it is that copy it read), and
# the desktop entry and its icon are in place, the entry valid.
#   install-check.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2

if ! command -v desktop-file-validate >/dev/null; then
  echo "skipped: desktop-file-validate is missing (scripts/install-deps installs desktop-file-utils)"
  exit 77
fi

top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
# A space in the prefix, as in a home folder's "My Games", must break neither the install nor the entry.
prefix="$top/My Games"
fail() {
  echo "FAILED: $*"
  exit 1
}

make -C "$source_dir" --no-print-directory install PREFIX="$prefix" BUILD_DIR="$build_dir" >"$top/install.log" 2>&1 ||
  { cat "$top/install.log"; fail "make install"; }

for file in bin/sharpshot share/sharpshot/data/levels.json share/applications/sharpshot.desktop \
  share/icons/hicolor/128x128/apps/sharpshot.png; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done
head -c 8 "$prefix/share/icons/hicolor/128x128/apps/sharpshot.png" | od -An -c | grep -q "P   N   G" ||
  fail "the icon is not a PNG"
desktop-file-validate "$prefix/share/applications/sharpshot.desktop" || fail "the desktop entry is not valid"
exec_line=$(grep '^Exec=' "$prefix/share/applications/sharpshot.desktop")
[ "$exec_line" = "Exec=\"$prefix/bin/sharpshot\"" ] || fail "the entry starts $exec_line, not the installed binary"

cd /
output=$("$prefix/bin/sharpshot" --check-data) || fail "the installed game's data check: $output"
echo "$output" | grep -q "^data: ok" || fail "the installed game's data check printed: $output"

echo '{' >"$prefix/share/sharpshot/data/levels.json"
if output=$("$prefix/bin/sharpshot" --check-data); then
  fail "a damaged installed levels.json passed the check, so the game read some other data folder"
fi
echo "$output" | grep -q "levels.json" || fail "the check of a damaged installed levels.json printed: $output"
echo "ok: installed under a temporary prefix, run from /"
