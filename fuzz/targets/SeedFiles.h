// Where the seed writers of the readers put their seeds: FOLDER/TARGET/NAME.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// False when the file cannot be written; the target's folder is made first.
bool fuzz_save_seed(const std::string& folder, const char* target, const std::string& name,
                    const std::vector<std::uint8_t>& bytes);

// Runs the writer over argv[1]; the exit code of a seed program.
int fuzz_seed_main(int argc, char** argv, const char* program, bool (*write)(const std::string& folder));
