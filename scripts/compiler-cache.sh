# Sourced by the build scripts, from the checkout's root: the compiler cache
# when the machine has one. Paths are hashed relative to the checkout and
# without the build folder, so that the core-only tree and the whole tree,
# and other clones, share what they compile alike.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
fi
