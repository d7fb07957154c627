# Sourced by the trials, with their arguments: BIN_FOLDER MINUTES [DATA_FOLDER] [WIDTHxHEIGHT]. Sets `bin`,
# `seconds`, `size` and `work`, the trial's folder, which KEEP=DIR names and keeps; ends at exit what the trial
# started; and installs the made-up late game, or the game of DATA_FOLDER, in $work/data. `start_screen` gives
# the trial a screen of Xvfb.
bin=$(realpath "$1")
seconds=$(($2 * 60))
size=${4:-720x1280}
work=${KEEP:-$(mktemp -d)}
mkdir -p "$work"
cleanup() {
  kill $(jobs -p) 2>/dev/null || true
  wait 2>/dev/null || true
  [[ -n ${KEEP:-} ]] || rm -rf "$work"
}
trap cleanup EXIT

"$bin/quinmora-screen-bench" ${3:+--data-dir "$3"} --install "$work/data" >/dev/null

# A screen of WIDTHxHEIGHT, with any more options of Xvfb, for the game to open its window on. It ends before
# the rest at exit, since the wait for the trial's jobs would wait for it too.
start_screen() { # WIDTHxHEIGHT [OPTION...]
  local announced display
  exec {announced}< <(exec Xvfb -displayfd 1 "${@:2}" -screen 0 "$1x24" 2>/dev/null)
  server=$!
  trap 'kill $server 2>/dev/null; cleanup' EXIT
  read -r -u $announced display
  export DISPLAY=:$display QT_QPA_PLATFORM=xcb QT_FORCE_STDERR_LOGGING=1
}
