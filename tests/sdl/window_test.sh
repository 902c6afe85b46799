#!/usr/bin/env bash
# The real reader window under Xvfb: it opens on a fixture episode, synthesised clicks
# advance it through its first labels, and a screenshot of the window shows the stage
# and the message window rather than a blank frame, the very pixels of the headless
# frame of that label, with no GL driver loaded.
# usage: window_test.sh STORYPLAYER FIXTURE_FOLDER
set -euo pipefail
player=$1
fixture=$2
source "$(dirname "$0")/xvfb_screen.sh" "window test"

"$player" --scripts "$fixture" --assets "$work/no-assets" --episode kalvorn/main/1/1 \
  --surname 鈴木 --given-name 花子 --verbose >"$work/reader.log" 2>&1 &
player_pid=$!
await_window "$work/reader.log"
sleep 1

entered() { grep -c "label kalvorn/main/1/1/1/" "$work/reader.log" || true; }
[ "$(entered)" -eq 1 ] || { echo "the reader did not start at label 1"; cat "$work/reader.log"; exit 1; }

# Two clicks in the middle of the stage: labels 2 and 3.
for want in 2 3; do
  xdotool mousemove --window "$window" 200 300 click 1
  for _ in $(seq 50); do [ "$(entered)" -ge "$want" ] && break; sleep 0.1; done
  if [ "$(entered)" -lt "$want" ]; then echo "a click did not reach label $want"; cat "$work/reader.log"; exit 1; fi
done
sleep 0.5

import -window "$window" "$work/shot.png"
geometry=$(convert "$work/shot.png" -format '%w %h' info:)
read -r width height <<<"$geometry"
colours=$(convert "$work/shot.png" -format '%k' info:)
# Label 3: the background's stand-in above, the message window with its text below.
stage=$(convert "$work/shot.png" -crop "$((width / 2))x$((height / 4))+$((width / 4))+$((height / 8))" +repage \
  -format '%[fx:mean]' info:)
window_part=$(convert "$work/shot.png" -crop "${width}x$((height / 6))+0+$((height * 5 / 6))" +repage -format '%k' info:)
echo "window ${width}x${height}, $colours colours; stage mean $stage; $window_part colours in the message window"
# WINDOW_TEST_SHOT=FILE keeps the screenshot for a person to look at.
[ -n "${WINDOW_TEST_SHOT:-}" ] && cp "$work/shot.png" "$WINDOW_TEST_SHOT"

[ "$colours" -gt 20 ] || { echo "the window looks blank"; exit 1; }
awk -v m="$stage" 'BEGIN { exit !(m > 0.05 && m < 0.95) }' || { echo "the stage is blank"; exit 1; }
[ "$window_part" -gt 8 ] || { echo "no text in the message window"; exit 1; }

# The window shows its frames without a GL renderer: no GL driver is loaded at all.
gl=$(grep -oE '[^/ ]*(libGL|libEGL|libGLX|_dri\.so|libgallium|libLLVM)[^/ ]*$' "/proc/$player_pid/maps" | sort -u || true)
[ -z "$gl" ] || { echo "the reader loaded a GL stack:"; echo "$gl"; exit 1; }

# Pixel for pixel what `--headless --screenshot` draws of the same label, but for the
# menu button, which only the window has. The display is tall enough for a window of
# one pixel a stage pixel.
[ "$width" -eq 720 ] && [ "$height" -eq 1280 ] || { echo "the window is not 720x1280"; exit 1; }
"$player" --headless --scripts "$fixture" --assets "$work/no-assets" --episode kalvorn/main/1/1 \
  --screenshot "$work/frames" >/dev/null 2>"$work/headless.log" || { cat "$work/headless.log"; exit 1; }
frame=$(ls "$work/frames"/*_l3.png)
mask=(-fill black -draw "rectangle 636,20 699,83" -alpha off)
convert "$work/shot.png" "${mask[@]}" "PNG24:$work/shot_masked.png"
convert "$frame" "${mask[@]}" "PNG24:$work/frame_masked.png"
differ=$(compare -metric AE "$work/shot_masked.png" "$work/frame_masked.png" null: 2>&1 || true)
echo "pixels that differ from the headless frame: $differ"
[ "$differ" = "0" ] || { echo "the window does not show the headless frame's pixels"; exit 1; }

# A quit request (SDL turns SIGTERM into one) closes the reader cleanly.
kill -TERM "$player_pid"
wait "$player_pid" || { echo "the reader did not exit cleanly"; cat "$work/reader.log"; exit 1; }
player_pid=

# Without a script folder the reader still opens its window, on a notice in Japanese;
# its OK closes it with status 2, and the run's log, which it names, says where
# it looked.
"$player" --scripts "$work/no-scripts" >"$work/missing.log" 2>&1 &
player_pid=$!
await_window "$work/missing.log"
sleep 0.5
import -window "$window" "$work/missing.png"
colours=$(convert "$work/missing.png" -format '%k' info:)
[ "$colours" -gt 20 ] || { echo "the notice without a script folder looks blank"; exit 1; }
# OK stands at (360, 1048) of the stage, drawn one pixel a stage pixel.
xdotool mousemove --window "$window" 360 1048 click 1
status=0
wait "$player_pid" || status=$?
player_pid=
[ "$status" -eq 2 ] || { echo "exit status $status without a script folder, not 2"; exit 1; }
grep -q "no script folder at $work/no-scripts" "$work/data/storyreader/storyplayer/storyplayer.log" ||
  { echo "the log does not say where the reader looked"; cat "$work/missing.log"; exit 1; }
echo "ok"
