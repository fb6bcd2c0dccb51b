#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Writes every ```cpp block of the given Markdown files into OUTDIR as a C++ file of its own, so
# that the build compiles what the pages show. A fragment is wrapped in the context that an
# HTML comment on the line before the block names:
#     <!-- compiled as: statements -->
# (CONTEXT_DIR/statements.cpp, where the block takes the place of the line "// @BLOCK@"); a
# block with no such comment is compiled as it stands, as a whole file. A block's #include lines
# go before its context. #line directives make the compiler name the page and the line. An
# unknown context gives a file that fails to compile, naming it: no block is left out.
#   extract_blocks.sh OUTDIR CONTEXT_DIR ROOT PAGE...   (pages relative to ROOT)
set -euo pipefail
out=$1 contexts=$2 root=$3
shift 3
mkdir -p "$out"
rm -f "$out"/*.cpp "$out"/*.part
for page in "$@"; do
  stem=$(echo "$page" | tr '/.' '__')
  awk -v out="$out" -v stem="$stem" -v page="$page" '
    function flush() {
      base = out "/" stem "_" start
      print (context == "" ? "file" : context) > (base ".context")
      printf "%s", includes > (base ".includes")
      printf "%s", body > (base ".body")
      close(base ".context"); close(base ".includes"); close(base ".body")
    }
    inside && /^```/ { flush(); inside = 0; next }
    inside {
      if ($0 ~ /^[ \t]*#include/) {
        includes = includes "#line " NR " \"" page "\"\n" $0 "\n"
        body = body "\n"
      } else {
        body = body $0 "\n"
      }
      next
    }
    /^```cpp[ \t]*$/ {
      inside = 1; start = NR + 1; includes = ""; body = "#line " start " \"" page "\"\n"
      context = ""
      if (previous ~ /^<!-- compiled as: [A-Za-z0-9_-]+ -->[ \t]*$/) {
        context = previous
        sub(/^<!-- compiled as: /, "", context)
        sub(/ -->[ \t]*$/, "", context)
      }
      next
    }
    { previous = $0 }
  ' "$root/$page"
done
for context_file in "$out"/*.context; do
  [ -e "$context_file" ] || continue
  base=${context_file%.context}
  context=$(cat "$context_file")
  {
    cat "$base.includes"
    if [ "$context" = file ]; then
      cat "$base.body"
    elif [ -f "$contexts/$context.cpp" ]; then
      while IFS= read -r line; do
        if [ "${line#"${line%%[![:space:]]*}"}" = "// @BLOCK@" ]; then cat "$base.body"; else printf '%s\n' "$line"; fi
      done <"$contexts/$context.cpp"
    else
      echo "#error \"no context named '$context' in tests/docs/contexts\""
    fi
  } >"$base.cpp"
  rm -f "$base.context" "$base.includes" "$base.body"
done
