# Sourced by the build scripts, from the checkout's root: the compiler cache
# when the machine has one. Paths are hashed relative to the checkout and
# without the build folder, so that the core-only tree and the whole tree,
# and other clones, share what they compile alike. The precompiled headers
# are made during the build, just before the sources that include them: the
# cache takes them in without the checks of dates and macros that would
# otherwise refuse every such source.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi
