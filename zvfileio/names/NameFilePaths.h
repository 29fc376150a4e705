// Where the text format finds its two name files: in the Windows folder, as "windir" names it
// when the library is loaded.
#pragma once

#include <string>

struct name_file_paths {
    std::string properties; // zv_const: names of property signs
    std::string widgets;    // zvlib_const: names of the widget library's entries
};

const name_file_paths& default_name_files();
