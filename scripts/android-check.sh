#!/usr/bin/env bash
# What this machine can check of the Android package without the Android SDK: the manifest and the
# resources (with the launcher icon artgen draws) compile with Debian's aapt against Debian's framework
# resources, the compiled package says the right name, SDK levels, orientation and label and asks for
# no permission, the backup rules keep the saves and leave the log out, and the resources packed as
# assets hold the index and every file it names.
#   scripts/android-check.sh [BUILD_DIR]     (a desktop build with artgen and the generated art;
#                                             default build/default)
# Prints "SKIP: ..." and succeeds when aapt or the framework resources are not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
framework=/usr/share/android-framework-res/framework-res.apk
if ! command -v aapt >/dev/null || [ ! -f "$framework" ]; then
  echo "SKIP: aapt or $framework missing (apt-get install aapt android-framework-res)"
  exit 0
fi
[ -x "$build/bin/artgen" ] && [ -f "$build/generated/index.txt" ] || {
  echo "android-check: $build has no artgen or generated index; build it first" >&2
  exit 1
}

app=android/app
main=$app/src/main
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
expect() {  # expect TEXT PATTERN WHAT
  if grep -qE -- "$2" <<<"$1"; then pass "$3"; else fail "$3 (no match for $2)"; fi
}

# What the Gradle build puts into the manifest, read from the module's build file.
gradle_value() { sed -nE "s/^[[:space:]]*$1[[:space:]]+'?([^' ]+)'?[[:space:]]*$/\1/p" "$app/build.gradle" | head -1; }
package=$(gradle_value applicationId)
min_sdk=$(gradle_value minSdk)
target_sdk=$(gradle_value targetSdk)
version_code=$(gradle_value versionCode)
version_name=$(gradle_value versionName)
[ "$min_sdk" = 21 ] && pass "minSdk 21" || fail "minSdk is '$min_sdk', not 21"
case "$target_sdk" in 34 | 35) pass "targetSdk $target_sdk" ;; *) fail "targetSdk '$target_sdk' is not current (34 or 35)" ;; esac
for abi in arm64-v8a armeabi-v7a x86_64; do
  expect "$(grep abiFilters "$app/build.gradle")" "'$abi'" "the native build covers $abi"
done
expect "$(cat "$main/java/com/stonecrawl/game/StonecrawlActivity.java")" \
  'extends SDLActivity' "the activity is SDL's"
expect "$(grep -A3 'getLibraries' "$main/java/com/stonecrawl/game/StonecrawlActivity.java")" \
  '"main"\}' "the activity loads the game's libmain.so last"
while IFS='=' read -r key value; do
  case "$key" in
    *.sha256) [[ "$value" =~ ^[0-9a-f]{64}$ ]] && pass "$key pinned" || fail "$key is not a SHA-256" ;;
  esac
done <android/third-party.properties

# The manifest as the Gradle merge gives it: the package from build.gradle (aapt's flags add the
# SDK levels and the version). dataExtractionRules is an Android 12 attribute the API 29 framework
# resources here do not know, so it is left out of this compile and checked as text below.
sed -e "s|<manifest |<manifest package=\"$package\" |" \
    -e 's|android:dataExtractionRules="@xml/data_extraction_rules"||' \
    "$main/AndroidManifest.xml" >"$work/AndroidManifest.xml"
"$build/bin/artgen" --only android/icon --out "$work/icon" >/dev/null
cmake -DINDEX="$build/generated/index.txt" -DRESOURCES="$PWD/resources" -DGENERATED="$build/generated" \
      -DOUT="$work/assets" -P cmake/PackAssets.cmake >/dev/null
aapt package -f -M "$work/AndroidManifest.xml" -S "$main/res" -S "$work/icon" --auto-add-overlay \
     -I "$framework" --min-sdk-version "$min_sdk" --target-sdk-version "$target_sdk" \
     --version-code "$version_code" --version-name "$version_name" -A "$work/assets" -F "$work/app.apk"
pass "the manifest, the resources and the assets compile with aapt"

badging=$(aapt dump badging "$work/app.apk")
expect "$badging" "^package: name='$package'" "package name $package"
expect "$badging" "^sdkVersion:'$min_sdk'" "minimum SDK $min_sdk"
expect "$badging" "^targetSdkVersion:'$target_sdk'" "target SDK $target_sdk"
expect "$badging" "^application-label:'Stonecrawl'" "label Stonecrawl"
expect "$badging" "uses-feature: name='android.hardware.screen.landscape'" "landscape only"
expect "$badging" "^launchable-activity: name='$package.StonecrawlActivity'" "the launcher opens the game's activity"
expect "$badging" "^application-icon-65534:'res/mipmap-anydpi-v26/ic_launcher.xml'" "the adaptive icon"
if grep -q "uses-permission" <<<"$badging"; then fail "a permission is asked for: $(grep uses-permission <<<"$badging")"; else pass "no permission"; fi

manifest=$(aapt dump xmltree "$work/app.apk" AndroidManifest.xml)
expect "$manifest" 'screenOrientation\(0x0101001e\)=\(type 0x10\)0x6' "sensorLandscape"
expect "$manifest" 'fullBackupContent\(0x[0-9a-f]+\)=@0x' "the backup rules are the application's"
expect "$(cat "$main/AndroidManifest.xml")" 'android:dataExtractionRules="@xml/data_extraction_rules"' \
  "the data-extraction rules are the application's"
expect "$(cat "$main/res/values-v28/styles.xml")" 'windowLayoutInDisplayCutoutMode">shortEdges<' \
  "the picture uses the cutout on the short edges"
expect "$(cat "$main/res/values/styles.xml")" 'Theme.NoTitleBar.Fullscreen' "a fullscreen theme"
expect "$(sed -n '/^#ifdef __ANDROID__/,/^#else/p' src/platform/backend/WindowDisplay.cpp | grep kWindowFlags)" \
  'SDL_WINDOW_FULLSCREEN' \
  "immersive: the game's window is fullscreen on Android (SDL then hides the system bars)"

# Both rule files keep the files folder (the saves, settings.json) and leave the log out.
for rules in backup_rules data_extraction_rules; do
  tree=$(aapt dump xmltree "$work/app.apk" "res/xml/$rules.xml")
  expect "$(grep -A2 'E: include' <<<"$tree")" 'path=".*" \(Raw: "\."\)' "$rules: the files folder is kept"
  expect "$(grep -A2 'E: exclude' <<<"$tree")" 'Raw: "debug.log"' "$rules: debug.log is left out"
done
expect "$(aapt dump xmltree "$work/app.apk" res/xml/data_extraction_rules.xml)" 'E: device-transfer' \
  "data_extraction_rules: device transfers too"

# The icon at every density, both layers (108 dp) and the older square one (48 dp), in pixels.
listing=$(aapt list "$work/app.apk")
png_width() { od -An -tu1 -j16 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }
for pair in mdpi:2 hdpi:3 xhdpi:4 xxhdpi:6 xxxhdpi:8; do
  density=${pair%:*} half=${pair#*:}  # half the density's scale: 108 * half / 2 pixels a layer
  for name in ic_launcher ic_launcher_foreground ic_launcher_background; do
    grep -qx "res/mipmap-$density-v4/$name.png" <<<"$listing" || fail "no $name at $density"
    [ "$name" = ic_launcher ] && want=$((48 * half / 2)) || want=$((108 * half / 2))
    got=$(png_width "$work/icon/mipmap-$density/$name.png")
    [ "$got" -eq "$want" ] || fail "$name at $density is $got pixels wide, not $want"
  done
done
pass "the icon's pictures at the five densities, each its size"

# Every file the index names is in the package, under its root, and the index beside them.
grep -qx "assets/index.txt" <<<"$listing" && pass "the index is packed" || fail "no assets/index.txt"
missing=$(grep -v '^#' "$build/generated/index.txt" | awk -F'\t' 'NF == 2 { print "assets/" $1 "/" $2 }' |
          sort | comm -23 - <(grep '^assets/' <<<"$listing" | sort) | head -5)
named=$(grep -vc '^#' "$build/generated/index.txt")
if [ -z "$missing" ]; then pass "all $named files the index names are packed"; else fail "not packed: $missing"; fi
extra=$(grep '^assets/' <<<"$listing" | grep -v '^assets/index.txt$' | wc -l)
[ "$extra" -eq "$named" ] && pass "nothing packed that the index does not name" ||
  fail "$extra files packed for $named named"

[ "$failures" -eq 0 ] || { echo "android-check: $failures failed"; exit 1; }
echo "android-check: all passed"
