# Sourced by the trials, with their arguments: BIN_FOLDER MINUTES [DATA_FOLDER] [WIDTHxHEIGHT]. Sets `bin`,
# `seconds`, `size` and `work`, the trial's folder, which KEEP=DIR names and keeps; ends at exit what the trial
# started; and installs the made-up late game, or the game of DATA_FOLDER, in $work/data. `start_screen` gives
# the trial a screen of Xvfb, and `game_window` finds the game's window on it. No wait of theirs is endless: a
# game that shows no window, or that does not end when asked, fails the trial and says where it stands.
# `start_window_manager` starts a window manager on that screen and waits until it is ready.
bin=$(realpath "$1")
# The game's sounds, against which quinmora-listen checks a recording.
sounds=$(dirname "$(realpath "$bin/quinmora")")/../share/quinmora-game/sound
seconds=$(($2 * 60))
size=${4:-720x1280}
work=${KEEP:-$(mktemp -d)}
mkdir -p "$work"
cleanup() {
  local status=$? left tries
  kill $(jobs -p) 2>/dev/null || true
  for ((tries = 0; tries < 100; tries++)); do
    left=$(jobs -rp)
    [[ -n $left ]] || break
    sleep 0.2
  done
  if [[ -n $left ]]; then
    echo "FAILED: still running 20 s after being asked to end:"
    ps -o pid=,args= -p "${left//$'\n'/,}" || true
    if command -v gdb >/dev/null; then
      for pid in $left; do gdb -p "$pid" -batch -ex 'thread apply all bt' 2>/dev/null | grep -E '^(Thread|#)' || true; done
    fi
    for pid in $left; do pkill -KILL -P "$pid" || true; done
    kill -9 $left 2>/dev/null || true
    status=1
  fi
  # The screen goes last, so that the game ends as asked and not for the want of one.
  [[ -z ${server:-} ]] || kill $server 2>/dev/null || true
  wait 2>/dev/null || true
  [[ -n ${KEEP:-} ]] || rm -rf "$work"
  exit $status
}
trap cleanup EXIT

"$bin/quinmora-screen-bench" ${3:+--data-dir "$3"} --install "$work/data" >/dev/null

# A screen of WIDTHxHEIGHT, with any more options of Xvfb, for the game to open its window on.
start_screen() { # WIDTHxHEIGHT [OPTION...]
  local announced display
  exec {announced}< <(exec Xvfb -displayfd 1 "${@:2}" -screen 0 "$1x24" 2>/dev/null)
  server=$!
  read -r -t 60 -u $announced display || { echo "FAILED: Xvfb gave no screen in 60 s."; exit 1; }
  export DISPLAY=:$display QT_QPA_PLATFORM=xcb QT_FORCE_STDERR_LOGGING=1
}

# A window manager for the screen, once it is ready: openbox, started at the same time as the game, loses a
# window that is shown while it sets itself up, and that window is never seen (3 of 90 tries under load).
start_window_manager() {
  local ready=$work/window_manager_ready tries
  openbox --startup "touch $ready" >/dev/null 2>&1 &
  for ((tries = 0; tries < 600; tries++)); do
    [[ ! -e $ready ]] || return 0
    sleep 0.1
  done
  echo "FAILED: openbox was not ready in 60 s."
  exit 1
}

# Sets `window` to the window of the game started last, once it shows; none within a minute fails the trial,
# with the end of LOG, where the game was told to write what it says.
game_window() { # LOG
  local deadline=$((SECONDS + 60))
  window=
  # A search that meets a window as it goes away, such as the small one that Qt makes to try OpenGL, ends
  # with an X error: it is made again.
  while [[ -z $window ]] && ((SECONDS < deadline)); do
    window=$(timeout $((deadline - SECONDS)) xdotool search --sync --onlyvisible --name '^Quinmora$' 2>/dev/null)
    window=${window%%$'\n'*}
    [[ -n $window ]] || sleep 0.1
  done
  if [[ -z $window ]]; then
    # An ended game that nobody has waited for yet is a zombie, which still takes signals.
    local state
    state=$(awk '{print $3}' "/proc/$!/stat" 2>/dev/null)
    echo "FAILED: the game showed no window in 60 s$([[ -n $state && $state != Z ]] || echo ', and has ended'). It said:"
    tail -n 20 "$1"
    # What the screen holds of it, if anything, and whether a window manager runs there.
    for found in $(xdotool search --name '^Quinmora$' 2>/dev/null); do
      xwininfo -id "$found" 2>/dev/null | grep -E 'Map State|geometry' || true
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true
    exit 1
  fi
}
