# Sourced by tools/run before the sample, once the build is done and the session is up: the
# scripted design session of the designer's tests on the sample project, inside Wine's virtual
# desktop, leaving a picture of each stage and the fields of the object the designed form was
# shown for in build/pictures/builder; its log and result go to build/run/session.
SESSION_OUT=$(zv_picture_folder builder) || exit 1
rm -f "$SESSION_OUT"/session-*
SESSION_RUN=$ZV_BUILD/run/session
mkdir -p "$SESSION_RUN"
SESSION_RESULT=$SESSION_RUN/session-result.xml
rm -f "$SESSION_RESULT"
WIN_RESULT="Z:${SESSION_RESULT//\//\\}"
(cd "$ZV_BUILD/bin" && "$ZV_WINE" explorer /desktop=ZorvelSession,1024x768 "$ZV_BUILD/bin/builder_session_tests.exe" \
    "--gtest_filter=*DesignSessionTest.*/Eiffel" "--gtest_output=xml:$WIN_RESULT" >"$SESSION_RUN/session.log" 2>&1 &)

# The session writes its result when it ends; three minutes at most. The explorer process may hand
# the program to a desktop that is already up and end at once, so only the result tells.
session_waited=0
while [ ! -s "$SESSION_RESULT" ] && [ $session_waited -lt 1800 ]; do
    sleep 0.1
    session_waited=$((session_waited + 1))
done

SESSION_STATUS=0
echo "The design session on the sample project (new resource file, new form, drop, align, tab order,"
echo "test mode, saves, reopen, run time):"
if [ ! -s "$SESSION_RESULT" ]; then
    echo "The design session did not end: see $SESSION_RUN/session.log"
    SESSION_STATUS=1
elif ! grep -q 'failures="0"' "$SESSION_RESULT"; then
    echo "The design session failed:"
    grep -o 'message="[^"]*"' "$SESSION_RESULT" | sed 's/^message="//; s/"$//; s/&#x0A;/\n    /g; s/&quot;/"/g'
    SESSION_STATUS=1
fi
for picture in "$SESSION_OUT"/session-*.png; do
    [ -e "$picture" ] && echo "Screenshot: $picture"
done
if [ -s "$SESSION_OUT/session-Eiffel-fields.txt" ]; then
    echo "The customer's fields after the designed form closed:"
    cat "$SESSION_OUT/session-Eiffel-fields.txt"
fi
