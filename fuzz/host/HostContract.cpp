// Failed contract checks on the host: the report goes to the standard error and the process
// aborts, so the fuzzer keeps the input that broke a contract as a crash.
#include "zvfileio/classlib/Contract.h"

#include <cstdio>
#include <cstdlib>

void zv_contract_failed(const char* expression, const char* file, int line) {
    std::fprintf(stderr, "Contract violation\nExpression: %s\nFile: %s\nLine: %d\n", expression, file, line);
    std::abort();
}

void zv_argument_missing(const char* export_name, const char* argument) {
    std::fprintf(stderr, "Contract violation\n%s: NULL was given for the argument %s\n", export_name, argument);
    std::abort();
}

void zv_export_check_failed(const char* export_name, const char* expression) {
    std::fprintf(stderr, "Contract violation\n%s: its arguments break the check %s\n", export_name, expression);
    std::abort();
}
