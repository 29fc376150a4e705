// Small file fixtures for zvmigrate's tests: whole-file reads and writes as strings, the files of
// a tree, a current directory of one's own, and the engine's output captured in a file.
#pragma once

#include "ScratchFolder.h"

#include <string>
#include <vector>

namespace migrate_test {

// The files of a test tree may lie past MAX_PATH characters: the helpers take the long form of
// an absolute path ("\\?\" in front, slashes as backslashes) for the wide file calls.
std::wstring long_form(const std::string& path);
void make_parent_folders(const std::string& path);
// Removes folder with everything in it.
void remove_folder(const std::string& folder);
void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);
bool file_exists(const std::string& path);
unsigned long long write_time(const std::string& path);
// Every file below root as "relative\name", sorted.
std::vector<std::string> list_tree(const std::string& root);

// Folder links as Wine makes them in its Unix drive: symbolic links, which it shows as folders with
// the reparse attribute. Wine starts a Unix program as it starts its own, so the system's ln makes
// them; they are removed again when the object goes, before the folder that holds them (whose
// removal would go through them).
class FolderLinks {
public:
    FolderLinks() = default;
    FolderLinks(const FolderLinks&) = delete;
    FolderLinks& operator=(const FolderLinks&) = delete;
    ~FolderLinks();
    // Makes link (a full path) lead to target, a path relative to the link's folder.
    void make(const std::string& link, const std::string& target);

private:
    std::vector<std::string> links_;
};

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
    zvtest::ScratchFolder dir_;
};

} // namespace migrate_test
