#!/usr/bin/env bash
# The soak's memory verdict for one game process: reads DIR/rss (lines "STAGE_CHANGES RSS_KB", one a
# second) and DIR/stdout (the bot's "bot: stage S (stages played N, ...)" lines), prints one line and
# exits 1 when the memory grew, else 0.
#
#   scripts/soak-memory.sh DIR [WARMUP]
#
# Resident memory follows what the stage shows (a volcanic boss stage holds more than a meadow), so a
# stage is compared only with its like: the same place in the cycle of twenty (stage % 20: the same
# biome and the same kind of stage). Each visit of a stage counts with the highest resident size
# sampled during it. For every place played both after the warm-up (WARMUP stage changes, default
# 21: the first cycle, while each biome loads its art) and in the last 50 stage changes, the median
# of its visits in those last 50 must stay within 5 % of the median of its visits in the 50 stage
# changes from its first visit after the warm-up (up to where the last 50 begin). A leak pushes every
# visit up over time; one visit that held more for a moment (two stages' pictures alive during the
# change, say) does not move a median.
set -uo pipefail
dir="$1"
warmup="${2:-21}"
awk -v w="$warmup" '
  function median(list, count,    i, j, t, a) {
    split(list, a, " ")
    for (i = 1; i <= count; i++)
      for (j = i + 1; j <= count; j++)
        if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
    return count % 2 ? a[(count + 1) / 2] : (a[count / 2] + a[count / 2 + 1]) / 2
  }
  FNR == NR {
    if ($1 == "bot:" && $2 == "stage") { n = $6; gsub(/,/, "", n); place[n + 0] = $3 % 20 }
    next
  }
  { if ($2 > peak[$1]) peak[$1] = $2; if ($1 > last) last = $1; if ($2 > top) top = $2 }
  END {
    if (last - w < 60) { printf "RSS: %d stage changes, too few to judge (highest %d kB)\n", last, top; exit 0 }
    cut = last - 50
    for (c = w; c <= last; c++) {
      if (!(c in place) || !(c in peak)) continue
      p = place[c]
      if (!(p in first)) first[p] = c
      if (c > cut) { late[p] = late[p] " " peak[c]; nl[p]++ }
      else if (c < first[p] + 50) { early[p] = early[p] " " peak[c]; ne[p]++ }
    }
    worst = -1e9; places = 0
    for (p in nl) if (p in ne) {
      places++
      a = median(early[p], ne[p]); b = median(late[p], nl[p])
      g = (b - a) * 100 / a
      if (g > worst) { worst = g; wp = p; wa = a; wb = b }
    }
    if (!places) { printf "RSS: no place of the cycle played both before and in the last 50 stage changes (highest %d kB)\n", top; exit 0 }
    printf "RSS by place in the cycle (median of the visits, the last 50 stage changes against the 50 from the first visit after change %d): %d places compared, the most grown place %d (first at change %d, %d visits then, %d in the last 50): %.0f kB then, %.0f kB in the last 50 (%+.1f %%); highest of the run %d kB\n", w, places, wp, first[wp], ne[wp], nl[wp], wa, wb, worst, top
    exit worst > 5
  }' "$dir/stdout" "$dir/rss"
