# Used by tools/test once CTest has ended: from CTest's output, the output of each test that
# failed (its last attempt, when failed tests are run again), then CTest's summary as CTest
# printed it. Without a summary (CTest stopped early) the whole output is shown.
function structure(line) {
    return line ~ /^ *Start +[0-9]+: / || line ~ /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / ||
           line ~ /^Test project /
}

/^[0-9]+% tests passed, / {
    in_summary = 1
}

in_summary {
    summary = summary $0 "\n"
    if (match($0, /^\t *[0-9]+ - [^ ]+ /)) {
        name = $0
        sub(/^\t *[0-9]+ - /, "", name)
        sub(/ .*/, "", name)
        failed[++failures] = name
    }
    next
}

{
    whole = whole $0 "\n"
}

/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
    capturing = ""
    if ($0 !~ /  Passed  / && $0 !~ /Skipped/) {
        capturing = $4
        output[capturing] = ""
    }
    next
}

structure($0) {
    capturing = ""
    next
}

capturing != "" {
    output[capturing] = output[capturing] $0 "\n"
}

END {
    if (!in_summary) {
        printf "%s", whole
        exit
    }
    for (i = 1; i <= failures; ++i) {
        printf "\n==== %s failed; its output:\n%s", failed[i], output[failed[i]]
    }
    printf "\n%s", summary
}
