#!/usr/bin/env bash
# A window wholly under another draws nothing, as a minimised one, and draws again once it is uncovered.
# Usage: covered_window_test.sh BIN_FOLDER. Needs Xvfb, openbox, xdotool and xmessage; skipped without them.
set -uo pipefail
for program in Xvfb openbox xdotool xmessage; do
  command -v $program >/dev/null || { echo "$program is not installed: skipped."; exit 77; }
done
source "$(dirname "$0")/../../tools/trial_start.sh" "$1" 0
source "$(dirname "$0")/../../tools/screen_tips.sh"
start_screen 1600x1600 -fbdir "$work"
export XDG_CACHE_HOME=$work/cache
start_window_manager

QT_QUICK_BACKEND=software QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true \
  "$bin/quinmora" --data-dir "$work/data" 2>"$work/log" &
game=$!
game_window "$work/log"
xdotool windowsize --sync "$window" 720 1280 windowmove --sync "$window" 0 0
watch_tips "$work/Xvfb_screen0" "$window"

failures=0
drawn() { grep -c 'Frame rendered' "$work/log"; }
frames_in() { # SECONDS; prints the frames drawn in them
  local before
  before=$(drawn)
  sleep "$1"
  echo $(($(drawn) - before))
}
# Events bring in tips now and then, under whose veil the view stands and draws nothing: the frames are
# counted again once a tip that came in is answered, as a player would answer it.
expect() { # WHAT CONDITION COMMAND...
  local frames
  close_tips >/dev/null
  frames=$("${@:3}")
  if ! ((frames $2)) && (($(close_tips) > 0)); then frames=$("${@:3}"); fi
  if ! ((frames $2)); then
    echo "FAILED: $1: $frames frames in 3 s"
    failures=$((failures + 1))
  fi
}

# Frames drawn in 3 s under a window at GEOMETRY, once it has had SECONDS to be seen; the window goes after.
frames_under() { # GEOMETRY SECONDS
  xmessage -geometry "$1" "over the game" >/dev/null 2>&1 &
  local cover=$!
  sleep "$2"
  frames_in 3
  kill $cover
}

# The sect view, whose pulse and drifters move all the time, once it has opened.
sleep 10
expect "shown" "> 0" frames_in 3
# Half covered, the rest of it is seen.
expect "half covered" "> 0" frames_under 400x1500+0+0 1
expect "covered" "== 0" frames_under 900x1500+0+0 2
expect "uncovered" "> 0" frames_in 3
kill -0 $game || { echo "FAILED: the game ended"; failures=$((failures + 1)); }
exit $((failures > 0))
