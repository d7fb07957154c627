#!/usr/bin/env bash
# A graphics driver that never answers the game's question whether it has a graphics card holds the start
# only for a moment: the game opens its window on the software renderer, plays and ends when asked.
# Usage: hanging_driver_test.sh BIN_FOLDER DRIVER_LIBRARY. Needs Xvfb and xdotool; skipped without them.
set -uo pipefail
for program in Xvfb xdotool; do
  command -v $program >/dev/null || { echo "$program is not installed: skipped."; exit 77; }
done
driver=$(realpath "$2")
source "$(dirname "$0")/../../tools/trial_start.sh" "$1" 0
start_screen 1280x1440
export XDG_CACHE_HOME=$work/cache

# Without a renderer named, the game asks the driver. A build with the address sanitizer wants its own
# library first, and is told that the driver's may come before it.
unset QT_QUICK_BACKEND
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 LD_PRELOAD=$driver \
  QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true "$bin/quinmora" --data-dir "$work/data" 2>"$work/log" &
game=$!
game_window "$work/log"
sleep 3
frames=$(grep -c 'Frame rendered' "$work/log")
if ((frames == 0)); then
  echo "FAILED: the window shows, but no frame was drawn. The game said:"
  tail -n 20 "$work/log"
  exit 1
fi
