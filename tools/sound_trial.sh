#!/bin/bash
# Plays the real game by random taps for a long time under Xvfb, records what it sounds through a PulseAudio
# null sink, and checks that every effect that the game started was heard. It also notes the game's memory.
# Usage: tools/sound_trial.sh BIN_FOLDER MINUTES [DATA_FOLDER] [WIDTHxHEIGHT]
# Needs xvfb, openbox, xdotool, pulseaudio and pulseaudio-utils. KEEP=DIR keeps the recording and the notes;
# LOGGING_RULES adds rules of QT_LOGGING_RULES for the game.
set -euo pipefail

source "$(dirname "$0")/trial_start.sh"

source "$(dirname "$0")/null_sound_server.sh" "$work"

start_screen 1600x1600
export QT_QUICK_BACKEND=software
start_window_manager

uptime() { cut -d' ' -f1 /proc/uptime; }
parec -d rec.monitor --rate=32000 --channels=1 --format=s16le --file-format=wav "$work/recording.wav" &
recorder=$!
recording_started=$(uptime)
echo "$recording_started" >"$work/started"

# Every effect that starts is logged with the time since boot, the clock of /proc/uptime.
start_game() {
  QT_LOGGING_RULES="quinmora.sound.debug=true${LOGGING_RULES:+;$LOGGING_RULES}" QT_MESSAGE_PATTERN="%{time boot} %{message}" \
    "$bin/quinmora" --data-dir "$work/data" >>"$work/game.log" 2>&1 &
  game=$!
  sleep 4
  game_window "$work/game.log"
  xdotool windowsize --sync "$window" "${size%x*}" "${size#*x}" windowmove --sync "$window" 0 0
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

: >"$work/memory"
starts=0
taps=0
end=$((SECONDS + seconds))
while ((SECONDS < end)); do
  if ((starts == 0)) || ! kill -0 "$game" 2>/dev/null; then
    start_game
    starts=$((starts + 1))
  fi
  # A tap anywhere, now and then several in a row.
  xdotool mousemove --window "$window" $((RANDOM % WIDTH)) $((RANDOM % HEIGHT)) click 1 2>/dev/null || true
  taps=$((taps + 1))
  sleep "0.$((RANDOM % 9 + 1))"
  ((RANDOM % 50)) || sleep $((RANDOM % 10))
  if ((taps % 20 == 0)); then
    echo "$SECONDS $(awk '/VmRSS/ {print $2}' /proc/$game/status 2>/dev/null)" >>"$work/memory"
  fi
done
import -window root "$work/last.png" 2>/dev/null || true
sleep 1
kill "$recorder"
wait "$recorder" 2>/dev/null || true

echo "$taps random taps in $seconds s, at $size, in $starts runs of the game"
awk 'NR == 1 {first = $2} {last = $2; if ($2 > most) most = $2}
     END {printf "Memory: %d MB after the first minute, %d MB at the end, %d MB at most\n", first / 1024, last / 1024, most / 1024}' \
  "$work/memory"
grep -v ' effect \| loop ' "$work/game.log" | head -20 || true
"$bin/quinmora-listen" "$work/recording.wav" "$work/game.log" "$sounds" \
  "$recording_started"
