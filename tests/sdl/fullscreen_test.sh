#!/usr/bin/env bash
# Full screen under Xvfb with no window manager, as on a kiosk running X alone:
# `--fullscreen`, and F11 twice from there and from a window, each leave the whole stage
# in view. On the full 1080x1920 screen the picture is the headless frame scaled to it;
# in the window it is that frame one pixel a pixel.
# usage: fullscreen_test.sh STORYPLAYER FIXTURE_FOLDER
set -euo pipefail
player=$1
fixture=$2
source "$(dirname "$0")/xvfb_screen.sh" "full screen test" xwininfo compare

# The frame of the first label as the headless runner draws it, but for the menu
# button, which only the window has; and that frame scaled to the whole screen.
"$player" --headless --scripts "$fixture" --assets "$work/no-assets" --episode kalvorn/main/1/1 \
  --surname 鈴木 --given-name 花子 --screenshot "$work/frames" >/dev/null 2>"$work/headless.log" ||
  { cat "$work/headless.log"; exit 1; }
frame=$(ls "$work/frames"/*_l1.png | head -n1)
mask() { convert "$1" -fill black -draw "rectangle $3" -alpha off "PNG24:$2"; }
mask "$frame" "$work/window_want.png" "636,20 699,83"
convert "$frame" -filter Triangle -resize 1080x1920\! "$work/full.png"
mask "$work/full.png" "$work/full_want.png" "954,30 1049,125"

# How far the picture on screen is from the frame, 0 the same, 1 as far as can be.
distance() { { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed -E 's/.*\((.*)\).*/\1/'; }

# `full` or `window`: the window's place and the picture it shows.
expect() {
  local what=$1 step=$2
  sleep 1
  local geometry
  geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}')
  if [ "$what" = full ]; then
    [ "$geometry" = "1080x1920+0+0" ] || { echo "$step: the window is $geometry, not the whole screen"; exit 1; }
    import -window root "$work/shot.png"
    mask "$work/shot.png" "$work/shot_masked.png" "954,30 1049,125"
    want="$work/full_want.png"
  else
    [ "$geometry" = "720x1280+180+320" ] || { echo "$step: the window is $geometry, not 720x1280 in the middle"; exit 1; }
    import -window "$window" "$work/shot.png"
    mask "$work/shot.png" "$work/shot_masked.png" "636,20 699,83"
    want="$work/window_want.png"
  fi
  local d
  d=$(distance "$work/shot_masked.png" "$want")
  echo "$step: window $geometry, distance from the frame $d"
  # WINDOW_TEST_SHOT=DIR keeps the screenshots for a person to look at.
  [ -n "${WINDOW_TEST_SHOT:-}" ] && cp "$work/shot.png" "$WINDOW_TEST_SHOT/fullscreen_$step.png"
  awk -v d="$d" 'BEGIN { exit !(d < 0.03) }' || { echo "$step: the stage is not what the frame shows"; exit 1; }
}

run() {
  "$player" --scripts "$fixture" --assets "$work/no-assets" --episode kalvorn/main/1/1 \
    --surname 鈴木 --given-name 花子 "$@" >"$work/reader.log" 2>&1 &
  player_pid=$!
  await_window "$work/reader.log"
}
stop() {
  kill -TERM "$player_pid"
  wait "$player_pid" || { echo "the reader did not exit cleanly"; cat "$work/reader.log"; exit 1; }
  player_pid=
}

run --fullscreen
expect full started-full
xdotool key --window "$window" F11
expect window started-full-f11
xdotool key --window "$window" F11
expect full started-full-f11-f11
stop

run
expect window started-windowed
xdotool key --window "$window" F11
expect full started-windowed-f11
xdotool key --window "$window" F11
expect window started-windowed-f11-f11
stop
echo "ok"
