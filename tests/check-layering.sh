#!/usr/bin/env bash
# Keeps the layers apart: the engine never includes game code, and the
# third-party libraries stay inside engine implementation files so the game
# (and every engine header it includes) builds against our own types only.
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
report "engine headers that include third-party headers:" "$(grep -rnE "$thirdparty" engine --include='*.h' || true)"
report "game files that include third-party headers:" "$(grep -rnE "$thirdparty" game app || true)"
exit $status
