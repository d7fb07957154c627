#!/usr/bin/env bash
# The game left alone keeps one of Qt's painting helpers, and gets them all back at a touch, for what it opens.
# Usage: resting_helpers_test.sh BIN_FOLDER. Needs Xvfb and xdotool, and two cores; skipped without them.
set -uo pipefail
for program in Xvfb xdotool; do
  command -v $program >/dev/null || { echo "$program is not installed: skipped."; exit 77; }
done
(($(nproc) > 1)) || { echo "One core has no helpers to share fills with: skipped."; exit 77; }
source "$(dirname "$0")/../../tools/trial_start.sh" "$1" 0
start_screen 1280x1440
export XDG_CACHE_HOME=$work/cache

QT_QUICK_BACKEND=software "$bin/quinmora" --data-dir "$work/data" 2>"$work/log" &
game=$!
xdotool search --sync --onlyvisible --name '^Quinmora$' >/dev/null

failures=0
helpers() { cat /proc/$game/task/*/comm 2>/dev/null | grep -c '^Thread (pooled)$'; }
expect() { # WHAT CONDITION
  local found
  found=$(helpers)
  if ! ((found $2)); then
    echo "FAILED: $1: $found helpers"
    failures=$((failures + 1))
  fi
}

# Under the opening tip, beneath which the sect view stands, and with the rendering ahead done.
sleep 8
expect "at rest" "<= 1"
# The tip is closed with a tap where the driver finds its button, on a copy of the same game: the sect view
# is drawn anew beneath it.
"$bin/quinmora-screen-bench" --install "$work/where" >/dev/null
point=$(printf 'wait 8\nwhere Canvas/UI/tips/open/copy/img_back/btn_confirm\n' |
  QT_QPA_PLATFORM=offscreen "$bin/quinmora-drive" --data-dir "$work/where" --size 720x1280 - 2>/dev/null)
xdotool mousemove $point click 1
sleep 0.5
expect "after a touch" "> 1"
sleep 5
expect "at rest again" "<= 1"
kill -0 $game || { echo "FAILED: the game ended"; failures=$((failures + 1)); }
exit $((failures > 0))
