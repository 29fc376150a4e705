# Used by tools/lib.sh after a failed build: prints the lines of each failed step of the build's
# log (from its "FAILED:" line to the next step or the build's own last words), at most `limit`
# lines in all.
BEGIN {
    if (limit == "")
        limit = 200
}

/^FAILED: / {
    inside = 1
}

/^\[[0-9]+\/[0-9]+\] / || /^ninja: / {
    inside = 0
}

inside {
    if (++printed > limit) {
        print "... (the rest is in the build's log)"
        exit
    }
    print
}
