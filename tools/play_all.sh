#!/usr/bin/env bash
# Plays every episode present in a script folder headless, once per option number,
# and fails on the first content error.
set -euo pipefail
player=${1:?storyplayer binary}
scripts=${2:-scripts}
episodes=0
failed=0
while IFS= read -r entry; do
  episode=${entry#"$scripts"/}
  episode=${episode%/tolvane_story_*}
  for picks in 1 2 3; do
    long=
    for version in plain long; do
      if [ "$version" = long ]; then
        [ -f "$scripts/$episode/tolvane_story_50label1.lua" ] || continue
        long=--long
      fi
      if ! out=$("$player" --headless --scripts "$scripts" --assets /nonexistent --episode "$episode" \
                 --picks "$picks" $long 2>/dev/null); then
        echo "FAILED: $episode --picks $picks $long" >&2
        printf '%s\n' "$out" | tail -n 3 >&2
        failed=$((failed + 1))
      fi
    done
  done
  episodes=$((episodes + 1))
done < <(find "$scripts" -name 'tolvane_story_1label1.lua' | sort)
# Story order from the prologue through each route, as far as it is written, with each
# version of the chapter-4 finale and each final chapter; and every side story followed
# through each of its ending chapters. A run that reaches an episode not written yet
# ends with status 3, which is fine here.
follow() {
  local status=0 out
  out=$("$player" --headless --scripts "$scripts" --assets /nonexistent "$@" 2>/dev/null) || status=$?
  if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then
    echo "FAILED: $* (status $status)" >&2
    printf '%s\n' "$out" | tail -n 3 >&2
    failed=$((failed + 1))
  fi
}
for route in kalvorn sethmire orlavin tamrizel; do
  if [ -f "$scripts/prologue/main/1/1/tolvane_story_1label1.lua" ]; then
    for finale in plain long; do
      for final in 7 8; do
        for picks in 1 2 3; do follow --from-start --route "$route" --finale "$finale" --final "$final" --picks "$picks"; done
      done
    done
  fi
  for series in "$scripts/$route"/side*; do
    [ -f "$series/1/1/tolvane_story_1label1.lua" ] || continue
    for ending in 2 3; do
      for picks in 1 2 3; do follow --episode "$route/${series##*/}/1/1" --follow --ending "$ending" --picks "$picks"; done
    done
  done
done
echo "played $episodes episodes along every option, story order from the start with every decision, and every side story to each ending: $failed failed"
[ "$failed" -eq 0 ]
