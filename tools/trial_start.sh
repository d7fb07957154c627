# Sourced by the trials, with their arguments: BIN_FOLDER MINUTES [DATA_FOLDER] [WIDTHxHEIGHT]. Sets `bin`,
# `seconds`, `size` and `work`, the trial's folder, which KEEP=DIR names and keeps; ends at exit what the trial
# started; and installs the made-up late game, or the game of DATA_FOLDER, in $work/data.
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
