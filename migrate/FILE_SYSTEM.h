// The file-system services of the find/replace tool and the migration: deleting files, testing
// that one exists, and replacing a file by a new version written beside it. Every call takes the
// long-path form, so files deep in a tree are reached as well.
#pragma once

#include <string>

class FILE_SYSTEM {
public:
    static FILE_SYSTEM& fs();

    void delete_file(const std::string& name); // raises a failure when the file stays
    bool file_exists(const std::string& name) const;
    // The folder part of a path, with its final delimiter ("" for a bare name).
    static std::string folder_of(const std::string& path);
    // The name of the file's new version while it is written: temporary_name in the folder of
    // target. A run stopped before it put the version in place leaves that file behind, and the
    // name tells the next run that the file is the tool's own.
    static std::string temporary_beside(const std::string& target);
    static constexpr const char* temporary_name = "~zvmigrate.tmp";
    // Removes a temporary file; one that stays is removed by the next run.
    void discard(const std::string& temporary);
    // Puts the temporary file in place of target; on failure (a read-only target is never
    // replaced) the temporary is removed, target is left as it was, and a failure is raised.
    void put_in_place(const std::string& temporary, const std::string& target);

private:
    static bool is_read_only(const std::string& name);
};
