#!/usr/bin/env bash
# Makes the Debian development package with cpack, checks what it holds and declares, unpacks
# it into a temporary root, and builds and runs an application against it both ways.
#   run_package_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(find "$scratch/package" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || { echo "FAIL: cpack made no .deb"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-croscore; do
  [[ "$depends" == *"$needed"* ]] || { echo "FAIL: Depends lacks $needed: $depends"; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/lib/libpadui.a ./usr/include/padui/app/application.h ./usr/lib/cmake/padui/paduiConfig.cmake \
  ./usr/lib/pkgconfig/padui.pc ./usr/share/padui/fonts/Arimo-Regular.ttf ./usr/lib/libpadui_testing.a \
  ./usr/include/padui/testing/headless_app.h ./usr/lib/pkgconfig/padui-testing.pc ./usr/share/padui/sounds/ok.wav; do
  grep -q " $path\$" <<<"$contents" || { echo "FAIL: the package lacks $path"; exit 1; }
done
echo "PASS: $(basename "$deb") holds the library, headers, CMake and pkg-config files and the font"

# The packaged library looks for its data where the package puts it, so that a program built
# anywhere against the installed package finds the default font and sounds.
root=$scratch/root
dpkg-deb -x "$deb" "$root"
strings "$root/usr/lib/libpadui.a" | grep -x "/usr/share/padui" >/dev/null ||
  { echo "FAIL: the packaged library does not look in /usr/share/padui"; exit 1; }
echo "PASS: the packaged library looks for its data in /usr/share/padui"

source "$here/consumer_checks.sh"
build_with_cmake "$root/usr" "$scratch/cmake"
build_with_pkg_config "$root/usr/lib/pkgconfig" "$scratch"
