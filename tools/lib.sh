# Shared by the scripts in tools/: packages, the build's Wine prefix, and the session of an
# Xvfb display and a persistent wineserver that every run under Wine needs.

ZV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZV_BUILD=${ZV_BUILD:-$ZV_ROOT/build}
export WINEPREFIX=$ZV_BUILD/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
ZV_WINE=/usr/lib/wine/wine64
ZV_WINESERVER=/usr/lib/wine/wineserver

# Pictures for a person to look at have folders of their own, apart from the build's folders:
# build/pictures/SUBJECT (made when missing).
zv_picture_folder() {
    mkdir -p "$ZV_BUILD/pictures/$1" && echo "$ZV_BUILD/pictures/$1"
}

ZV_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix wine64 xvfb xauth fonts-wine googletest imagemagick xdotool
    libz-mingw-w64-dev openjdk-17-jdk-headless fonts-dejavu-core fonts-noto-cjk)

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
    zv_wait_for_wineserver || {
        echo "The wineserver did not start (another session may be using $WINEPREFIX): see $ZV_BUILD/wineserver.log"
        return 1
    }
}

# The server keeps its socket in a folder of the temporary folder whose name it writes into the
# prefix (the file "wineserver"). A Wine program that starts before that name is there makes a
# folder of its own, cannot find the server in it and fails, so no program runs until our server
# listens in the folder that the prefix names (its working folder is that folder's server-*).
zv_wait_for_wineserver() {
    local temp=${TMPDIR:-/tmp} i cwd
    temp=${temp%/}
    for i in $(seq 1200); do
        kill -0 "$ZV_WINESERVER_PID" 2>/dev/null || return 1
        cwd=$(readlink "/proc/$ZV_WINESERVER_PID/cwd")
        if [[ $cwd == "$temp"/wine-*/server-* ]] && [ "${cwd%/*}" = "$temp/$(cat "$WINEPREFIX/wineserver" 2>/dev/null)" ] &&
            zv_wineserver_listens; then
            ZV_WINESERVER_FOLDER=${cwd%/*}
            return 0
        fi
        sleep 0.05
    done
    return 1
}

zv_wineserver_listens() {
    local fd link inodes=" "
    for fd in /proc/"$ZV_WINESERVER_PID"/fd/*; do
        link=$(readlink "$fd") || continue
        [[ $link == socket:* ]] && inodes+="${link//[^0-9]/} "
    done
    awk -v inodes="$inodes" '$4 == "00010000" && index(inodes, " " $7 " ") { found = 1 } END { exit !found }' /proc/net/unix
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

# Ends this session's Wine programs only when its own server came up (else they are another
# session's). The server leaves its folder (and a lock file in it) behind: it goes with the
# session, and so does its name in the prefix, so that the next server makes a fresh one.
zv_stop_session() {
    [ -n "${ZV_WINESERVER_FOLDER:-}" ] && "$ZV_WINESERVER" -k >/dev/null 2>&1
    [ -n "${ZV_WINESERVER_PID:-}" ] && kill "$ZV_WINESERVER_PID" 2>/dev/null
    [ -n "${ZV_XVFB_PID:-}" ] && kill "$ZV_XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    if [ -n "${ZV_WINESERVER_FOLDER:-}" ]; then
        rm -rf "$ZV_WINESERVER_FOLDER"
        rm -f "$WINEPREFIX/wineserver"
    fi
    rm -f "$ZV_BUILD/.zv-display"
}

# Boots the prefix once; the output goes to a file, never a pipe (see wine-run).
zv_ensure_prefix() {
    if [ ! -f "$WINEPREFIX/.zv-ready" ]; then
        echo "Creating the Wine prefix in $WINEPREFIX"
        "$ZV_WINE" wineboot -i >"$ZV_BUILD/wineboot.log" 2>&1 || return 1
        "$ZV_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$ZV_BUILD/wineboot.log" 2>&1 || return 1
        touch "$WINEPREFIX/.zv-ready"
    fi
    zv_link_wine_fonts || return 1
    zv_start_desktop || return 1
    zv_link_script_fonts
}

# The first window of a session starts Wine's desktop process, and every program that makes a
# window meanwhile waits for it; several test programs starting at once on a busy machine then
# wait long enough for their first window to fail. One small program that makes a window starts
# the desktop alone, before any of them; it stays for the session.
zv_start_desktop() {
    "$ZV_WINE" rundll32.exe user32.dll,GetDesktopWindow >"$ZV_BUILD/desktop.log" 2>&1 ||
        { echo "The Wine desktop did not start: see $ZV_BUILD/desktop.log"; return 1; }
}

# Wine's own fonts (Marlett, which draws the caption buttons, and the dialog fonts) are looked for
# in C:\windows\Fonts and then in a folder beside Wine's data that this Wine names by a path it
# cannot open ("\usr\share\wine\../fonts"), so they are linked into C:\windows\Fonts, where
# Windows keeps them.
zv_link_wine_fonts() {
    local fonts=$WINEPREFIX/drive_c/windows/Fonts font
    for font in /usr/share/wine/fonts/*; do
        [ -e "$fonts/${font##*/}" ] || ln -s "$font" "$fonts/" || return 1
    done
}

# The outline face of the dialogs and the forms' Unicode windows, Tahoma (which "MS Shell Dlg 2"
# stands for), has Latin and Cyrillic letters only. As Windows links fonts of the other scripts to
# it, the prefix links DejaVu Sans (Greek, Hebrew, Arabic) and Noto Sans CJK to it, ahead of the
# Windows fonts that Wine's links name, and lets Noto Sans CJK stand for the Windows CJK faces that
# those links and an edit's fallback for a script ask for, which the prefix does not have. Both
# files are put in C:\windows\Fonts beside Wine's own. Written once a prefix.
ZV_SCRIPT_FONTS=(/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
ZV_TAHOMA_LINKS='DejaVuSans.ttf,DejaVu Sans\0NotoSansCJK-Regular.ttc,Noto Sans CJK JP\0MSGOTHIC.TTC,MS UI Gothic\0MINGLIU.TTC,PMingLiU\0SIMSUN.TTC,SimSun\0GULIM.TTC,Gulim\0YUGOTHM.TTC,Yu Gothic UI\0MSJH.TTC,Microsoft JhengHei UI\0MSYH.TTC,Microsoft YaHei UI\0MALGUN.TTF,Malgun Gothic\0SEGUISYM.TTF,Segoe UI Symbol'
ZV_CJK_FACES=("SimSun" "NSimSun" "MS Song" "MS UI Gothic" "MS Gothic" "Meiryo" "Yu Gothic UI" "PMingLiU" "MingLiU"
    "Microsoft YaHei" "Microsoft YaHei UI" "Microsoft JhengHei" "Microsoft JhengHei UI")
zv_link_script_fonts() {
    local fonts=$WINEPREFIX/drive_c/windows/Fonts font face
    local key='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
    [ -f "$WINEPREFIX/.zv-script-fonts" ] && return 0
    for font in "${ZV_SCRIPT_FONTS[@]}"; do
        [ -e "$fonts/${font##*/}" ] || ln -s "$font" "$fonts/" || return 1
    done
    "$ZV_WINE" reg add "$key\FontLink\SystemLink" /v Tahoma /t REG_MULTI_SZ /d "$ZV_TAHOMA_LINKS" /f \
        >>"$ZV_BUILD/wineboot.log" 2>&1 || return 1
    for face in "${ZV_CJK_FACES[@]}"; do
        "$ZV_WINE" reg add "$key\FontSubstitutes" /v "$face" /d "Noto Sans CJK JP" /f >>"$ZV_BUILD/wineboot.log" 2>&1 ||
            return 1
    done
    touch "$WINEPREFIX/.zv-script-fonts"
}

# A path as the person typed it from the checkout: relative when it lies inside.
zv_shown_path() {
    case "$1" in
    "$ZV_ROOT"/*) echo "${1#"$ZV_ROOT"/}" ;;
    *) echo "$1" ;;
    esac
}

# mawk, Debian's awk, reads a pipe a block at a time, so that lines followed from a log would come
# a block late; it is told to read line by line.
zv_follow_awk() {
    if awk -W version 2>&1 | grep -q '^mawk'; then
        awk -W interactive "$@"
    else
        awk "$@"
    fi
}

# Configures the build folder once. Afterwards the build runs CMake again by itself whenever a list
# file changed; configuring at every command would also rewrite each test program's discovery file,
# and CTest would then list every test program's tests again under Wine, seconds at each run.
zv_configure() {
    cd "$ZV_ROOT" || return 1
    [ -f "$ZV_BUILD/build.ninja" ] && return 0
    cmake --preset mingw >"$ZV_BUILD.configure.log" 2>&1 || { cat "$ZV_BUILD.configure.log"; return 1; }
}

# Builds the targets given, or everything, and says how far it is ("Building 412/919": rewritten on
# a terminal, a line every 30 seconds elsewhere) while the build's whole output goes to its log; a
# failed build prints the lines of each failed step. The log is followed from a file, as CTest's is.
zv_build() {
    cd "$ZV_ROOT" || return 1
    local log=$ZV_BUILD.build.log terminal=0 build status targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    [ -t 1 ] && terminal=1
    echo "Building ${*:-the system}; the build's log is $(zv_shown_path "$log")"
    : >"$log"
    cmake --build --preset mingw "${targets[@]}" -- -k 0 >>"$log" 2>&1 &
    build=$!
    tail -s 0.2 -n +1 -F --pid=$build "$log" 2>/dev/null |
        zv_follow_awk -v terminal=$terminal -v every=30 -f "$ZV_ROOT/tools/build-progress.awk"
    wait $build
    status=$?
    [ $status -eq 0 ] && return 0
    awk -f "$ZV_ROOT/tools/build-failures.awk" "$log"
    echo "The build failed; its whole output is in $(zv_shown_path "$log")"
    return 1
}

zv_configure_and_build() {
    zv_configure && zv_build "$@"
}
