#!/bin/bash
# The real game beside a sound server that lets it down, under Xvfb.
# - A server that does not answer, stopped or only a socket that accepts and says nothing, must not hold the
#   game: it comes up, its taps take as long as beside a good server, and it ends promptly when asked.
# - A server that ends under the game and starts again, or goes on after a stop, must be played to again by
#   itself, with no tap to wake the sound.
# - A server that has nowhere to play at the start must be heard once it is given a sink.
# The tips that events bring up over the disciples' list are answered before each tap, as a player would, and a
# measure of taps that a tip took is made again.
# Usage: tools/sound_server_trial.sh BIN_FOLDER
# Needs what the sound trial needs. KEEP=DIR keeps the game's logs and the recordings.
set -euo pipefail

source "$(dirname "$0")/trial_start.sh" "$1" 0
source "$(dirname "$0")/screen_tips.sh"

start_screen 1280x1440 -fbdir "$work"
export QT_QUICK_BACKEND=software

# The disciples' button, which clicks as it opens their list, and the list's filter, which clicks at every tap
# and stays where it is.
opener=mainUI/function/img_back/btns/btn_apprentice
filter=npclist/img_back/btn_study
cp -r "$work/data" "$work/where"
points=$(printf 'wait 8\nwhere %s\ntap %s\nwait 2\nwhere %s\n' $opener $opener $filter | QT_QPA_PLATFORM=offscreen \
  "$bin/quinmora-drive" --data-dir "$work/where" --size 720x1280 - 2>/dev/null)
open_point=$(sed -n 1p <<<"$points")
filter_point=$(sed -n 2p <<<"$points")

failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
uptime() { cut -d' ' -f1 /proc/uptime; }

# Each effect is logged with the time since boot, the clock of /proc/uptime.
start_game() { # LOG
  rm -rf "$work/play"
  cp -r "$work/data" "$work/play"
  log=$1
  QT_LOGGING_RULES="quinmora.sound.debug=true" QT_MESSAGE_PATTERN="%{time boot} %{message}" \
    "$bin/quinmora" --data-dir "$work/play" >"$log" 2>&1 &
  game=$!
  game_window "$log"
  watch_tips "$work/Xvfb_screen0" "$window"
}
effects() { grep -c ' effect ' "$log" || true; }

# Taps the disciples' button until the game answers, and leaves their list open. A tip's answer clicks too, so
# only an effect after the tap counts.
open_list() { # WHAT
  local second before
  for ((second = 1; second <= 20; second++)); do
    sleep 1
    close_tips >/dev/null || true
    before=$(effects)
    xdotool mousemove $open_point click 1
    sleep 0.2
    if (($(effects) > before)); then
      echo "$1: the game came up and took a tap after $second s."
      return
    fi
  done
  fail "$1: the game took no tap in 20 s."
}

# The seconds from the first of six taps, 0.3 s apart, to the last effect that they started; measured again, up
# to three times in all, while a tip that came up meanwhile took some of them.
time_taps() {
  local taken tries
  for ((tries = 0; tries < 3; tries++)); do
    close_tips >/dev/null || true
    taken=$(time_six_taps)
    [[ $taken == never ]] && find_tip >/dev/null || break
    echo "A tip came up over the list and took some of the taps; they are measured again." >&2
  done
  echo "$taken"
}
time_six_taps() {
  local before first tap
  before=$(effects)
  first=$(uptime)
  for ((tap = 0; tap < 6; tap++)); do
    xdotool mousemove $filter_point click 1
    sleep 0.3
  done
  for ((tap = 0; tap < 100 && $(effects) < before + 6; tap++)); do sleep 0.2; done
  grep ' effect ' "$log" | tail -n +$((before + 1)) | awk -v first="$first" -v wanted=6 \
    'END {if (NR < wanted) print "never"; else printf "%.2f\n", $1 - first}'
}

# The taps beside a server that does not answer may take no more than beside a good one, and a little.
compare_taps() { # WHAT
  local taken
  taken=$(time_taps)
  if [[ $taken == never ]]; then
    fail "$1: six taps did not all sound in 20 s."
  elif awk -v taken="$taken" -v good="$good" 'BEGIN {exit !(taken > good + 1)}'; then
    fail "$1: six taps took $taken s, against $good s beside a good server."
  else
    echo "$1: six taps took $taken s, against $good s beside a good server."
  fi
}

# SIGTERM must end the game within 1.5 s, whatever the server does. An ended game stays a zombie until it is
# waited for.
running() { [[ -e /proc/$game && $(awk '{print $3}' "/proc/$game/stat" 2>/dev/null) != Z ]]; }
end_game() { # WHAT
  local tenths=0
  kill "$game" 2>/dev/null || true
  while running && ((tenths < 15)); do
    sleep 0.1
    tenths=$((tenths + 1))
  done
  if running; then
    fail "$1: the game was still running 1.5 s after SIGTERM."
    kill -KILL "$game"
  else
    echo "$1: the game ended within $((tenths / 10)).$((tenths % 10)) s of SIGTERM."
  fi
  wait "$game" 2>/dev/null || true
}

start_server() { # [nosink]
  source "$(dirname "$0")/null_sound_server.sh" "$work/sound" "$@"
  pulse=$!
}
end_server() {
  kill -CONT $pulse 2>/dev/null || true
  kill $pulse 2>/dev/null || true
  wait $pulse 2>/dev/null || true
}

# Records the sink until more than a second's worth of it is not silence, which the music gives once the
# game plays to the server again; waits at most SECONDS.
hear() { # WHAT SECONDS RECORDING
  local recorder started=$SECONDS heard=0
  parec -d rec.monitor --rate=32000 --channels=1 --format=s16le >"$3" &
  recorder=$!
  while ((SECONDS - started < $2)); do
    sleep 1
    heard=$(tr -d '\0' <"$3" | wc -c)
    ((heard > 64000)) && break
  done
  kill $recorder
  wait $recorder 2>/dev/null || true
  if ((heard > 64000)); then
    echo "$1: heard again after $((SECONDS - started)) s, with no tap."
  else
    fail "$1: not heard in $2 s, $heard bytes of sound."
  fi
}

# A socket where the sound server's is, which takes every connection and never says a word.
start_mute_socket() {
  perl -MIO::Socket::UNIX -e 'unlink $ARGV[0];
    my $s = IO::Socket::UNIX->new(Type => SOCK_STREAM(), Local => $ARGV[0], Listen => 64) or die "$!\n";
    my @held; while (my $c = $s->accept) { push @held, $c }' "$PULSE_RUNTIME_PATH/native" &
  mute=$!
  until [[ -S $PULSE_RUNTIME_PATH/native ]]; do sleep 0.1; done
}

# The click after every length of quiet, from within its own tail to a few seconds, with no music, recorded:
# each must be heard, whether the effects' stream still holds the last one, holds silence, or has been given its
# second of it; the delays are printed.
quiet_clicks() {
  local recorder started heard
  start_server
  parec -d rec.monitor --rate=32000 --channels=1 --format=s16le --file-format=wav "$work/quiet.wav" &
  recorder=$!
  started=$(uptime)
  QT_LOGGING_RULES="quinmora.sound.debug=true" QT_MESSAGE_PATTERN="%{time boot} %{message}" \
    "$bin/quinmora-clicks" 3 >"$work/quiet.log" 2>&1
  kill $recorder
  wait $recorder 2>/dev/null || true
  end_server
  if heard=$("$bin/quinmora-listen" "$work/quiet.wav" "$work/quiet.log" "$sounds" "$started"); then
    echo "Clicks after every length of quiet: $(grep '^click' <<<"$heard")"
  else
    fail "Clicks after every length of quiet: $heard"
  fi
}

quiet_clicks

# A server stopped before the game starts.
start_server
kill -STOP $pulse
start_game "$work/stopped.log"
open_list "A sound server stopped from the start"
end_game "A sound server stopped from the start"
end_server

# A good server, for the measure of taps; then one that starts again stopped, which goes on later.
start_server
start_game "$work/changes.log"
open_list "A good sound server"
sleep 3
good=$(time_taps)
[[ $good == never ]] && fail "A good sound server: six taps did not all sound in 20 s."
echo "A good sound server: six taps took $good s."
end_server
start_server
kill -STOP $pulse
sleep 1
compare_taps "A sound server that ended and started again stopped"
kill -CONT $pulse
hear "A sound server that was stopped and goes on" 40 "$work/went_on.raw"

# Killed and started again; then only a socket that answers nothing, beside which the game must also end.
end_server
sleep 1
start_server
hear "A sound server that ended and started again" 40 "$work/restarted.raw"
end_server
start_mute_socket
sleep 1
compare_taps "A socket that takes the connection and never answers"
end_game "A socket that takes the connection and never answers"
kill $mute
wait $mute 2>/dev/null || true

# A server with no sink at the start, given one once the game is up.
start_server nosink
start_game "$work/nosink.log"
open_list "A sound server with no sink"
sleep 3
pactl load-module module-null-sink sink_name=rec >/dev/null
hear "A sound server given a sink" 40 "$work/given_sink.raw"
end_game "A sound server given a sink"
end_server
exit $failed
