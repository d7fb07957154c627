#!/bin/bash
# The real game beside a sound server that lets it down, under Xvfb. A server that does not answer must not
# hold the game: it comes up and answers a tap. A server that ends under the game and starts again must be
# found again at the next sound, and the music heard.
# Usage: tools/sound_server_trial.sh BIN_FOLDER
# Needs what the sound trial needs. KEEP=DIR keeps the game's logs.
set -euo pipefail

source "$(dirname "$0")/trial_start.sh" "$1" 0

start_screen 1280x1440
export QT_QUICK_BACKEND=software

# The disciples' button, which clicks as it opens their list.
button=mainUI/function/img_back/btns/btn_apprentice
cp -r "$work/data" "$work/where"
point=$(printf 'wait 8\nwhere %s\n' $button | QT_QPA_PLATFORM=offscreen \
  "$bin/quinmora-drive" --data-dir "$work/where" --size 720x1280 - 2>/dev/null)

start_game() { # LOG
  rm -rf "$work/play"
  cp -r "$work/data" "$work/play"
  QT_LOGGING_RULES="quinmora.sound.debug=true" "$bin/quinmora" --data-dir "$work/play" >"$1" 2>&1 &
  game=$!
}
stop_game() {
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
}
failed=0

source "$(dirname "$0")/null_sound_server.sh" "$work/sound"
pulse=$!
kill -STOP $pulse
start_game "$work/stopped.log"
# Beside a server that answers, the game takes its first tap some 5 s after the start.
taken=0
for ((second = 1; second <= 15 && !taken; second++)); do
  sleep 1
  xdotool mousemove $point click 1
  sleep 0.2
  grep -q ' effect ' "$work/stopped.log" && taken=$second
done
if ((taken)); then
  echo "A sound server that does not answer: the game came up and took a tap after $taken s."
else
  echo "A sound server that does not answer held the game: no tap was taken in 15 s."
  failed=1
fi
stop_game
kill -CONT $pulse
kill $pulse
wait $pulse 2>/dev/null || true

source "$(dirname "$0")/null_sound_server.sh" "$work/sound"
pulse=$!
start_game "$work/restarted.log"
sleep 8
kill $pulse
wait $pulse 2>/dev/null || true
sleep 1
source "$(dirname "$0")/null_sound_server.sh" "$work/sound"
parec -d rec.monitor --rate=32000 --channels=1 --format=s16le >"$work/after.raw" &
recorder=$!
# Taps until one sounds, which wants the stream again; then what follows must be heard.
for ((tap = 1; tap <= 8; tap++)); do
  sleep 1
  xdotool mousemove $point click 1
  sleep 0.2
  grep -q ' effect ' "$work/restarted.log" && break
done
sleep 3
kill $recorder
wait $recorder 2>/dev/null || true
stop_game
# Of what was recorded, more than a second's worth of bytes is not silence.
heard=$(tr -d '\0' <"$work/after.raw" | wc -c)
if ((heard > 64000)); then
  echo "A sound server that ended and started again: found again at the next sound, and heard."
else
  echo "A sound server that ended and started again: not heard after it, $heard bytes of sound."
  failed=1
fi
exit $failed
