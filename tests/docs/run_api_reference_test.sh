#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Builds the API reference as ./scripts/docs does and checks that it covers the public headers,
# then that the same configuration refuses a public class that has no comment.
#   run_api_reference_test.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --build "$build" --target padui_docs
html=$build/docs/html
# The reference holds the toolkit's classes, not an empty page (as an empty header list would give).
for page in classsdl_1_1ListWidget.html classsdl_1_1GridWidget.html; do
  [ -f "$html/$page" ] || { echo "FAIL: $html/$page is missing from the reference"; exit 1; }
done
echo "PASS: the reference was built with the toolkit's classes"

# Warnings are errors: one undocumented class fails the build.
cat >"$scratch/undocumented.h" <<'HEADER'
/// Documented on purpose.
namespace sdl {
class Undocumented {
public:
    void Run();
};
}  // namespace sdl
HEADER
if { cat "$build/docs/Doxyfile"; echo "INPUT = $scratch/undocumented.h"; echo "OUTPUT_DIRECTORY = $scratch/out"; } |
  doxygen - >"$scratch/log" 2>&1; then
  echo "FAIL: an undocumented class did not fail the reference build"; cat "$scratch/log"; exit 1
fi
grep -q "Undocumented" "$scratch/log" || { echo "FAIL: the failure did not name the class"; cat "$scratch/log"; exit 1; }
echo "PASS: an undocumented class fails the reference build"
