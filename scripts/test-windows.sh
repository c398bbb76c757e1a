#!/usr/bin/env bash
# Cross-builds the standard C++ core and its tests for Windows with mingw-w64
# and runs them under Wine. GoogleTest is built from Debian's sources with the
# same toolchain, once, into build-windows/gtest (without GoogleMock, which
# no test uses).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh mingw-w64 wine googletest
jobs=$(nproc)
source scripts/compiler-cache.sh
toolchain=$PWD/cmake/mingw-w64.cmake
gtest=$PWD/build-windows/gtest

if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B build-windows/gtest-build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest" -Dgtest_disable_pthreads=OFF -DBUILD_GMOCK=OFF "${launcher[@]}" >/dev/null
    cmake --build build-windows/gtest-build -j "$jobs"
    cmake --install build-windows/gtest-build >/dev/null
fi

# Wine keeps its own Windows folder; a private one leaves the user's alone.
export WINEPREFIX=$PWD/build-windows/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
[ -d "$WINEPREFIX" ] || wineboot --init >/dev/null 2>&1 || true

cmake -S . -B build-windows/core -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DVORKAN_CORE_ONLY=ON \
    -DVORKAN_BENCHMARKS=OFF -DCMAKE_PREFIX_PATH="$gtest" -DVORKAN_TEST_COMPILE_OPTIONS="-O1;-g0" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" "${launcher[@]}" >/dev/null
cmake --build build-windows/core -j "$jobs"
# Each test executable runs as a few shards (cmake/VorkanTests.cmake): one Wine
# process per test would cost more than the tests. A shard whose process Wine
# fails to start is run once more; a real failure fails twice.
ctest --test-dir build-windows/core --output-on-failure -j "$jobs" --timeout 300 --repeat until-pass:2
