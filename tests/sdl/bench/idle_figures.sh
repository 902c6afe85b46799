#!/usr/bin/env bash
# Idle figures of the reader, side by side with a bare SDL2 window, under Xvfb:
# CPU time used in 10 s at a tap wait, and resident size (with its ratio to the bare
# window's, the plain one and the one that shows its own surface without GL). Also the time from a click
# to the next label's first frame on screen, and the frame rate of the effects, from
# the reader's --verbose log.
# usage: idle_figures.sh STORYPLAYER BARE_WINDOW SCRIPTS [ASSETS]
set -euo pipefail
player=$1
bare=$2
scripts=$3
assets=${4:-/nonexistent}
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
exec 3>&-
export DISPLAY=":$(head -n1 "$work/display")" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
hz=$(getconf CLK_TCK)

resident=0
measure() {  # name pid
  local before after
  sleep 3
  before=$(ticks "$2")
  sleep 10
  after=$(ticks "$2")
  resident=$(rss "$2")
  echo -n "$1: $(( (after - before) * 1000 / hz )) ms CPU in 10 s, resident $(( resident / 1024 )) MB"
}
ratios() { awk -v r="$resident" -v a="$bare_kb" -v b="$surface_kb" 'BEGIN { printf " (%.2fx the bare window, %.2fx the bare surface window)\n", r / a, r / b }'; }

"$bare" &
pids+=($!)
measure "bare SDL2 window" "${pids[-1]}"
echo
bare_kb=$resident
kill "${pids[-1]}"
"$bare" --texture &
pids+=($!)
measure "bare SDL2 window drawing one texture" "${pids[-1]}"
echo
kill "${pids[-1]}"
"$bare" --surface &
pids+=($!)
measure "bare SDL2 window through its own surface, no GL" "${pids[-1]}"
echo
surface_kb=$resident
kill "${pids[-1]}"

"$player" --scripts "$scripts" --assets "$assets" --episode kalvorn/main/1/1 --surname 鈴木 --given-name 花子 \
  --verbose >"$work/reader.log" 2>&1 &
reader=$!
pids+=($reader)
measure "reader at a tap wait" "$reader"
ratios

window=$(xdotool search --class storyplayer | head -n1)
for _ in 1 2 3 4 5 6; do
  xdotool mousemove --window "$window" 200 300 click 1
  sleep 4
done
measure "reader after six labels" "$reader"
ratios
echo "click to next frame on screen, and the effects:"
grep -E "after the tap|effect:" "$work/reader.log" | sed 's/^INFO: /  /'
