#!/usr/bin/env bash
# dpi-prefix.sh RUNNER PREFIX DPI: a test prefix, made by the build's Wine runner, whose
# screen has DPI pixels per inch, as a player's display scaling sets it.
set -euo pipefail
run=$1
prefix=$2
dpi=$3
"$run" --prefix "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
"$run" --prefix "$prefix" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
# The settings are read by the next server of the prefix.
"$run" --prefix "$prefix" wineserver --wait
