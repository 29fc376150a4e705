// The assertion box behind failed contract checks.
#include "Contract.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

// Only the file's own name: the build folder says nothing to whoever reads the box.
const char* BaseName(const char* path) {
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\')
            name = p + 1;
    return name;
}

[[noreturn]] void StopWith(const char* text) {
    MessageBoxA(nullptr, text, "Contract violation", MB_OK | MB_ICONSTOP | MB_SETFOREGROUND);
    ExitProcess(3);
}

} // namespace

void zv_contract_failed(const char* expression, const char* file, int line) {
    char text[1024];
    std::snprintf(text, sizeof text, "Expression: %s\nFile: %s\nLine: %d", expression, BaseName(file), line);
    StopWith(text);
}

void zv_argument_missing(const char* export_name, const char* argument) {
    char text[1024];
    std::snprintf(text, sizeof text, "%s: NULL was given for the argument %s", export_name, argument);
    StopWith(text);
}

void zv_export_check_failed(const char* export_name, const char* expression) {
    char text[1024];
    std::snprintf(text, sizeof text, "%s: its arguments break the check %s", export_name, expression);
    StopWith(text);
}
