#!/usr/bin/env bash
# Steady resident memory and start-up time of the release game, the figures of docs/engine.md
# (Measuring memory and start-up):
# - steady resident memory (VmRSS when the run ends, after its idle pictures were let go) on the
#   title and on stage 1 with a warrior, in a window under a virtual X server at 1280x720 and
#   headless, each run `seconds` long;
# - the same in the window for every kind of stage: each biome's dungeon, camp and boss stage, both
#   quest dungeons, and the stages reached after 20 and after 40 stage changes in one run, beside
#   the first of them started directly. Memory a run kept from the stages before would grow from the
#   20th change to the 40th. Against the stage started directly, a run through all four biomes holds
#   about 1.5 MB more, the same after 20 changes as after 40: about 1 MB of heap in use (the resource
#   caches of every biome visited, among others), and pages the allocator keeps part of after so many
#   pictures came and went;
# - launch to the first drawn frame of the title in the window: the median, lowest and highest of
#   `launches` launches (from just before the exec to the first present).
# The last lines compare the window figures with the goals (title <= 30 MB, any stage <= 40 MB, the
# stage after 40 changes within 0.5 MB of the one after 20); the script exits non-zero when one is
# missed.
# Usage: scripts/memory-start.sh [seconds per run, default 10] [launches, default 15]
# MEASURE_BIN=path measures that game instead of building one (an earlier build, to compare with).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
launches=${2:-15}
scripts/deps.sh  # the virtual X server among the rest
bin=${MEASURE_BIN:-}
if [ -z "$bin" ]; then
  mkdir -p build
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSTONECRAWL_TESTS=OFF >build/memory-start-build.log 2>&1
  cmake --build build/release -j4 --target stonecrawl >>build/memory-start-build.log 2>&1 ||
      { tail -n 40 build/memory-start-build.log >&2; exit 1; }
  bin=build/release/bin/stonecrawl
fi

display=110
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

frames=$((seconds * 30))
# name, frames, then the game's options: prints the resident memory when the run ended (and keeps
# it in the summary for the checks at the end)
steady_for() {
  local name=$1 count=$2
  shift 2
  rm -rf "$work/data"
  DISPLAY=":$display" "$bin" --frames "$count" --seed 3 --no-audio --data-dir "$work/data" \
    --stats "$work/stats" "$@" >/dev/null 2>&1
  awk -v name="$name" '$1 == "rss_mb" { printf "%-36s %6.1f MB\n", name, $2; print name "|" $2 > "/dev/stderr" }' \
    "$work/stats" 2>>"$work/summary"
}
steady() {
  local name=$1
  shift
  steady_for "$name" "$frames" "$@"
}

echo "stonecrawl ${MEASURE_BIN:-$(git rev-parse --short HEAD 2>/dev/null || echo '?')}, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "steady resident memory, ${seconds} s runs"
: >"$work/summary"
steady "title, window"
steady "stage 1, window" --new-game --class Warrior --stage 1
steady "title, headless" --headless
steady "stage 1, headless" --headless --new-game --class Warrior --stage 1
hero=(--new-game --class Warrior)
biomes=(desert meadow tundra volcanic)
for b in 0 1 2 3; do
  first=$((b * 5))
  steady "${biomes[$b]} dungeon (stage $((first + 1))), window" "${hero[@]}" --stage $((first + 1))
  steady "${biomes[$b]} camp (stage $first), window" "${hero[@]}" --stage "$first"
  steady "${biomes[$b]} boss (stage $((first + 4))), window" "${hero[@]}" --stage $((first + 4))
done
steady "quest dungeon (stage -1), window" "${hero[@]}" --stage -1
steady "quest dungeon (stage -2), window" "${hero[@]}" --stage -2
# Twenty changes, a round of the four biomes, from stage 1 to stage 21, then the usual run's length
# standing there (the changes take about a second each).
steady_for "stage 21 after 20 changes, window" $((frames + 40 * 30)) "${hero[@]}" --stage 1 \
  --soak-stages 20 --soak-stand
steady_for "stage 41 after 40 changes, window" $((frames + 80 * 30)) "${hero[@]}" --stage 1 \
  --soak-stages 40 --soak-stand
steady "stage 21 started directly, window" "${hero[@]}" --stage 21

for _ in $(seq "$launches"); do
  rm -rf "$work/data"
  launch=$(date +%s.%N)
  DISPLAY=":$display" "$bin" --frames 3 --seed 3 --no-audio --data-dir "$work/data" --stats "$work/stats" \
    >/dev/null 2>&1
  awk -v launch="$launch" '$1 == "first_frame_epoch" { printf "%.4f\n", $2 - launch }' "$work/stats"
done | sort -n | awk '{ t[NR] = $1 }
  END { printf "launch to the first title frame, window: median %.3f s (lowest %.3f, highest %.3f, %d launches)\n",
               t[int((NR + 1) / 2)], t[1], t[NR], NR }'
echo
awk -F'|' '
  function check(ok, what) { printf "%-60s %s\n", what, ok ? "meets" : "MISSES"; bad += !ok }
  { mb[$1] = $2 }
  $1 == "title, window" { check($2 <= 30, "title: steady memory <= 30 MB (" $2 ")") }
  $1 ~ /^[a-z ]+\(stage -?[0-9]+\), window$/ || $1 ~ /changes, window$/ || $1 == "stage 1, window" {
    check($2 <= 40, $1 ": <= 40 MB (" $2 ")") }
  END {
    twenty = mb["stage 21 after 20 changes, window"]; forty = mb["stage 41 after 40 changes, window"]
    check(twenty != "" && forty != "" && forty - twenty <= 0.5,
          "40 changes keep no more than 20: within 0.5 MB (" forty " / " twenty ")")
    exit bad > 0
  }' "$work/summary"
