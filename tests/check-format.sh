#!/usr/bin/env bash
# Every C++ file of the repository is formatted as .clang-format says. The
# formatter is pinned to one major version, because another one formats the
# same file differently and the check would flip with the machine.
set -u
root=${1:-.}
cd "$root" || exit 2
formatter=clang-format-14
if ! command -v "$formatter" >/dev/null; then
  echo "$formatter is missing: scripts/install-deps installs it"
  exit 1
fi
files=$(git ls-files '*.h' '*.cpp' 2>/dev/null || find engine game app tests bench fuzz -name '*.h' -o -name '*.cpp')
unformatted=$(echo "$files" | xargs "$formatter" --dry-run 2>&1 | grep -oE '^[^:]+:[0-9]+:[0-9]+: (warning|error)' | cut -d: -f1 | sort -u)
if [ -n "$unformatted" ]; then
  echo "files not formatted as .clang-format says (run $formatter -i on them):"
  echo "$unformatted"
  exit 1
fi
