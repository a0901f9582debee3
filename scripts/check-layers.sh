#!/usr/bin/env bash
# Fails when a source file under src/ includes a header of a folder above its own in the layer order
# platform < core < world < items < actors < ui < shop < game < app, or when a test folder includes
# one above the library it tests (the e2e helpers count as the app). Prints every offending line.
set -euo pipefail
cd "$(dirname "$0")/.."
order=(platform core world items actors ui shop game app)
rank() {
    local i
    # The whole-game test helpers stand where the app does.
    case "$1" in e2e | tools) set -- app ;; esac
    for i in "${!order[@]}"; do [ "${order[$i]}" = "$1" ] && { echo "$i"; return; }; done
    echo -1
}
bad=0
check_tree() {  # folder-of-files, the folder whose rank bounds them
    local dir=$1 own=$2 limit f line dep
    limit=$(rank "$own")
    while IFS= read -r f; do
        while IFS= read -r line; do
            dep=$(sed -E 's/.*#include "([a-z0-9]+)\/.*/\1/' <<<"$line")
            if [ "$(rank "$dep")" -gt "$limit" ]; then echo "$f: $line"; bad=1; fi
        done < <(grep -E '^#include "[a-z0-9]+/' "$f" || true)
    done < <(find "$dir" -name '*.h' -o -name '*.cpp' | sort)
}
for d in "${order[@]}"; do if [ -d "src/$d" ]; then check_tree "src/$d" "$d"; fi; done
for d in platform core world items actors ui shop game; do if [ -d "tests/$d" ]; then check_tree "tests/$d" "$d"; fi; done
if [ "$bad" -ne 0 ]; then
    echo "layer order broken: platform < core < world < items < actors < ui < shop < game < app" >&2
    exit 1
fi
echo "layers: no include against the order"
