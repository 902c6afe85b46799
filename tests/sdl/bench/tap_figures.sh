#!/usr/bin/env bash
# Tap-to-frame and effect figures of the reader with art at real sizes, in a real
# window under Xvfb: makes the art for the episode with make_art.sh, plays the
# episode with synthesised clicks (on the first option, where a choice is up), and
# reads the reader's --verbose log. Prints the time from a tap to the frame that
# answers it (median, p90, p99, max), split by whether the tap began a new label and
# by the pictures decoded on the tap; the draw time of each effect's frames; and the
# resident size at the end. SCREEN is the Xvfb screen's size: the default 1080x1920
# holds the stage at 1:1, a 1920x1080 one gets the window a 1080p desktop gets
# (558x993, every frame shrunk).
# usage: tap_figures.sh STORYPLAYER SCRIPTS [EPISODE] [TAPS] [SECONDS_BETWEEN_TAPS] [SCREEN]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
player=$1
scripts=$2
episode=${3:-prologue/main/1/1}
taps=${4:-400}
pause=${5:-0.5}
screen=${6:-1080x1920}
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT

bash "$here/make_art.sh" "$scripts/$episode" "$work/assets" >/dev/null

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
exec 3>&-
export DISPLAY=":$(head -n1 "$work/display")" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy

"$player" --scripts "$scripts" --assets "$work/assets" --episode "$episode" --surname 鈴木 --given-name 花子 \
  --verbose >"$work/reader.log" 2>&1 &
reader=$!
pids+=($reader)
window=
for _ in $(seq 100); do
  window=$(xdotool search --class storyplayer 2>/dev/null | head -n1) && [ -n "$window" ] && break
  sleep 0.1
done
sleep 2
# The first option of a choice of two or three stands around logical (360, 450).
eval "$(xdotool getwindowgeometry --shell "$window")"
scale=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = h / 1280; if (w / 720 < s) s = w / 720; print s }')
x=$(awk -v w="$WIDTH" -v s="$scale" 'BEGIN { printf "%d", w / 2 }')
y=$(awk -v h="$HEIGHT" -v s="$scale" 'BEGIN { printf "%d", h / 2 - (640 - 450) * s }')
peak=0
frames() { grep -c "frame on screen" "$work/reader.log" || true; }
for i in $(seq "$taps"); do
  kill -0 "$reader" 2>/dev/null || break
  before=$(frames)
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep "$pause"
  # Options take a touch only after a pause in the reader's touches: where a click
  # brought nothing new, the next one comes after such a pause.
  [ "$(frames)" = "$before" ] && sleep 1.3
  now=$(awk '/VmRSS/ {print $2}' "/proc/$reader/status")
  (( now > peak )) && peak=$now
done
resident=$(awk '/VmRSS/ {print $2}' "/proc/$reader/status")
kill "$reader" 2>/dev/null || true

echo "episode $episode, $taps taps $pause s apart, labels entered: $(grep -cE '(INFO|storyplayer): label ' "$work/reader.log" || true)"
echo "screen $screen, window ${WIDTH}x${HEIGHT}"
echo "resident at the end $((resident / 1024)) MiB, at most $((peak / 1024)) MiB"
stats() {  # label, then values on stdin
  sort -n | awk -v what="$1" '{ v[NR] = $1 } END {
    if (NR == 0) { printf "  %-34s none\n", what; exit }
    i50 = int((NR - 1) * 0.5) + 1; i90 = int((NR - 1) * 0.9) + 1; i99 = int((NR - 1) * 0.99) + 1
    printf "  %-34s n=%4d  median %6.2f  p90 %6.2f  p99 %6.2f  max %6.2f\n", what, NR, v[i50], v[i90], v[i99], v[NR] }'
}
taplines() { grep -E "after the tap" "$work/reader.log" | grep -v "during an effect" || true; }
only() { grep -E "$1" || true; }
except() { grep -vE "$1" || true; }
# A tap that entered a label logs the label before its frame.
bylabel() {
  grep -E "(INFO|storyplayer): label |after the tap|effect: " "$work/reader.log" | awk -v want="$1" '
    / label / { fresh = 1; next }
    /during an effect|effect: / { fresh = 0; next }
    { if (fresh == want) { sub(/ ms after the tap.*/, ""); sub(/.* /, ""); print } fresh = 0 }'
}
echo "tap to frame on screen, ms:"
taplines | sed -E 's/.* ([0-9.]+) ms after the tap.*/\1/' | stats "every tap at a wait"
bylabel 1 | stats "first frame of a new label"
bylabel 0 | stats "tap inside a label"
taplines | only ", 0 pictures" | sed -E 's/.* ([0-9.]+) ms after the tap.*/\1/' | stats "no picture decoded"
taplines | except ", 0 pictures" | sed -E 's/.* ([0-9.]+) ms after the tap.*/\1/' | stats "one or more pictures decoded"
for n in 1 2 3 4 5; do
  taplines | only ", $n pictures" | sed -E 's/.* ([0-9.]+) ms after the tap.*/\1/' | stats "$n pictures decoded"
done
echo "effect frames, ms to draw (painting and showing) / painting alone / the slowest frame:"
for kind in fade impact scroll; do
  lines=$(grep -E "effect: $kind," "$work/reader.log" || true)
  [ -n "$lines" ] || continue
  echo "$lines" | sed -E 's/.* ([0-9.]+) ms to draw each.*/\1/' | stats "$kind: frame, mean per effect"
  echo "$lines" | sed -E 's/.*\(([0-9.]+) painting\).*/\1/' | stats "$kind: painting, mean per effect"
  echo "$lines" | sed -E 's/.*at most ([0-9.]+).*/\1/' | stats "$kind: slowest frame per effect"
  echo "$lines" | sed -E 's/.*\(([0-9.]+) a second\).*/\1/' | stats "$kind: frames a second"
done
