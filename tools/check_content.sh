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
"$storyc" check scripts
echo "== every episode, every option"
bash tools/play_all.sh "$player" scripts
