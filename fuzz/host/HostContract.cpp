// Failed contract checks on the host: the report goes to the standard error and the process
// aborts, so the fuzzer keeps the input that broke a contract as a crash.
#include "zvfileio/classlib/Contract.h"

#include <cstdio>
#include <cstdlib>

void zv_contract_failed(const char* expression, const char* file, int line) {
    std::fprintf(stderr, "Contract violation\nExpression: %s\nFile: %s\nLine: %d\n", expression, file, line);
    std::abort();
}
