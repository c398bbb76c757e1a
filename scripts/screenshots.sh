#!/usr/bin/env bash
# Photographs every window of the suite on the demo server folder, under a
# virtual X display, into screenshots/ (one PNG per window). Names of windows
# may be given to photograph only those.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh xvfb xauth imagemagick
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j 2 --target vorkan_screenshots demo_server

mkdir -p screenshots
xvfb-run -a -s "-screen 0 1280x1024x24" \
    build/scripts/screenshots/vorkan_screenshots build/demo-server screenshots "$@"
identify screenshots/*.png
