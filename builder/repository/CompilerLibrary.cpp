// Loading hv30, resolving its entry points and calling them.
#include "CompilerLibrary.h"

#include <cstdio>
#include <cstring>

namespace {

struct EntryPoints {
#define HV30_VALUE(Result, name, params, args) Result(*name) params = nullptr;
#define HV30_TRUTH(name, params, args) int(*name) params = nullptr;
#include "CompilerEntryPoints.inc"
#undef HV30_VALUE
#undef HV30_TRUTH
};

// Written once, by the loader, on the user-interface thread before any compile worker exists.
EntryPoints table;

constexpr size_t MaxLibraryPath = 259;
constexpr const char* DefaultLibraryName = "hv30.dll";

// What a wrapper answers for an entry point that the library lacks: 0, null or nothing.
template <class Result> Result Nothing() {
    return Result{};
}
template <> void Nothing<void>() {}

template <class Function> void Resolve(HMODULE module, Function& function, const char* name) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

std::string LibraryName(const char* format) {
    std::string name = format ? format : DefaultLibraryName;
    if (name.size() > 3 && name.compare(0, 2, "%s") == 0 && (name[2] == '\\' || name[2] == '/'))
        name.erase(0, 3);
    if (name.empty() || name.find_first_of("%\\/:") != std::string::npos)
        return DefaultLibraryName;
    return name;
}

HMODULE LoadByPath(const std::string& path, bool inFolder) {
    if (path.size() > MaxLibraryPath) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return nullptr;
    }
    // Never through the current directory: a folder's library is taken from there (and finds its
    // own dependencies beside it); a bare name only beside the builder and in the system folders.
    return LoadLibraryExA(path.c_str(), nullptr,
                          inFolder ? LOAD_WITH_ALTERED_SEARCH_PATH : LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

void ShowLoadFailure(DWORD code, const std::string& path) {
    char text[MaxLibraryPath + 64];
    std::snprintf(text, sizeof text, "Error %lu\nCan't load \"%s\". Check environment.", code, path.c_str());
    MessageBoxA(nullptr, text, "Error", MB_OK | MB_ICONERROR);
}

void ResolveAll(HMODULE module) {
#define HV30_VALUE(Result, name, params, args) Resolve(module, table.name, #name);
#define HV30_TRUTH(name, params, args) Resolve(module, table.name, #name);
#include "CompilerEntryPoints.inc"
#undef HV30_VALUE
#undef HV30_TRUTH
}

} // namespace

std::string CompilerLibraryPath(const char* directory, const char* format) {
    std::string folder = directory ? directory : "";
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
        folder.pop_back();
    const std::string name = LibraryName(format);
    return folder.empty() ? name : folder + "\\" + name;
}

bool LoadCompilerLibrary(HWND owner, const char* directory, const char* format,
                         CompilerLoadFailure onFailure) {
    if (IsCompilerLoaded())
        return true;
    const std::string path = CompilerLibraryPath(directory, format);
    const bool inFolder = path.find('\\') != std::string::npos;
    HMODULE module = LoadByPath(path, inFolder);
    if (!module) {
        ShowLoadFailure(GetLastError(), path);
        if (onFailure == CompilerLoadFailure::EndProcess)
            ExitProcess(1);
        return false;
    }
    // The library must know where to announce its output before anything else is asked of it.
    Resolve(module, table.hvcall_initialize_output, "hvcall_initialize_output");
    if (table.hvcall_initialize_output)
        table.hvcall_initialize_output(owner, CompilerOutputCommand);
    ResolveAll(module);
    return IsCompilerLoaded();
}

bool IsCompilerLoaded() {
    return table.hvcall_open_universe != nullptr;
}

#define HV30_VALUE(Result, name, params, args)                                                               \
    Result name params {                                                                                     \
        if (!table.name)                                                                                     \
            return Nothing<Result>();                                                                        \
        return table.name args;                                                                              \
    }
#define HV30_TRUTH(name, params, args)                                                                       \
    bool name params {                                                                                       \
        return table.name && (table.name args & 0xFF) != 0;                                                  \
    }
#include "CompilerEntryPoints.inc"
#undef HV30_VALUE
#undef HV30_TRUTH
