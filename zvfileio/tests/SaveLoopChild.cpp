// A program that saves one resource file over and over, in place and as text, until it is
// killed: the save tests end it at moments of their choosing. Arguments: the folder, and the
// name of the event it sets once its first round of saves is done.
#include "ResourceFileBuilder.h"

#include <windows.h>

#include <string>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const std::string folder = argv[1];
    zvtest::ResourceFileBuilder file;
    // Large enough that a save takes a while, so that a kill lands inside one.
    for (int id = 1; id <= 40; ++id) {
        stobject* form = file.Form("CUSTOMER", id, "Customer");
        stobject* widgets = file.Add(form, 1, 51);
        for (int widget = 0; widget < 100; ++widget) {
            stobject* item = file.Add(widgets, 2, 1);
            file.Add(item, 11, 100, "A caption of some length, Ελληνικά, Кириллица");
            file.Add(item, 10, 101, "12345");
        }
    }
    const std::string binary = folder + "\\own.zvf";
    const std::string text = folder + "\\own.zvt";
    HANDLE started = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]);
    for (bool first = true;; first = false) {
        zvf_saveas_base(file.Base(), binary.c_str());
        zvf_save_base(file.Base());
        zvf_saveastext_base(file.Base(), text.c_str());
        if (first && started)
            SetEvent(started);
    }
}
