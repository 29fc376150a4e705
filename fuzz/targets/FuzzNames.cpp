// The fuzz targets' name files.
#include "FuzzNames.h"

#include "host/HostResources.h"

#include "zvfileio/names/NameFilePaths.h"

#include <cstring>

// The pieces join into one string, so each needs its own line break: "Color 76 10" is the name
// Color, sign 76 and type 10. The text must hold no NUL, as its size is taken with strlen.
const char fuzz_property_names[] = "Children 51 1\r\n"
                                   "Actions 60 1\r\n"
                                   "Color 76 10\r\n"
                                   "Caption 100 11\r\n"
                                   "Position 101 2\r\n"
                                   "Left 102 10\r\n"
                                   "Visible 104 12\r\n"
                                   "Value 105 0\r\n"
                                   "Feature 111 11\r\n"
                                   "Anchor 150 11\r\n"
                                   "Reference 151 11\r\n"
                                   "AnchorKind 152 0\r\n"
                                   "Instruction 200 2\r\n"
                                   "Kind 201 13\r\n"
                                   "Weight 202 14\r\n";
const char fuzz_widget_names[] = "Button 1 2\r\nLabel 2 2\r\nPanel 4 1\r\n";

void fuzz_name_files_in_place() {
    // The static's initializer runs on the first call only, so a target can call this for every
    // input. The sizes passed leave out the terminating NUL.
    static bool in_place = [] {
        const name_file_paths& paths = default_name_files();
        host_memory_file(paths.properties.c_str(), fuzz_property_names, std::strlen(fuzz_property_names));
        host_memory_file(paths.widgets.c_str(), fuzz_widget_names, std::strlen(fuzz_widget_names));
        return true;
    }();
    (void)in_place;
}
