#!/usr/bin/env bash
# Installs what is missing, builds the two programs, lays out the demo server
# folder and starts the launcher in it. Tests and benchmarks are left out:
# scripts/test.sh builds and runs those.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target VorkanEditeur VorkanEditeurOffline demo_server

# Qt keeps its per-session files there; some sessions (su, ssh, containers)
# have none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vorkan-runtime.XXXXXX")
    export XDG_RUNTIME_DIR
fi
exec build/demo-server/VorkanEditeur
