#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. The
# standard C++ core alone, as on a machine without Qt, is built and tested by
# scripts/test-sanitized.sh and scripts/test-windows.sh, which the continuous
# integration runs after this.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)
source scripts/compiler-cache.sh

# No debug information: a run that only reports results does not read it,
# and it costs much of the compile and link time.
cmake -S . -B build -G Ninja -DVORKAN_WARNINGS_AS_ERRORS=ON -DVORKAN_TEST_COMPILE_OPTIONS="-O1;-g0" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" "${launcher[@]}" >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300
