#!/usr/bin/env bash
# Draws the title, a stage with its HUD, the inventory, the shop and the pause screen in a window
# under a virtual X server, once with SDL's software renderer and once with its OpenGL ES 2 renderer
# (Mesa's, on the CPU here), at 1280x720 and 2400x1080, and prints the mean absolute error of each
# pair of screenshots per channel (ImageMagick's normalised MAE). Fails when one exceeds the bound.
# Both runs of a pair take the same seed, script and fixed 1/30 s steps, so they show the same moment.
# Usage: scripts/gles-compare.sh [build dir, default build/default] [output dir, default: a temp dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
out=${2:-}
bound=0.003

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v compare >/dev/null || need+=(imagemagick)
[ -e /usr/lib/x86_64-linux-gnu/libGLESv2.so.2 ] || [ -e /usr/lib/aarch64-linux-gnu/libGLESv2.so.2 ] ||
    need+=(libgles2)
dpkg-query -W -f='${Status}' libgl1-mesa-dri 2>/dev/null | grep -q "install ok installed" || need+=(libgl1-mesa-dri libegl1)
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${need[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${need[@]}"
  else
    echo "Missing packages. Run:  sudo apt-get install ${need[*]}" >&2
    exit 1
  fi
fi
bin=$build/bin/stonecrawl
if [ ! -x "$bin" ]; then
  cmake --preset default >/dev/null
  cmake --build build/default -j6 --target stonecrawl >/dev/null
  bin=build/default/bin/stonecrawl
fi

display=70
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 2560x1440x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
[ -n "$out" ] || out=$work/shots
mkdir -p "$out"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

printf '40 key I\n' >"$work/inventory.txt"
printf '40 key Escape\n' >"$work/pause.txt"
stage=(--new-game --class Warrior --stage 2 --level 8 --frames 90)
camp=(--new-game --class Warrior --stage 0 --level 8 --frames 200)

# screen name, size, then the game's options
shot() {
  local name=$1 size=$2 renderer=$3
  shift 3
  local dir="$work/data-$name-$size-$renderer"
  DISPLAY=":$display" "$bin" --renderer "$renderer" --size "$size" --fixed-step --no-audio --seed 5 \
    --data-dir "$dir" --screenshot "$out/$name-$size-$renderer.png" "$@" >"$work/run.log" 2>&1 ||
    { cat "$work/run.log" >&2; echo "$name $size $renderer: the run failed" >&2; return 1; }
  grep -q "Renderer: $([ "$renderer" = gles2 ] && echo opengles2 || echo software)" "$dir/debug.log" ||
    { echo "$name $size: not drawn by the $renderer renderer" >&2; return 1; }
  # Phones' GLES2 drivers may allow no more than 2048 pixels a side.
  if grep -h "larger than some phones" "$dir/debug.log" >&2; then big=1; fi
}

bad=0 big=0
printf '%-10s %-10s %10s\n' screen size MAE
for size in 1280x720 2400x1080; do
  # The logical screen is 720 pixels high and as wide as the window's proportions: the blacksmith
  # stands further right on a wider one.
  w=${size%x*} h=${size#*x}
  shift_x=$(((720 * w / h - 1280) / 2))
  printf '40 tap %d 350\n' $((930 + shift_x)) >"$work/shop.txt"
  for screen in title stage inventory shop pause; do
    case $screen in
      title) args=(--frames 60) ;;
      stage) args=("${stage[@]}") ;;
      inventory) args=("${stage[@]}" --script "$work/inventory.txt") ;;
      pause) args=("${stage[@]}" --script "$work/pause.txt") ;;
      shop) args=("${camp[@]}" --script "$work/shop.txt") ;;
    esac
    for renderer in software gles2; do shot "$screen" "$size" "$renderer" "${args[@]}"; done
    # compare prints "absolute (normalised)" and exits 1 when the pictures differ at all.
    mae=$(compare -metric MAE "$out/$screen-$size-software.png" "$out/$screen-$size-gles2.png" null: 2>&1 || true)
    mae=$(sed -n 's/.*(\(.*\)).*/\1/p' <<<"$mae")
    verdict=ok
    awk -v m="$mae" -v b="$bound" 'BEGIN { exit !(m != "" && m <= b) }' || { verdict=OVER; bad=1; }
    printf '%-10s %-10s %10s %s\n' "$screen" "$size" "$mae" "$verdict"
  done
done
echo "bound: MAE <= $bound per channel; screenshots in $out"
[ $big -eq 0 ] || { echo "a texture was larger than 2048 pixels a side" >&2; bad=1; }
exit $bad
