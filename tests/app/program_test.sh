#!/usr/bin/env bash
# The two programs as a user meets them: what they say and how they end. Usage: program_test.sh BIN_FOLDER
set -uo pipefail
game=$1/quinmora
drive=$1/quinmora-drive
scenarios=$(dirname "$0")/../scenarios
data=$(mktemp -d)
chmod 755 "$data"
trap 'kill $(jobs -p) 2>/dev/null; chmod -R u+w "$data"; rm -rf "$data"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME
# The programs meet a home of their own, so that what they keep there, such as rendered pictures, stays here.
export HOME=$data/home
mkdir "$HOME"
export XDG_RUNTIME_DIR=$data/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
headless=(env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software)
# Root may write anywhere: a folder that may not be written is tried as somebody else.
player=()
[ "$(id -u)" -ne 0 ] || player=(setpriv --reuid=65534 --regid=65534 --clear-groups)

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

# What stops the start is said on standard error and in a window, which stays until the player quits or the
# program is told to end, and the status is 1.
refused() { # WORDS COMMAND...
  local said=$data/refused.log status
  "${@:2}" 2>"$said" &
  local game=$!
  for _ in $(seq 100); do grep -q "quinmora:" "$said" && break || sleep 0.1; done
  sleep 0.5
  kill -0 $game 2>/dev/null
  local waited=$?
  kill -TERM $game
  wait $game
  status=$?
  if [ $waited -ne 0 ] || [ $status -ne 1 ] || ! grep -qF -- "$1" "$said"; then
    echo "FAILED: ${*:2} ended with $status and said: $(cat "$said")"
    failures=$((failures + 1))
  fi
}

mkdir "$data/garbage"
echo "not a store" >"$data/garbage/store.sqlite"
refused "$data/garbage/store.sqlite is not a readable store" "${headless[@]}" "$game" --data-dir "$data/garbage"
expect 0 "not a store" cat "$data/garbage/store.sqlite"
refused "--data-dir is empty" "${headless[@]}" "$game" --data-dir ""
mkdir -m 555 "$data/locked"
refused "The data folder $data/locked cannot be written to" "${player[@]}" "${headless[@]}" "$game" --data-dir "$data/locked"
expect 0 "" test ! -e "$data/locked/store.sqlite"
# A holder of the folder that does not answer, as a copy that hangs.
exec {held}<"$data/garbage"
flock -n $held
refused "Another copy of the game is already using $data/garbage." "${headless[@]}" "$game" --data-dir "$data/garbage"
exec {held}<&-

# A second start on the folder hands over to the first and ends well; the first plays on.
"${headless[@]}" "$game" --data-dir "$data/shared" 2>/dev/null &
first=$!
for _ in $(seq 200); do [ -s "$data/shared/store.sqlite" ] || sleep 0.1; done
expect 0 "" "${headless[@]}" "$game" --data-dir "$data/shared"
expect 0 "" kill -0 $first
# A first copy that takes the call and does not answer, as one that was stopped, is no hand-over: the second
# start says that the folder is in use.
kill -STOP $first
refused "Another copy of the game is already using $data/shared." "${headless[@]}" "$game" --data-dir "$data/shared"
kill -CONT $first
kill -INT $first
wait $first
expect 0 "" test $? -eq 0

# Without a runtime folder the call goes through the data folder, never through a name in the temporary folder
# that anyone could take first. A data folder that others may write serves no calls, and says so.
unowned=(env -u XDG_RUNTIME_DIR TMPDIR="$data/tmp" "${headless[@]}" "$game")
mkdir -m 1777 "$data/tmp"
"${unowned[@]}" --data-dir "$data/bare" 2>/dev/null &
first=$!
for _ in $(seq 200); do [ -S "$data/bare/call.socket" ] || sleep 0.1; done
expect 0 "" "${unowned[@]}" --data-dir "$data/bare"
expect 0 "" test -z "$(find "$data/tmp" -name 'quinmora-*')"
kill -INT $first
wait $first
mkdir -m 777 "$data/open"
"${unowned[@]}" --data-dir "$data/open" 2>"$data/open.log" &
first=$!
for _ in $(seq 200); do [ -s "$data/open/store.sqlite" ] || sleep 0.1; done
refused "Another copy of the game is already using $data/open." "${unowned[@]}" --data-dir "$data/open"
expect 0 "Later starts cannot call this game" cat "$data/open.log"
kill -INT $first
wait $first

# A game that ends while another program reads the store, as a backup would, waits for it and is saved.
head -21 "$scenarios/tutorial.play" | "$drive" --data-dir "$data/read" - >/dev/null
"${headless[@]}" "$game" --data-dir "$data/read" 2>/dev/null &
playing=$!
sleep 5
(echo "BEGIN; SELECT count(*) FROM entries;" && sleep 1 && echo "COMMIT;") | sqlite3 "$data/read/store.sqlite" >/dev/null &
sleep 0.3
kill -INT $playing
wait $playing
expect 0 "" test $? -eq 0
expect 0 "$(date -u +%Y-)" sqlite3 "$data/read/store.sqlite" "SELECT value FROM entries WHERE key = 'LeaveGame_Time'"

# A later start finds every layout that it needs compiled, and rewrites none of the compiled files, which other
# copies of the game may be reading at that moment. Under load Qt's loader thread now and then finds a layout's
# dependencies hashing otherwise and compiles that one layout again, another each time; a layout that no start
# can keep is compiled again by every start. So a file is a fault only when every later start rewrites it, and
# the starts go on, up to three after the first, while some file has been rewritten by each of them.
compiled() { find "$data/compiled" -type f -printf '%f %s %T@\n' | sort; }
rewritten() { comm -13 <(echo "$1") <(echo "$2") | cut -d' ' -f1; }  # BEFORE AFTER
start() { head -21 "$scenarios/tutorial.play" | QML_DISK_CACHE_PATH=$data/compiled "$drive" --data-dir "$data/$1" - >/dev/null; }
start first
now=$(compiled)
expect 0 "" test -n "$now"
again=$(cut -d' ' -f1 <<<"$now")
for later in second third fourth; do
  before=$now
  start $later
  now=$(compiled)
  again=$(comm -12 <(echo "$again") <(rewritten "$before" "$now"))
  [[ -n $again ]] || break
done
if [[ -n $again ]]; then
  echo "FAILED: every later start compiled again:" $again
  failures=$((failures + 1))
fi

# Nothing else in a compiled layout's place, such as a pipe that nobody writes to or a link to one, may hold the
# start: Qt's loader would wait to open it, and the first scene for the loader. The layout is compiled again.
mkfifo "$data/pipe"
strays=0
for file in "$data"/compiled/*; do
  rm "$file"
  if ((strays++ % 2)); then mkfifo "$file"; else ln -s "$data/pipe" "$file"; fi
done
head -21 "$scenarios/tutorial.play" | QML_DISK_CACHE_PATH=$data/compiled timeout 60 "$drive" --data-dir "$data/piped" - >/dev/null
expect 0 "" test $? -eq 0
expect 0 "" test -z "$(find "$data/compiled" ! -type f ! -type d)"
expect 0 "" test -n "$(find "$data/compiled" -type f)"

expect 1 'line 2: unknown command "jump"' "$drive" --data-dir "$data/driven" - <<<$'# a comment\njump'
expect 1 'no/such/path' "$drive" --data-dir "$data/driven" - <<<"tap no/such/path"
expect 1 '"soon" is not a number' "$drive" --data-dir "$data/driven" - <<<"wait soon"
expect 0 "" "$drive" --data-dir "$data/driven" - <<<"wait 3"
# The driver keeps what Qt caches for it in the build folder, never in the home of whoever runs it.
expect 0 "" test ! -e "$HOME/.cache/quinmora-drive"

exit $((failures > 0))
