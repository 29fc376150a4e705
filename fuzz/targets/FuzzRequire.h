// The one check of every fuzz target.
#pragma once

// Aborts with the text when the condition fails, so the fuzzer keeps the input.
void fuzz_require(bool condition, const char* what);
