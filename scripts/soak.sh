#!/usr/bin/env bash
# The soak: the bot plays a new game of each of the four classes side by side until STAGES stage
# changes each, in the build of PRESET (default: release with debug info; asan: under AddressSanitizer
# and UndefinedBehaviorSanitizer).
#
#   scripts/soak.sh [--seeds S1,S2,...] [--jobs N] [PRESET] [STAGES] [SEED] [LEVEL]
#
# --seeds plays every class on each of the seeds (one game per class and seed, N at a time, default
# the number of cores) instead of the one SEED, and reports per class and seed.
#
# LEVEL (default 1) starts the heroes at that level (--level), with the points of those levels to
# spend: the bot plays no tactics, so a hero of level 1 ends up falling to the third boss (stage 14)
# again and again (a stage change each time, back and forth); from level 100 on it walks on through
# the cycles and the four biomes.
#
# A run fails on a crash, a non-zero exit (3 is the bot's hang: no stage change within its bound), or
# any sanitizer report. The resident memory of each game process is sampled from the outside
# (/proc/PID/status, VmRSS) once a second together with its stage count; after the first cycle (21
# stage changes, when the art of every biome is loaded) each place of the cycle must stay within 5 %
# of what it held when first played (scripts/soak-memory.sh; not judged under asan, whose
# quarantine keeps freed memory resident). Prints one line per class and
# keeps everything in build/soak-PRESET/.
set -uo pipefail

seeds=""
jobs="$(nproc)"
while [ $# -gt 0 ]; do
  case "$1" in
    --seeds) seeds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    *) break ;;
  esac
done
preset="${1:-default}"
stages="${2:-50}"
seed="${3:-11}"
level="${4:-1}"
[ -n "$seeds" ] || seeds="$seed"
IFS=, read -r -a seed_list <<< "$seeds"
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bin="build/$preset/bin/stonecrawl"
# Built every time (incrementally): a soak of a stale binary measures nothing.
cmake --preset "$preset" > /dev/null && cmake --build "build/$preset" -j6 --target stonecrawl > /dev/null || exit 1
out="build/soak-$preset"
rm -rf "$out"
mkdir -p "$out"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The first cycle (twenty stages and the end scene) loads the art of all four biomes, so the memory
# is judged from the first stage of the second cycle on.
warmup=21

play() {  # class seed
  local c="$1" seed="$2" dir="$out/$1-$2"
  mkdir -p "$dir"
  local start=$SECONDS
  "$bin" --headless --no-audio --new-game --class "$c" --level "$level" --bot --bot-stages "$stages" --seed "$seed" \
    --data-dir "$dir/data" > "$dir/stdout" 2> "$dir/stderr" &
  local pid=$!
  : > "$dir/rss"
  while kill -0 "$pid" 2> /dev/null; do
    local rss played
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2> /dev/null)
    played=$(grep -o 'stages played [0-9]*' "$dir/stdout" 2> /dev/null | tail -n 1 | awk '{print $3}')
    [ -n "$rss" ] && echo "${played:-0} $rss" >> "$dir/rss"
    sleep 1
  done
  wait "$pid"
  local status=$?
  local verdict="ok"
  [ "$status" = 0 ] || verdict="FAIL (exit $status)"
  if grep -qE 'ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:' "$dir/stderr"; then
    verdict="FAIL (sanitizer report)"
  fi
  local summary
  summary=$(grep '^bot: frames' "$dir/stdout" | tail -n 1)
  # The memory verdict compares each place of the cycle with itself (scripts/soak-memory.sh).
  local memory
  memory=$(scripts/soak-memory.sh "$dir" "$warmup")
  local grew=$?
  # Under AddressSanitizer freed memory waits in its quarantine (256 MB) before it is reused, so
  # the resident size is only judged in the builds without it.
  if [ "$preset" != asan ] && [ "$grew" != 0 ]; then
    verdict="FAIL (memory grew more than 5 %)"
  fi
  # A hang names where the hero stood and how far the exit was.
  local hang
  hang=$(grep '^bot: hang' "$dir/stdout" | tail -n 1)
  echo "$c seed $seed: $verdict in $((SECONDS - start)) s; $memory; ${summary#bot: }${hang:+; ${hang#bot: }}" > "$dir/result"
}

echo "soak: 4 classes x ${#seed_list[@]} seeds ($seeds) x $stages stage changes, build/$preset, level $level," \
  "$jobs at a time (files: $out)"
running=0
for s in "${seed_list[@]}"; do
  for c in Archer Warrior Wizard Necro; do
    if [ "$running" -ge "$jobs" ]; then
      wait -n
      running=$((running - 1))
    fi
    play "$c" "$s" &
    running=$((running + 1))
  done
done
wait
failed=0
for s in "${seed_list[@]}"; do
  for c in Archer Warrior Wizard Necro; do
    cat "$out/$c-$s/result"
    grep -q ": ok in" "$out/$c-$s/result" || failed=1
  done
done
exit "$failed"
