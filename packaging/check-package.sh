#!/usr/bin/env bash
# check-package.sh OUT [OTHER_OUT]: checks what scripts/package wrote into OUT under Wine,
# each way of installing in a Wine prefix of its own; with OTHER_OUT, a second package
# run, also that both runs gave the same bytes. Runs itself under Xvfb when there is no
# display. Fails with a line on what went wrong.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath "$1")
other=${2:+$(realpath "$2")}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

checks=$out/checks
build=$out/build-win32
standin=$build/tools/standin/StandinConsole.exe
zipfile=$(ls "$out"/Moxtrel-*-win32.zip)
setup=$(ls "$out"/Moxtrel-*-win32-setup.exe)
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Moxtrel'
settings_key='HKCU\Software\moxtrel\save'
clsid_key='HKCU\Software\Classes\CLSID\{07b85235-3515-4351-9bed-ddf994a54f87}'
# The stand-in game console's script: a duel start every second for two minutes.
duels=$checks/duels.txt

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
pass() {
    echo "ok: $*"
}

# Every Wine command of the checks goes through the package build's Wine runner, in the
# prefix of the check that runs (use_prefix); winepath reads WINEPREFIX itself.
use_prefix() {
    export WINEPREFIX=$checks/$1
    rm -rf "$WINEPREFIX"
    "$build/wine-run" --prefix "$WINEPREFIX"
}
run_wine() {
    "$build/wine-run" --prefix "$WINEPREFIX" "$@"
}
wait_wine() {
    run_wine wineserver -w
}
end_wine() {
    [ -n "${WINEPREFIX:-}" ] || return 0
    run_wine wineserver -k 2>/dev/null || true
    run_wine wineserver -w 2>/dev/null || true
}
trap end_wine EXIT

# A Windows path in the prefix as a path here.
unix_path() {
    winepath -u "$1" 2>/dev/null
}
windows_variable() {
    run_wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'
}

# The values of one registry key, as "name=value" lines of the .reg form.
key_values() {
    local file=$checks/key.reg
    rm -f "$file"
    run_wine reg export "$1" "$(winepath -w "$file")" >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | sed -n 's/^"\([^"]*\)"=\(.*\)$/\1=\2/p'
}
key_exists() {
    run_wine reg query "$1" >/dev/null 2>&1
}

# Waits up to two minutes for a line matching the pattern in the file, or for COUNT of them.
wait_for_line() {
    local file=$1 pattern=$2 count=${3:-1} tries=0
    until [ "$(grep -Ec "$pattern" "$file" 2>/dev/null)" -ge "$count" ]; do
        tries=$((tries + 1))
        [ $tries -gt 600 ] && return 1
        sleep 0.2
    done
}

# Moxtrel's answer to a duel start in the stand-in's transcript.
answer=$'\tcommand\tsay Package check, Bob\\.$'
transcript() {
    echo "$checks/$WINEPREFIX_NAME-transcript.txt"
}
answers() {
    grep -Ec "$answer" "$(transcript)" || true
}

# Starts the stand-in console and Moxtrel from FOLDER (its job in moxtrel_job); waits for
# Moxtrel's answer to a duel start, which also shows that it found Scopewell.
answers_a_trigger() {
    local folder=$1
    : >"$(transcript)"
    run_wine "$standin" --script "$(winepath -w "$duels")" --transcript "$(winepath -w "$(transcript)")" &
    wait_for_line "$(transcript)" $'\tprint\t' || fail "the stand-in console did not start"
    (cd "$folder" && run_wine ./Moxtrel.exe) &
    moxtrel_job=$!
    wait_for_line "$(transcript)" "$answer" || fail "Moxtrel from $folder did not answer the duel start"
}

# The player's own switch and message for the duel start, which the answer shows.
set_player_settings() {
    run_wine reg add "$settings_key" /v enabled1 /t REG_SZ /d true /f >/dev/null
    run_wine reg add "$settings_key" /v txt1 /t REG_SZ /d "Package check, %n." /f >/dev/null
}
player_settings_kept() {
    local values
    values=$(key_values "$settings_key")
    grep -qx 'enabled1="true"' <<<"$values" && grep -qx 'txt1="Package check, %n."' <<<"$values"
}

# The machine's registry, keys and values, without Wine's time stamps of keys and the
# time its display driver writes at every start.
machine_registry() {
    wait_wine
    sed -e 's/^\(\[.*\]\) [0-9]*$/\1/' -e '/^#time=/d' -e '/^"DriverDateData"=/d' "$WINEPREFIX/system.reg"
}

mkdir -p "$checks"
{
    for second in $(seq 1 120); do
        echo "$((second * 1000)) print Bob has become engaged in a duel with Padawan!"
    done
    echo "121000 quit"
} >"$duels"

# The checksums.
(cd "$out" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not verify"
pass "SHA256SUMS verifies"

# Two package runs, the same bytes.
if [ -n "$other" ]; then
    for file in "$(basename "$zipfile")" "$(basename "$setup")" \
        build-win32/mainwindow/win32/Moxtrel.exe build-win32/ChatScan/win32/Scopewell.dll; do
        cmp -s "$out/$file" "$other/$file" || fail "$file differs between two package runs"
    done
    pass "two package runs gave the same zip, installer and programs"
fi

# The zip, unpacked into a fresh folder, runs as it is.
WINEPREFIX_NAME=zip
use_prefix zip
unpacked=$WINEPREFIX/drive_c/Unpacked
mkdir -p "$unpacked"
unzip -q "$zipfile" -d "$unpacked"
for file in Moxtrel.exe Scopewell.dll ReadMe.txt; do
    [ -f "$unpacked/Moxtrel/$file" ] || fail "the zip holds no Moxtrel/$file"
done
set_player_settings
answers_a_trigger "$unpacked/Moxtrel"
pass "the unpacked zip answers a duel start"
end_wine

# The installer, silent, for the current user.
WINEPREFIX_NAME=installer
use_prefix installer
set_player_settings
machine_before=$(machine_registry)
run_wine "$setup" /S || fail "the silent install failed"
wait_wine
[ "$(machine_registry)" = "$machine_before" ] || fail "the installer wrote under HKLM"
pass "nothing written under HKLM"

local_app_data=$(windows_variable LOCALAPPDATA)
install_dir="$local_app_data\\Programs\\Moxtrel"
installed=$(unix_path "$install_dir")
for file in Moxtrel.exe Scopewell.dll ReadMe.txt Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "the installer left no $install_dir\\$file"
done
shortcut=$(unix_path "$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Moxtrel.lnk")
[ -f "$shortcut" ] || fail "no Start menu shortcut"
pass "files and Start menu shortcut installed"

reg_text() { # a path as the .reg form writes it: backslashes doubled
    sed 's/\\/\\\\/g' <<<"$1"
}
values=$(key_values "$uninstall_key")
expected=(
    'DisplayName="Moxtrel"'
    "DisplayVersion=\"$(sed -n 's/^!define VERSION "\(.*\)"$/\1/p' "$build/Version.nsh")\""
    'Publisher="Qyx"'
    "DisplayIcon=\"$(reg_text "$install_dir\\Moxtrel.exe"),0\""
    "UninstallString=\"\\\"$(reg_text "$install_dir\\Uninstall.exe")\\\"\""
    "QuietUninstallString=\"\\\"$(reg_text "$install_dir\\Uninstall.exe")\\\" /S\""
    "InstallLocation=\"$(reg_text "$install_dir")\""
    'NoModify=dword:00000001'
    'NoRepair=dword:00000001'
)
for value in "${expected[@]}"; do
    grep -qxF "$value" <<<"$values" || fail "uninstall value missing or wrong: $value (the key holds: $values)"
done
size=$(sed -n 's/^EstimatedSize=dword:\([0-9a-f]*\)$/\1/p' <<<"$values")
[ -n "$size" ] && [ $((16#$size)) -gt 0 ] || fail "no EstimatedSize"
pass "every uninstall value is there"

answers_a_trigger "$installed"
pass "the installed Moxtrel answers a duel start"

# An upgrade while Moxtrel runs: the installer closes it, and it saves its settings as it
# goes. They are taken off the registry first, so only that save can bring them back.
run_wine reg delete 'HKCU\Software\moxtrel' /f >/dev/null
run_wine "$setup" /S || fail "the silent install over the running copy failed"
player_settings_kept || fail "the settings of the running copy were not saved on the upgrade"
[ -f "$installed/Moxtrel.exe" ] || fail "the upgrade left no Moxtrel.exe"
pass "an install over the running Moxtrel keeps its settings"
# The installer started the installed Moxtrel again,
# which answers the next duel start.
wait_for_line "$(transcript)" "$answer" $(($(answers) + 1)) || fail "the silent upgrade did not start Moxtrel again"
pass "the silent upgrade starts the Moxtrel it closed again"
end_wine # the stand-in console and the Moxtrel the installer started

# A portable copy from another folder is not the install's: an upgrade leaves it running
# and starts nothing.
portable=$WINEPREFIX/drive_c/Portable
mkdir -p "$portable"
unzip -q "$zipfile" -d "$portable"
answers_a_trigger "$portable/Moxtrel"
run_wine "$setup" /S || fail "the silent install beside a running portable copy failed"
kill -0 "$moxtrel_job" 2>/dev/null || fail "the upgrade closed the portable copy from another folder"
wait_for_line "$(transcript)" "$answer" $(($(answers) + 1)) || fail "the portable copy stopped answering after the upgrade"
kill -0 "$moxtrel_job" 2>/dev/null || fail "the portable copy ended after the upgrade"
pass "an upgrade leaves a portable copy from another folder running"

# The uninstaller, as Windows runs it silently, also takes a per-user registration of the
# installed Scopewell away.
end_wine # the stand-in console and the portable copy
run_wine regsvr32 /s /n /i:user "$install_dir\\Scopewell.dll" || fail "regsvr32 /n /i:user failed"
key_exists "$clsid_key" || fail "the per-user registration is not there"
quiet=$(sed -n 's/^QuietUninstallString="\\"\(.*\)\\" \/S"$/\1/p' <<<"$values" | sed 's/\\\\/\\/g')
run_wine "$quiet" /S
wait_wine # the uninstaller runs on from a copy of itself
for file in Moxtrel.exe Scopewell.dll ReadMe.txt Uninstall.exe; do
    [ ! -e "$installed/$file" ] || fail "the uninstaller left $install_dir\\$file"
done
[ ! -e "$installed" ] || fail "the uninstaller left the folder $install_dir"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start menu shortcut"
! key_exists "$uninstall_key" || fail "the uninstaller left its key"
! key_exists "$clsid_key" || fail "the uninstaller left the per-user registration of Scopewell"
player_settings_kept || fail "the uninstaller took the settings"
pass "the silent uninstall removes files, shortcut, key and registration, and keeps the settings"
