#!/usr/bin/env bash
# dpi-prefix.sh PREFIX ARCH DPI: a test prefix (cmake/wine-prefix.sh) whose screen has
# DPI pixels per inch, as a player's display scaling sets it.
set -euo pipefail
prefix=$1
arch=$2
dpi=$3
"$(dirname "$0")/../../../cmake/wine-prefix.sh" "$prefix" "$arch"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
wineserver --wait
