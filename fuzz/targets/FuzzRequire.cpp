/*
 * Prints the failed check to stderr and aborts, or returns silently.
 */
#include "FuzzRequire.h"

#include <cstdio>
#include <cstdlib>

void fuzz_require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "Fuzz check failed: %s\n", what);
    std::abort();
}
