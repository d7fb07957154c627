# Sourced by the trials that play the real game on a screen of Xvfb started with `-fbdir DIR`, whose pixels
# they read from DIR/Xvfb_screen0 as the player sees them. `watch_tips SCREEN_FILE WINDOW` notes where the
# game's window lies; `find_tip` and `close_tips` then look for the tips that stand on it and answer them
# as a player would. Events bring tips up at any moment, the first often as the game opens.

watch_tips() { # SCREEN_FILE WINDOW
  tips_screen=$1
  tips_window=$2
  # The file holds a header and a table of colours before its rows of pixels, each a byte of blue, green,
  # red and one unused.
  tips_pixels=$(($(screen_word 0) + $(screen_word 76) * 12))
  tips_line=$(screen_word 48)
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$tips_window")"
  tips_x=$X tips_y=$Y tips_width=$WIDTH
}

screen_word() { od -An -tu1 -j "$1" -N 4 "$tips_screen" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}'; }

tip_colour() { # X Y in canvas pixels; prints its red, green and blue
  local x=$(($1 * tips_width / 720)) y=$(($2 * tips_width / 720))
  od -An -tu1 -j $((tips_pixels + (tips_y + y) * tips_line + (tips_x + x) * 4)) -N 4 "$tips_screen" |
    awk '{print $3, $2, $1}'
}

is_cinnabar() { # X Y in canvas pixels
  local red green blue
  read -r red green blue < <(tip_colour "$1" "$2")
  ((red >= 140 && green <= 80 && blue <= 70))
}

is_tip_border() { # X Y in canvas pixels; the malachite line around a tip's paper
  local red green blue
  read -r red green blue < <(tip_colour "$1" "$2")
  ((red > 97 && red < 157 && green > 135 && green < 195 && blue > 118 && blue < 178))
}

# A tip stands in the middle of the screen in a malachite frame narrower than a window's paper, with its main
# button in cinnabar: across the middle when it is alone, right of the middle beside a second. Both cover x
# 400 to 445, where the player answers it. `find_tip` prints the canvas height at which the top one is
# answered, and fails when none stands.
find_tip() {
  local y
  for ((y = 640; y <= 900; y += 6)); do
    if is_cinnabar 400 $y && is_cinnabar 445 $y && is_tip_border 60 $((y + 20)); then
      echo $((y + 20))
      return
    fi
  done
  return 1
}

# The one beneath, if any, is answered next.
close_tips() {
  local y answered=0
  while ((answered < 3)) && y=$(find_tip); do
    xdotool mousemove --window "$tips_window" $((420 * tips_width / 720)) $((y * tips_width / 720)) click 1
    answered=$((answered + 1))
    sleep 0.5
  done
  echo $answered
}
