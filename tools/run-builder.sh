# Sourced by tools/run for "tools/run builder [FILE]", once the build is done and the session is
# up: installs the designer on the build's Wine prefix and starts it on FILE or on a copy of the
# sample project. The run's logs, its driver's marks and the copy live in build/run/builder, its
# screenshots in build/pictures/builder.
RUN=$ZV_BUILD/run/builder
mkdir -p "$RUN"
rm -f "$RUN"/*.ready "$RUN"/*.done "$RUN"/finished "$RUN"/*.log
PICTURES=$(zv_picture_folder builder) || exit 1
rm -f "$PICTURES"/builder-*.png
"$ZV_ROOT/tools/install-builder" || exit 1
# The designer saves the file it works on (auto-save is on by default), so it works on a copy of
# the tracked sample, never on the checkout.
if [ -z "$FILE" ]; then
    SAMPLE=$(ls "$ZV_ROOT"/samples/builder/*.zv[ft] 2>/dev/null | head -1)
    [ -n "$SAMPLE" ] || { echo "The sample project is missing from samples/builder"; exit 1; }
    FILE=$RUN/$(basename "$SAMPLE")
    cp "$SAMPLE" "$FILE" || exit 1
fi
WIN_FILE="Z:${FILE//\//\\}"
WIN_RUN="Z:${RUN//\//\\}"
DESKTOP=/desktop=ZorvelBuilder,1024x768

# The builder keeps its profile (its preferences and recent files) in the Windows folder, which the
# scripted run and the tests also use: the scripted run starts from fresh settings, a manual run
# from those the last manual run left, which are kept in build/run/builder/manual-profile.
PROFILES=("$WINEPREFIX"/drive_c/windows/[Zz][Vv][Bb][Uu][Ii][Ll][Dd][Ee][Rr].[Ii][Nn][Ii])
PROFILE=$WINEPREFIX/drive_c/windows/zvbuilder.ini
MANUAL_PROFILE=$RUN/manual-profile/zvbuilder.ini
rm -f "${PROFILES[@]}"
if [ $MODE = manual ] && [ -f "$MANUAL_PROFILE" ]; then
    cp "$MANUAL_PROFILE" "$PROFILE" || { echo "Could not restore the designer's settings"; exit 1; }
fi
"$ZV_WINE" explorer $DESKTOP "$ZV_BUILD/bin/zvbuilder.exe" "$WIN_FILE" >"$RUN/builder.log" 2>&1 &
BUILDER_PID=$!
if [ $MODE = manual ]; then
    echo "The designer is open on display $DISPLAY with $FILE; close it to end."
    wait $BUILDER_PID
    PROFILES=("$WINEPREFIX"/drive_c/windows/[Zz][Vv][Bb][Uu][Ii][Ll][Dd][Ee][Rr].[Ii][Nn][Ii])
    if [ -f "${PROFILES[0]}" ]; then
        mkdir -p "${MANUAL_PROFILE%/*}" && cp "${PROFILES[0]}" "$MANUAL_PROFILE" ||
            { echo "Could not keep the designer's settings"; exit 1; }
    fi
    exit 0
fi
"$ZV_WINE" explorer $DESKTOP "$ZV_BUILD/bin/builder_shots.exe" "$WIN_RUN" >"$RUN/shots-run.log" 2>&1 &
SHOTS_PID=$!

# Waits for a point of the run; 60 seconds at most. The driver's own explorer process may hand the
# driver to the desktop that is already up and end at once, so only the time tells.
wait_for() {
    local i=0
    while [ ! -e "$RUN/$1" ]; do
        [ $i -lt 600 ] || return 1
        sleep 0.1
        i=$((i + 1))
    done
}

shoot() {
    wait_for "$1.ready" || { echo "The designer did not reach the point '$1': see $RUN/shots.log"; return 1; }
    sleep 0.5
    import -window root -crop 1024x768+0+0 "$PICTURES/builder-$1.png" && echo "Screenshot: $PICTURES/builder-$1.png"
    touch "$RUN/$1.done"
}

STATUS=0
shoot frame || STATUS=1
shoot forms || STATUS=1
shoot editor || STATUS=1
wait_for finished || STATUS=1
grep "^BOX" "$RUN/shots.log" 2>/dev/null | sed 's/^BOX /The designer showed a box: /'
kill $SHOTS_PID $BUILDER_PID 2>/dev/null
wait $SHOTS_PID $BUILDER_PID 2>/dev/null
exit $STATUS
