#!/bin/bash
# Measures the real program with the software renderer: its start, and the sect view left alone.
# Usage: [IDLE_SECONDS=120] bench/process.sh BIN_FOLDER [DATA_FOLDER]
set -euo pipefail

source "$(dirname "$0")/../tools/screen_tips.sh"
bin=$1
idle_seconds=${IDLE_SECONDS:-15}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
"$bin/quinmora-screen-bench" ${2:+--data-dir "$2"} --install "$work/data"
# Before the game starts, so that neither measures the other; beside the load, so that the figures below can
# be set against another machine's.
"$bin/quinmora-screen-bench" --speed 2>/dev/null

# A screen of its own, on which the window gets its full 720 x 1280.
if command -v Xvfb >/dev/null; then
  exec {announced}< <(exec Xvfb -displayfd 1 -fbdir "$work" -screen 0 1280x1440x24 2>/dev/null)
  server=$!
  trap 'kill $(jobs -p) $server 2>/dev/null; wait; rm -rf "$work"' EXIT
  read -r -u $announced display
  export DISPLAY=:$display QT_QPA_PLATFORM=xcb
else
  echo "Xvfb is not installed: the window is a smaller one, drawn off screen."
  export QT_QPA_PLATFORM=offscreen
fi

# A new installation: nothing has been rendered ahead in its cache folder yet.
export XDG_CACHE_HOME=$work/cache

# A player hears the music, so the game plays it, into a sound server of its own when there is one.
if command -v pulseaudio >/dev/null; then
  source "$(dirname "$0")/../tools/null_sound_server.sh" "$work"
else
  echo "PulseAudio is not installed: the game is measured without sound."
fi

# Qt logs a line for each frame that it draws.
frames() { grep -c 'Frame rendered' "$work/log" || true; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
# Each thread: its number, name and ticks. A name may hold spaces; the figures follow its last ")".
thread_ticks() {
  for task in /proc/$game/task/*; do
    stat=$(cat "$task/stat" 2>/dev/null) || continue
    name=${stat#*(}
    figures=(${name##*) })
    echo "${task##*/}"$'\t'"${name%)*}"$'\t'$((figures[11] + figures[12]))
  done
}

start() { # WHO
  : >"$work/log"
  started=${EPOCHREALTIME//[.,]/}
  # The line logged for each frame is the measurement's, not the game's. Without a zone named, the C library
  # looks at the zone's file again for each line, some thirty times a second; named, it reads it once.
  TZ=${TZ:-:/etc/localtime} QT_QUICK_BACKEND=software QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true \
    QT_FORCE_STDERR_LOGGING=1 "$bin/quinmora" --data-dir "$work/data" 2>"$work/log" &
  game=$!
  until (($(frames))); do
    kill -0 $game 2>/dev/null || { cat "$work/log"; exit 1; }
    sleep 0.005
  done
  echo "Start to first frame    $(((${EPOCHREALTIME//[.,]/} - started) / 1000)) ms, $1"
}

# The sect view, left alone for IDLE_SECONDS: its CPU, frames and memory, and the CPU by thread.
idle() { # WHAT
  local ticks drawn
  ticks=$(cpu_ticks)
  drawn=$(frames)
  thread_ticks >"$work/threads.before"
  sleep "$idle_seconds"
  thread_ticks >"$work/threads.after"
  awk -v ticks=$(($(cpu_ticks) - ticks)) -v hertz="$(getconf CLK_TCK)" -v drawn=$(($(frames) - drawn)) \
    -v seconds="$idle_seconds" -v what="$1" '/VmRSS/ {
      printf "%-24s%.1f %% of a core, %.1f frames a second, %d MB\n",
             what, 100 * ticks / hertz / seconds, drawn / seconds, $2 / 1024
    }' "/proc/$game/status"
  # By thread: the main one, the sound server's client, the helpers that Qt shares large fills out to, and
  # the rest. A thread that began within the time counts all its ticks; one that ended, none.
  awk -F'\t' -v hertz="$(getconf CLK_TCK)" -v seconds="$idle_seconds" -v main=$game '
    FNR == NR { before[$1] = $3; next }
    { who = $1 == main ? "main" : $2 == "threaded-ml" ? "music" : $2 == "Thread (pooled)" ? "helpers" : "rest"
      ticks[who] += $3 - before[$1] }
    END { printf "  by thread             main %.2f %%, music %.2f %%, painting helpers %.2f %%, the rest %.2f %%\n",
                 100 * ticks["main"] / hertz / seconds, 100 * ticks["music"] / hertz / seconds,
                 100 * ticks["helpers"] / hertz / seconds, 100 * ticks["rest"] / hertz / seconds }
  ' "$work/threads.before" "$work/threads.after"
}

start "a new installation"
sleep 7
# A returning player is often first told what happened while away, and the sect's clock stands until that is
# answered, with a tap where the player sees its button.
if ! [[ ${DISPLAY:-} ]] || ! command -v xdotool >/dev/null; then
  idle "As it opened"
  echo "Without a screen and xdotool, the sect view is measured only as it opened, under a tip or not."
else
  watch_tips "$work/Xvfb_screen0" "$(xdotool search --onlyvisible --name '^Quinmora$' | head -1)"
  if find_tip >/dev/null; then
    idle "Under the opening tip"
    close_tips >/dev/null
    sleep 3
  else
    echo "This game opened with no tip."
  fi
  idle "Sect view left alone"
fi
echo "Load                    $(cat /proc/loadavg)"

# The pictures that the first run rendered ahead are on disk now.
kill -TERM $game
wait $game
start "a returning player"
