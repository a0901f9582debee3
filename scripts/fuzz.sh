#!/usr/bin/env bash
# Fuzzes the save-stream reader and the loaders for SECONDS seconds in all (default 60), each target
# for an equal share:
#   nrbf       the stream reader, as every record class (fuzz/NrbfFuzz.cpp)
#   stage, player, inventory, quest, stats, settings
#              one file of a saved slot, continued in a headless game scene (fuzz/LoaderFuzz.cpp)
# The seeds are the golden streams and the files of a slot the game saves here first. Fails on any
# crash, sanitizer report, leak, timeout or broken check; the input that failed is kept in
# build/fuzz/artifacts/ (named after its target). Prints the runs per target.
#
# scripts/fuzz.sh --check runs what ./test needs to be repeatable: the stream target for 20 seconds
# and every loader target once over its seeds and the inputs of past findings (fuzz/regress/<target>),
# without mutating them: a loader run starts a game scene whose coverage depends on timing, so its
# mutations cannot be repeated from a seed.
set -euo pipefail

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
vectors="$root/../shared/nrbf-vectors"
cd "$root"
targets=(nrbf stage player inventory quest stats settings)
share=$((seconds / ${#targets[@]}))
[ "$share" -ge 1 ] || share=1

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The loader targets take the art of the default build (the fuzz compiler cannot build its generator)
# and the seed slot from its game.
cmake --preset default > "$work/configure-default.log" 2>&1 || { cat "$work/configure-default.log"; exit 1; }
cmake --build build/default --target stonecrawl generated_art -j"$(nproc)" > "$work/build-default.log" 2>&1 ||
  { tail -n 40 "$work/build-default.log"; exit 1; }
cmake --preset fuzz > "$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
cmake --build build/fuzz --target "${targets[@]/%/_fuzz}" -j"$(nproc)" > "$work/build.log" 2>&1 ||
  { tail -n 40 "$work/build.log"; exit 1; }

# A warrior's slot saved on stage 2.
build/default/bin/stonecrawl --headless --no-audio --new-game --class Warrior --stage 2 --seed 3 --frames 5 \
  --data-dir "$work/slot" --save-on-exit > /dev/null 2>&1
mkdir -p "$work/corpus"/{nrbf,stage,player,inventory,quest,stats,settings}
cp "$vectors"/*.dat "$work/corpus/nrbf/"
cp "$vectors"/*_Stage_*.dat "$work/corpus/stage/"
cp "$vectors"/?Player*.dat "$work/corpus/player/"
cp "$vectors"/?Inventory*.dat "$work/corpus/inventory/"
cp "$vectors"/?Quest*.dat "$work/corpus/quest/"
cp "$vectors"/Stats*.dat "$work/corpus/stats/"
for pair in stage:0_Stage_2.dat player:0Player.dat inventory:0Inventory.dat stats:Stats.dat; do
  cp "$work/slot/${pair#*:}" "$work/corpus/${pair%%:*}/saved-${pair#*:}"
done
cp "$work/slot/settings.json" "$work/corpus/settings/"
echo '{}' > "$work/corpus/settings/empty.json"
echo '{"Language": "ru", "Music": 0, "0_MaxStage": 7, "0_Classe": "Necro"}' > "$work/corpus/settings/some.json"
for t in "${targets[@]}"; do
  if [ -d "fuzz/regress/$t" ]; then cp fuzz/regress/"$t"/* "$work/corpus/$t/"; fi
done

mkdir -p build/fuzz/artifacts
if [ "$check" -eq 1 ]; then
  echo "fuzz check: the stream target for 20s, the loader targets over their seeds and past findings"
else
  echo "fuzzing ${#targets[@]} targets for ${share}s each (logs: build/fuzz/<target>.log)"
fi
failed=0
for t in "${targets[@]}"; do
  dict=()
  case "$t" in
    settings) dict=(-dict=fuzz/settings.dict) ;;
    *) dict=(-dict=fuzz/nrbf.dict) ;;
  esac
  limit=(-max_total_time="$share")
  if [ "$check" -eq 1 ]; then
    if [ "$t" = nrbf ]; then limit=(-max_total_time=20); else limit=(-runs=0); fi
  fi
  # The loaders start a game scene per input: a slow one is a finding only past 30 seconds.
  if ! build/fuzz/bin/${t}_fuzz "$work/corpus/$t" "${limit[@]}" -timeout=30 -rss_limit_mb=4096 \
      -max_len=131072 "${dict[@]}" -artifact_prefix="build/fuzz/artifacts/$t-" -print_final_stats=1 \
      > "build/fuzz/$t.log" 2>&1; then
    tail -n 60 "build/fuzz/$t.log"
    echo "$t: fuzzing found a failure; the input is in build/fuzz/artifacts/$t-*" >&2
    failed=1
  fi
  runs=$(grep -E '^stat::number_of_executed_units' "build/fuzz/$t.log" | awk '{print $2}')
  rss=$(grep -E '^stat::peak_rss_mb' "build/fuzz/$t.log" | awk '{print $2}')
  echo "$t: ${runs:-?} runs (peak RSS ${rss:-?} MB)"
done
exit "$failed"
