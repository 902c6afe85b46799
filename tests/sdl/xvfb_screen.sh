# Sourced by the window tests: the tools they need, a work folder cleaned up on exit,
# and an X server of their own on a free display, with no window manager, a 1080x1920
# screen (the stage fits at one pixel a stage pixel), the save in the work folder and
# no sound device. The test sets player_pid for its reader, which goes on exit too.
# usage: source xvfb_screen.sh "TEST NAME" TOOL...
test_name=$1
shift
for tool in Xvfb xdotool import convert "$@"; do
  if ! command -v "$tool" >/dev/null; then
    echo "$test_name skipped: $tool is missing (tools/setup.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=
player_pid=
cleanup() {
  [ -n "$player_pid" ] && kill "$player_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the descriptor.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
exec 3>&-
display=$(head -n1 "$work/display")
[ -n "$display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy

# Waits for the reader's window to show and sets `window`; without one, fails with the
# reader's log, $1.
await_window() {
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --class storyplayer 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "the reader's window did not appear"; cat "$1"; exit 1; }
}
