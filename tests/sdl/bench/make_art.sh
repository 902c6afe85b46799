#!/usr/bin/env bash
# Makes art at real sizes for the pictures a script folder names, with ImageMagick:
# 720x1280 JPEG backgrounds of about 350 KB, 720x1280 PNG bodies of about 1.2 MB and
# faces of about 100 KB (mostly transparent, the figure where its size suffix puts
# it). One picture is drawn for each kind and place, and copied to every name.
# usage: make_art.sh SCRIPTS ASSETS
set -euo pipefail
scripts=$1
assets=$2
mkdir -p "$assets/adv" "$assets/chara"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert -seed 7 -size 720x1280 plasma:fractal -quality 91 "$work/bg.jpg"
# The left edge of the figure by size suffix.
place() {
  case $1 in
    *_lg_l) echo 40 ;;
    *_lg_r) echo 340 ;;
    *) echo 190 ;;
  esac
}
for where in up lg_l lg_r; do
  x=$(place "_$where")
  convert -seed 11 -size 720x1280 xc:none \( -size 340x860 plasma:fractal -blur 0x12 \) \
    -geometry "+$x+360" -composite "$work/body_$where.png"
  convert -seed 13 -size 720x1280 xc:none \( -size 130x130 plasma:fractal -blur 0x3 \) \
    -geometry "+$((x + 105))+400" -composite "$work/face_$where.png"
done

grep -rhoE '"images":\[[^]]*\]' "$scripts" | grep -oE '(adv|chara)/[A-Za-z0-9_]+\.(jpg|png)' | sort -u |
  while read -r path; do
    name=${path#*/}
    stem=${name%.*}
    case $path in
      adv/*.jpg) cp "$work/bg.jpg" "$assets/$path" ;;
      adv/*) convert "$work/bg.jpg" "$assets/$path" ;;
      *)
        where=up
        case $stem in *_lg_l) where=lg_l ;; *_lg_r) where=lg_r ;; esac
        kind=body
        [[ $stem =~ _f[0-9]+_ ]] && kind=face
        cp "$work/${kind}_$where.png" "$assets/$path"
        ;;
    esac
  done
echo "art for $(find "$assets" -type f | wc -l) pictures in $assets"
