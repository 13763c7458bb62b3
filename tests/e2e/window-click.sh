#!/usr/bin/env bash
# A real window under a virtual X display: wait for the main menu, click PLAY,
# NEXT on the gun panel, CLASSIC and level 1 with the mouse and expect its map
# to load, then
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

# Waits up to $3 tenths of a second (default 30 s) for $2 lines matching $1 in the log.
wait_for() {
  for _ in $(seq 1 "${3:-300}"); do
    if [ "$(grep -c "$1" "$log")" -ge "$2" ]; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Nothing in the log says when the menu's loading cover has gone or when the
# level's panel has popped in, so a click is repeated, a second apart, until
# what it does shows in the log; a click that comes too early lands on the
# cover or beside the panel and does nothing.
click_until() {
  for _ in $(seq 1 20); do
    xdotool mousemove --window "$window" "$1" "$2" click 1
    if wait_for "$3" 1 10; then return 0; fi
  done
  return 1
}

# P is ignored until PLAY has put the level in play, a frame or so after the
# click, so it is pressed a few times after each click; a click that comes when
# the level is already in play is only a shot.
play_then_pause() {
  for _ in $(seq 1 10); do
    xdotool mousemove --window "$window" 640 553 click 1
    for _ in $(seq 1 5); do
      xdotool key --window "$window" p
      if wait_for "gamePaused" 1 3; then return 0; fi
    done
  done
  return 1
}

next_then_level_one() {
  for _ in $(seq 1 20); do
    xdotool mousemove --window "$window" 1033 620 click 1
    sleep 0.5
    xdotool mousemove --window "$window" 376 314 click 1
    if wait_for "Scene 2 (SY) loaded" 1 15; then return 0; fi
  done
  return 1
}

status=0
if ! wait_for "Scene 1 (MainMenu) loaded" 1; then
  echo "the main menu never loaded"; status=1
else
  window=$(xdotool search --sync --name Sharpshot | head -n 1)
  # Positions in reference units from the centre, at 1280×720 two thirds of
  # them in pixels: PLAY at (0, -10) is pixel 640, 367; the gun panel's NEXT at
  # (590, -390) is pixel 1033, 620. CLASSIC on the mode panel and level 1 on the
  # level panel both cover (-396, 69), pixel 376, 314, and nothing on the other
  # panels answers at either spot, so clicking NEXT then that spot until the
  # level loads walks gun → modes → levels → level 1 whatever each pop-in takes.
  if ! click_until 640 367 "Play button clicked"; then
    echo "clicking PLAY on the menu did not open the gun panel"; status=1
  elif ! next_then_level_one; then
    echo "NEXT, CLASSIC and level 1 on the menu did not start level 1"; status=1
  # The instruction panel pops in; its PLAY button sits 290 units below the
  # centre: pixel 640, 553. Once playing, P pauses the level.
  elif ! play_then_pause; then
    echo "PLAY on the instruction panel and then P did not pause a level in play"; status=1
  fi
fi
kill "$game" 2> /dev/null
wait "$game" 2> /dev/null
[ "$status" -eq 0 ] || cat "$log"
exit $status
