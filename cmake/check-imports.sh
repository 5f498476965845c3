#!/usr/bin/env bash
# check-imports.sh OBJDUMP BINARY...: fails when a binary imports a DLL other than the
# system DLLs the README promises, so that the programs run from a plain folder.
set -euo pipefail
objdump=$1
shift
system_dlls='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|msvcrt)\.dll$'
status=0
for binary in "$@"; do
    while read -r dll; do
        if ! echo "$dll" | tr 'A-Z' 'a-z' | grep -Eq "$system_dlls"; then
            echo "$binary imports $dll, which is not one of the system DLLs it may import"
            status=1
        fi
        echo "$(basename "$binary"): $dll"
    done < <("$objdump" -p "$binary" | sed -n 's/^\s*DLL Name: //p')
done
exit $status
