#!/bin/bash
# What rendering ahead costs the real program, at the layout's size and at twice it (a high-density screen):
# the processor time from the first frame until the worker rests, and what the cache folder then holds. Then
# the same for a returning player, whose renders are on disk already.
# Usage: bench/pictures.sh BIN_FOLDER
set -euo pipefail

bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed: the pictures are not measured."
  exit 0
fi

# A screen large enough for the whole window at twice the size.
exec {announced}< <(exec Xvfb -displayfd 1 -screen 0 3000x3000x24 2>/dev/null)
server=$!
trap 'kill $(jobs -p) $server 2>/dev/null; wait; rm -rf "$work"' EXIT
read -r -u $announced display
export DISPLAY=:$display QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software
hertz=$(getconf CLK_TCK)

frames() { grep -c 'Frame rendered' "$work/log" || true; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
# Threads that run or wait for the disk; the process's own name holds no space.
working() { cat /proc/$game/task/*/stat | awk '$3 == "R" || $3 == "D"' | wc -l; }

measure() { # SCALE WHO
  : >"$work/log"
  QT_SCALE_FACTOR=$1 XDG_CACHE_HOME=$work/cache-$1 QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true \
    QT_FORCE_STDERR_LOGGING=1 "$bin/quinmora" --data-dir "$work/data-$1" 2>"$work/log" &
  game=$!
  until (($(frames))); do
    kill -0 $game 2>/dev/null || { cat "$work/log"; exit 1; }
    sleep 0.005
  done
  local first busy before now seconds=0
  first=$(cpu_ticks)
  # The worker rests once the game takes less than a twentieth of a core for three seconds in a row, with no
  # thread waiting for the disk.
  busy=3
  before=$first
  while ((busy > 0 && seconds < 180)); do
    sleep 1
    seconds=$((seconds + 1))
    now=$(cpu_ticks)
    if ((now - before < hertz / 20 && $(working) == 0)); then busy=$((busy - 1)); else busy=3; fi
    before=$now
  done
  local folder=$work/cache-$1/quinmora/pictures
  printf '%-26s %4d x %4d: %5.1f s of processor, resting after %3d s; the folder %4d MB in %4d files\n' \
    "Rendering ahead, $2" $((720 * $1)) $((1280 * $1)) "$(bc <<<"scale=1; ($now - $first) / $hertz")" \
    $((seconds - 3)) $(($(du -sk "$folder" | cut -f1) / 1024)) "$(find "$folder" -name '*.pixels' | wc -l)"
  kill -TERM $game
  wait $game
}

for scale in 1 2; do
  measure $scale "a new installation"
  measure $scale "a returning player"
done
