#!/bin/bash
# The sect view left alone, with its music, as the idle budget counts it: the whole game's processor time over
# SECONDS (120 by default) of the made-up late game, or the game of DATA_FOLDER, in stretches of 10 s with no
# tip over the view. Events bring tips in at any moment, and one stands the ground's motion still; a stretch that
# a tip came into, or that drew fewer steps of the beat than it should, is left out and the tip answered.
# Usage: bench/idle.sh BIN_FOLDER [SECONDS] [DATA_FOLDER]
set -euo pipefail

here=$(dirname "$0")
wanted=${2:-120}
source "$here/../tools/trial_start.sh" "$1" 0 "${3:-}"
source "$here/../tools/screen_tips.sh"
"$bin/quinmora-screen-bench" --speed 2>/dev/null

start_screen 1280x1440 -fbdir "$work"
export XDG_CACHE_HOME=$work/cache
source "$here/../tools/null_sound_server.sh" "$work"
# The game logs once a second how many frames it has drawn, and how many of them were steps of the beat.
TZ=:/etc/localtime QT_QUICK_BACKEND=software QT_LOGGING_RULES=quinmora.frames.debug=true \
  "$bin/quinmora" --data-dir "$work/data" 2>"$work/log" &
game=$!
game_window "$work/log"
watch_tips "$work/Xvfb_screen0" "$window"
sleep 10
close_tips >/dev/null || true
sleep 4

stretch=10
# The beat steps eight times a second.
fewest_beats=$((stretch * 7))
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
drawn_so_far() { grep -a '^quinmora.frames: drawn' "$work/log" | tail -n 1 | awk '{ print $3, $5 }'; }
ticks=0 measured=0 frames=0 dropped=0
while ((measured < wanted)); do
  before=$(cpu_ticks)
  read -r drawn_before beats_before < <(drawn_so_far)
  sleep $stretch
  after=$(cpu_ticks)
  read -r drawn beats < <(drawn_so_far)
  drawn=$((drawn - drawn_before)) beats=$((beats - beats_before))
  if find_tip >/dev/null || ((beats < fewest_beats)); then
    dropped=$((dropped + 1))
    close_tips >/dev/null || true
    sleep 4
    continue
  fi
  ticks=$((ticks + after - before)) measured=$((measured + stretch)) frames=$((frames + drawn))
done
awk -v ticks=$ticks -v hertz="$(getconf CLK_TCK)" -v seconds=$measured -v frames=$frames -v dropped=$dropped '
  BEGIN { printf "Sect view left alone    %.2f %% of a core over %d s with no tip, %.1f frames a second (%d stretches left out)\n",
                 100 * ticks / hertz / seconds, seconds, frames / seconds, dropped }'
awk '/^VmRSS|^VmHWM/ { kb[$1] = $2 } END { printf "Resident size           %.0f MB, the high-water mark %.0f MB\n", kb["VmRSS:"] / 1024, kb["VmHWM:"] / 1024 }' "/proc/$game/status"
echo "Load                    $(cat /proc/loadavg)"
