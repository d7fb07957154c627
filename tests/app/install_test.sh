#!/usr/bin/env bash
# The game as installed in a player's home folder: its own files lie apart from the saves, it finds them from
# its own place, and it plays on the saves that it finds. Usage: install_test.sh BUILD_FOLDER
set -uo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

cmake --install "$1" --prefix "$work/installed/.local" >/dev/null || fail "the install did not end well"
[ ! -e "$work/installed/.local/share/quinmora" ] || fail "the install put files where the saves lie:" \
  "$(ls "$work/installed/.local/share/quinmora")"
# The installed tree may be moved, and a player's saves are where they always were.
mkdir "$work/home"
mv "$work/installed/.local" "$work/home/.local"
saves=$work/home/.local/share/quinmora
head -21 "$(dirname "$0")/../scenarios/tutorial.play" | "$1/bin/quinmora-drive" --data-dir "$saves" - >/dev/null ||
  fail "the driver made no game to play on"
before=$(sqlite3 "$saves/store.sqlite" "SELECT value FROM entries WHERE key = 'LeaveGame_Time'")

mkdir -m 700 "$work/runtime"
env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  QT_QUICK_BACKEND=software "$work/home/.local/bin/quinmora" 2>"$work/game.log" &
game=$!
sleep 5
kill -INT $game
wait $game || fail "the installed game ended with $?: $(cat "$work/game.log")"
! grep -q "is missing" "$work/game.log" || fail "the installed game lacks files: $(cat "$work/game.log")"
after=$(sqlite3 "$saves/store.sqlite" "SELECT value FROM entries WHERE key = 'LeaveGame_Time'")
[ "$after" != "$before" ] || fail "the installed game did not play on the saves in $saves"
[ "$(ls "$saves")" = "$(printf 'demo_store.purchases\nstore.sqlite')" ] || fail "beside the saves: $(ls "$saves")"
