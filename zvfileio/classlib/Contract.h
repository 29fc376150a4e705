// Contract checks of the class library and the store: a failed check is a programming error of the
// caller, and it stops the process. A check of the store's exports names the export and its broken
// argument or condition, which is what the calling program can mend; a check inside the library
// names the failed expression, the source file and the line.
#pragma once

[[noreturn]] void zv_contract_failed(const char* expression, const char* file, int line);

// The expression is given as text, so the report shows it exactly as documented.
#define ZV_REQUIRE(condition, expression)                                                                    \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            zv_contract_failed(expression, __FILE__, __LINE__);                                              \
    } while (0)

[[noreturn]] void zv_argument_missing(const char* export_name, const char* argument);
[[noreturn]] void zv_export_check_failed(const char* export_name, const char* expression);

// Inside an export: a null handle argument, named as the export's declaration names it.
#define ZV_REQUIRE_ARG(argument)                                                                             \
    do {                                                                                                     \
        if (!(argument))                                                                                     \
            zv_argument_missing(__func__, #argument);                                                        \
    } while (0)

// Inside an export: any other condition on its arguments, given as documented.
#define ZV_EXPORT_REQUIRE(condition, expression)                                                             \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            zv_export_check_failed(__func__, expression);                                                    \
    } while (0)
