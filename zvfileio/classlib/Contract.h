// Contract checks of the class library and the store: a failed check is a programming error of the
// caller, reported with the failed expression, the source file and the line, and it stops the
// process.
#pragma once

[[noreturn]] void zv_contract_failed(const char* expression, const char* file, int line);

// The expression is given as text, so the report shows it exactly as documented.
#define ZV_REQUIRE(condition, expression)                                                                    \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            zv_contract_failed(expression, __FILE__, __LINE__);                                              \
    } while (0)
