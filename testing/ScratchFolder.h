// A folder of a test's own under the temporary folder, removed with everything in it at the end.
#pragma once

#include <string>
#include <vector>

namespace zvtest {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder's absolute path, without a trailing backslash.
    const std::string& Path() const { return path_; }
    // The path of name inside the folder; any folders on the way are made.
    std::string File(const std::string& name) const;
    // The names of the files in the folder (not in its subfolders).
    std::vector<std::string> Files() const;

private:
    std::string path_;
};

std::vector<unsigned char> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);

} // namespace zvtest
