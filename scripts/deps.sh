#!/usr/bin/env bash
# Installs the Debian packages the build needs (as root), or prints the one command to run.
set -euo pipefail
# minizip: the e2e tests read the packed resources from a zip; aapt and the framework resources (about
# 50 MB installed): scripts/android-check.sh compiles the Android manifest and resources.
pkgs=(cmake g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
      nlohmann-json3-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev clang
      libminizip-dev aapt android-framework-res)
# Mono's runtime and C# compiler, for the check of the save streams against its BinaryFormatter
# (scripts/dotnet-check.sh): about 7 MB to fetch, 24 MB installed. What they recommend (binfmt
# registration, more encodings) is not needed.
bare=(mono-runtime mono-mcs
# A virtual X server and Mesa's OpenGL ES 2 on the CPU, for the test that compares the GLES2
# renderer with the software one in a window (GlesRenderer.*): about 45 MB to fetch, most of it
# Mesa's LLVM.
      xvfb libgles2 libegl1 libgl1-mesa-dri)
absent() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
mapfile -t missing < <(absent "${pkgs[@]}")
mapfile -t missing_bare < <(absent "${bare[@]}")
[ ${#missing[@]} -eq 0 ] && [ ${#missing_bare[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]} ${missing_bare[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  [ ${#missing[@]} -eq 0 ] || apt-get install -y -qq "${missing[@]}"
  [ ${#missing_bare[@]} -eq 0 ] || apt-get install -y -qq --no-install-recommends "${missing_bare[@]}"
else
  echo "Missing packages. Run:  sudo apt-get install ${missing[*]} ${missing_bare[*]}" >&2
  exit 1
fi
