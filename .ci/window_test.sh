#!/usr/bin/env bash
# Installs the game, starts it from there in a real window, sees it draw its title, and sees it end well on SIGTERM.
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

cmake --install build --prefix "$work/installed" >/dev/null
tour=$PWD/build/bin/quinmora-tour
cd "$work"

Xvfb -displayfd 3 -screen 0 720x1280x24 -fbdir "$work" 3>"$work/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$work/display" ] || sleep 0.1; done
export DISPLAY=:$(cat "$work/display") XDG_RUNTIME_DIR=$work
installed/bin/quinmora --data-dir "$work/data" 2>"$work/log" &
game=$!

sleep 8
colours=$(od -An -v -tx4 -w4 "$work/Xvfb_screen0" | sort -u | wc -l)
kill -TERM $game
wait $game
if grep -E '\.qml|\.svg|is missing|" has no ' "$work/log" || [ "$colours" -lt 1000 ]; then
  echo "The game complained, or its window is blank: it shows $colours colours."
  exit 1
fi
echo "The game drew $colours colours and ended well."

# Under a window manager: a second start brings the minimised game back and ends at once.
openbox >/dev/null 2>&1 &
installed/bin/quinmora --data-dir "$work/data" 2>/dev/null &
game=$!
visible() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | tail -1; }
for _ in $(seq 100); do [ -n "$(visible $game)" ] && break || sleep 0.1; done
window=$(visible $game)
sleep 3
xdotool windowminimize --sync "$window"
xprop -id "$window" WM_STATE | grep -q Iconic
installed/bin/quinmora --data-dir "$work/data"
if ! xprop -id "$window" WM_STATE | grep -q Normal; then
  echo "A second start did not bring the game back."
  exit 1
fi
kill -TERM $game
wait $game

# What stops the start has a window of its own, which only a tap on its button closes.
mkdir "$work/garbage"
echo "not a store" >"$work/garbage/store.sqlite"
installed/bin/quinmora --data-dir "$work/garbage" 2>"$work/refused" &
refused=$!
for _ in $(seq 100); do [ -n "$(visible $refused)" ] && break || sleep 0.1; done
window=$(visible $refused)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 3)) click 1
sleep 0.5
kill -0 $refused || { echo "A tap beside the button of a failed start's window ended the game."; exit 1; }
# The button's middle lies 130 canvas pixels above the bottom, and the canvas is 660 wide.
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT - 130 * WIDTH / 660)) click 1
status=0
wait $refused || status=$?
if [ $status -ne 1 ] || ! grep -q "store.sqlite is not a readable store" "$work/refused"; then
  echo "The window of a failed start did not end the game with 1 at a tap: $status, $(cat "$work/refused")"
  exit 1
fi
echo "A second start brought the game back, and a failed start showed its window until the tap."

# The blur and the ripple exist only under OpenGL, which the tests without a display do not use.
"$tour" shaded world-transition --display
