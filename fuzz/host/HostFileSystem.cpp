// What the resource file handle needs of the system, on the host: paths stay as they are,
// carried resources and memory files come from memory, and saving writes the target in place.
#include "HostResources.h"

#include "zvfileio/streams/CBinFile.h"
#include "zvfileio/system/FileSystem.h"

#include <map>

namespace {

std::map<std::string, ModuleResource>& Carried() {
    static std::map<std::string, ModuleResource> carried;
    return carried;
}

std::map<std::string, std::string>& MemoryFiles() {
    static std::map<std::string, std::string> files;
    return files;
}

} // namespace

void host_memory_file(const char* path, const void* data, std::size_t size) {
    if (data)
        MemoryFiles()[path].assign(static_cast<const char*>(data), size);
    else
        MemoryFiles().erase(path);
}

const std::string* host_memory_file_at(const char* path) {
    auto found = MemoryFiles().find(path);
    return found == MemoryFiles().end() ? nullptr : &found->second;
}

void host_carry_resource(const char* type, const void* data, std::size_t size) {
    if (data)
        Carried()[type] = ModuleResource{data, size};
    else
        Carried().erase(type);
}

std::string full_path(const char* path) {
    return path;
}

ModuleResource find_module_resource(const char* type) {
    auto found = Carried().find(type);
    if (found == Carried().end() || found->second.size == 0)
        return ModuleResource{};
    return found->second;
}

void replace_file_safely(const char* target, const std::function<void(CBinFile&)>& write) {
    CBinFile file(target, 0);
    write(file);
    file.Flush();
}

std::string system_error_text(unsigned code) {
    return "system error " + std::to_string(code);
}
