// What the resource file handle needs of the system: absolute paths, resources carried by the
// calling program, and saving that never leaves a half-written file in place of a good one.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

class CBinFile;

// The system's message for a system error code, with the code.
std::string system_error_text(unsigned code);

// The absolute form of path; path itself when the system cannot make one.
std::string full_path(const char* path);

struct ModuleResource {
    const void* data = nullptr; // null when the program carries no such resource
    std::size_t size = 0;
};

// The calling program's resource whose type is the text type and whose id is 1, when it exists,
// loads and is not empty.
ModuleResource find_module_resource(const char* type);

// Writes a temporary file beside target through write (save_temporary: it first removes those
// that earlier saves of the folder left), then puts it in place of target. On failure the
// temporary file is removed, target is left as it was, and the failure is raised:
// the system error code (a plain unsigned number) when a file cannot be created or replaced, or
// what write raised. A read-only target is never replaced (access denied).
void replace_file_safely(const char* target, const std::function<void(CBinFile&)>& write);
