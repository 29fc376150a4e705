// The scratch folder of the fuzz targets.
#include "FuzzFiles.h"

#include "FuzzRequire.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string MadeFolder() {
    std::error_code failed;
    // The error_code overload makes a failed lookup count as no directory instead of throwing.
    std::string base = fs::is_directory("/dev/shm", failed) ? "/dev/shm" : fs::temp_directory_path().string();
    std::string pattern = base + "/zvfuzz-XXXXXX";
    // mkdtemp replaces the six X in place, so pattern names the real folder once this passes.
    fuzz_require(mkdtemp(pattern.data()) != nullptr, "the host makes a scratch folder");
    return pattern;
}

} // namespace

const std::string& fuzz_fresh_folder() {
    static const std::string folder = MadeFolder();
    // Registered after folder is built, so at exit the handler runs before the string's destructor
    // and still has a valid path.
    static const bool removed_at_exit = [] { return std::atexit([] { fs::remove_all(folder); }) == 0; }();
    (void)removed_at_exit;
    std::error_code failed;
    // Removes the entries but keeps the folder, so the returned path stays usable; if listing
    // fails, the loop has no turns.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failed))
        fs::remove_all(entry.path(), failed);
    return folder;
}

bool fuzz_try_write_file(const std::string& path, const void* data, std::size_t size) {
    std::error_code failed;
    fs::create_directories(fs::path(path).parent_path(), failed);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing flushes the buffer, so a late write error is also seen by fail().
    file.close();
    return !file.fail();
}

void fuzz_write_file(const std::string& path, const void* data, std::size_t size) {
    fuzz_require(fuzz_try_write_file(path, data, size), "the host writes a scratch file");
}

std::vector<std::uint8_t> fuzz_read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    fuzz_require(file.good(), "the host reads a scratch file");
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
