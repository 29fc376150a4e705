#include "JavaCompilerProcess.h"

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

bool IsFile(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The Unix path of a Windows path under Wine; empty elsewhere.
std::string UnixPath(const std::string& path) {
    using UnixFileName = char*(CDECL*)(const wchar_t*);
    static const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixFileName)
        return std::string();
    wchar_t wide[MAX_PATH];
    wchar_t full[MAX_PATH];
    if (::MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH) == 0 ||
        ::GetFullPathNameW(wide, MAX_PATH, full, nullptr) == 0)
        return std::string();
    char* unix = unixFileName(full);
    if (!unix)
        return std::string();
    std::string result = unix;
    ::HeapFree(::GetProcessHeap(), 0, unix);
    return result;
}

// A Windows program is started by its own path; under Wine a Linux one by its Unix path, which
// it also takes for its file arguments.
struct Launch {
    bool unix;
    std::string Path(const std::string& windowsPath) const {
        return unix ? UnixPath(windowsPath) : windowsPath;
    }
};

bool IsLinuxProgram(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char magic[4] = {};
    return file.read(magic, sizeof magic) && magic[0] == 0x7F && magic[1] == 'E' && magic[2] == 'L' &&
           magic[3] == 'F';
}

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

std::string FindJavaCompiler() {
    char setting[MAX_PATH] = "";
    const DWORD length = ::GetEnvironmentVariableA("ZV_JAVAC", setting, sizeof setting);
    if (length > 0 && length < sizeof setting) {
        const std::string named = setting;
        if (named == "none")
            return std::string();
        if (IsFile(named))
            return named;
        const std::string fromUnix = named[0] == '/' ? "Z:" + named : named;
        return IsFile(fromUnix) ? fromUnix : std::string();
    }
    const char kKits[] = "Z:\\usr\\lib\\jvm\\";
    std::vector<std::string> found;
    WIN32_FIND_DATAA entry;
    HANDLE search = ::FindFirstFileA((std::string(kKits) + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return std::string();
    do {
        const std::string compiler = std::string(kKits) + entry.cFileName + "\\bin\\javac";
        if (entry.cFileName[0] != '.' && IsFile(compiler))
            found.push_back(compiler);
    } while (::FindNextFileA(search, &entry));
    ::FindClose(search);
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string() : found.front();
}

SourceCheck RunJavaCompiler(const std::string& compiler, const std::string& folder,
                            const std::string& sourceName, const std::string& sourcePath) {
    SourceCheck check;
    const Launch launch{IsLinuxProgram(compiler)};
    const std::string log = TemporaryLog();
    check.lines.push_back("Compiling " + sourceName + " with " + launch.Path(compiler));
    if (log.empty()) {
        check.lines.push_back("error: no temporary file for the compiler's output");
        return check;
    }
    const std::string logArgument = launch.Path(log);
    std::string commandLine = CommandLine(
        {launch.Path(compiler), "-encoding", "UTF-8", "-Xstdout", logArgument, "-d", launch.Path(folder),
         "-classpath", launch.Path(folder), "-sourcepath", launch.Path(folder), launch.Path(sourcePath)});
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA(launch.unix ? nullptr : compiler.c_str(), &commandLine[0], nullptr, nullptr, FALSE,
                          CREATE_NO_WINDOW, nullptr, folder.c_str(), &startup, &process)) {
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
