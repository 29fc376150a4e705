#!/usr/bin/env bash
# Run by CTest: the installed designer on a fresh Wine prefix, from the installed set alone. The
# set's registration step makes the prefix, registers the designer and puts the name files there;
# the designer then shows its main frame ("Zorvel Builder") and no box about what is missing.
# Usage: StartInstalledDesigner.sh INSTALLED WORK
set -u
INSTALLED=$1
WORK=$2
PREFIX=$WORK/designer-prefix
rm -rf "$PREFIX"
mkdir -p "$WORK"
fail() {
    echo "$*"
    WINEPREFIX=$PREFIX /usr/lib/wine/wineserver -k >/dev/null 2>&1
    exit 1
}
"$INSTALLED/tools/register-designer" --prefix "$PREFIX" >"$WORK/register.log" 2>&1 ||
    fail "The registration failed: $(cat "$WORK/register.log")"
for name in zv_const zvlib_const; do
    cmp -s "$INSTALLED/bin/zvbuilder/$name" "$PREFIX/drive_c/windows/$name" ||
        fail "The name file $name is not in the prefix's Windows folder"
done
export WINEPREFIX=$PREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
# Output goes to a file, never a pipe: Wine's services hold inherited handles open.
/usr/lib/wine/wine64 "$INSTALLED/bin/zvbuilder.exe" >"$WORK/designer.log" 2>&1 &
DESIGNER=$!
for _ in $(seq 600); do
    if xdotool search --name 'does not set|No any known|Cannot open' >/dev/null 2>&1; then
        fail "The designer showed a box about what is missing: $(xdotool search --name '.' getwindowname %@ 2>/dev/null)"
    fi
    if xdotool search --name '^Zorvel Builder' >/dev/null 2>&1; then
        echo "The installed designer started on $PREFIX"
        WINEPREFIX=$PREFIX /usr/lib/wine/wineserver -k >/dev/null 2>&1
        wait $DESIGNER 2>/dev/null
        exit 0
    fi
    kill -0 $DESIGNER 2>/dev/null || {
        wait $DESIGNER
        fail "The designer ended with $? before showing its frame: $(cat "$WORK/designer.log")"
    }
    sleep 0.2
done
fail "The designer showed no frame in 120 seconds"
