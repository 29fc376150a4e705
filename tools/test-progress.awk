# Used by tools/test: turns CTest's progress into one line per finished test
# ("  12/985 ok     0.21s Suite.Name"), each test's name whole, so that it can be given back to
# -R. On a terminal (terminal=1) the passed tests share one line that is rewritten, cut to `width`
# columns so that it stays one line, and only failures stay, whole.
function cut(text) {
    return length(text) <= width ? text : substr(text, 1, width - 3) "..."
}

function show(text, stays) {
    if (terminal) {
        printf "\r\033[K%s", stays ? text : cut(text)
        pending = !stays
        if (stays)
            printf "\n"
    } else {
        print text
    }
    fflush()
}

# " 12/985 Test #962: Suite.Name .........   Passed    0.21 sec"; the status follows the last run
# of dots, and a parameterised test's name carries its parameter after "  # ".
/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
    count = $1
    rest = $0
    sub(/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /, "", rest)
    seconds = ""
    if (match(rest, / +[0-9.]+ sec$/)) {
        seconds = sprintf("%.1fs", substr(rest, RSTART, RLENGTH - 4))
        rest = substr(rest, 1, RSTART - 1)
    }
    name = rest
    status = ""
    for (at = length(rest) - 1; at > 0; --at)
        if (substr(rest, at, 3) == " ..") {
            name = substr(rest, 1, at - 1)
            status = substr(rest, at + 1)
            break
        }
    sub(/  # .*/, "", name)
    sub(/^[. ]*\**/, "", status)
    word = status == "Passed" ? "ok" : status ~ /^Skipped/ ? "skip" : "FAIL"
    line = sprintf("%9s %-4s %7s %s", count, word, seconds, name)
    if (word == "FAIL")
        line = line " (" status ")"
    show(line, word == "FAIL")
    next
}

/^Test project / {
    show("Running the tests; CTest's whole output is in " logfile, 1)
}

END {
    if (terminal && pending)
        printf "\r\033[K"
}
