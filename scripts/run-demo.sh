#!/usr/bin/env bash
# Installs what is missing, builds the suite, lays out the demo server folder
# and starts the launcher in it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)"
exec build/demo-server/VorkanEditeur
