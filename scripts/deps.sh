#!/usr/bin/env bash
# Installs the Debian packages the build needs (as root), or prints the one command to run.
set -euo pipefail
pkgs=(cmake g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
      nlohmann-json3-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev clang)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
else
  echo "Missing packages. Run:  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
