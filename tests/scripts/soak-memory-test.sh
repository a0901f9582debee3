#!/usr/bin/env bash
# The soak's memory verdict on made-up runs: a bot bouncing between two stages whose resident size
# creeps up by 40 kB a stage change must fail; one whose size only wanders with the stage shown, one
# with a few visits that held far more for a moment, and one that reaches a heavier stage late in the
# run, must pass.
set -uo pipefail
verdict="$(cd "$(dirname "$0")/../.." && pwd)/scripts/soak-memory.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {  # name, then an awk expression of i (stage change) and s (stage) for the resident size
  local d="$work/$1"
  mkdir -p "$d"
  awk -v out="$d/stdout" -v late="$3" 'BEGIN {
      for (i = 0; i <= 200; i++) {
        s = (late && i > 150) ? (i % 2 ? 54 : 32) : 31 + i % 2
        printf "bot: stage %d (stages played %d, frame %d)\n", s, i, i * 100 > out
        for (t = 0; t < 2; t++) print i, '"$2"'
      }
    }' > "$d/rss"
  "$verdict" "$d" > "$d/line"
  echo $?
}

failed=0
expect() {  # name, expected exit, got
  if [ "$2" != "$3" ]; then
    echo "FAIL $1: exit $3, expected $2: $(cat "$work/$1/line")"
    failed=1
  fi
}
expect creeping 1 "$(run creeping '60000 + i * 40 + s * 100' 0)"
expect wandering 0 "$(run wandering '60000 + ((i * 7919 + t * 31) % 13) * 300 + s * 100' 0)"
expect spikes 0 "$(run spikes '60000 + s * 100 + ((i % 37 == 0 && t == 0) ? 9000 : 0)' 0)"
# Stage 54 (a boss stage of the third cycle) first shows in the last 50 and holds far more: its place
# (14) has no earlier visit to be compared with, and stage 32, played before and after, holds still.
expect heavier-late 0 "$(run heavier-late '(s == 54 ? 90000 : 60000 + s * 100)' 1)"
[ "$failed" = 0 ] && echo "soak memory verdict: 4 made-up runs judged as expected"
exit "$failed"
