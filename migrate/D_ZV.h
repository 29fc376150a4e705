// zvmigrate: converts the project tree below the current directory, in place, for Zorvel 3.0:
// renames the old library clusters and classes in the sources and descriptions, and converts
// every resource file through its text form.
#pragma once

#include "ARG_MSG.h"
#include "ZVFILEIO.h"

#include <set>
#include <string>

class D_ZV : public ARG_MSG, public ZVFILEIO {
public:
    void make();

private:
    bool confirmed();
    void remove_leftovers();
    void convert_sources();
    void report_unconverted_sources(size_t seen, std::set<std::string>& not_converted);
    void convert_resource_files();
    // Each gives whether the resource file was converted; a failure is told as it happens.
    bool convert_resource_file(const std::string& path, int i, int file_count, int& last_percentage);
    bool save_as_text(const std::string& path, const std::string& text_copy);
    bool save_converted(const std::string& path, const std::string& text_copy);
};
