#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# World text against an independent shaper: 14 strings in many scripts drawn by a label and by
# pango-view (Pango with cairo, its default hinting and positioning) in the same font at the
# same size, white on black, each shaped with its own language so that fontconfig picks the
# same fallback fonts. Prints per string the ink overlap and the ratio of the ink widths against
# their thresholds; side-by-side pictures (ours above, the reference below) land in <out>.
#   bench/world_text.sh            (BUILD_DIR=build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build/release}
out=$build/world-text

# Bench-only package: the reference shaper's command-line tool.
if ! dpkg-query -W -f='${Status}' pango1.0-tools 2>/dev/null | grep -q 'install ok installed'; then
  echo "world_text: installing pango1.0-tools"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends pango1.0-tools >/dev/null
fi

if [ "$build" = build/release ]; then
  cmake --preset release >/dev/null
fi
cmake --build "$build" --target bench_world_text >/dev/null
tool=$(find "$build" -name bench_world_text -type f -perm -u+x | head -1)

mkdir -p "$out/reference"
# name, language, text
strings=(
  "latin-accents|en|Crème brûlée, señor Øresund"
  "greek-cyrillic|el|Ελληνικά και Кириллица"
  "vietnamese|vi|Tiếng Việt có dấu đầy đủ"
  "japanese|ja|設定を保存しました。ゲームを続けますか"
  "chinese|zh-cn|游戏设置已保存，继续游戏吗"
  "korean|ko|설정이 저장되었습니다 계속할까요"
  "arabic-digits|ar|لدينا 123 لعبة و 45 قائمة"
  "persian|fa|تنظیمات ذخیره شد"
  "hebrew-english|he|שלום Hello World עולם"
  "mixed|en|Play 遊ぶ العب now"
  "devanagari|hi|क्षत्रिय संस्कृत हिन्दी"
  "thai|th|ภาษาไทยสวัสดีครับ"
  "emoji|en|Family 👨‍👩‍👧 flag 🇯🇵 ok 👍🏽"
  "combining|en|"$'Cafe\u0301 n\u0303 a\u030a\u0301 x\u0323\u0307' # base letters and combining marks
)
: >"$out/list.tsv"
for row in "${strings[@]}"; do
  IFS='|' read -r name language text <<<"$row"
  # Arimo from the build's font folder, as the label has it; the rest from fontconfig.
  pango-view --no-display -q --pixels --font="Arimo 24" --language="$language" \
    --background=black --foreground=white --margin=4 -o "$out/reference/$name.png" --text="$text"
  printf '%s\t%s\t%s\n' "$name" "$text" "$out/reference/$name.png" >>"$out/list.tsv"
done
fc-list | grep -q "Arimo" || echo "world_text: Arimo is not installed for the reference (fonts-croscore): the comparison is off"
SDL_VIDEODRIVER=dummy "$tool" "$out/list.tsv" "$out"
echo "pictures: $out (ours above, the reference below)"
