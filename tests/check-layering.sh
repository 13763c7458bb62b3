#!/usr/bin/env bash
# Keeps the layers apart: the engine never includes game code, no two engine
# folders include each other, and the third-party libraries stay inside
# engine implementation files so the game (and every engine header it
# includes) builds against our own types only.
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
exit $status
