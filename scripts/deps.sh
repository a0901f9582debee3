#!/usr/bin/env bash
# Installs the Debian packages the build needs (as root), or prints the one command to run.
# With --arm64, also the aarch64 cross compiler, the arm64 libraries (through multiarch) and qemu-user,
# for the cross build in build/arm64 (scripts/arm64.sh).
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
if [ "${1:-}" = "--arm64" ]; then
  # SDL2_mixer's arm64 headers pull in a JACK: without libjack-dev named, apt picks JACK 2, which
  # conflicts with the host's JACK 1. The arm64 -dev packages are "Multi-Arch: same", so apt keeps
  # them at the host's versions (and may move a host package to match, which is why a host build is
  # checked after an install).
  bare+=(g++-aarch64-linux-gnu qemu-user-static
         libsdl2-dev:arm64 libsdl2-image-dev:arm64 libsdl2-ttf-dev:arm64 libsdl2-mixer-dev:arm64
         libjack-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64 zlib1g-dev:arm64 libminizip-dev:arm64)
fi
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
  if [ "${1:-}" = "--arm64" ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    dpkg --add-architecture arm64
  fi
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  [ ${#missing[@]} -eq 0 ] || apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
  [ ${#missing_bare[@]} -eq 0 ] || apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing_bare[@]}"
else
  echo "Missing packages. Run:  sudo apt-get install ${missing[*]} ${missing_bare[*]}" >&2
  [ "${1:-}" != "--arm64" ] || echo "(after: sudo dpkg --add-architecture arm64)" >&2
  exit 1
fi
