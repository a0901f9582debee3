#!/usr/bin/env bash
# Fuzzes the save-stream reader for SECONDS seconds (default 60), starting from a copy of the golden
# streams. Fails on any crash, sanitizer report, leak or broken round trip; the input that failed
# is kept in build/fuzz/artifacts/.
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
vectors="$root/../shared/nrbf-vectors"
cd "$root"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --preset fuzz > "$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
cmake --build build/fuzz --target nrbf_fuzz -j"$(nproc)"

mkdir -p "$work/corpus" build/fuzz/artifacts
cp "$vectors"/*.dat "$work/corpus/"

echo "fuzzing the save-stream reader for ${seconds}s (log: build/fuzz/fuzz.log)"
if ! build/fuzz/bin/nrbf_fuzz "$work/corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=131072 \
    -dict=fuzz/nrbf.dict -artifact_prefix=build/fuzz/artifacts/ -print_final_stats=1 \
    > build/fuzz/fuzz.log 2>&1; then
  tail -n 60 build/fuzz/fuzz.log
  echo "fuzzing found a failure; the input is in build/fuzz/artifacts/" >&2
  exit 1
fi
grep -E '^stat::(number_of_executed_units|peak_rss_mb)|^Done' build/fuzz/fuzz.log || true
