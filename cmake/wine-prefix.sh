#!/usr/bin/env bash
# Creates the private Wine prefix of one build folder, once: wine-prefix.sh PREFIX ARCH,
# ARCH win32 or win64. Tests never touch the user's own prefix.
set -euo pipefail
prefix=$1
arch=$2
stamp="$prefix/.moxtrel-ready"
[ -f "$stamp" ] && exit 0

rm -rf "$prefix"
export WINEPREFIX="$prefix" WINEARCH="$arch" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
wineserver --wait

# Wine looks for Tahoma among the prefix's own fonts.
fonts="$prefix/drive_c/windows/Fonts"
mkdir -p "$fonts"
cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$fonts/"
touch "$stamp"
