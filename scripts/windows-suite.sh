# Sourced by the scripts that build the suite's programs for Windows, from the
# checkout's root, with $qt the Qt for Windows folder that
# scripts/build-qt-windows.sh made. Sets Wine's search path to the DLLs the
# programs and tests load (Qt's and the compiler's runtime) and defines
# configure_windows_suite FOLDER [CMAKE OPTIONS...] (CMAKE_PREFIX_PATH among
# them: Qt's folder, and GoogleTest's for a tree with tests).
source scripts/compiler-cache.sh
source scripts/wine-env.sh

mingw_runtime_dlls=(
    "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)"
    "$(x86_64-w64-mingw32-g++-posix -print-file-name=libgcc_s_seh-1.dll)"
    /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll
)
mapfile -t dll_folders < <(printf '%s\n' "$qt/bin" "${mingw_runtime_dlls[@]%/*}" | sort -u)
WINEPATH=$(winepath -w "${dll_folders[@]}" | paste -sd ';')
export WINEPATH

# The flags of the native test tree, so that the tree with tests and the one
# that is packed share their compiled objects through the compiler cache.
configure_windows_suite() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DVORKAN_BENCHMARKS=OFF -DVORKAN_WARNINGS_AS_ERRORS=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
        "${launcher[@]}" "$@" >/dev/null
}
