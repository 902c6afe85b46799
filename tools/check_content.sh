#!/usr/bin/env bash
# Content checks: scripts/ is what content/ compiles to, every label script passes
# `storyc check`, and every written episode plays headless along every option.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
storyc=$build/storyc
player=$build/storyplayer
if [ ! -f tools/storyc/CMakeLists.txt ]; then
  echo "check_content: the content tool is not part of this tree yet"
  exit 0
fi
if [ ! -x "$storyc" ]; then
  echo "check_content: $storyc is not built" >&2
  exit 1
fi
echo "== storyc build --verify"
"$storyc" build --verify
echo "== storyc check"
check_out=$("$storyc" check scripts) || { printf '%s\n' "$check_out"; exit 1; }
printf '%s\n' "$check_out" | tail -n 1
# The written content is held to no warning either: a warning names a text a reader
# would notice at once, or a seam whose fades do not pair.
if printf '%s\n' "$check_out" | grep -q ': warning: '; then
  printf '%s\n' "$check_out" | grep ': warning: ' >&2
  echo "check_content: storyc check reports warnings" >&2
  exit 1
fi
echo "== every episode, every option"
bash tools/play_all.sh "$player" scripts
