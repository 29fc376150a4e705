// Why an open failed, in words: what the store raised inside it, as a caller reads it.
#pragma once

#include <string>

// Called inside a catch block: the text of the exception being handled (the system's own message
// for a system error code, what a stream or a format error says), after which the exception
// object is freed.
std::string handled_failure_text();
