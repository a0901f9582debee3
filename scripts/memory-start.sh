#!/usr/bin/env bash
# Steady resident memory and start-up time of the release game, the figures of docs/engine.md
# (Measuring memory and start-up):
# - steady resident memory (VmRSS when the run ends, after its idle pictures were let go) on the
#   title and on stage 1 with a warrior, in a window under a virtual X server at 1280x720 and
#   headless, each run `seconds` long;
# - launch to the first drawn frame of the title in the window: the median, lowest and highest of
#   `launches` launches (from just before the exec to the first present).
# Usage: scripts/memory-start.sh [seconds per run, default 10] [launches, default 15]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
launches=${2:-15}
scripts/deps.sh  # the virtual X server among the rest
mkdir -p build
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSTONECRAWL_TESTS=OFF >build/memory-start-build.log 2>&1
cmake --build build/release -j4 --target stonecrawl >>build/memory-start-build.log 2>&1 ||
    { tail -n 40 build/memory-start-build.log >&2; exit 1; }
bin=build/release/bin/stonecrawl

display=110
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

frames=$((seconds * 30))
# name, then the game's options: prints the resident memory when the run ended
steady() {
  local name=$1
  shift
  rm -rf "$work/data"
  DISPLAY=":$display" "$bin" --frames "$frames" --seed 3 --no-audio --data-dir "$work/data" \
    --stats "$work/stats" "$@" >/dev/null 2>&1
  awk -v name="$name" '$1 == "rss_mb" { printf "%-24s %6.1f MB\n", name, $2 }' "$work/stats"
}

echo "stonecrawl $(git rev-parse --short HEAD 2>/dev/null || echo '?'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "steady resident memory, ${seconds} s runs"
steady "title, window"
steady "stage 1, window" --new-game --class Warrior --stage 1
steady "title, headless" --headless
steady "stage 1, headless" --headless --new-game --class Warrior --stage 1

for _ in $(seq "$launches"); do
  rm -rf "$work/data"
  launch=$(date +%s.%N)
  DISPLAY=":$display" "$bin" --frames 3 --seed 3 --no-audio --data-dir "$work/data" --stats "$work/stats" \
    >/dev/null 2>&1
  awk -v launch="$launch" '$1 == "first_frame_epoch" { printf "%.4f\n", $2 - launch }' "$work/stats"
done | sort -n | awk '{ t[NR] = $1 }
  END { printf "launch to the first title frame, window: median %.3f s (lowest %.3f, highest %.3f, %d launches)\n",
               t[int((NR + 1) / 2)], t[1], t[NR], NR }'
