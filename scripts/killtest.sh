#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it saves, N times (default 100), and after
# each kill checks that every slot in use still loads and plays.
#
#   scripts/killtest.sh N [JOBS]
#
# Each round continues one slot (0, 1, 2 in turn; an empty slot starts a new game of the next class)
# headless with the bot walking and the game's save sequence every 3 frames (--save-every), and
# kills it after a random 0.1 to 1.5 seconds. Then, for every slot whose hero file exists: every
# save file of the folder must pass `savetool check`, no file may have been set aside as .corrupt,
# and a --continue run of that slot must load without a damage line in the log, walk (the bot's
# "cells walked" above 0) and save again. JOBS folders are worked on side by side (default 4), each
# with its own rounds; the kills are counted over all of them. Leftover temporary files of
# interrupted writes are counted and reported (they are harmless: never read, replaced next time).
# Exit status 1 when any slot failed a check; the failed folder is kept and named.
set -euo pipefail

rounds="${1:-100}"
jobs="${2:-4}"
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$root/build/default/bin/stonecrawl"
savetool="$root/build/default/bin/savetool"
cd "$root"

if [ ! -x "$bin" ] || [ ! -x "$savetool" ]; then
  cmake --preset default > /dev/null
  cmake --build build/default -j"$(nproc)" --target stonecrawl savetool
fi

work="$(mktemp -d /tmp/stonecrawl-killtest.XXXXXX)"
classes=(Archer Warrior Wizard Necro)

# One folder's rounds: prints "ok", or "FAIL <why>" and stops at the first failure.
worker() {
  local w="$1" count="$2"
  local dir="$work/w$w/data" logs="$work/w$w"
  mkdir -p "$dir"
  RANDOM=$((w * 7919 + 1))
  for ((k = 0; k < count; k++)); do
    local slot=$((k % 3)) class=${classes[$(((k / 3) % 4))]} seed=$((w * 100000 + k))
    "$bin" --headless --no-audio --data-dir "$dir" --continue --slot "$slot" --class "$class" \
      --bot --save-every 3 --seed "$seed" > "$logs/run.out" 2>&1 &
    local pid=$!
    # 0.1 to 1.5 s: from the start-up (the first save) into the walking and saving.
    sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
    sleep "$(printf '0.%03d' $((100 + RANDOM % 400)))"
    kill -9 "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true

    local f
    for f in "$dir"/*.dat; do
      [ -e "$f" ] || continue
      if ! "$savetool" check "$f" > /dev/null 2>&1; then
        echo "FAIL round $k: $(basename "$f") does not hold its record (folder $dir)"
        return
      fi
    done
    if compgen -G "$dir/*.corrupt" > /dev/null; then
      echo "FAIL round $k: a file was set aside: $(cd "$dir" && ls ./*.corrupt) (folder $dir)"
      return
    fi
    local s
    for s in 0 1 2; do
      [ -f "$dir/${s}Player.dat" ] || continue
      local before
      before=$(stat -c %s "$dir/debug.log" 2> /dev/null || echo 0)
      if ! "$bin" --headless --no-audio --data-dir "$dir" --continue --slot "$s" --bot --frames 150 \
        --seed "$seed" --save-on-exit > "$logs/check.out" 2>&1; then
        echo "FAIL round $k: slot $s does not run (folder $dir): $(tail -n 3 "$logs/check.out")"
        return
      fi
      local log
      log=$(tail -c +$((before + 1)) "$dir/debug.log")
      if grep -qE 'eror|unreadable|corrupt' <<< "$log"; then
        echo "FAIL round $k: slot $s loads with damage (folder $dir): $(grep -E 'eror|unreadable|corrupt' <<< "$log" | head -n 3)"
        return
      fi
      if ! grep -qE 'cells walked [1-9]' "$logs/check.out"; then
        echo "FAIL round $k: the hero of slot $s does not walk (folder $dir): $(tail -n 1 "$logs/check.out")"
        return
      fi
    done
  done
  echo "ok"
}

echo "killtest: $rounds kills in $jobs folders (work: $work)"
pids=()
for ((w = 0; w < jobs; w++)); do
  share=$((rounds / jobs + (w < rounds % jobs ? 1 : 0)))
  worker "$w" "$share" > "$work/w$w.result" 2>&1 &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || true; done

failed=0
for ((w = 0; w < jobs; w++)); do
  result=$(cat "$work/w$w.result")
  [ "$result" = "ok" ] || { echo "folder $w: $result"; failed=1; }
done
temps=$(find "$work" -name '*.tmp*' | wc -l)
slots=$(find "$work" -name '?Player.dat' | wc -l)
if [ "$failed" = 0 ]; then
  echo "killtest: $rounds kills, 0 damaged slots ($slots slots in use at the end, $temps leftover temporary files)"
  rm -rf "$work"
else
  echo "killtest: FAILED (folders kept in $work)"
  exit 1
fi
