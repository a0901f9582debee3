#!/usr/bin/env bash
# Fuzzes the save-stream reader, the loaders and the start sequence for SECONDS seconds in all
# (default 80), each target for an equal share:
#   nrbf       the stream reader, as every record class (fuzz/NrbfFuzz.cpp)
#   stage, player, inventory, quest, stats, settings
#              one file of a saved slot, loaded in-process with the game's own load into the game
#              objects (fuzz/StageFuzz.cpp, PlayerFuzz.cpp, ...; thousands of inputs a second)
#   start      the start sequence over saved games with the input as the settings store
#              (fuzz/StartFuzz.cpp): no store, however damaged or lost, may change a save file
# then runs the deep check: each loader's seeds and past findings continued in a whole headless game
# scene (fuzz/SceneFuzz.cpp), which also builds a refused stage anew and plays frames with every
# manager of the scene.
#
# The seeds are in fuzz/corpus/<target>/ (with the golden streams of ../shared/nrbf-vectors when that
# folder is there), the dictionaries in fuzz/*.dict, past findings in fuzz/regress/<target>/. The
# fuzzers grow copies of the corpora; the repository's stay as they are. Fails on any crash,
# sanitizer report, leak, timeout or broken check; the input that failed is kept in
# build/fuzz/artifacts/ (named after its target). Prints the runs and the rate per target.
#
# scripts/fuzz.sh --check runs what ./test needs, short and repeatable: each mutating target for a
# fixed number of runs from a fixed seed, then the deep check.
# scripts/fuzz.sh --deep SECONDS mutates in whole game scenes instead (slow: a few inputs a second),
# SECONDS shared by the six loaders.
set -euo pipefail

mode=fuzz
case "${1:-}" in
  --check) mode=check; shift ;;
  --deep) mode=deep; shift ;;
esac
seconds="${1:-80}"
root="$(cd "$(dirname "$0")/.." && pwd)"
vectors="$root/../shared/nrbf-vectors"
cd "$root"
loaders=(stage player inventory quest stats settings)
targets=(nrbf "${loaders[@]}" start)
# Runs per target in --check: a few seconds each under the sanitizers.
check_runs=4000

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The stage, start and scene targets take the art of the default build (the fuzz compiler cannot
# build its generator).
cmake --preset default > "$work/configure-default.log" 2>&1 || { cat "$work/configure-default.log"; exit 1; }
cmake --build build/default --target generated_art -j"$(nproc)" > "$work/build-default.log" 2>&1 ||
  { tail -n 40 "$work/build-default.log"; exit 1; }
cmake --preset fuzz > "$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
cmake --build build/fuzz --target "${targets[@]/%/_fuzz}" scene_fuzz -j"$(nproc)" > "$work/build.log" 2>&1 ||
  { tail -n 40 "$work/build.log"; exit 1; }

for t in "${targets[@]}"; do
  mkdir -p "$work/corpus/$t" "$work/seeds/$t"
  cp fuzz/corpus/"$t"/* "$work/seeds/$t/"
  if [ -d "fuzz/regress/$t" ]; then cp fuzz/regress/"$t"/* "$work/seeds/$t/"; fi
done
if [ -d "$vectors" ]; then
  cp "$vectors"/*.dat "$work/seeds/nrbf/"
  cp "$vectors"/*_Stage_*.dat "$work/seeds/stage/"
  cp "$vectors"/?Player*.dat "$work/seeds/player/"
  cp "$vectors"/?Inventory*.dat "$work/seeds/inventory/"
  cp "$vectors"/?Quest*.dat "$work/seeds/quest/"
  cp "$vectors"/Stats*.dat "$work/seeds/stats/"
fi

# The stage target holds the art of a game (half a gigabyte under the sanitizers) and fills the
# picture cache as its inputs name new pictures; libFuzzer would take each such input for a leak and
# check it with a scan of the whole heap, a third of the run. Its leaks are looked for at the end of
# the run instead (LeakSanitizer at exit).
flags_of() {
  case "$1" in
    stage) echo -detect_leaks=0 ;;
  esac
}

dict_of() {
  case "$1" in
    settings | start) echo fuzz/settings.dict ;;
    *) echo fuzz/nrbf.dict ;;
  esac
}

mkdir -p build/fuzz/artifacts
failed=0
# run NAME LOG ARGS...: one libFuzzer run, its verdict and its figures.
run() {
  local name="$1" log="$2"
  shift 2
  if ! "$@" -rss_limit_mb=4096 -max_len=131072 -artifact_prefix="build/fuzz/artifacts/$name-" \
      -print_final_stats=1 > "$log" 2>&1; then
    grep -av '^INFO: \(Load\|Save\|Stage\|Ads\)' "$log" | tail -n 60
    echo "$name: fuzzing found a failure; the input is in build/fuzz/artifacts/$name-*" >&2
    failed=1
  fi
  local runs rate rss
  runs=$(grep -aE '^stat::number_of_executed_units' "$log" | awk '{print $2}' || true)
  rate=$(grep -aE '^stat::average_exec_per_sec' "$log" | awk '{print $2}' || true)
  rss=$(grep -aE '^stat::peak_rss_mb' "$log" | awk '{print $2}' || true)
  echo "$name: ${runs:-?} runs, ${rate:-?} a second (peak RSS ${rss:-?} MB)"
}

if [ "$mode" = deep ]; then
  share=$((seconds / ${#loaders[@]}))
  [ "$share" -ge 1 ] || share=1
  echo "deep fuzzing: ${#loaders[@]} loaders for ${share}s each in game scenes (logs: build/fuzz/<target>-scene.log)"
  for t in "${loaders[@]}"; do
    STONECRAWL_SCENE_TARGET=$t run "$t-scene" "build/fuzz/$t-scene.log" build/fuzz/bin/scene_fuzz \
      "$work/corpus/$t" "$work/seeds/$t" -max_total_time="$share" -timeout=30 -dict="$(dict_of "$t")"
  done
  exit "$failed"
fi

share=$((seconds / ${#targets[@]}))
[ "$share" -ge 1 ] || share=1
if [ "$mode" = check ]; then
  echo "fuzz check: ${check_runs} runs per target from seed 1, then the deep check over the seeds"
else
  echo "fuzzing ${#targets[@]} targets for ${share}s each (logs: build/fuzz/<target>.log)"
fi
# From a fixed seed a run repeats exactly only at the same addresses (the game follows addresses in
# places: with randomisation on, two runs differ a little). Without it where the system allows.
fixed=()
if [ "$mode" = check ] && setarch -R true 2> /dev/null; then fixed=(setarch -R); fi
for t in "${targets[@]}"; do
  limit=(-max_total_time="$share")
  [ "$mode" = check ] && limit=(-runs="$check_runs" -seed=1)
  run "$t" "build/fuzz/$t.log" "${fixed[@]}" build/fuzz/bin/"$t"_fuzz "$work/corpus/$t" "$work/seeds/$t" "${limit[@]}" \
    -timeout=10 -dict="$(dict_of "$t")" $(flags_of "$t")
done

# The deep check, unmutated: a game scene's coverage depends on timing, so its mutations could not
# be repeated from a seed.
echo "deep check: the loaders' seeds and past findings in game scenes"
for t in "${loaders[@]}"; do
  STONECRAWL_SCENE_TARGET=$t run "$t-scene" "build/fuzz/$t-scene.log" build/fuzz/bin/scene_fuzz \
    "$work/seeds/$t" -runs=0 -timeout=30
done
exit "$failed"
