# Sourced: starts a PulseAudio server of this shell's own, whose one sink "rec" plays into nothing and can be
# recorded from "rec.monitor"; with "nosink" as $2 it has no sink at all. Its folder is $1; it ends with the
# shell's jobs.
mkdir -p "$1/run"
chmod 700 "$1/run"
export HOME=$1 XDG_RUNTIME_DIR=$1/run PULSE_RUNTIME_PATH=$1/run/pulse
if [[ ${2:-} == nosink ]]; then
  pulseaudio --daemonize=no --exit-idle-time=-1 -n --load=module-native-protocol-unix \
    --log-target=file:"$1/pulse.log" &
else
  pulseaudio --daemonize=no --exit-idle-time=-1 -n --load=module-native-protocol-unix \
    --load="module-null-sink sink_name=rec" --log-target=file:"$1/pulse.log" &
fi
until pactl info >/dev/null 2>&1; do sleep 0.1; done
