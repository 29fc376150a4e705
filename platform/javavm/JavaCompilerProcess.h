// The machine's own Java compiler, where it has one (JavaKitPrograms.h), run on one source with its
// arguments passed as such, never through a shell. The compiler's own lines are what it reports.
#pragma once

#include "JavaKitPrograms.h"
#include "JavaSourceCheck.h"

#include <string>

namespace javavm {

// Compiles the source (a path inside folder) into folder, with folder as the source path and the
// class path folder followed by the elements of classPath (';'-separated: the installation folder
// with the run time's Java classes, CLASSPATH and the kit's defaults, as the machine has them);
// the first line names the class's source and the compiler, the others are the compiler's.
SourceCheck RunJavaCompiler(const std::string& compiler, const std::string& folder,
                            const std::string& classPath, const std::string& sourceName,
                            const std::wstring& sourcePath);

} // namespace javavm
