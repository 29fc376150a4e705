// The workbench is started by its full path: a program of that name in the current directory or
// on the search path must never run in its place.
#include "WorkbenchLauncher.h"

#include "InstallString.h"

#include <cctype>
#include <optional>

namespace {

// Finds the workbench program, builds its command line from the launcher's own and starts it.
// WorkbenchPath tries the launcher's folder first, then an absolute folder from the registry.
// LaunchWorkbench passes that path both as the program to run and, quoted, at the head of the
// command line, followed by what CommandTail leaves.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string InFolder(std::string folder) {
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    return folder + kWorkbenchProgram;
}

std::optional<std::string> LauncherFolder() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    // A length equal to the buffer size means that the path was cut.
    if (length == 0 || length >= sizeof path)
        return std::nullopt;
    std::string folder(path, length);
    const std::size_t slash = folder.find_last_of("\\/");
    if (slash == std::string::npos)
        return std::nullopt;
    // The separator is dropped and InFolder puts it back: "C:\a.exe" gives "C:", then
    // "C:\HVMAIN.EXE".
    return folder.substr(0, slash);
}

// A relative folder would be looked up from the current directory.
bool IsAbsolute(const std::string& path) {
    // "C:tools" and "\tools" are refused, since both depend on the current drive or directory.
    const bool drive = path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) &&
                       path[1] == ':' && (path[2] == '\\' || path[2] == '/');
    return drive || path.rfind("\\\\", 0) == 0;
}

bool IsFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

const char* CommandTail(const char* commandLine) {
    const char* p = commandLine;
    // Blanks inside the quotes belong to the program name: "C:\a b\s.exe" /x leaves " /x". A
    // missing closing quote leaves an empty tail.
    if (*p == '"') {
        for (++p; *p && *p != '"'; ++p) {
        }
        if (*p)
            ++p;
    }
    while (*p && !IsBlank(*p))
        ++p;
    return p;
}

std::string WorkbenchCommandLine(const std::string& workbenchPath, const char* launcherCommandLine) {
    std::string line = '"' + workbenchPath + '"' + CommandTail(launcherCommandLine);
    // The cut falls at the end, so the last arguments are lost first.
    if (line.size() > kWorkbenchCommandLimit)
        line.resize(kWorkbenchCommandLimit);
    return line;
}

std::string WorkbenchPath() {
    const std::optional<std::string> folder = LauncherFolder();
    if (folder && IsFile(InFolder(*folder)))
        return InFolder(*folder);
    auto installed = ReadRegistryString(HKEY_LOCAL_MACHINE, kHalvernKey, "HV_Bin", MAX_PATH);
    if (installed && IsAbsolute(*installed))
        return InFolder(*installed);
    // Falls back to the launcher's folder although no file was found there, so the start fails and
    // LaunchWorkbench reports it.
    return folder ? InFolder(*folder) : std::string();
}

bool LaunchWorkbench(HWND owner) {
    const std::string path = WorkbenchPath();
    std::string commandLine = WorkbenchCommandLine(path, GetCommandLineA());
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // Giving the path as the application name keeps Windows from searching for the program; the
    // command line must be a writable buffer.
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        MessageBoxA(owner, "Can't run Ridivi DozoZazad", "Fatal Error", MB_OK | MB_ICONERROR);
        return false;
    }
    // Closing the handles does not end the workbench; it only gives up the launcher's references.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}
