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
# Story order from the prologue through each route, as far as it is written: a run
# that reaches an episode not written yet ends with status 3, which is fine here.
for route in kalvorn sethmire orlavin tamrizel; do
  [ -f "$scripts/prologue/main/1/1/tolvane_story_1label1.lua" ] || break
  for picks in 1 2 3; do
    status=0
    out=$("$player" --headless --scripts "$scripts" --assets /nonexistent --from-start --route "$route" \
          --picks "$picks" 2>/dev/null) || status=$?
    if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then
      echo "FAILED: --from-start --route $route --picks $picks (status $status)" >&2
      printf '%s\n' "$out" | tail -n 3 >&2
      failed=$((failed + 1))
    fi
  done
done
echo "played $episodes episodes along every option, and story order from the start: $failed failed"
[ "$failed" -eq 0 ]
