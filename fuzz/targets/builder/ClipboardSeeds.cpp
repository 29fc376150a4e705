// Writes the seeds of the clipboard target: blocks that the copy command writes for widget trees
// with properties, nested children and action lists holding anchors and references, for none,
// one and several widgets, with and without the resource file's path.
// Usage: fuzz_seeds_clipboard FOLDER, which gets the folder clipboard_block.
#include "ClipboardFile.h"

#include "WidgetClipboard.h"

#include "itemlayout/PropertyIds.h"
#include "zvfileio/objects/stobject.h"
#include "zvfileio/zvfileio.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

stobject* Add(stobject* owner, int tag, int sign, const char* value = nullptr) {
    return zvf_add_property(owner, tag, sign, value);
}

// A placed widget of the kind with its rectangle, title and an action list that refers to the
// file's anchor, to an anchor of its own and to one that is gone.
stobject* Widget(stobject* children, int kind, const char* title) {
    stobject* widget = Add(children, tag_sorted, kind);
    stobject* window = Add(Add(widget, tag_sorted, zvid::Properties), tag_sorted, zvid::Window);
    stobject* size = Add(window, tag_sorted, zvid::Size);
    Add(size, tag_integer, zvid::X, "8");
    Add(size, tag_integer, zvid::Y, "16");
    Add(size, tag_integer, zvid::Width, "120");
    Add(size, tag_integer, zvid::Height, "24");
    Add(window, tag_string, zvid::Title, title);
    Add(window, tag_integer, zvid::Color, "0");
    stobject* click =
        Add(Add(Add(widget, tag_sorted, zvid::Actions), tag_sorted, zvid::Mouse), tag_ordered, zvid::OnClick);
    Add(click, tag_string, zvid::Anchor, "Own");
    Add(click, tag_integer, zvid::AnchorKind, "1");
    Add(Add(click, tag_ordered, 1), tag_string, zvid::Reference, kClipboardAnchor);
    Add(Add(click, tag_ordered, 2), tag_string, zvid::Reference, "Gone");
    Add(widget, tag_boolean, zvid::IsVisible, "false");
    Add(widget, tag_double, zvid::RangeMax, "2.5");
    return widget;
}

bool Save(const std::string& path, HGLOBAL block) {
    if (!block)
        return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const std::size_t size = GlobalSize(block);
    bool written = file && std::fwrite(GlobalLock(block), 1, size, file) == size;
    GlobalUnlock(block);
    GlobalFree(block);
    return file && std::fclose(file) == 0 && written;
}

bool WriteBlocks(const std::string& folder) {
    ClipboardFile file;
    stobject* children = Add(file.form, tag_ordered, zvid::Children);
    stobject* label = Widget(children, 2, "Name \"first\"\r\n");
    stobject* group = Widget(children, 3, "");
    Widget(Add(group, tag_ordered, zvid::Children), 4, "inner");
    stobject* tabs = Widget(children, 5, nullptr);
    const std::vector<stobject*> none, one{label}, several{tabs, group, label};
    return Save(folder + "/none", widgetclipboard::WriteBlock(kClipboardPath, none)) &&
           Save(folder + "/one", widgetclipboard::WriteBlock(kClipboardPath, one)) &&
           Save(folder + "/several", widgetclipboard::WriteBlock(kClipboardPath, several)) &&
           Save(folder + "/no-path", widgetclipboard::WriteBlock(nullptr, several));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds_clipboard FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/clipboard_block";
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (failed || !WriteBlocks(folder)) {
        std::fprintf(stderr, "fuzz_seeds_clipboard: cannot write the seeds into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
