// The files of the tree below the current directory, found in one walk that takes each folder once:
// the files of a folder, then those of each of its folders, depth first, and then those of the
// folders that links and junctions lead to, each followed once. A link that leads back into the
// tree, or above its root, is passed over and told once.
#pragma once

#include "WALKED_FOLDERS.h"

#include "LISTS.h"

#include <functional>

class TREE_WALK {
public:
    struct FOUND_FILE {
        std::string name; // relative to the root, as "sub\name"
        unsigned masks;   // bit k set when the file matches mask k
    };
    // Says that folder was passed over, and why.
    using TELL = std::function<void(const std::string& folder, const std::string& why)>;

    // Walks the tree, keeping the files that match at least one of masks (at most 32, wildcards
    // "*" and "?", matched as the system's search matches them); tell hears of each folder passed over.
    void make(const string_list& masks, const TELL& tell);
    // Whether name, or its short form, matches mask.
    static bool matches(const std::wstring& mask, const std::wstring& name);

    std::vector<FOUND_FILE> found;

private:
    // Walks the folder at prefix, on volume; adds the links found in it, which are followed once
    // the folders of the tree are walked.
    void walk_folder(const std::string& prefix, unsigned long volume, string_list& links);
    void take_file(const std::string& prefix, const std::wstring& name, const std::wstring& short_name);
    void pass_over(const std::string& folder, WALKED_FOLDERS::VERDICT verdict, bool is_link);

    std::vector<std::wstring> wide_masks;
    WALKED_FOLDERS walked;
    TELL told;
};
