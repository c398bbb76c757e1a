#!/usr/bin/env bash
# Tries the Windows package under Wine on copies of the demo server folder,
# against the Linux build doing the same on its own copies:
#   - "--verifier" and "--sauvegarde" print the same reports and exit with the
#     same codes, the backup copies are the same and "Config" leaves the
#     package's files out; a sheet spelled in another letter case is found;
#   - on a virtual display under a window manager, the main menu comes up
#     keyed, each picture button opens its window, the offline editor starts
#     from the menu, a second start brings the first one forward, and an NPC
#     renamed in its editor is saved byte for byte as the Linux build saves it.
# Pictures of what the screen showed go to build-windows/trial/.
#   try-windows.sh [ZIP]   (default: build-windows/VorkanEditeur-windows.zip)
set -euo pipefail
cd "$(dirname "$0")/.."

zip=${1:-build-windows/VorkanEditeur-windows.zip}
bash scripts/install-deps.sh wine unzip xvfb xauth openbox xdotool imagemagick x11-utils
source scripts/compiler-cache.sh
source scripts/wine-env.sh
[ -d build ] || cmake -S . -B build -G Ninja "${launcher[@]}" >/dev/null
cmake --build build -j "$(nproc)" --target VorkanEditeur VorkanEditeurOffline demo_server >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=build-windows/trial
rm -rf "$shots"
mkdir -p "$shots"
failures=0
fail() {
    echo "ÉCHEC : $*" >&2
    failures=$((failures + 1))
}

# Two copies of the demo folder: one with the Linux programs, one with the
# package unzipped into it.
fresh_copies() {
    rm -rf "$work/linux" "$work/windows"
    cp -a build/demo-server "$work/linux"
    cp -a build/demo-server "$work/windows"
    rm -f "$work/windows/VorkanEditeur" "$work/windows/VorkanEditeur.dat"
    unzip -q "$zip" -d "$work/windows"
}

# Runs one program's command line in both copies: the reports must match
# (Windows ends its lines with CR LF) and so must the exit codes.
#   same_in_both WHAT PROGRAM ARGUMENTS...   (PROGRAM as the Linux copy names it)
same_in_both() {
    local what=$1 program=$2
    shift 2
    local windows_program=$program linux_code=0 windows_code=0
    [ "$program" = VorkanEditeur ] && windows_program=VorkanEditeur.exe
    (cd "$work/linux" && "./$program" "$@") >"$work/linux.out" 2>/dev/null || linux_code=$?
    (cd "$work/windows" && wine "$windows_program" "$@") 2>/dev/null | tr -d '\r' >"$work/windows.out" ||
        windows_code=${PIPESTATUS[0]}
    if ! cmp -s "$work/linux.out" "$work/windows.out"; then
        fail "$what : les rapports diffèrent"
        diff "$work/linux.out" "$work/windows.out" | head -20 >&2 || true
    fi
    [ "$linux_code" = "$windows_code" ] || fail "$what : code $windows_code sous Windows, $linux_code sous Linux"
    echo "$what : code $windows_code sur les deux, rapports identiques ($(wc -l <"$work/windows.out") lignes)"
}

fresh_copies
same_in_both "Vérification" VorkanEditeur.dat --verifier
# The sheet under another letter case, as a Windows folder may spell it.
for copy in linux windows; do mv "$work/$copy/GFX/Items.bmp" "$work/$copy/GFX/ITEMS.BMP"; done
same_in_both "Vérification, planche en majuscules" VorkanEditeur.dat --verifier
same_in_both "Aide de la sauvegarde" VorkanEditeur --aide

# A map with a hole in it, as the server leaves them, copied sparse.
for copy in linux windows; do truncate -s 64M "$work/$copy/maps/trou.dat"; done
same_in_both "Sauvegarde" VorkanEditeur --sauvegarde
for saved in "$work"/linux/Save*; do
    name=$(basename "$saved")
    diff -r "$saved" "$work/windows/$name" >/dev/null || fail "Sauvegarde : $name diffère entre Linux et Windows"
done
for shipped in $(unzip -Z1 "$zip" | grep -v /); do
    [ -e "$work/windows/SaveConfig/$shipped" ] && fail "Sauvegarde : « Config » a copié $shipped"
done

# ---- On a display, as a user would ----------------------------------------
for n in $(seq 90 99); do [ -e "/tmp/.X11-unix/X$n" ] || break; done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
x_server=$!
trap 'kill $x_server 2>/dev/null; wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=":$n"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
# Wine's desktop process, left from the runs above, knows no display.
wineserver -k 2>/dev/null || true

# "id<TAB>name" of every visible window.
windows() {
    local id
    for id in $(xdotool search --onlyvisible --class '' 2>/dev/null); do
        printf '%s\t%s\n' "$id" "$(xdotool getwindowname "$id" 2>/dev/null)"
    done
}
# The first visible window whose name matches, waiting up to SECONDS.
#   window_named REGEX SECONDS
window_named() {
    local id
    for _ in $(seq $(($2 * 4))); do
        id=$(windows | awk -F'\t' -v re="$1" '$2 ~ re {print $1; exit}')
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.25
    done
    return 1
}
# Of two windows, the one the window manager stacks higher.
topmost_of() {
    local stacking
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | while read -r id; do echo $((id)); done)
    echo "$stacking" | grep -x -e "$1" -e "$2" | tail -n1
}
count_named() { windows | awk -F'\t' -v re="$1" '$2 ~ re {n++} END {print n + 0}'; }
pixel() { import -window root -crop 1x1+"$1"+"$2" -depth 8 txt:- 2>/dev/null | tail -n1 | grep -o '#[0-9A-F]\{6\}'; }
shot() { bash scripts/screenshots/capture.sh "$1" "$shots/$2.png"; }
# The centre of a control of a Designer file, in its window.
#   centre FILE.ui NAME -> "X Y"
centre() {
    python3 - "$1" "$2" <<'PY'
import sys, xml.etree.ElementTree as ET
def find(widget, x, y):
    for child in widget.findall('widget'):
        rect = child.find("property[@name='geometry']/rect")
        if rect is None:  # a main window's central widget, below its menu bar
            find(child, x, y)
            continue
        cx, cy = x + int(rect.find('x').text), y + int(rect.find('y').text)
        if child.get('name') == sys.argv[2]:
            print(cx + int(rect.find('width').text) // 2, cy + int(rect.find('height').text) // 2)
            sys.exit(0)
        find(child, cx, cy)
find(ET.parse(sys.argv[1]).getroot().find('widget'), 0, 0)
sys.exit(1)
PY
}
# Clicks a control of a window, photographs the window it opens and closes it.
#   shoot_window_opened_by WINDOW FILE.ui CONTROL
shoot_window_opened_by() {
    local before opened=""
    before=$(windows | cut -f1 | sort)
    click "$1" "$2" "$3"
    for _ in $(seq 40); do
        opened=$(comm -13 <(echo "$before") <(windows | cut -f1 | sort) | head -n1)
        [ -n "$opened" ] && break
        sleep 0.25
    done
    [ -n "$opened" ] || return 1
    sleep 1
    shot "$opened" "$3"
    echo "$3 : « $(xdotool getwindowname "$opened") »"
    xdotool windowactivate --sync "$opened" key alt+F4 >/dev/null 2>&1 || true
    for _ in $(seq 20); do windows | grep -q "^$opened"$'\t' || break; sleep 0.25; done
}
click() {
    local x y
    read -r x y < <(centre "$2" "$3")
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    xdotool mousemove --window "$1" "$x" "$y" click 1
}

fresh_copies
(cd "$work/windows" && exec wine VorkanEditeur.exe) >/dev/null 2>&1 &
disown
menu_ui=launcher/windows/Form1.ui
if ! menu=$(window_named "^Vorkan Editeur Pour Tessar" 60); then
    fail "le menu principal ne s'est pas ouvert"
else
    sleep 2
    shot "$menu" menu
    read -r mx my mw mh < <(xdotool getwindowgeometry --shell "$menu" | awk -F= '/^X=/{x=$2}/^Y=/{y=$2}/^WIDTH=/{w=$2}/^HEIGHT=/{h=$2}END{print x, y, w, h}')
    [ "$mw x $mh" = "338 x 482" ] || fail "menu principal de ${mw}×${mh} au lieu de 338×482"
    # The corner lies outside the rounded body: keyed away, the desktop shows.
    [ "$(pixel $((mx + 1)) $((my + 1)))" != "#E0E0E0" ] || fail "le coin du menu principal n'est pas transparent"
    echo "Menu principal : ${mw}×${mh}, coins transparents"
    # Each picture button opens one window of its own.
    for button in Picture2 Picture9 Picture6 Picture7 Picture10 Picture12 Picture11 Picture4 Picture13; do
        shoot_window_opened_by "$menu" "$menu_ui" "$button" || fail "le bouton $button n'a ouvert aucune fenêtre"
    done
fi

# Renames NPC 1 in the offline editor running in that window, as a user does:
# "Editer les NPC", the first NPC of the chooser, a new name, "Modifier".
rename_first_npc() {
    click "$1" offline/windows/frmMain.ui cmdEditNPC
    local chooser editor
    chooser=$(window_named "^Editeur NPC - Tessar" 20) || return 1
    xdotool windowactivate --sync "$chooser" key Return
    sleep 2
    editor=$(window_named "^Editeur NPC - Tessar" 20) || return 1
    shot "$editor" npc-editor
    xdotool windowactivate --sync "$editor" key ctrl+a type "Garde du Vin"
    click "$editor" offline/npcs/windows/frmEditNPC.ui cmdOK
    sleep 2
}

if [ -n "${menu:-}" ]; then
    click "$menu" "$menu_ui" Picture14
    if ! offline=$(window_named "^Vorkan Editeur$" 60); then
        fail "le menu principal n'a pas lancé l'éditeur hors ligne"
    else
        sleep 3
        shot "$offline" offline
        # A second start brings the first one forward and ends.
        xdotool windowactivate --sync "$menu" >/dev/null 2>&1 || true
        (cd "$work/windows" && timeout 60 wine VorkanEditeur.dat) >/dev/null 2>&1 || fail "le second lancement ne s'est pas terminé"
        sleep 1
        [ "$(count_named "^Vorkan Editeur$")" = 1 ] || fail "deux éditeurs hors ligne ouverts sur le même dossier"
        # Raised above the menu the user was in. Which window then takes the
        # keyboard is the window manager's choice (openbox keeps it where it was).
        if [ "$(topmost_of "$menu" "$offline")" = "$offline" ]; then
            echo "Éditeur hors ligne : lancé depuis le menu, remis au premier plan par un second lancement"
        else
            fail "le second lancement n'a pas mis le premier au premier plan"
        fi
        # Each browser (the NPC editor is photographed below, as it is used).
        for button in cmdLookItem cmdLookNPC cmdLookSort cmdLookShop; do
            shoot_window_opened_by "$offline" offline/windows/frmMain.ui "$button" ||
                fail "le bouton $button de l'éditeur hors ligne n'a ouvert aucune fenêtre"
        done
        rename_first_npc "$offline" || fail "l'éditeur de NPC ne s'est pas ouvert sous Windows"
        shot "$offline" offline-after-save
        xdotool windowactivate --sync "$offline" key alt+F4 >/dev/null 2>&1 || true
        for _ in $(seq 40); do [ "$(count_named "^Vorkan Editeur$")" = 0 ] && break; sleep 0.25; done
    fi
fi

# The same edit with the Linux build, on its own copy.
(cd "$work/linux" && exec ./VorkanEditeur.dat) >/dev/null 2>&1 &
disown
if linux_offline=$(window_named "^Vorkan Editeur$" 30); then
    sleep 1
    rename_first_npc "$linux_offline" || fail "l'éditeur de NPC ne s'est pas ouvert sous Linux"
fi
if cmp -s "$work/linux/npcs/npc1.dat" "$work/windows/npcs/npc1.dat" &&
    ! cmp -s "$work/windows/npcs/npc1.dat" build/demo-server/npcs/npc1.dat; then
    echo "NPC 1 renommé : le même fichier, octet pour octet, sous Windows et sous Linux"
else
    fail "NPC 1 renommé : les fichiers de Windows et de Linux diffèrent ou rien n'a été enregistré"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures échec(s) ; images : $shots/" >&2
    exit 1
fi
echo "Essai sous Wine réussi ; images : $shots/"
