// The machine's own Java compiler, where it has one: found by the setting ZV_JAVAC (a program path,
// or "none" for no compiler) or at the Java kits' known place (/usr/lib/jvm/*/bin/javac, which a
// program under Wine starts by its Unix path), and run on one source with its arguments passed as
// such, never through a shell. The compiler's own lines are what it reports.
#pragma once

#include "JavaSourceCheck.h"

#include <string>

namespace javavm {

// The compiler's path (a Windows path, "Z:\usr\lib\jvm\...\bin\javac" under Wine), or empty.
std::string FindJavaCompiler();

// Compiles the source (a path inside folder) into folder, with folder as the class and source
// path; the first line names the class's source and the compiler, the others are the compiler's.
SourceCheck RunJavaCompiler(const std::string& compiler, const std::string& folder,
                            const std::string& sourceName, const std::string& sourcePath);

} // namespace javavm
