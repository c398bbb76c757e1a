#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (mingw-w64) from Debian's own Qt source, once,
# into a cache folder outside the checkout named by the Qt version. Only the
# modules the suite uses are built: Core, Gui, Widgets, Network and Test (the
# window tests), with the Windows and offscreen platform plugins and the
# styles. Debian's Qt host tools (moc, rcc, uic) are used as they are, so the
# version is the one of Debian's qt6-base-dev. Prints the cache folder on its
# last line; does nothing but that when the cache is already complete.
# With --present, only prints the cache folder if it is complete (exit 1 if not).
set -euo pipefail
cd "$(dirname "$0")/.."

[ "${1:-}" = --present ] || bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix qt6-base-dev-tools dpkg-dev xz-utils >&2
version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
version=${version%%+*}
cache=${VORKAN_QT_WINDOWS_CACHE:-$HOME/.cache/vorkan}/qt-$version-mingw-w64
if [ -n "$version" ] && [ -f "$cache/.complete" ]; then
    echo "$cache"
    exit 0
fi
[ "${1:-}" = --present ] && exit 1

work=$cache.build
mkdir -p "$work"
echo "Qt $version pour Windows : compilation dans $cache (environ une heure sur deux cœurs)" >&2

# The source comes from the same Debian archive as the machine's packages.
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: $version"; then
    sources=/etc/apt/sources.list.d/debian.sources
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    sed 's/^Types: deb$/Types: deb-src/' "$sources" | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/vorkan-deb-src.sources >/dev/null
    "${sudo_cmd[@]}" apt-get update -qq
fi
if [ ! -d "$work/src" ]; then
    (cd "$work" && apt-get source --download-only -qq "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)")
    mkdir -p "$work/src"
    tar -xf "$work"/qt6-base_*.orig.tar.xz -C "$work/src" --strip-components=1
fi
# Qt 6.4 builds its DirectWrite font database only with Direct2D, which the
# suite does not need, yet the platform plugin uses it without asking.
sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
    "$work/src/src/plugins/platforms/windows/qwindowsintegration.cpp"

# The project's own cross toolchain, with packages looked for among Windows
# ones only (a Linux library's configuration is no Windows one) and nothing of
# Qt's run under Wine while it builds.
cat >"$work/toolchain.cmake" <<TOOLCHAIN
include($PWD/cmake/mingw-w64.cmake)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
unset(CMAKE_CROSSCOMPILING_EMULATOR)
TOOLCHAIN

# Debian's repacked source has no Wintab header (tablet events off); without
# OpenGL the dynamic-OpenGL switch must go too.
cmake -S "$work/src" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$cache" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_direct2d=OFF -DFEATURE_tabletevent=OFF -DFEATURE_openssl=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF >"$work/configure.log"
nice cmake --build "$work/build" -j "$(nproc)"
cmake --install "$work/build" >/dev/null
touch "$cache/.complete"
rm -rf "$work"
echo "$cache"
