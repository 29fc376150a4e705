/*
 * Writes single seeds to disk and runs a seed program's writer, turning its result into an exit
 * code: 2 for wrong arguments, 1 for a failed write, 0 for success.
 */
#include "SeedFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

bool fuzz_save_seed(const std::string& folder, const char* target, const std::string& name,
                    const std::vector<std::uint8_t>& bytes) {
    std::error_code failed;
    std::filesystem::create_directories(folder + "/" + target, failed);
    std::ofstream file(folder + "/" + target + "/" + name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // An existing folder sets no error, so a second run overwrites its seeds.
    return !failed && !file.fail();
}

int fuzz_seed_main(int argc, char** argv, const char* program, bool (*write)(const std::string& folder)) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", program);
        return 2;
    }
    if (!write(argv[1])) {
        std::fprintf(stderr, "%s: cannot write the seeds into %s\n", program, argv[1]);
        return 1;
    }
    return 0;
}
