#!/usr/bin/env bash
# A real window under a virtual X display: wait for the main menu, click the
# button of classic level 1 with the mouse and expect its map to load, then
# click PLAY on the level's instruction panel and pause with the keyboard. This
# proves the whole path from window events through input and the UI to a
# button's handler, in the menu and in a level's placed panel.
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
  # Level 1's button sits 675 reference units left of the centre and 110
  # below it: at 1280×720 (two thirds of the reference) that is pixel 190, 433.
  xdotool mousemove --window "$window" 190 433 click 1
  if ! wait_for "Scene 2 (SY) loaded" 1; then
    echo "clicking level 1 on the menu did not start it"; status=1
  else
    # The instruction panel pops in; its PLAY button sits 290 units below the
    # centre: pixel 640, 553. Once playing, P pauses the level.
    sleep 2
    xdotool mousemove --window "$window" 640 553 click 1
    sleep 1
    xdotool key --window "$window" p
    if ! wait_for "gamePaused" 1; then
      echo "PLAY on the instruction panel and then P did not pause a level in play"; status=1
    fi
  fi
fi
kill "$game" 2> /dev/null
wait "$game" 2> /dev/null
[ "$status" -eq 0 ] || cat "$log"
exit $status
