#!/usr/bin/env bash
# Photographs every window of the suite on the demo server folder, as the X
# screen of a virtual display shows it, into screenshots/ (one PNG per
# window). Names of windows may be given to photograph only those.
#   --desktop   under a window manager and a compositor (openbox, xcompmgr),
#               as on a desktop: frames, placement, transparency.
set -euo pipefail
cd "$(dirname "$0")/.."

desktop=0
if [ "${1:-}" = "--desktop" ]; then
    desktop=1
    shift
fi

extra=()
[ "$desktop" -eq 1 ] && extra=(openbox xcompmgr)
bash scripts/install-deps.sh xvfb xauth imagemagick x11-utils "${extra[@]}"
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j 2 --target vorkan_screenshots demo_server

mkdir -p screenshots
# Runs inside the virtual display.
session='
    if [ "$1" -eq 1 ]; then
        openbox >/dev/null 2>&1 &
        sleep 1
        xcompmgr >/dev/null 2>&1 &
        sleep 1
    fi
    shift
    exec build/scripts/screenshots/vorkan_screenshots build/demo-server screenshots "$@"
'
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$session" session "$desktop" "$@"
identify screenshots/*.png
