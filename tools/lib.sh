# Shared by the scripts in tools/: packages, the build's Wine prefix, and the session of an
# Xvfb display and a persistent wineserver that every run under Wine needs.

ZV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZV_BUILD=${ZV_BUILD:-$ZV_ROOT/build}
export WINEPREFIX=$ZV_BUILD/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
ZV_WINE=/usr/lib/wine/wine64
ZV_WINESERVER=/usr/lib/wine/wineserver

ZV_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix wine64 xvfb xauth fonts-wine googletest imagemagick)

zv_install_packages() {
    local missing=() p
    for p in "${ZV_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

zv_start_session() {
    mkdir -p "$ZV_BUILD"
    zv_start_xvfb || { echo "Xvfb did not start: see $ZV_BUILD/xvfb.log"; return 1; }
    echo "$DISPLAY" >"$ZV_BUILD/.zv-display"
    mkdir -p "$WINEPREFIX"
    "$ZV_WINESERVER" -f -p >"$ZV_BUILD/wineserver.log" 2>&1 &
    ZV_WINESERVER_PID=$!
    trap zv_stop_session EXIT
    trap "exit 130" INT TERM
}

# A display of our own: several builds (work trees) may run their tests at the same time.
zv_start_xvfb() {
    local n=90 i
    while [ $n -lt 190 ]; do
        if [ ! -e /tmp/.X$n-lock ] && [ ! -e /tmp/.X11-unix/X$n ]; then
            Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >"$ZV_BUILD/xvfb.log" 2>&1 &
            ZV_XVFB_PID=$!
            for i in $(seq 100); do
                kill -0 $ZV_XVFB_PID 2>/dev/null || break
                if [ -e /tmp/.X11-unix/X$n ]; then
                    export DISPLAY=:$n
                    return 0
                fi
                sleep 0.05
            done
            kill $ZV_XVFB_PID 2>/dev/null
        fi
        n=$((n + 1))
    done
    return 1
}

zv_stop_session() {
    "$ZV_WINESERVER" -k >/dev/null 2>&1
    [ -n "${ZV_WINESERVER_PID:-}" ] && kill "$ZV_WINESERVER_PID" 2>/dev/null
    [ -n "${ZV_XVFB_PID:-}" ] && kill "$ZV_XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    rm -f "$ZV_BUILD/.zv-display"
}

# Boots the prefix once; the output goes to a file, never a pipe (see wine-run).
zv_ensure_prefix() {
    [ -f "$WINEPREFIX/.zv-ready" ] && return 0
    echo "Creating the Wine prefix in $WINEPREFIX"
    "$ZV_WINE" wineboot -i >"$ZV_BUILD/wineboot.log" 2>&1 || return 1
    "$ZV_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$ZV_BUILD/wineboot.log" 2>&1 || return 1
    touch "$WINEPREFIX/.zv-ready"
}

zv_configure_and_build() {
    cd "$ZV_ROOT" || return 1
    cmake --preset mingw >"$ZV_BUILD.configure.log" 2>&1 || { cat "$ZV_BUILD.configure.log"; return 1; }
    cmake --build --preset mingw -- -k 0 >"$ZV_BUILD.build.log" 2>&1 || { grep -E -B2 -A12 "error|FAILED" "$ZV_BUILD.build.log" | head -200; return 1; }
}
