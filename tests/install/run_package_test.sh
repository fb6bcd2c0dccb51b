#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Makes the release package with scripts/package (lintian passes there), checks what it holds and
# declares, checks that apt-get would install it with its dependencies, unpacks it into a
# temporary root, and builds and runs an application against it both ways.
#   run_package_test.sh SOURCE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$source_dir/scripts/package" "$scratch/package" >"$scratch/package.log" 2>&1 ||
  { cat "$scratch/package.log"; echo "FAIL: scripts/package"; exit 1; }
deb=$(find "$scratch/package" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || { echo "FAIL: scripts/package made no .deb"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-croscore libfribidi-dev \
  libfontconfig-dev libicu-dev; do
  [[ "$depends" == *"$needed"* ]] || { echo "FAIL: Depends lacks $needed: $depends"; exit 1; }
done
# Fonts for other scripts are recommended: a program may ship its own.
recommends=$(dpkg-deb -f "$deb" Recommends)
for needed in fonts-droid-fallback fonts-noto-color-emoji; do
  [[ "$recommends" == *"$needed"* ]] || { echo "FAIL: Recommends lacks $needed: $recommends"; exit 1; }
done
version=$(dpkg-deb -f "$deb" Version)
grep -q "^project(padui VERSION $version " "$source_dir/CMakeLists.txt" ||
  { echo "FAIL: the package's version $version is not the project's"; exit 1; }
contents=$(dpkg-deb -c "$deb")
libdir=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for path in ./$libdir/libpadui.a ./usr/include/padui/app/application.h ./usr/include/padui/app/version.h \
  ./$libdir/cmake/padui/paduiConfig.cmake ./$libdir/pkgconfig/padui.pc ./usr/share/padui/fonts/Arimo-Regular.ttf \
  ./usr/share/padui/fonts/Arimo-Bold.ttf ./$libdir/libpadui_testing.a ./usr/include/padui/testing/headless_app.h \
  ./$libdir/pkgconfig/padui-testing.pc \
  ./usr/share/padui/sounds/ok.wav ./usr/share/doc/libpadui-dev/copyright ./usr/share/doc/libpadui-dev/changelog.gz; do
  grep -q " $path\( -> .*\)\?\$" <<<"$contents" || { echo "FAIL: the package lacks $path"; exit 1; }
done
# Release code: no debug information left in the archive.
root=$scratch/root
dpkg-deb -x "$deb" "$root"
if objdump -h "$root/$libdir/libpadui.a" | grep -q '\.debug_info'; then
  echo "FAIL: libpadui.a still carries debug information"; exit 1
fi
echo "PASS: $(basename "$deb") holds the stripped library, headers, CMake and pkg-config files, font, sounds, copyright"

# The packaged library looks for its data where the package puts it, so that a program built
# anywhere against the installed package finds the default font and sounds.
strings "$root/$libdir/libpadui.a" | grep -x "/usr/share/padui" >/dev/null ||
  { echo "FAIL: the packaged library does not look in /usr/share/padui"; exit 1; }
echo "PASS: the packaged library looks for its data in /usr/share/padui"

apt-get install --simulate "$deb" >"$scratch/apt.log" 2>&1 ||
  { cat "$scratch/apt.log"; echo "FAIL: apt-get would not install $(basename "$deb")"; exit 1; }
echo "PASS: apt-get would install it with its dependencies"

source "$here/consumer_checks.sh"
for archive in "$root/$libdir"/libpadui*.a; do
  check_own_symbol_names "$archive"
done

# The unpacked root stands in for /usr: the font link points into fonts-croscore's folder.
ln -sfn /usr/share/fonts "$root/usr/share/fonts"
build_with_cmake "$root/usr" "$scratch/cmake"
build_with_pkg_config "$root/$libdir/pkgconfig" "$scratch"
