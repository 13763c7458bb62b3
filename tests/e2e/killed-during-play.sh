#!/usr/bin/env bash
# The bot plays the classic levels, then the rush ones, on one save while the
# game is killed with SIGKILL, at a random moment or just after a level is won,
# when its result is still being shown. After every kill the save must hold what
# play had really earned: each level it marks passed has been paid (the bot wins
# each with three stars, and three stars pay 30 x level + 400 by
# data/rewards.json), and the coins never go down. Once every level is passed
# the progress is cleared, the coins kept, and play starts over.
# Usage: killed-during-play.sh SHARPSHOT LEVELS_JSON [KILLS]
set -u
binary=$1
levels=$(grep -oE '"template" *: *"classic_' "$2" | wc -l)
kills=${3:-6}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefs="$work/prefs.db"

# A value as the game's own prefs command reads it; an absent key is 0.
stored() {
  "$binary" prefs get "$1" --prefs "$prefs" 2> /dev/null || echo 0
}

paid_for_levels_up_to() {
  local sum=0 level
  for ((level = 1; level <= $1; level++)); do
    sum=$((sum + 30 * level + 400))
  done
  echo "$sum"
}

fail() {
  echo "FAIL after kill $kill: $*"
  "$binary" prefs list --prefs "$prefs"
  exit 1
}

RANDOM=$$
echo "random seed $$, $levels levels a mode"
coins_before=0
# The coins held when the progress was last cleared.
coins_at_start=0
for ((kill = 1; kill <= kills; kill++)); do
  classic=$(stored modeClassicLevelsUnlocked)
  rush=$(stored modeRushLevelsUnlocked)
  if [ "$classic" -ge "$levels" ] && [ "$rush" -ge "$levels" ]; then
    "$binary" prefs delete modeClassicLevelsUnlocked --prefs "$prefs"
    "$binary" prefs delete modeRushLevelsUnlocked --prefs "$prefs"
    coins_at_start=$coins_before
    classic=0
  fi
  if [ "$classic" -lt "$levels" ]; then
    mode=C next=$((classic + 1))
  else
    mode=R next=$((rush + 1))
  fi
  log="$work/log-$kill"
  if ((kill % 2 == 0)); then
    # The log comes through a pipe, read as it is written, so the kill can follow a win at once.
    mkfifo "$log"
  fi
  "$binary" --headless --autoplay --mode $mode --level $next --count 3 --seed 7 --prefs "$prefs" > /dev/null 2> "$log" &
  game=$!
  if ((kill % 2 == 0)); then
    # As the first or second level of this run is won.
    wins=$((RANDOM % 2 + 1))
    while IFS= read -r line; do
      if [[ $line == *" won with "* ]] && ((--wins == 0)); then
        break
      fi
    done < "$log"
    when="as a level was won"
  else
    # A plain file here: a pipe nobody had opened yet when the game was killed would keep its reader waiting.
    sleep "0.$((RANDOM % 6))"
    when="at random"
  fi
  kill -KILL "$game" 2> /dev/null
  wait "$game" 2> /dev/null
  wait

  "$binary" prefs list --prefs "$prefs" > /dev/null || fail "the save cannot be read"
  classic=$(stored modeClassicLevelsUnlocked)
  rush=$(stored modeRushLevelsUnlocked)
  coins=$(stored GameScore)
  echo "kill $kill ($when, mode $mode from level $next): $classic classic and $rush rush levels passed, $coins coins"
  [ "$coins" -ge "$coins_before" ] || fail "the coins went down from $coins_before to $coins"
  expected=$((coins_at_start + $(paid_for_levels_up_to "$classic") + $(paid_for_levels_up_to "$rush")))
  [ "$coins" -eq "$expected" ] || fail "the levels passed paid $expected coins, but the save holds $coins"
  coins_before=$coins
done
[ "$coins_before" -gt 0 ] || fail "no level was ever won: nothing was checked"
echo "every kill left each passed level paid"
