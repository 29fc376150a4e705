// A path split into drive, directory, file name and extension, as the file search needs it.
#pragma once

#include "LISTS.h"

class FILE_NAME {
public:
    void make(const opt_string& path) { full_path = path; }
    static opt_string make_path(const opt_string& drive, const opt_string& directory, const opt_string& name,
                                const opt_string& extension);

    opt_string drive() const;
    opt_string directory() const;
    opt_string filename() const;
    opt_string extension() const;
    bool has_filename() const { return filename().has_value(); }
    bool has_extension() const { return extension().has_value(); }
    bool has_wildcards() const;
    static bool not_empty(const opt_string& s) { return s && !s->empty(); }

    opt_string full_path;

private:
    size_t directory_start() const;
    size_t name_start() const;
};
