#include "JavaCompilerProcess.h"

#include "FileBytes.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

namespace javavm {
namespace {

constexpr DWORD kCompileTimeout = 120000;
constexpr DWORD kPollInterval = 100;
constexpr DWORD kStartTimeout = 5000;

// An argument as the system's parser of command lines reads it back: quoted, with its quotes and
// the backslashes before them escaped.
std::string Quoted(const std::string& argument) {
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    return quoted + "\"";
}

// The compiler's arguments, in UTF-8 for a command line of any letters: a path in the ANSI code page
// or a wide one, in the compiler's own spelling.
struct Arguments : Launch {
    std::string Path(const std::string& windowsPath) const {
        return unix ? UnixPath(windowsPath) : Utf8Of(WideOf(windowsPath, CP_ACP));
    }
    std::string Path(const std::wstring& windowsPath) const {
        return unix ? UnixPathOf(windowsPath) : Utf8Of(windowsPath);
    }
    std::string ListElement(const std::string& windowsPath) const {
        return unix ? UnixListPath(UnixPath(windowsPath)) : Path(windowsPath);
    }
};

// The compiler's class path: the folder, then each element of the machine's that names something
// (the compiler would warn of the others), in the compiler's own spelling and separator.
std::string CompilerClassPath(const Arguments& launch, const std::string& folder,
                              const std::string& classPath) {
    std::string joined = launch.ListElement(folder);
    const char separator = launch.ListSeparator();
    std::istringstream elements(classPath);
    for (std::string element; std::getline(elements, element, ';');) {
        if (element.empty() || ::GetFileAttributesA(element.c_str()) == INVALID_FILE_ATTRIBUTES)
            continue;
        const std::string path = launch.ListElement(element);
        if (!path.empty())
            joined += separator + path;
    }
    return joined;
}

std::string CommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments)
        line += (line.empty() ? "" : " ") + Quoted(argument);
    return line;
}

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Under Wine the handle of a Linux program cannot be waited on: the program is watched in the
// system's process list by the log path that only its command line holds.
bool IsRunning(const std::string& mark) {
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA("Z:\\proc\\*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    bool running = false;
    do {
        if (!std::isdigit(static_cast<unsigned char>(found.cFileName[0])))
            continue;
        const std::string commandLine = ReadAll(std::string("Z:\\proc\\") + found.cFileName + "\\cmdline");
        running = commandLine.find(mark) != std::string::npos;
    } while (!running && ::FindNextFileA(search, &found));
    ::FindClose(search);
    return running;
}

void WaitForLinuxProgram(const std::string& mark) {
    DWORD waited = 0;
    while (!IsRunning(mark) && waited < kStartTimeout) {
        ::Sleep(kPollInterval);
        waited += kPollInterval;
    }
    while (IsRunning(mark) && waited < kCompileTimeout) {
        ::Sleep(kPollInterval);
        waited += kPollInterval;
    }
}

// The exit code, or -1 when the program's end can only be watched, not asked.
int WaitForCompiler(const PROCESS_INFORMATION& process, const std::string& mark) {
    if (::WaitForSingleObject(process.hProcess, kCompileTimeout) == WAIT_OBJECT_0) {
        DWORD code = 1;
        ::GetExitCodeProcess(process.hProcess, &code);
        return static_cast<int>(code);
    }
    WaitForLinuxProgram(mark);
    return -1;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Without an exit code, the compiler's own words tell: it ends a failed compile with a count of
// its errors, or starts with "error:" when it could not begin.
bool SaysFailed(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        const size_t space = line.find(' ');
        const bool count = space != std::string::npos && space > 0 &&
                           std::all_of(line.begin(), line.begin() + static_cast<long>(space),
                                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
                           (line.compare(space, std::string::npos, " error") == 0 ||
                            line.compare(space, std::string::npos, " errors") == 0);
        return count || line.rfind("error:", 0) == 0;
    });
}

std::string TemporaryLog() {
    char folder[MAX_PATH] = "";
    char name[MAX_PATH] = "";
    if (::GetTempPathA(MAX_PATH, folder) == 0 || ::GetTempFileNameA(folder, "zvc", 0, name) == 0)
        return std::string();
    return name;
}

} // namespace

SourceCheck RunJavaCompiler(const std::string& compiler, const std::string& folder,
                            const std::string& classPath, const std::string& sourceName,
                            const std::wstring& sourcePath) {
    SourceCheck check;
    const Arguments launch{IsLinuxProgram(compiler)};
    const std::string log = TemporaryLog();
    check.lines.push_back("Compiling " + sourceName + " with " + launch.Path(compiler));
    if (log.empty()) {
        check.lines.push_back("error: no temporary file for the compiler's output");
        return check;
    }
    const std::string logArgument = launch.Path(log);
    std::wstring commandLine =
        WideOf(CommandLine({launch.Path(compiler), "-encoding", "UTF-8", "-Xstdout", logArgument, "-d",
                            launch.Path(folder), "-classpath", CompilerClassPath(launch, folder, classPath),
                            "-sourcepath", launch.Path(folder), launch.Path(sourcePath)}),
               CP_UTF8);
    const std::wstring program = WideOf(compiler, CP_ACP);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(launch.unix ? nullptr : program.c_str(), &commandLine[0], nullptr, nullptr, FALSE,
                          CREATE_NO_WINDOW, nullptr, WideOf(folder, CP_ACP).c_str(), &startup, &process)) {
        check.lines.push_back("error: the compiler could not be started (system error " +
                              std::to_string(::GetLastError()) + ")");
        ::DeleteFileA(log.c_str());
        return check;
    }
    const int code = WaitForCompiler(process, logArgument);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    const std::vector<std::string> output = Lines(ReadAll(log));
    ::DeleteFileA(log.c_str());
    check.lines.insert(check.lines.end(), output.begin(), output.end());
    check.compiled = code == -1 ? !SaysFailed(output) : code == 0;
    return check;
}

} // namespace javavm
