# SPDX-License-Identifier: Zlib
# Checks shared by the install and package tests: an application built against an installed
# (or unpacked) toolkit, every way an application may build.

# Every installed header compiles on its own: none includes a header that is not installed.
check_headers_stand_alone() {
  local include=$1 count=0 header
  while IFS= read -r header; do
    echo "#include \"${header#"$include"/}\"" |
      g++ -std=c++17 -fsyntax-only -x c++ -I"$include" $(pkg-config --cflags sdl2 SDL2_ttf SDL2_image SDL2_mixer) - ||
      { echo "FAIL: $header does not compile on its own"; exit 1; }
    count=$((count + 1))
  done < <(find "$include" -name '*.h' | sort)
  [ "$count" -gt 30 ] || { echo "FAIL: only $count headers installed"; exit 1; }
  echo "PASS: $count installed headers compile on their own"
}

# A program with folders of its own named like padui's (app/, widgets/...), first on its include
# path, includes every padui header in the prefixed form: none of padui's headers may pick up
# the program's files (each of which stops the compiler).
check_no_folder_clash() {
  local include=$1 own header
  own=$(mktemp -d)
  while IFS= read -r header; do
    mkdir -p "$own/$(dirname "${header#"$include"/}")"
    echo '#error "a padui header included the program'"'"'s own file"' >"$own/${header#"$include"/}"
  done < <(find "$include" -name '*.h')
  find "$include" -name '*.h' | sort | sed "s|^$include/|#include <padui/|; s|\$|>|" |
    g++ -std=c++17 -fsyntax-only -x c++ -I"$own" -I"$include" -I"$include/.." \
      $(pkg-config --cflags sdl2 SDL2_ttf SDL2_image SDL2_mixer) - ||
    { echo "FAIL: a padui header picks up a program's own header of the same path"; exit 1; }
  rm -rf "$own"
  echo "PASS: padui's headers never pick up a program's own app/, widgets/... files"
}

# The application's screen test: the first run writes its golden, the second compares.
run_screen_test() {
  local program=$1 fonts=$2 golden
  golden=$(mktemp -d)/screen.png
  PADUI_UPDATE_GOLDENS=1 "$program" "$golden" "$fonts" >/dev/null
  "$program" "$golden" "$fonts"
  rm -rf "$(dirname "$golden")"
}

# find_package(padui) with the prefix given.
build_with_cmake() {
  local prefix=$1 work=$2
  cmake -S "$here/consumer" -B "$work" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$work" >/dev/null
  "$work/consumer"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$work/own_names" >"$work/own_names.out" ||
    { cat "$work/own_names.out"; echo "FAIL: a program with its own Log, Settings and nanosvg got the toolkit's"; exit 1; }
  grep "^own names:" "$work/own_names.out"
  run_screen_test "$work/screen_test" "$prefix/share/padui/fonts"
  echo "PASS: built with find_package(padui) and ran, its screen test and a program with names of its own too"
}

# make with `pkg-config --cflags --libs padui`, padui.pc found in the folder given.
build_with_pkg_config() {
  local pcdir=$1 work=$2
  mkdir -p "$work/make"
  PKG_CONFIG_PATH="$pcdir" make -s -f "$here/consumer/Makefile" OUT="$work/make" >/dev/null
  "$work/make/consumer"
  run_screen_test "$work/make/screen_test" "$(PKG_CONFIG_PATH="$pcdir" pkg-config --variable=datadir padui)/fonts"
  echo "PASS: built with make and pkg-config and ran, its screen test too"
}

# Starts a program on SDL's dummy drivers in the current directory, lets it draw its first
# frame, ends it with SIGTERM and checks that it exited with 0; its output is left in $2.
run_to_first_frame() {
  local program=$1 out=$2 pid
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$program" >"$out" 2>&1 &
  pid=$!
  for _ in $(seq 50); do
    grep -q "RenderFactory::CreateRenderer" "$out" && break
    sleep 0.1
  done
  sleep 0.5
  kill -TERM "$pid"
  wait "$pid" || { echo "FAIL: $program exited with $?"; cat "$out"; exit 1; }
  grep -q "RenderFactory::CreateRenderer" "$out" || { echo "FAIL: $program did not start"; cat "$out"; exit 1; }
}

# Every name an installed archive defines for the linker is padui's own: C++ names in the sdl
# namespace or in padui's (padui_names, padui), C names starting with padui_, and what the
# standard library's templates and RTTI make. A global name such as Log, Settings, FontCache,
# GPU_Init or nsvgParse would clash with a program's own, silently or at link time.
# Template instantiations and RTTI of std:: types are shared with the program by design.
is_own_symbol() {
  local name=$1 rest
  case $name in
    padui_*|DW.ref.__gxx_personality_v0) return 0 ;;
    _Z*) ;;
    *) return 1 ;;
  esac
  rest=${name#_Z}
  while :; do
    case $rest in
      TV*|TI*|TS*|TT*|GV*|TH*|TW*) rest=${rest:2} ;;            # vtable, RTTI, guard, TLS wrapper
      Th*) [[ $rest =~ ^Thn?[0-9]+_(.*)$ ]] && rest=${BASH_REMATCH[1]} || return 1 ;;   # thunk
      Tv*) [[ $rest =~ ^Tvn?[0-9]+_n?[0-9]+_(.*)$ ]] && rest=${BASH_REMATCH[1]} || return 1 ;;
      Z*) rest=${rest:1} ;;                                      # a local entity: its function's name
      *) break ;;
    esac
  done
  [[ $rest =~ ^N[rVK]*[RO]?(3sdl|11padui_names|5padui|St|9__gnu_cxx|S[absiod]) ]] && return 0
  [[ $rest =~ ^(St|S[absiod]) ]] && return 0
  [[ $rest =~ ^[PKRO]*([a-z]|D[a-z])$ ]] && return 0            # RTTI of a built-in type
  [[ $rest =~ ^[PKRO]*F ]] && return 0                           # RTTI of a function type
  [[ $rest =~ ^(nwmPv|namPv|dlPvS_|daPvS_)$ ]] && return 0      # the standard placement forms
  return 1
}

check_own_symbol_names() {
  local archive=$1 name foreign=() count=0
  while read -r name; do
    count=$((count + 1))
    is_own_symbol "$name" || foreign+=("$name")
  done < <(nm -g --defined-only "$archive" | awk 'NF == 3 && $2 != "U" && $2 != "w" && $2 != "v" { print $3 }' | sort -u)
  [ "$count" -gt 0 ] || { echo "FAIL: nm listed no names in $archive"; exit 1; }
  if [ ${#foreign[@]} -gt 0 ]; then
    echo "FAIL: $(basename "$archive") defines ${#foreign[@]} names a program could define too:"
    printf '  %s\n' "${foreign[@]}" | c++filt | head -40
    exit 1
  fi
  echo "PASS: the $count names $(basename "$archive") defines are all padui's own"
}
