#!/usr/bin/env bash
# dpi-prefix.sh RUNNER PREFIX DPI: a test prefix, made by the build's Wine runner, whose
# screen has DPI pixels per inch, as a player's display scaling sets it.
set -euo pipefail
trap 'echo "dpi-prefix.sh: status $? from: $BASH_COMMAND" >&2' ERR
run=$1
prefix=$2
dpi=$3

# reg writes its messages, errors too, to its standard output: kept, and shown only when
# it fails.
set_log_pixels() {
    local output status=0
    output=$("$run" --prefix "$prefix" reg add "$1" /v LogPixels /t REG_DWORD /d "$dpi" /f 2>&1) || status=$?
    if [ "$status" -ne 0 ]; then
        echo "dpi-prefix.sh: setting LogPixels in $1 of $prefix failed (status $status):" >&2
        echo "$output" >&2
        exit "$status"
    fi
}

set_log_pixels 'HKCU\Control Panel\Desktop'
set_log_pixels 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'
# The settings are read by the next server of the prefix.
"$run" --prefix "$prefix" wineserver --wait
