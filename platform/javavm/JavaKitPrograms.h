// The programs of the machine's Java development kit that the designer starts: its compiler,
// found by the setting ZV_JAVAC (a program path, or "none" for no compiler) or at the Java kits'
// known place (/usr/lib/jvm/*/bin/javac), and the launcher beside that compiler. Nothing is looked
// for in the current folder, a project's folder or the search path, so no file placed there is
// started in the kit's name. Under Wine a Linux program is started by its Unix path, which it also
// takes for its file arguments.
#pragma once

#include <string>

namespace javavm {

// The compiler's path (a Windows path, "Z:\usr\lib\jvm\...\bin\javac" under Wine), or empty.
std::string FindJavaCompiler();
// The launcher in the compiler's folder ("java" beside "javac", "java.exe" beside "javac.exe"),
// or empty when there is no compiler or no launcher beside it.
std::string FindJavaLauncher();

bool IsLinuxProgram(const std::string& path);
// The Unix path of a Windows path (in the ANSI code page) under Wine; empty elsewhere.
std::string UnixPath(const std::string& path);
// The same of a wide path, in the Unix file names' UTF-8.
std::string UnixPathOf(const std::wstring& path);
// A Unix path as an element of a ':'-separated list: without the colon of a drive's link.
std::string UnixListPath(const std::string& unixPath);

// How a kit's program is started: a Windows program by its own path, a Linux one by its Unix path.
struct Launch {
    bool unix;
    std::string Path(const std::string& windowsPath) const {
        return unix ? UnixPath(windowsPath) : windowsPath;
    }
    char ListSeparator() const { return unix ? ':' : ';'; }
    std::string ListElement(const std::string& windowsPath) const {
        return unix ? UnixListPath(UnixPath(windowsPath)) : windowsPath;
    }
};

} // namespace javavm
