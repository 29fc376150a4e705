// zvmigrate: converts the project tree below the current directory, in place, for Zorvel 3.0:
// renames the old library clusters and classes in the sources and descriptions, and converts
// every resource file through its text form.
#pragma once

#include "ARG_MSG.h"
#include "SOURCE_PASSES.h"
#include "TREE_WALK.h"
#include "ZVFILEIO.h"

#include <string>

class D_ZV : public ARG_MSG, public ZVFILEIO {
public:
    void make();

private:
    bool confirmed();
    void walk_tree();
    string_list files_matching(unsigned mask_bits) const;
    void remove_leftovers();
    void show_source_progress(size_t done, size_t total);
    void convert_sources();
    // Each gives whether the file was converted; a failure is told as it happens.
    bool convert_source(const TREE_WALK::FOUND_FILE& source, const SOURCE_PASSES& passes);
    void convert_resource_files();
    bool convert_resource_file(const std::string& path, int i, int file_count, int& last_percentage);
    bool save_as_text(const std::string& path, const std::string& text_copy);
    bool rename_classes(const std::string& path, const std::string& text_copy, int i, int file_count,
                        int& last_percentage);
    bool save_converted(const std::string& path, const std::string& text_copy);

    string_list masks; // the masks of the walk, whose positions are the bits of a file's masks
    TREE_WALK tree;
    int source_steps_shown = 0;
};
