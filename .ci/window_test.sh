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

# The blur and the ripple exist only under OpenGL, which the tests without a display do not use.
"$tour" shaded world-transition --display
