# Sourced by the scripts that run Windows builds under Wine, from the
# checkout's root. Wine keeps its own Windows folder; a private one leaves the
# user's alone. Its own messages and the .NET and HTML installers it would
# offer are kept out of the way.
export WINEPREFIX=$PWD/build-windows/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p build-windows
[ -d "$WINEPREFIX" ] || wineboot --init >/dev/null 2>&1 || true
