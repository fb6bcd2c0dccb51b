#!/usr/bin/env bash
# Installs the build into a scratch prefix, then configures, builds and runs an application
# that uses it through find_package(padui).
#   run_install_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
cmake -S "$here/consumer" -B "$scratch/consumer" -DCMAKE_PREFIX_PATH="$scratch/prefix" >/dev/null
cmake --build "$scratch/consumer" >/dev/null
"$scratch/consumer/consumer"

# The installed demo finds its font from any working directory: its first frame draws the
# label without a font failure.
cd "$scratch"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$scratch/prefix/bin/padui-demo" >"$scratch/demo.out" 2>&1 &
demo=$!
for _ in $(seq 50); do
  grep -q "RenderFactory::CreateRenderer" "$scratch/demo.out" && break
  sleep 0.1
done
sleep 0.5
kill -TERM "$demo"
wait "$demo" || { echo "FAIL: the installed demo exited with $?"; cat "$scratch/demo.out"; exit 1; }
grep -q "RenderFactory::CreateRenderer" "$scratch/demo.out" || { echo "FAIL: the installed demo did not start"; cat "$scratch/demo.out"; exit 1; }
if grep -q "could not find font file" "$scratch/demo.out"; then
  echo "FAIL: the installed demo found no font"; cat "$scratch/demo.out"; exit 1
fi
echo "PASS: installed demo found its font from $scratch"
