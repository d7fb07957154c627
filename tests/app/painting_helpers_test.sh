#!/usr/bin/env bash
# The game paints on its own thread: neither the sect view left alone nor a touch and what it draws anew wakes
# any of the helpers of Qt's pool, which only the worker rendering pictures ahead shares its strips with.
# Usage: painting_helpers_test.sh BIN_FOLDER. Needs Xvfb and xdotool, and two cores; skipped without them.
set -uo pipefail
for program in Xvfb xdotool; do
  command -v $program >/dev/null || { echo "$program is not installed: skipped."; exit 77; }
done
(($(nproc) > 1)) || { echo "One core has no helpers to share fills with: skipped."; exit 77; }
source "$(dirname "$0")/../../tools/trial_start.sh" "$1" 0
source "$(dirname "$0")/../../tools/screen_tips.sh"
start_screen 1280x1440 -fbdir "$work"
export XDG_CACHE_HOME=$work/cache

QT_QUICK_BACKEND=software "$bin/quinmora" --data-dir "$work/data" 2>"$work/log" &
game=$!
game_window "$work/log"
watch_tips "$work/Xvfb_screen0" "$window"

# Each helper with the times that it has been woken or put aside.
switches() {
  local task
  for task in /proc/$game/task/*; do
    [[ $(cat "$task/comm" 2>/dev/null) == 'Thread (pooled)' ]] || continue
    echo "${task##*/} $(awk '/ctxt_switches/ { n += $2 } END { print n }' "$task/status" 2>/dev/null)"
  done | sort
}
failures=0
# A helper that has ended since woke for no strip; one that is new, or has been woken since, did.
expect_none_woken() { # WHAT SWITCHES_BEFORE
  local woken
  woken=$(join -a 2 -e new -o 1.2,2.2 <(echo "$2") <(switches) | awk '$1 != $2' | wc -l)
  if ((woken > 0)); then
    echo "FAILED: $1: $woken helpers woken"
    failures=$((failures + 1))
  fi
}

# Under the opening tip, if the game opens with one, beneath which the sect view stands, once the worker
# has rendered ahead: its helpers have not been woken for a second.
before=$(switches)
for _ in $(seq 60); do
  sleep 1
  now=$(switches)
  [[ $now == "$before" ]] && break
  before=$now
done
sleep 2
expect_none_woken "at rest" "$before"
# The tip is answered with a tap where the player sees its button: the sect view is drawn anew beneath it,
# and then left alone. A game that opens with no tip has drawn its moving view all along, and is only watched
# on.
before=$(switches)
(($(close_tips) > 0)) || echo "The game opened with no tip: nothing was tapped."
sleep 0.5
expect_none_woken "at a touch" "$before"
sleep 5
expect_none_woken "at rest again" "$before"
kill -0 $game || { echo "FAILED: the game ended"; failures=$((failures + 1)); }
exit $((failures > 0))
