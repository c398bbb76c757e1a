#!/usr/bin/env bash
# Cross-builds for Windows with mingw-w64 and runs the tests under Wine.
# With Qt for Windows on the machine (scripts/build-qt-windows.sh, about an
# hour, once): the whole suite, window tests included, then the package and
# its trial under Wine (scripts/try-windows.sh). Without it: the standard C++
# core and its tests only, and one line says what was left out.
# GoogleTest is built from Debian's sources with the same toolchain, once,
# into build-windows/gtest (without GoogleMock, which no test uses).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh mingw-w64 g++-mingw-w64-x86-64-posix wine googletest
jobs=$(nproc)
source scripts/compiler-cache.sh
source scripts/wine-env.sh
toolchain=$PWD/cmake/mingw-w64.cmake
gtest=$PWD/build-windows/gtest

if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B build-windows/gtest-build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest" -Dgtest_disable_pthreads=OFF -DBUILD_GMOCK=OFF "${launcher[@]}" >/dev/null
    cmake --build build-windows/gtest-build -j "$jobs"
    cmake --install build-windows/gtest-build >/dev/null
fi

# Each test executable runs as a few shards (cmake/VorkanTests.cmake): one Wine
# process per test would cost more than the tests. A shard whose process Wine
# fails to start is run once more; a real failure fails twice.
run_tests() {
    ctest --test-dir "$1" --output-on-failure -j "$jobs" --timeout 300 --repeat until-pass:2
}

if qt=$(bash scripts/build-qt-windows.sh --present); then
    source scripts/windows-suite.sh
    configure_windows_suite build-windows/suite -DCMAKE_PREFIX_PATH="$qt;$gtest" -DVORKAN_TEST_COMPILE_OPTIONS="-O1;-g0"
    cmake --build build-windows/suite -j "$jobs"
    # The window tests measure text in the faces they have on Linux: on
    # Windows, Qt's offscreen screen reads its fonts from the one folder
    # QT_QPA_FONTDIR names, set in Wine's registry as Wine does not pass the
    # QT_ variables of Linux on.
    mkdir -p build-windows/fonts
    for face in DejaVuSans DejaVuSans-Bold DejaVuSerif; do
        ln -sf "/usr/share/fonts/truetype/dejavu/$face.ttf" build-windows/fonts/
    done
    wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "$(winepath -w "$PWD/build-windows/fonts")" /f >/dev/null 2>&1
    wineserver -w
    run_tests build-windows/suite
    bash scripts/package-windows.sh
    bash scripts/try-windows.sh
    exit
fi

echo "Qt pour Windows absent : seul le cœur est compilé et testé pour Windows (ni fenêtres, ni paquet, ni essai sous Wine) ; bash scripts/build-qt-windows.sh le compile une fois (environ une heure)."
cmake -S . -B build-windows/core -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DVORKAN_CORE_ONLY=ON \
    -DVORKAN_BENCHMARKS=OFF -DVORKAN_WARNINGS_AS_ERRORS=ON -DCMAKE_PREFIX_PATH="$gtest" -DVORKAN_TEST_COMPILE_OPTIONS="-O1;-g0" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" "${launcher[@]}" >/dev/null
cmake --build build-windows/core -j "$jobs"
run_tests build-windows/core
