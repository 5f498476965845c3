#!/usr/bin/env bash
# wine-run-test.sh WINE-RUN: the build's Wine runner against a stand-in "wine" that plays
# one outcome per start, to check when it starts a program a second time: only when Wine's
# launcher failed before the program printed anything.
set -euo pipefail
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/prefix"
touch "$work/prefix/.moxtrel-ready"

# The stand-in wine: the outcome of its Nth start is line N of outcomes.
cat >"$work/bin/wine" <<'WINE'
#!/usr/bin/env bash
starts=$(( $(cat "$WORK/starts" 2>/dev/null || echo 0) + 1 ))
echo "$starts" >"$WORK/starts"
case "$(sed -n "${starts}p" "$WORK/outcomes")" in
    launcher)
        echo "Application could not be started, or no application associated with the specified file."
        echo "ShellExecuteEx failed: Internal error."
        exit 1 ;;
    launcher-after-output)
        echo "Running main() from gtest_main.cc"
        echo "ShellExecuteEx failed: Internal error." >&2
        exit 1 ;;
    fails)
        echo "[  FAILED  ] Suite.Case"
        exit 1 ;;
    passes)
        echo "[  PASSED  ] 1 test."
        exit 0 ;;
    starts-a-program)
        # An installer that starts the installed program again, which outlives it.
        sleep 30 &
        echo "installed"
        exit 0 ;;
esac
WINE
printf '#!/bin/sh\nexit 1\n' >"$work/bin/wineserver"
chmod +x "$work/bin/wine" "$work/bin/wineserver"

failures=0
# expect OUTCOMES STATUS STARTS: the runner's status and the starts of the stand-in wine.
expect() {
    local outcomes=$1 status=$2 starts=$3 got=0
    printf '%s\n' $outcomes >"$work/outcomes"
    rm -f "$work/starts"
    WORK=$work PATH="$work/bin:$PATH" DISPLAY=${DISPLAY:-:0} \
        "$runner" --prefix "$work/prefix" test.exe --gtest_filter=Suite.Case >"$work/log" 2>&1 || got=$?
    local made
    made=$(cat "$work/starts")
    if [ "$got" -ne "$status" ] || [ "$made" -ne "$starts" ]; then
        echo "FAIL: outcomes '$outcomes': status $got, $made starts; expected status $status, $starts starts"
        cat "$work/log"
        failures=$((failures + 1))
    fi
}

expect "passes" 0 1
expect "fails passes" 1 1
expect "launcher-after-output passes" 1 1
expect "launcher passes" 0 2
expect "launcher fails" 1 2
expect "launcher launcher passes" 1 2

# The second start is said in the log, with the case and the launcher's words.
printf '%s\n' launcher passes >"$work/outcomes"
rm -f "$work/starts"
WORK=$work PATH="$work/bin:$PATH" DISPLAY=${DISPLAY:-:0} \
    "$runner" --prefix "$work/prefix" test.exe --gtest_filter=Suite.Case >"$work/log" 2>&1
if ! grep -q "Suite.Case.*ShellExecuteEx failed: Internal error.*once more" "$work/log"; then
    echo "FAIL: the second start is not said in the log:"
    cat "$work/log"
    failures=$((failures + 1))
fi
# A program that starts another, which outlives it, is waited for alone.
printf '%s\n' starts-a-program >"$work/outcomes"
rm -f "$work/starts"
started=$(date +%s)
WORK=$work PATH="$work/bin:$PATH" DISPLAY=${DISPLAY:-:0} \
    "$runner" --prefix "$work/prefix" setup.exe >"$work/log" 2>&1
if [ $(($(date +%s) - started)) -ge 20 ] || ! grep -q installed "$work/log"; then
    echo "FAIL: the runner waited for the program the installer started, or lost its output:"
    cat "$work/log"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "ok"
exit "$failures"
