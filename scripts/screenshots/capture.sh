#!/usr/bin/env bash
# Saves the part of the X screen that a window covers, its window manager's
# frame included, as another program sees it.
#   capture.sh <X window id> <PNG file>
set -euo pipefail

info=$(xwininfo -id "$1")
field() { awk -F: -v name="$1" '$1 ~ name {gsub(/ /, "", $2); print $2}' <<<"$info"; }
x=$(field "Absolute upper-left X")
y=$(field "Absolute upper-left Y")
width=$(field "Width")
height=$(field "Height")

# Left, right, top, bottom; absent without a window manager.
read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS |
    sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p'; echo 0 0 0 0)

import -window root \
    -crop "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))" +repage "$2"
