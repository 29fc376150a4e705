/*
 * Finds a Java kit's compiler and launcher on disk, and turns Windows paths into the Unix ones a
 * Linux program needs under Wine. The launcher search starts from the compiler search, so one
 * setting steers both. A failed search or conversion comes back as an empty string. Conversion
 * goes through a Wine export of kernel32; where that is absent, the Unix paths are empty.
 */
#include "JavaKitPrograms.h"

#include "FileBytes.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <vector>

namespace javavm {
namespace {

bool IsFile(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The launcher's name for a compiler's: "javac" gives "java", "javac.exe" "java.exe".
std::string LauncherBeside(const std::string& compiler) {
    const size_t slash = compiler.find_last_of("\\/");
    const size_t name = slash == std::string::npos ? 0 : slash + 1;
    std::string launcher = compiler.substr(0, name);
    std::string compilerName = compiler.substr(name);
    // Only this copy is lowered for the test, so the file's own letter case survives: "JAVAC.EXE"
    // gives "JAVA.EXE".
    std::string lower = compilerName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower.rfind("javac", 0) != 0)
        return std::string();
    return launcher + compilerName.substr(0, 4) + compilerName.substr(5);
}

} // namespace

std::string UnixPathOf(const std::wstring& path) {
    using UnixFileName = char*(CDECL*)(const wchar_t*);
    // Looked up on the first call and kept; null where kernel32 has no such export, which makes
    // the conversion return empty.
    static const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    wchar_t full[MAX_PATH];
    if (!unixFileName || path.empty() || ::GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr) == 0)
        return std::string();
    char* unix = unixFileName(full);
    if (!unix)
        return std::string();
    // The returned name lies on the process heap, so it is copied before being freed there.
    std::string result = unix;
    ::HeapFree(::GetProcessHeap(), 0, unix);
    return result;
}

std::string UnixPath(const std::string& path) {
    return UnixPathOf(WideOf(path, CP_ACP));
}

// Wine names a drive's files through its dosdevices link ("c:"), and a colon splits a Unix list of
// paths: the drive's own folder beside the link ("drive_c", the prefix's layout) stands in for it
// where it holds the same file.
std::string UnixListPath(const std::string& unixPath) {
    const std::string devices = "/dosdevices/";
    const size_t at = unixPath.find(devices);
    const size_t letter = at + devices.size();
    // The missing match is tested first, as letter has then wrapped round and must not be used as
    // an index. "/p/dosdevices/c:/kit/a" has 'c' at letter and gives "/p/drive_c/kit/a".
    if (at == std::string::npos || letter + 1 >= unixPath.size() || unixPath[letter + 1] != ':')
        return unixPath;
    std::string direct = unixPath.substr(0, at) + "/drive_" + unixPath[letter] + unixPath.substr(letter + 2);
    std::string windows = "Z:" + direct;
    std::replace(windows.begin(), windows.end(), '/', '\\');
    return ::GetFileAttributesW(WideOf(windows, CP_UTF8).c_str()) != INVALID_FILE_ATTRIBUTES ? direct
                                                                                             : unixPath;
}

bool IsLinuxProgram(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char magic[4] = {};
    return file.read(magic, sizeof magic) && magic[0] == 0x7F && magic[1] == 'E' && magic[2] == 'L' &&
           magic[3] == 'F';
}

std::string FindJavaCompiler() {
    char setting[MAX_PATH] = "";
    const DWORD length = ::GetEnvironmentVariableA("ZV_JAVAC", setting, sizeof setting);
    // The call returns 0 for an unset variable and the needed size for one that does not fit; both
    // go on to the kit folders.
    if (length > 0 && length < sizeof setting) {
        const std::string named = setting;
        if (named == "none")
            return std::string();
        if (IsFile(named))
            return named;
        const std::string fromUnix = named[0] == '/' ? "Z:" + named : named;
        // A setting that names no file ends the search here, without falling back to the kits.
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
    // Folder listing order is not fixed, so the paths are sorted and the first in character order
    // wins: "java-17" comes before "java-8".
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string() : found.front();
}

std::string FindJavaLauncher() {
    const std::string compiler = FindJavaCompiler();
    const std::string launcher = compiler.empty() ? std::string() : LauncherBeside(compiler);
    return !launcher.empty() && IsFile(launcher) ? launcher : std::string();
}

} // namespace javavm
