// The name-file paths, made once when the library is loaded.
#include "NameFilePaths.h"

#include <cstdlib>

namespace {

std::string InWindowsFolder(const char* name) {
    const char* windir = std::getenv("windir");
    return std::string(windir ? windir : "") + "\\" + name;
}

const name_file_paths kPaths{InWindowsFolder("zv_const"), InWindowsFolder("zvlib_const")};

} // namespace

const name_file_paths& default_name_files() {
    return kPaths;
}
