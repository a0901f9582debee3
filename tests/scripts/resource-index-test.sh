#!/usr/bin/env bash
# The build's resource index and asset packing on a small made-up tree: a hand-authored file replaces
# the generated one at its path, layout grids, hidden files and the index itself stay out, the lines
# are in path order (a name with a space before the same name with a dot), and packing copies exactly
# what the index names, refusing an index that names a missing file.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/res/Decors/Grilles" "$work/res/Scenes" "$work/gen/Decors/Grilles" "$work/gen/Art"
echo hand >"$work/res/Scenes/Main.scene.json"
echo grid >"$work/res/Decors/Grilles/Ligne.grid"
mkdir -p "$work/gen/Scenes"
echo drawn >"$work/gen/Scenes/Main.scene.json"
echo png >"$work/gen/Decors/Grilles/Ligne.png"
echo a >"$work/gen/Art/a.png"
echo ab >"$work/gen/Art/a b.png"
touch "$work/gen/.stamp" "$work/gen/index.txt"

cmake -DRESOURCES="$work/res" -DGENERATED="$work/gen" -DOUT="$work/gen/index.txt" -P "$root/cmake/ResourceIndex.cmake"
expected=$(printf '%s\n' "# Stonecrawl resource index: ROOT<TAB>PATH, sorted by path" \
  "$(printf 'generated\tArt/a b.png')" "$(printf 'generated\tArt/a.png')" \
  "$(printf 'generated\tDecors/Grilles/Ligne.png')" "$(printf 'resources\tScenes/Main.scene.json')")
if [ "$(cat "$work/gen/index.txt")" != "$expected" ]; then
  echo "FAIL: index"; diff <(echo "$expected") "$work/gen/index.txt" || true; exit 1
fi

cmake -DINDEX="$work/gen/index.txt" -DRESOURCES="$work/res" -DGENERATED="$work/gen" -DOUT="$work/out" \
      -P "$root/cmake/PackAssets.cmake" >/dev/null
packed=$(cd "$work/out" && find . -type f | sort | tr '\n' ' ')
want="./generated/Art/a b.png ./generated/Art/a.png ./generated/Decors/Grilles/Ligne.png ./index.txt ./resources/Scenes/Main.scene.json "
[ "$packed" = "$want" ] || { echo "FAIL: packed [$packed]"; exit 1; }
[ "$(cat "$work/out/resources/Scenes/Main.scene.json")" = hand ] || { echo "FAIL: the hand-authored file lost"; exit 1; }

rm "$work/gen/Art/a.png"
if cmake -DINDEX="$work/gen/index.txt" -DRESOURCES="$work/res" -DGENERATED="$work/gen" -DOUT="$work/out2" \
         -P "$root/cmake/PackAssets.cmake" >/dev/null 2>&1; then
  echo "FAIL: packing an index that names a missing file succeeded"; exit 1
fi
echo "resource index: ok"
