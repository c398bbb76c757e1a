#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first the
# standard C++ core alone (as on a machine without Qt), then the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)
source scripts/compiler-cache.sh

cmake -S . -B build-core -G Ninja -DVORKAN_CORE_ONLY=ON -DVORKAN_BENCHMARKS=OFF -DVORKAN_WARNINGS_AS_ERRORS=ON "${launcher[@]}" >/dev/null
cmake --build build-core -j "$jobs"
ctest --test-dir build-core --output-on-failure -j "$jobs" --timeout 300

cmake -S . -B build -G Ninja -DVORKAN_WARNINGS_AS_ERRORS=ON "${launcher[@]}" >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300
