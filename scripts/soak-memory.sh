#!/usr/bin/env bash
# The soak's memory verdict for one game process: reads DIR/rss (lines "STAGE_CHANGES RSS_KB", one a
# second) and DIR/stdout (the bot's "bot: stage S (stages played N, ...)" lines), prints one line and
# exits 1 when the memory grew, else 0.
#
#   scripts/soak-memory.sh DIR [WARMUP]
#
# Resident memory follows what the stage shows (a volcanic boss stage holds more than a meadow), so a
# stage is compared only with its like: the same place in the cycle of twenty (stage % 20: the same
# biome and the same kind of stage). For every such place played both after the warm-up (WARMUP stage
# changes, default 21: the first cycle, while each biome loads its art) and in the last 50 stage
# changes, the highest resident size in those last 50 must stay within 5 % of the highest in the 50
# stage changes from the place's first visit after the warm-up (up to where the last 50 begin).
# A leak pushes every place up over time; a heavier layout drawn once does not move the rest.
set -uo pipefail
dir="$1"
warmup="${2:-21}"
awk -v w="$warmup" '
  FNR == NR {
    if ($1 == "bot:" && $2 == "stage") { n = $6; gsub(/,/, "", n); place[n + 0] = $3 % 20 }
    next
  }
  { change[++k] = $1; rss[k] = $2; if ($1 > last) last = $1; if ($2 > top) top = $2 }
  END {
    if (last - w < 60) { printf "RSS: %d stage changes, too few to judge (highest %d kB)\n", last, top; exit 0 }
    cut = last - 50
    for (i = 1; i <= k; i++) {
      c = change[i]
      if (c < w || !(c in place)) continue
      p = place[c]
      if (!(p in first)) first[p] = c
      if (c > cut) { if (rss[i] > after[p]) after[p] = rss[i] }
      else if (c < first[p] + 50 && rss[i] > before[p]) before[p] = rss[i]
    }
    worst = -1e9; places = 0
    for (p in after) if (p in before) {
      places++
      g = (after[p] - before[p]) * 100 / before[p]
      if (g > worst) { worst = g; wp = p }
    }
    if (!places) { printf "RSS: no place of the cycle played both before and in the last 50 stage changes (highest %d kB)\n", top; exit 0 }
    printf "RSS by place in the cycle, the last 50 stage changes against the 50 from its first visit after change %d: %d places compared, the most grown place %d (first after the warm-up at change %d): %d kB then, %d kB in the last 50 (%+.1f %%); highest of the run %d kB\n", w, places, wp, first[wp], before[wp], after[wp], worst, top
    exit worst > 5
  }' "$dir/stdout" "$dir/rss"
