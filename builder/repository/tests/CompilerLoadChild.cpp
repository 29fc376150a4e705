// Child program of the compiler library tests: loads the library from the folder given, in the
// mode given ("end": a failure ends the program, "fail": the load returns false -> exit code 2).
// Message boxes are answered and written to standard error.
#include "CompilerLibrary.h"
#include "MessageBoxHook.h"

#include <cstring>

int main(int argc, char** argv) {
    zvtest::MessageBoxHook hook(true);
    const bool end = argc > 1 && std::strcmp(argv[1], "end") == 0;
    const char* folder = argc > 2 ? argv[2] : "";
    const CompilerLoadFailure mode = end ? CompilerLoadFailure::EndProcess : CompilerLoadFailure::Fail;
    return LoadCompilerLibrary(nullptr, folder, "%s\\hv30.dll", mode) ? 0 : 2;
}
