#!/usr/bin/env bash
# Draws the mouth shapes of the five vowels (content/documents/mouth-shapes.png) for the pronunciation
# document: for each vowel the lips, the opening between them and the kana with its romanisation below.
# Run it again after changing a shape; the PNG is kept in the repository so that building needs no drawing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/content/documents/mouth-shapes.png}"
font=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc

# kana, romanisation, half-width and half-height of the opening (the lips are drawn around it)
shapes=(
    "あ a 26 20"
    "い i 32 5"
    "う u 11 9"
    "え e 27 12"
    "お o 16 16"
)

args=(-size 520x170 xc:white)
x=52
for shape in "${shapes[@]}"; do
    read -r kana roman w h <<<"$shape"
    lipW=$((w + 14)) lipH=$((h + 12))
    args+=(-fill '#e8a0a0' -stroke '#b05050' -strokewidth 2 -draw "ellipse $x,62 $lipW,$lipH 0,360")
    args+=(-fill '#6a1020' -stroke '#6a1020' -strokewidth 1 -draw "ellipse $x,62 $w,$h 0,360")
    # the tongue lies low in the opening
    args+=(-fill '#c04050' -stroke none -draw "ellipse $x,$((62 + h * 2 / 3)) $((w * 2 / 3)),$((h / 3 + 1)) 180,360")
    args+=(-stroke none -fill '#202020' -font "$font" -pointsize 26 -annotate "+$((x - 13))+142" "$kana")
    args+=(-fill '#606060' -pointsize 16 -annotate "+$((x - 4))+164" "$roman")
    x=$((x + 104))
done
convert "${args[@]}" -strip "PNG8:$out"
echo "$out"
