#!/usr/bin/env bash
# The arm64 build (docs/arm64.md): installs the cross compiler, the arm64 libraries and qemu-user if
# missing, builds the host's art and game (build/default: the art the arm64 build uses, and the game
# its saves are compared against), cross-builds everything into build/arm64 and runs its CTest suite
# under qemu-user: the unit, integration and e2e tests, and SameSeed.SavesMatchTheHost (the x86-64
# and arm64 games play the same seeds and must leave byte-identical saves).
#
#   scripts/arm64.sh [CTEST ARGUMENTS]     e.g. scripts/arm64.sh -L 'unit|same-seed'
#
# JOBS (default: the processors, at most 6) sets the build's and CTest's parallelism.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --arm64
jobs="${JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}"
cmake --preset default > /dev/null
cmake --build build/default -j"$jobs" --target generated_art stonecrawl
cmake --preset arm64 > /dev/null
cmake --build build/arm64 -j"$jobs"
ctest --test-dir build/arm64 --output-on-failure -j"$jobs" "$@"
