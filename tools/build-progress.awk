# Used by tools/lib.sh: turns the build's step lines ("[412/919] Building CXX object ...") into
# "Building 412/919": on a terminal (terminal=1) one line rewritten at each step, elsewhere a line
# when at least `every` seconds have passed since the last one, and the last step at the end. The
# build's own check of its list files ("[0/2] Re-checking globbed directories...", "Re-running
# CMake...") counts steps of its own before the build's: it is not shown, so the count shown is
# the build's from start to end.
/^\[[0-9]+\/[0-9]+\] (Re-checking globbed directories|Re-running CMake)/ {
    next
}

/^\[[0-9]+\/[0-9]+\] / {
    step = substr($1, 2, length($1) - 2)
    if (terminal) {
        printf "\r\033[KBuilding %s", step
        fflush()
    } else if (systime() - shown >= every) {
        print "Building " step
        fflush()
        shown = systime()
        pending = 0
    } else {
        pending = 1
    }
}

END {
    if (terminal && step != "")
        printf "\n"
    else if (pending)
        print "Building " step
}
