#!/usr/bin/env bash
# With a graphics card, Qt keeps the programs that it compiles from the game's shaders in a folder of the cache
# that all programs share, and opens each file there as the game draws. A pipe, or a link to one, in a file's
# place must not hold the game: it draws, and the program is compiled again in its place.
# Usage: shader_cache_test.sh BIN_FOLDER. Needs Xvfb, xdotool and OpenGL (Mesa draws it with no card); skipped
# without them.
set -uo pipefail
for program in Xvfb xdotool; do
  command -v $program >/dev/null || { echo "$program is not installed: skipped."; exit 77; }
done
source "$(dirname "$0")/../../tools/trial_start.sh" "$1" 0
start_screen 1280x1440
export XDG_CACHE_HOME=$work/cache QT_QUICK_BACKEND=rhi QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true
# What Mesa keeps for the rest of the program is no concern of this test.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
shaders=$XDG_CACHE_HOME/qtshadercache-*

# Plays until the game has drawn ten frames, for 30 s at most, and ends it.
play() { # LOG
  local tenths
  "$bin/quinmora" --data-dir "$work/data" 2>"$1" &
  game=$!
  game_window "$1"
  for ((tenths = 0; tenths < 300; tenths++)); do
    (($(grep -ci 'frame rendered' "$1") >= 10)) && break
    sleep 0.1
  done
  drawn=$(grep -ci 'frame rendered' "$1")
  # A game held in its drawing does not take the signal.
  kill $game
  timeout 10 tail --pid=$game -f /dev/null || kill -KILL $game
  wait $game 2>/dev/null
}

play "$work/first.log"
# shellcheck disable=SC2086
if ! compgen -G "$shaders/*" >/dev/null; then
  echo "Qt kept no shader program here (no OpenGL, $drawn frames): skipped."
  exit 77
fi
mkfifo "$work/pipe"
strays=0
for file in $shaders/*; do
  rm "$file"
  if ((strays++ % 2)); then mkfifo "$file"; else ln -s "$work/pipe" "$file"; fi
done

play "$work/second.log"
failed=0
if ((drawn < 10)); then
  echo "FAILED: beside $strays pipes and links to one in the shader cache, the game drew $drawn frames in 30 s."
  failed=1
fi
# shellcheck disable=SC2086
left=$(find $shaders ! -type f ! -type d)
if [[ -n $left ]]; then
  echo "FAILED: still in the shader cache:" $left
  failed=1
fi
exit $failed
