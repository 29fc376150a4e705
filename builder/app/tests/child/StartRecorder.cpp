// A program that only tells that it was started: it appends its own path and its command line,
// one line, to the file that ZV_START_RECORD names. Tests place copies of it where a program of
// some name could be looked for, and read from the record which copy ran.
#include <windows.h>

#include <cstdio>

int main() {
    char record[MAX_PATH] = "";
    char self[MAX_PATH] = "";
    if (::GetEnvironmentVariableA("ZV_START_RECORD", record, sizeof record) == 0 ||
        ::GetModuleFileNameA(nullptr, self, sizeof self) == 0)
        return 1;
    FILE* file = std::fopen(record, "ab");
    if (!file)
        return 1;
    std::fprintf(file, "%s|%s\n", self, ::GetCommandLineA());
    std::fclose(file);
    return 0;
}
