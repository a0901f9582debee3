#!/usr/bin/env bash
# The same seed and input give the same game on two builds: each run below plays headless in both
# and ends with the game's save sequence; every file it leaves (stage, hero, inventory, quests,
# statistics, settings) must be byte-identical. Used across CPUs (scripts/arm64.sh: the x86-64 build
# against the arm64 one under qemu-user) and works as well for two compilers.
#
#   scripts/same-seed.sh REFERENCE OTHER [OUT]
#
# REFERENCE and OTHER are commands that start the game (a path, or a wrapper such as
# build/arm64/emulated/stonecrawl); OUT (default build/same-seed) keeps each run's folder. The last
# frame's screenshots are compared too and the number of differing pixels printed: they may differ
# (docs/arm64.md, "Pixels"), the saves may not. Exits non-zero on the first difference in a save.
set -uo pipefail
ref="$1" other="$2"
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${3:-$root/build/same-seed}"
rm -rf "$out" && mkdir -p "$out"

# name | arguments: a debug start played by a fixed script, and bot games of a few thousand frames
# (fights, loot, levels, the camp's shops, stage changes).
runs=(
  "wizard12|--new-game --class Wizard --stage 12 --level 20 --seed 9 --frames 600"
  "warrior-bot|--new-game --class Warrior --stage 1 --level 3 --seed 4 --bot --frames 4000"
  "necro-bot|--new-game --class Necro --stage 6 --level 30 --seed 21 --bot --frames 1500"
  "archer-camp-bot|--new-game --class Archer --stage 0 --level 8 --gold 5000 --seed 5 --bot --frames 2500"
)
# All the runs at once: under emulation one run is a single slow thread.
play() {  # command, folder, arguments
  mkdir -p "$2/data"
  local start=$SECONDS
  # shellcheck disable=SC2086
  $1 --headless --no-audio $3 --save-on-exit --data-dir "$2/data" --screenshot "$2/last.png" \
    > "$2/stdout.txt" 2> "$2/stderr.txt"
  echo $? > "$2/status"
  echo $((SECONDS - start)) > "$2/seconds"
}
for run in "${runs[@]}"; do
  name="${run%%|*}" args="${run#*|}"
  play "$ref" "$out/$name/ref" "$args" &
  play "$other" "$out/$name/other" "$args" &
done
wait
failed=0
for run in "${runs[@]}"; do
  name="${run%%|*}"
  a="$out/$name/ref" b="$out/$name/other"
  if [ "$(cat "$a/status")" != 0 ] || ! cmp -s "$a/status" "$b/status"; then
    echo "$name: exit status $(cat "$a/status") against $(cat "$b/status")"
    failed=1
    continue
  fi
  files=$(cd "$a/data" && ls)
  if [ -z "$files" ] || [ "$(cd "$a/data" && ls)" != "$(cd "$b/data" && ls)" ]; then
    echo "$name: the runs left different files: $(cd "$a/data" && ls | tr '\n' ' ')/ $(cd "$b/data" && ls | tr '\n' ' ')"
    failed=1
    continue
  fi
  differ=""
  for f in $files; do
    cmp -s "$a/data/$f" "$b/data/$f" || differ="$differ $f"
  done
  pixels=$(cmp -l "$a/last.png" "$b/last.png" > /dev/null 2>&1 && echo 0 || echo "?")
  if [ "$pixels" != 0 ] && command -v compare > /dev/null; then
    pixels=$(compare -metric AE "$a/last.png" "$b/last.png" null: 2>&1)
  fi
  if [ -n "$differ" ]; then
    echo "$name: DIFFERENT:$differ"
    failed=1
  else
    echo "$name: $(echo $files | wc -w) files identical ($(echo $files | tr '\n' ' ')); screenshot: $pixels pixels differ;"\
      "$(cat "$a/seconds") s and $(cat "$b/seconds") s"
  fi
done
[ $failed -eq 0 ] && echo "same-seed: every save identical" || echo "same-seed: saves differ (runs in $out)"
exit $failed
