#!/usr/bin/env bash
# Keeps the layers apart: the engine never includes game code, no two engine
# folders include each other, the third-party libraries stay inside engine
# implementation files so the game (and every engine header it includes)
# builds against our own types only, and the folders of game/ include one
# another in one order only, the one CONTRIBUTING.md gives in its tables.
set -u
root=${1:-.}
cd "$root" || exit 2
status=0
thirdparty='#include *[<"](SDL|epoxy/|GL/|glm/|btBullet|Bullet|LinearMath/|BulletCollision/|BulletDynamics/|sqlite3|curl/|nlohmann/|stb_|imgui|tweeny)'

report() {
  if [ -n "$2" ]; then
    echo "$1"
    echo "$2"
    status=1
  fi
}

report "engine files that include game code:" "$(grep -rnE '#include *"game/' engine || true)"
# A folder's private header (the insides of a class split over several
# implementation files) may include a third-party header, as long as only
# implementation files of that same folder include it.
public_thirdparty_headers() {
  grep -rnE "$thirdparty" engine --include='*.h' | while IFS= read -r hit; do
    header=${hit%%:*}
    includers=$(grep -rlF "#include \"$header\"" engine game app tests bench 2>/dev/null)
    private=$([ -n "$includers" ] && echo yes || echo no)
    for includer in $includers; do
      if [ "$(dirname "$includer")" != "$(dirname "$header")" ] || [ "${includer%.cpp}" = "$includer" ]; then
        private=no
      fi
    done
    if [ "$private" = no ]; then
      echo "$hit${includers:+ (included by $(echo $includers))}"
    fi
  done
}

report "engine headers that include third-party headers:" "$(public_thirdparty_headers)"
# Folders of the engine depend one way: two that include each other are one
# tangle. Each pair is named with a file of each side that makes it.
folders_including_each_other() {
  grep -rnoE '#include *"engine/[a-z]+/[^"]*"' engine |
    sed -E 's#^(engine/([a-z]+)/[^:]*):[0-9]+:\#include *"(engine/([a-z]+)/[^"]*)"#\2 \4 \1 \3#' |
    awk '$1 != $2 && !(($1 " " $2) in seen) { seen[$1 " " $2] = $3 " includes " $4 }
         END {
           for (pair in seen) {
             split(pair, side, " ")
             back = side[2] " " side[1]
             if (side[1] < side[2] && (back in seen)) print seen[pair] "; " seen[back]
           }
         }'
}

report "engine folders that include each other:" "$(folders_including_each_other)"
report "game files that include third-party headers:" "$(grep -rnE "$thirdparty" game app || true)"

# The order of game/'s folders is the first table under "The order of game/",
# low to high; its exceptions are the second table: file, included header.
section=$(awk '/^## The order of game\//{on=1; next} /^## /{on=0} on' CONTRIBUTING.md)
order=$(echo "$section" | awk -F'|' '/^\| `[a-z]+` \|/{gsub(/[ `]/, "", $2); print $2}')
exceptions=$(echo "$section" | awk -F'|' '/^\| `game\/[^`]*` \| `game\//{gsub(/[ `]/, "", $2); gsub(/[ `]/, "", $3); print $2 " " $3}')
if [ -z "$order" ]; then
  report "CONTRIBUTING.md has no table of game/'s folders" "(looked under '## The order of game/')"
fi
# One pass over every include of a game/ header: from-file, header.
wrong=$(grep -rnoE '#include *"game/[^"]*"' game --include='*.h' --include='*.cpp' |
  sed -E 's/^([^:]*):[0-9]+:#include *"([^"]*)"$/\1 \2/' |
  awk -v order="$order" -v exceptions="$exceptions" '
    BEGIN {
      n = split(order, folders, "\n")
      for (i = 1; i <= n; i++) rank[folders[i]] = i
      m = split(exceptions, lines, "\n")
      for (i = 1; i <= m; i++) allowed[lines[i]] = 1
    }
    {
      split($1, a, "/"); split($2, b, "/")
      from = a[2]; to = b[2]
      if (from == to) next
      if (!(from in rank) || !(to in rank))
        print $1 " includes " $2 ": a folder CONTRIBUTING.md does not list"
      else if (rank[to] > rank[from] && !(($1 " " $2) in allowed))
        print $1 " includes " $2 ": " to " sits above " from
    }')
report "game files that include a folder above their own (CONTRIBUTING.md, 'The order of game/'):" "$wrong"

unused=""
while read -r file header; do
  [ -n "$file" ] || continue
  grep -qE "#include *\"$header\"" "$file" 2>/dev/null || unused+="$file $header"$'\n'
done <<<"$exceptions"
report "exceptions CONTRIBUTING.md lists that no longer occur (remove them):" "${unused%$'\n'}"
exit $status
