#!/usr/bin/env bash
# Checks the game's save-stream codec against a second implementation of the format: Mono's
# BinaryFormatter (tools/dotnetpeer), which shares no code with ours.
#
#   scripts/dotnet-check.sh [SAVETOOL [WORKDIR]]
#
# 1. The peer writes random records of every file class, nulls and empty values mixed in, and the
#    values as it wrote them. Each stream goes through savetool check, dump (to JSON) and write (back
#    to a stream); the peer must read the written stream with the same values.
# 2. For every golden stream in ../shared/nrbf-vectors, savetool writes its JSON and the peer must
#    read that stream with the values it reads from the golden one.
# Any difference or refusal fails. DOTNET_CHECK_SEED and DOTNET_CHECK_COUNT (records per class)
# change the draw. Without mono and mcs the check is skipped, except under CI where it fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
savetool="${1:-$root/build/default/bin/savetool}"
work="${2:-$root/build/default/dotnetpeer}"
seed="${DOTNET_CHECK_SEED:-1}"
count="${DOTNET_CHECK_COUNT:-40}"
vectors="$root/../shared/nrbf-vectors"

if ! command -v mono >/dev/null || ! command -v mcs >/dev/null; then
  if [ -n "${CI:-}" ]; then
    echo "dotnet-check: mono and mcs are missing (scripts/deps.sh installs them)" >&2
    exit 1
  fi
  echo "SKIP: mono or mcs not installed (apt-get install mono-runtime mono-mcs); the check against Mono's BinaryFormatter did not run"
  exit 0
fi
[ -x "$savetool" ] || { echo "dotnet-check: no savetool at $savetool" >&2; exit 1; }
[ -d "$vectors" ] || { echo "dotnet-check: no golden streams in $vectors" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/bin"
src="$root/tools/dotnetpeer"
# The records in an assembly of their own, named as the library in the game's files.
mcs -nologo -warnaserror -target:library -out:"$work/bin/GameRecords.dll" "$src/Records.cs"
mcs -nologo -warnaserror -out:"$work/bin/Peer.exe" -r:"$work/bin/GameRecords.dll" \
  "$src/Peer.cs" "$src/Canonical.cs" "$src/Generator.cs"
peer() { mono "$work/bin/Peer.exe" "$@"; }

failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# Step 1: streams the peer wrote.
gen="$work/gen"
peer gen "$seed" "$count" "$gen"
mkdir -p "$work/json" "$work/written" "$work/reread" "$work/copied" "$work/recopied"
written=()
copied=()
for dat in "$gen"/*.dat; do
  name=$(basename "$dat" .dat)
  if ! err=$("$savetool" check "$dat" 2>&1); then
    fail "$name: savetool check refuses the peer's stream: $err"
  elif ! err=$("$savetool" dump "$dat" 2>&1 >"$work/json/$name.json"); then
    fail "$name: savetool dump refuses the peer's stream: $err"
  elif ! err=$("$savetool" write "$work/json/$name.json" "$work/written/$name.dat" 2>&1); then
    fail "$name: savetool write refuses its own dump: $err"
  else
    written+=("$work/written/$name.dat")
  fi
  # The record read and written again without JSON: list capacities and change counts, shared
  # objects and the rest the JSON form leaves out travel this way, as in the game's own saves.
  if err=$("$savetool" copy "$dat" "$work/copied/$name.dat" 2>&1); then
    copied+=("$work/copied/$name.dat")
  else
    fail "$name: savetool copy refuses the peer's stream: $err"
  fi
done
[ ${#written[@]} -eq 0 ] || peer readto "$work/reread" "${written[@]}" || true
[ ${#copied[@]} -eq 0 ] || peer readto "$work/recopied" "${copied[@]}" || true

total=0
for class in GlobalDatas PlayerDatas InvDatas QuestDatas StageDatas; do
  files=0 equal=0 identical=0
  for txt in "$gen/${class}"_*.txt; do
    name=$(basename "$txt" .txt)
    files=$((files + 1))
    back="$work/reread/$name.txt"
    if [ ! -f "$work/written/$name.dat" ]; then
      continue  # savetool's refusal, counted above
    elif [ ! -f "$back" ]; then
      fail "$name: the peer gave no reading of savetool's stream"
    elif cmp -s "$txt" "$back"; then
      equal=$((equal + 1))
      cmp -s "$gen/$name.dat" "$work/written/$name.dat" && identical=$((identical + 1))
    elif grep -q '^refused: ' "$back"; then
      fail "$name: the peer refuses savetool's stream: $(head -c 300 "$back")"
    else
      fail "$name: the peer reads other values from savetool's stream:"
      diff "$txt" "$back" | head -n 12 | cut -c1-200 || true
    fi
  done
  total=$((total + files))
  cequal=0
  for txt in "$gen/${class}"_*.txt; do
    name=$(basename "$txt" .txt)
    back="$work/recopied/$name.txt"
    [ -f "$work/copied/$name.dat" ] || continue  # refused, counted above
    if [ -f "$back" ] && cmp -s "$txt" "$back"; then
      cequal=$((cequal + 1))
    else
      fail "$name: the peer reads other values from savetool's copy:"
      [ -f "$back" ] && { diff "$txt" "$back" | head -n 12 | cut -c1-200 || true; }
    fi
  done
  echo "$class: $files written by the peer, $equal read back equal ($identical of them byte for byte), $cequal equal after copy"
done

# Step 2: the golden streams.
mkdir -p "$work/golden" "$work/golden-written" "$work/golden-reread"
golden=0 gequal=0
gwritten=()
for json in "$vectors"/*.json; do
  name=$(basename "$json" .json)
  golden=$((golden + 1))
  if err=$("$savetool" write "$json" "$work/golden-written/$name.dat" 2>&1); then
    gwritten+=("$work/golden-written/$name.dat")
  else
    fail "$name: savetool write refuses the golden JSON: $err"
  fi
done
peer readto "$work/golden" "$vectors"/*.dat || true
[ ${#gwritten[@]} -eq 0 ] || peer readto "$work/golden-reread" "${gwritten[@]}" || true
for json in "$vectors"/*.json; do
  name=$(basename "$json" .json)
  want="$work/golden/$name.txt" got="$work/golden-reread/$name.txt"
  if [ ! -f "$want" ]; then
    fail "$name: the peer gave no reading of the golden stream"
  elif grep -q '^refused: ' "$want"; then
    fail "$name: the peer refuses the golden stream: $(head -c 300 "$want")"
  elif [ ! -f "$work/golden-written/$name.dat" ]; then
    continue  # savetool's refusal, counted above
  elif [ ! -f "$got" ]; then
    fail "$name: the peer gave no reading of savetool's stream of the golden JSON"
  elif cmp -s "$want" "$got"; then
    gequal=$((gequal + 1))
  elif grep -q '^refused: ' "$got"; then
    fail "$name: the peer refuses savetool's stream of the golden JSON: $(head -c 300 "$got")"
  else
    fail "$name: the peer reads other values from savetool's stream of the golden JSON:"
    diff "$want" "$got" | head -n 12 | cut -c1-200 || true
  fi
done
echo "golden: $golden streams, $gequal read back equal"

if [ "$failures" -ne 0 ]; then
  echo "dotnet-check: $failures of $((total + golden)) streams differ or were refused (seed $seed)"
  exit 1
fi
echo "dotnet-check: all $((total + golden)) streams read back equal in Mono's BinaryFormatter (seed $seed)"
