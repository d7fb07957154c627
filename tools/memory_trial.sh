#!/bin/bash
# Plays the real game under Xvfb as a player who opens the main windows again and again: the disciple list and a
# disciple, the items, the departments, the affairs, the draws, the merchant, the head, the world map. Notes the
# game's resident memory, and the part of it that mapped files take, every minute, and at the end the most
# that it was ever resident.
# Usage: tools/memory_trial.sh BIN_FOLDER MINUTES [DATA_FOLDER] [WIDTHxHEIGHT]
# Needs xvfb, openbox, xdotool and pulseaudio. KEEP=DIR keeps the notes and the game's log.
set -euo pipefail

source "$(dirname "$0")/trial_start.sh"
source "$(dirname "$0")/screen_tips.sh"
width=${size%x*}
height=${size#*x}

# Each step taps an object, or drags it by DY canvas pixels, and then rests so many seconds.
steps=(
  "tap mainUI/function/img_back/btns/btn_apprentice 2"
  "drag npclist/img_back/scroll/grid/@3 -500 1"
  "drag npclist/img_back/scroll/grid/@3 -500 1"
  "tap npclist/img_back/scroll/grid/@2/icon 2"
  "tap ui_npcInfo/window/btn_close 1"
  "tap npclist/btn_close 1"
  "tap mainUI/function/img_back/btns/btn_items 2"
  "drag ui_items/window/img_back/scroll/grid/@12 -400 1"
  "tap ui_items/window/btn_close 1"
  "tap mainUI/btn_skill 2"
  "tap ui_skill/window/btn_close 1"
  "tap mainUI/btn_management 2"
  "tap ui_management/window/btn_close 1"
  "tap mainUI/btn_weaponmaker 2"
  "tap ui_weaponmaker/window/btn_close 1"
  "tap mainUI/btn_herb 2"
  "tap ui_herb/window/btn_close 1"
  "tap mainUI/function/img_back/btns/btn_department 2"
  "tap ui_department/window/btn_close 1"
  "tap mainUI/function/img_back/btns/btn_head 2"
  "tap ui_headinfo/window/btn_close 1"
  "tap mainUI/rightbtns/btn_chou 2"
  "tap ui_mystery/window/btn_close 1"
  "tap mainUI/rightbtns/btn_randomshop 2"
  "tap ui_randomshop/window/btn_close 1"
  "tap information/img_back/btn_world 5"
  "drag world 300 1"
  "drag world -300 1"
  "tap information/img_back/btn_school 5"
)

# The driver, on a copy of the same game at the same size, says where each object is; a window's layout does
# not depend on how long the game has run.
script=$work/where.play
{
  echo "play 8"
  for step in "${steps[@]}"; do
    read -r action path dy rest <<<"$step"
    echo "where $path"
    if [[ $action == drag ]]; then echo "drag $path 0 $dy"; else echo "tap $path"; fi
    echo "play ${rest:-$dy}"
  done
} >"$script"
cp -r "$work/data" "$work/driven"
mapfile -t points < <("$bin/quinmora-drive" --data-dir "$work/driven" --size "$size" "$script")
((${#points[@]} == ${#steps[@]})) || { echo "The driver found ${#points[@]} of ${#steps[@]} objects."; exit 1; }

source "$(dirname "$0")/null_sound_server.sh" "$work"
# The screen is a file too, in which the player looks for tips.
start_screen 1600x1600 -fbdir "$work"
export XDG_CACHE_HOME=$work/cache
start_window_manager

"$bin/quinmora" --data-dir "$work/data" >>"$work/game.log" 2>&1 &
game=$!
game_window "$work/game.log"
xdotool windowsize --sync "$window" "$width" "$height" windowmove --sync "$window" 0 0
# A returning player's game opens without a tap, once the pictures are rendered ahead.
sleep 15

tap() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
drag() { # X Y DY, the last in canvas pixels
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1
  for part in 1 2 3 4 5 6 7 8; do
    sleep 0.03
    xdotool mousemove --window "$window" "$1" $(($2 + $3 * width / 720 * part / 8))
  done
  sleep 0.2
  xdotool mouseup 1
}
watch_tips "$work/Xvfb_screen0" "$window"

# In kB: the resident size, its anonymous part (mostly the heap) and its part in mapped files, and of that the
# renders of the cache folder.
note() {
  local status renders
  status=$(awk '/^(VmRSS|RssAnon|RssFile):/ {printf "%s ", $2}' "/proc/$game/status")
  renders=$(awk '/^[0-9a-f]+-[0-9a-f]+ / {render = ($6 ~ /\.pixels$/)} /^Rss:/ && render {sum += $2}
                 END {print sum + 0}' "/proc/$game/smaps")
  echo "$((SECONDS - start)) $status$renders $rounds $(cut -d' ' -f1 /proc/loadavg)" >>"$work/memory"
  read -r resident anonymous files <<<"$status"
  printf '%3d min  %4d MB resident: %4d MB anonymous, %3d MB in files, of which %3d MB renders; %4d rounds; load %s\n' \
    $(((SECONDS - start) / 60)) $((resident / 1024)) $((anonymous / 1024)) $((files / 1024)) $((renders / 1024)) \
    "$rounds" "$(cut -d' ' -f1 /proc/loadavg)"
}

: >"$work/memory"
rounds=0
start=$SECONDS
next_note=$SECONDS
while ((SECONDS - start < seconds)); do
  kill -0 "$game" 2>/dev/null || { echo "The game ended after $rounds rounds:"; tail "$work/game.log"; exit 1; }
  for index in "${!steps[@]}"; do
    read -r action _ dy rest <<<"${steps[index]}"
    read -r x y <<<"${points[index]}"
    close_tips >/dev/null
    if [[ $action == drag ]]; then drag "$x" "$y" "$dy"; else tap "$x" "$y"; fi
    sleep "${rest:-$dy}"
    if ((SECONDS >= next_note)); then
      note
      next_note=$((next_note + 60))
    fi
  done
  rounds=$((rounds + 1))
done
note
echo "$rounds rounds in $((SECONDS - start)) s at $size"
# The high-water mark counts the moments between the notes too, such as the start's rendering ahead.
awk -v highest="$(awk '/^VmHWM:/ {print $2}' "/proc/$game/status")" 'NR == 2 {first = $2} {last = $2; if ($2 > most) most = $2}
     END {printf "Resident: %d MB after the first minute, %d MB at the end, %d MB at most; the high-water mark %d MB\n",
                 first / 1024, last / 1024, most / 1024, highest / 1024}' \
  "$work/memory"
