// What the stand-in Java compiler checks of one source file: brackets that pair up outside
// comments, literals and text blocks, comments and literals that end, and a declaration of the
// class (or record) the file is named after. It reports like a compiler: a progress line that later lines
// rewrite in place (they begin with a carriage return), one line per fault and a count of the faults.
#pragma once

#include <string>
#include <vector>

namespace javavm {

struct SourceCheck {
    std::vector<std::string> lines;
    bool compiled = false;
};

// fileName is the name the lines show; className the simple name the file must declare.
SourceCheck CheckJavaSource(const std::string& fileName, const std::string& className,
                            const std::string& text);
// The lines of a source that could not be read at the path looked for.
SourceCheck UnreadableSource(const std::string& fileName, const std::string& path);

} // namespace javavm
