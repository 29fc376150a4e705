# Run by CTest (cmake -P): the installed runner over a table of programs, each of which appends a
# line to a file of its own when it runs. Wine's loader is a small script that counts its starts
# and, for the last row, fails the first start as Wine does under load. A program that ran (failed
# quietly, failed with errors, passed or crashed) is started once and its line is written once;
# only the start that Wine failed is tried again, and the runner says so. The last rows run on a
# prefix that does not exist yet, whose making Wine reports with lines of its own.
cmake_policy(SET CMP0007 NEW)
set(runner ${WORK}/installed/tools/wine-run)
set(once ${WORK}/program/once/once.exe)
set(here ${WORK}/runner)
file(REMOVE_RECURSE ${here})
file(MAKE_DIRECTORY ${here})
file(WRITE ${here}/wine "#!/bin/sh
echo start >>\"$ZV_TEST_STARTS\"
if [ -n \"$ZV_TEST_FAIL_FIRST\" ] && [ ! -e \"$ZV_TEST_FAIL_FIRST\" ]; then
    : >\"$ZV_TEST_FAIL_FIRST\"
    echo 'wine client error:0: write: Bad file descriptor' >&2
    exit 1
fi
exec /usr/lib/wine/wine64 \"$@\"
")
file(CHMOD ${here}/wine PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(count_lines out file)
    set(lines 0)
    if(EXISTS ${file})
        file(STRINGS ${file} content)
        list(LENGTH content lines)
    endif()
    set(${out} ${lines} PARENT_SCOPE)
endfunction()

# name | mode | Wine fails its first start | exit code | starts | what the output must hold | prefix
set(new_prefix ${here}/new-prefix)
set(rows
    "quiet|quiet|0|2|1||${PREFIX}"
    "noisy|noisy|0|1|1|once: refused|${PREFIX}"
    "pass|pass|0|0|1|once: done|${PREFIX}"
    "crash|crash|0|*|1||${PREFIX}"
    "wine fails|pass|1|0|2|wine-run: Wine did not start|${PREFIX}"
    "quiet on a new prefix|quiet|0|2|1||${new_prefix}"
    "noisy on the prefix just made|noisy|0|1|1|once: refused|${new_prefix}")
set(failures)
foreach(row IN LISTS rows)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 name)
    list(GET row 1 mode)
    list(GET row 2 fail_first)
    list(GET row 3 expected_code)
    list(GET row 4 expected_starts)
    list(GET row 5 expected_text)
    list(GET row 6 prefix)
    string(MAKE_C_IDENTIFIER "${name}" stem)
    set(effect ${here}/${stem}.effect)
    set(starts ${here}/${stem}.starts)
    set(fail_mark "")
    if(fail_first)
        set(fail_mark ${here}/${stem}.failed)
    endif()
    string(REPLACE "/" "\\" windows_effect "Z:${effect}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ZV_WINE=${here}/wine ZV_TEST_STARTS=${starts}
                            ZV_TEST_FAIL_FIRST=${fail_mark}
                            ${runner} --prefix ${prefix} ${once} ${windows_effect} ${mode}
        RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
    count_lines(written ${effect})
    count_lines(started ${starts})
    message("${name}: exit ${code}, started ${started}, side effect ${written}\n${output}")
    if(NOT written EQUAL 1)
        list(APPEND failures "${name}: its side effect happened ${written} times, not once")
    endif()
    if(NOT started EQUAL expected_starts)
        list(APPEND failures "${name}: started ${started} times, not ${expected_starts}")
    endif()
    if(expected_code STREQUAL "*")
        if(code EQUAL 0)
            list(APPEND failures "${name}: ended with 0")
        endif()
    elseif(NOT code STREQUAL expected_code)
        list(APPEND failures "${name}: ended with ${code}, not ${expected_code}")
    endif()
    if(expected_text)
        string(FIND "${output}" "${expected_text}" at)
        if(at EQUAL -1)
            list(APPEND failures "${name}: printed no \"${expected_text}\"")
        endif()
    elseif(output MATCHES "starting it once more")
        list(APPEND failures "${name}: the runner started it once more")
    endif()
endforeach()
# The new prefix's own server ends with its last program; it is not left waiting for more.
execute_process(COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${new_prefix} /usr/lib/wine/wineserver -k)
if(failures)
    string(REPLACE ";" "\n" failures "${failures}")
    message(FATAL_ERROR "${failures}")
endif()
