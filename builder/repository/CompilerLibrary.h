// The binding of the Halvern compiler's library hv30: loaded on first need, never unloaded; one
// wrapper per entry point, named after it. A wrapper of an entry point that the library lacks
// answers 0 or null.
#pragma once

#include <windows.h>

#include <string>

// The command by which the library announces each line of compiler output to the main frame.
constexpr int CompilerOutputCommand = 2212;

// At start-up a library that cannot be loaded ends the builder; once projects are open the
// operation that needed it fails instead.
enum class CompilerLoadFailure { EndProcess, Fail };

// directory and format are the installation's "HV_Bin" and "HV_Dll" texts (format null: none).
bool LoadCompilerLibrary(HWND owner, const char* directory, const char* format,
                         CompilerLoadFailure onFailure = CompilerLoadFailure::EndProcess);
bool IsCompilerLoaded();
// The library's file: the configured file name in the configured folder. Installations write the
// name as "%s\hv30.dll"; anything but a plain file name gives "hv30.dll". Without a folder the
// name alone, which is then looked for beside the builder and in the system folders.
std::string CompilerLibraryPath(const char* directory, const char* format);

#define HV30_VALUE(Result, name, params, args) Result name params;
#define HV30_TRUTH(name, params, args) bool name params;
#include "CompilerEntryPoints.inc"
#undef HV30_VALUE
#undef HV30_TRUTH
