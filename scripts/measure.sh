#!/usr/bin/env bash
# Builds the release game, runs it in its window under a virtual X server at 1280x720 (no GPU: the
# harshest case) and prints, for the title screen, the four kinds of stage stood on (a dungeon, a
# camp, a boss stage, a quest dungeon), the three screens that cover a stage (inventory, shop, pause),
# a scripted busy fight and the bot playing (fighting its way through stage 2): CPU cores used, peak
# resident memory, launch to the first drawn frame, and the frames' work time and interval at the
# 50th and 99th percentiles (after the first two seconds), against the goals of docs/performance.md.
# Usage: scripts/measure.sh [seconds per run, default 10] [run names, default all]
# MEASURE_CPUS=2,3 pins the game to those cores (taskset), for steadier figures on a loaded machine;
# MEASURE_BIN=path runs that game instead of building one (an earlier build, to compare with).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
shift || true
only=("$@")
scripts/deps.sh  # the virtual X server among the rest
bin=${MEASURE_BIN:-}
if [ -z "$bin" ]; then
  # The build's own output goes to a log, so the figures below stand alone.
  mkdir -p build
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSTONECRAWL_TESTS=OFF >build/measure-build.log 2>&1
  cmake --build build/release -j4 --target stonecrawl >>build/measure-build.log 2>&1 ||
      { tail -n 40 build/measure-build.log >&2; exit 1; }
  bin=build/release/bin/stonecrawl
fi
pin=()
[ -n "${MEASURE_CPUS:-}" ] && pin=(taskset -c "$MEASURE_CPUS")

display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

# The screens open a second in, before the figures start (FrameStats leaves out the first two seconds).
printf '30 key I\n' >"$work/inventory.txt"
printf '30 key Escape\n' >"$work/pause.txt"
printf '20 tap 930 350\n' >"$work/shop.txt"  # the blacksmith of the first camp
frames=$((seconds * 30))
# name, then the game's options
run() {
  local name=$1
  shift
  if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " =~ " $name " ]]; then return 0; fi
  local stats="$work/$name.stats"
  local launch
  launch=$(date +%s.%N)
  DISPLAY=":$display" "${pin[@]}" "$bin" --frames "$frames" --seed 3 --data-dir "$work/$name" --no-audio \
    --stats "$stats" "$@" >"$work/$name.log" 2>&1
  awk -v name="$name" -v launch="$launch" '
    { v[$1] = $2 }
    END {
      first = v["first_frame_epoch"] - launch
      printf "%-12s %6.3f %8.1f %8.3f %9.2f %9.2f %9.2f %9.2f %9.2f\n", name, v["cpu_cores"], v["peak_rss_mb"],
             first, v["work_p50_ms"], v["work_p99_ms"], v["work_max_ms"], v["interval_p50_ms"], v["interval_p99_ms"]
      print name, v["cpu_cores"], v["peak_rss_mb"], first, v["work_max_ms"] > "/dev/stderr"
    }' "$stats" 2>>"$work/summary"
}

# The bot's own loop writes no --stats: its CPU is read from /proc, over the same steady interval
# (from the third second for `seconds` seconds), while it plays.
run_proc() {
  local name=$1
  shift
  if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " =~ " $name " ]]; then return 0; fi
  DISPLAY=":$display" "${pin[@]}" "$bin" --frames $(((seconds + 5) * 30)) --seed 3 --data-dir "$work/$name" \
    --no-audio "$@" >"$work/$name.log" 2>&1 &
  local game=$! tick
  tick=$(getconf CLK_TCK)
  sleep 2
  # utime and stime: the 14th and 15th fields, counted after the command's closing parenthesis.
  cpu() { sed 's/.*) //' "/proc/$game/stat" | awk '{ print $12 + $13 }'; }
  local c0 t0 c1 t1
  c0=$(cpu) t0=$(date +%s.%N)
  sleep "$seconds"
  c1=$(cpu) t1=$(date +%s.%N)
  wait "$game" || true
  awk -v name="$name" -v c0="$c0" -v c1="$c1" -v t0="$t0" -v t1="$t1" -v tick="$tick" 'BEGIN {
      cores = (c1 - c0) / tick / (t1 - t0)
      printf "%-12s %6.3f %8s %8s %9s %9s %9s %9s %9s\n", name, cores, "-", "-", "-", "-", "-", "-", "-"
      print name, cores > "/dev/stderr"
    }' 2>>"$work/summary"
}

echo "stonecrawl ${MEASURE_BIN:-$(git rev-parse --short HEAD 2>/dev/null || echo '?')}, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)," \
  "${seconds} s per run, window 1280x720 on Xvfb${MEASURE_CPUS:+, pinned to cores $MEASURE_CPUS}"
printf "%-12s %6s %8s %8s %9s %9s %9s %9s %9s\n" run cores peak_MB first_s work_p50 work_p99 work_max int_p50 int_p99
hero=(--new-game --class Warrior --level 8)
run title
run idle-stage "${hero[@]}" --stage 1
run camp "${hero[@]}" --stage 5
run boss "${hero[@]}" --stage 4
run boss-9 "${hero[@]}" --stage 9
run quest "${hero[@]}" --stage -1
run inventory "${hero[@]}" --stage 1 --script "$work/inventory.txt"
run shop "${hero[@]}" --stage 0 --script "$work/shop.txt"
run pause "${hero[@]}" --stage 1 --script "$work/pause.txt"
run busy-fight --new-game --class Archer --stage 2 --busy-fight
run_proc bot-fight --new-game --class Warrior --stage 2 --bot
echo
# The goals: title <= 60 MB; stage <= 100 MB; standing on any kind of stage <= 0.07 core; a screen
# open over a stage <= 0.1 core; the bot fighting <= 0.12 core; the busy fight with no frame's work
# over 33 ms; first frame <= 0.3 s.
awk '
  function check(ok, what) { printf "%-60s %s\n", what, ok ? "meets" : "MISSES"; bad += !ok }
  $1 == "title"      { check($3 <= 60, "title: peak resident memory <= 60 MB (" $3 ")");
                       check($4 <= 0.3, "title: launch to first frame <= 0.3 s (" sprintf("%.3f", $4) ")") }
  $1 == "idle-stage" { check($3 <= 100, "warrior on stage 1: peak resident memory <= 100 MB (" $3 ")") }
  $1 ~ /^(idle-stage|camp|boss|boss-9|quest)$/ { check($2 <= 0.07, $1 ": standing <= 0.07 core (" $2 ")") }
  $1 ~ /^(inventory|shop|pause)$/ { check($2 <= 0.1, $1 " open: <= 0.1 core (" $2 ")") }
  $1 == "bot-fight"  { check($2 <= 0.12, "bot fighting: <= 0.12 core (" $2 ")") }
  $1 == "busy-fight" { check($5 <= 33, "busy fight: no frame over 33 ms (longest " $5 " ms)") }
  END { exit bad > 0 }' "$work/summary"
