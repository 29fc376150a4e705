// Small file fixtures for zvmigrate's tests: a temporary folder of one's own, whole-file reads
// and writes, and the engine's output captured in a file.
#pragma once

#include <string>
#include <vector>

namespace migrate_test {

// A new empty folder under the temporary folder, removed with all it holds on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + "\\" + relative; }

private:
    std::string path_;
};

void make_parent_folders(const std::string& path);
void write_file(const std::string& path, const std::string& bytes); // makes missing folders
std::string read_file(const std::string& path);
bool file_exists(const std::string& path);
unsigned long long write_time(const std::string& path);
// Every file below root as "relative\name", sorted.
std::vector<std::string> list_tree(const std::string& root);

// Runs the current directory at folder for the lifetime of the object.
class InDirectory {
public:
    explicit InDirectory(const std::string& folder);
    ~InDirectory();

private:
    std::string previous_;
};

// Sends what the engine prints to a file while it lives; text() gives it so far, with the
// file's CR LF pairs turned back into line feeds.
class CapturedOutput {
public:
    CapturedOutput();
    ~CapturedOutput();
    std::string text() const;

private:
    TempDir dir_;
};

} // namespace migrate_test
