#!/usr/bin/env bash
# Builds both programs for 64-bit Windows and packs them with the Qt and
# compiler DLLs they load into build-windows/VorkanEditeur-windows.zip.
# Unzipped into a server folder, the suite runs there with no other install
# step. Qt for Windows is built first when it is missing (about an hour).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh mingw-w64 g++-mingw-w64-x86-64-posix wine zip qt6-translations-l10n
qt=$(bash scripts/build-qt-windows.sh | tail -n1)
source scripts/windows-suite.sh

configure_windows_suite build-windows/package -DCMAKE_PREFIX_PATH="$qt" -DVORKAN_TESTS=OFF
cmake --build build-windows/package -j "$(nproc)" --target VorkanEditeur VorkanEditeurOffline

# The zip's top level is the server folder: the programs and the DLLs beside
# them; Qt's plugins and the French texts of its dialogs in their folders.
layout=build-windows/package/zip
rm -rf "$layout"
mkdir -p "$layout/platforms" "$layout/styles" "$layout/translations"
cp build-windows/package/demo-server/VorkanEditeur.exe build-windows/package/demo-server/VorkanEditeur.dat "$layout/"
for module in Core Gui Widgets Network; do cp "$qt/bin/Qt6$module.dll" "$layout/"; done
cp "${mingw_runtime_dlls[@]}" "$layout/"
cp "$qt/plugins/platforms/qwindows.dll" "$layout/platforms/"
cp "$qt"/plugins/styles/*.dll "$layout/styles/"
cp /usr/share/qt6/translations/qtbase_fr.qm "$layout/translations/"
find "$layout" \( -name '*.exe' -o -name '*.dat' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

zip=build-windows/VorkanEditeur-windows.zip
rm -f "$zip"
(cd "$layout" && zip -qr -X "$OLDPWD/$zip" .)
echo "$zip : $(du -k "$zip" | cut -f1) Ko"
