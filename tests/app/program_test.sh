#!/usr/bin/env bash
# The two programs as a user meets them: what they say and how they end. Usage: program_test.sh BIN_FOLDER
set -uo pipefail
game=$1/quinmora
drive=$1/quinmora-drive
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
headless=(env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software)

failures=0
expect() { # STATUS WORDS COMMAND...
  local said status
  said=$("${@:3}" 2>&1)
  status=$?
  if [ $status -ne "$1" ] || [[ $said != *"$2"* ]]; then
    echo "FAILED: ${*:3} ended with $status and said: $said"
    failures=$((failures + 1))
  fi
}

expect 0 "--data-dir" "$game" --help
expect 0 "quinmora 1." "$game" --version
expect 1 "frobnicate" "$game" --frobnicate
expect 1 "no display" "$game" --data-dir "$data/unused"

mkdir "$data/garbage"
echo "not a store" >"$data/garbage/store.sqlite"
expect 1 "$data/garbage/store.sqlite" "${headless[@]}" "$game" --data-dir "$data/garbage"
expect 0 "not a store" cat "$data/garbage/store.sqlite"

"${headless[@]}" "$game" --data-dir "$data/shared" 2>/dev/null &
first=$!
for _ in $(seq 200); do [ -s "$data/shared/store.sqlite" ] || sleep 0.1; done
expect 1 "Another copy" "${headless[@]}" "$game" --data-dir "$data/shared"
kill -INT $first
wait $first
expect 0 "" test $? -eq 0

expect 1 'line 2: unknown command "jump"' "$drive" --data-dir "$data/driven" - <<<$'# a comment\njump'
expect 1 'no/such/path' "$drive" --data-dir "$data/driven" - <<<"tap no/such/path"
expect 1 '"soon" is not a number' "$drive" --data-dir "$data/driven" - <<<"wait soon"
expect 0 "" "$drive" --data-dir "$data/driven" - <<<"wait 3"

exit $((failures > 0))
