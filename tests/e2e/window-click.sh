#!/usr/bin/env bash
# A real window under a virtual X display: wait for the main menu, click its
# button with the mouse, and expect the start-up scene to load again. This
# proves the whole path from window events through input and the UI to a
# button's handler.
set -u
binary=$1
if ! command -v xvfb-run > /dev/null || ! command -v xdotool > /dev/null; then
  echo "skipped: xvfb-run and xdotool are needed"
  exit 77
fi
if [ -z "${INSIDE_XVFB:-}" ]; then
  INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log="$work/game.log"
# CI asks for offscreen video; this test needs the real X window.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$binary" --seconds 40 --prefs "$work/prefs.db" > "$log" 2>&1 &
game=$!

wait_for() {
  for _ in $(seq 1 150); do
    if [ "$(grep -c "$1" "$log")" -ge "$2" ]; then return 0; fi
    sleep 0.2
  done
  return 1
}

status=0
if ! wait_for "Scene 1 (MainMenu) loaded" 1; then
  echo "the main menu never loaded"; status=1
else
  sleep 1
  window=$(xdotool search --name Sharpshot | head -n 1)
  # The menu's button sits 140 reference units below the centre: at 1280×720
  # that is 93 pixels below the middle of the window.
  xdotool mousemove --window "$window" 640 453 click 1
  if ! wait_for "Scene 0 (Splash) loaded" 2; then
    echo "clicking the menu button did not bring the start-up back"; status=1
  fi
fi
kill "$game" 2> /dev/null
wait "$game" 2> /dev/null
[ "$status" -eq 0 ] || cat "$log"
exit $status
