// Writing and reading the widgets' item trees of the clipboard block. A block may come from any
// program, so reading it trusts no length or count it holds.
#include "WidgetClipboard.h"

#include "PropertyIds.h"

#include "zvfileio/exceptions/file_exception.h"
#include "zvfileio/exceptions/mexception.h"
#include "zvfileio/streams/CMemoryFile.h"
#include "zvfileio/zvfileio.h"

#include <memory>
#include <set>
#include <string>

namespace widgetclipboard {
namespace {

constexpr const char* kFormatName = "Zorvel for Java Format";
// The first size of a block per widget, and its growth step.
constexpr size_t kBytesPerWidget = 512;
// The fewest bytes an item tree takes: the holder's count, then the item's tag and sign.
constexpr size_t kSmallestTree = 4 + 1 + 4;

// Deepest first: a reference that a block made a container holding further references is freed
// only after them, so freeing one never leaves a freed item still to visit.
void CollectSigned(stobject* item, int sign, std::vector<stobject*>& found) {
    for (int pos = zvf_get_first_prop_position(item); pos; pos = zvf_get_next_prop_position(item, pos))
        CollectSigned(zvf_item_by_position(item, pos), sign, found);
    if (zvf_get_item_sign(item) == sign)
        found.push_back(item);
}

// Frees every item below the top of the tree that has the sign and that keep refuses.
template <class KEEP> void DropSigned(stobject* tree, int sign, KEEP keep) {
    std::vector<stobject*> found;
    CollectSigned(tree, sign, found);
    for (stobject* item : found)
        if (zvf_get_parent_prop(item) && !keep(item))
            zvf_delete_property(item);
}

// The names of the anchors of the current file, taken before a paste registers what it reads.
std::set<std::string> AnchorNames(zvbase* file) {
    std::set<std::string> names;
    for (int pos = 1; pos <= zvf_get_anchors_count(file); ++pos)
        if (const char* name = zvf_get_prop_str(zvf_get_anchor_handle(file, pos)))
            names.insert(name);
    return names;
}

// An anchor brought along, even one that a block made a container, would be registered in the
// file; a reference whose anchor the file does not have would break the expansion of the file's
// references at its next save, even where another tree of the same block brings that anchor.
void DropAnchorsAndForeignReferences(stobject* tree, const std::set<std::string>& anchors) {
    const auto none = [](stobject*) { return false; };
    DropSigned(tree, zvid::Anchor, none);
    DropSigned(tree, zvid::AnchorKind, none);
    DropSigned(tree, zvid::Reference, [&anchors](stobject* reference) {
        const char* name = zvf_get_prop_str(reference);
        return name && anchors.count(name) > 0;
    });
}

// The path is only read past: a length of -1 stands for none, any other negative one or one
// beyond the block is malformed.
bool SkipPath(CAbstrFile& stream, size_t& left) {
    const int length = stream.ReadInt();
    left -= sizeof(int);
    if (length == -1)
        return true;
    if (length < 0 || static_cast<size_t>(length) > left)
        return false;
    std::string path(static_cast<size_t>(length), '\0');
    if (length > 0)
        stream.Read(&path[0], path.size());
    left -= path.size();
    return true;
}

bool ReadCounted(CMemoryFile& stream, size_t size, zvbase* file, std::vector<stobject*>& items) {
    size_t left = size;
    if (left < 2 * sizeof(int) || !SkipPath(stream, left) || left < sizeof(int))
        return false;
    const int count = stream.ReadInt();
    left -= sizeof(int);
    if (count < 0 || static_cast<size_t>(count) > left / kSmallestTree)
        return false;
    return ReadItems(stream, count, file, items);
}

} // namespace

UINT Format() {
    static const UINT format = ::RegisterClipboardFormatA(kFormatName);
    return format;
}

void WriteItems(CAbstrFile& stream, const std::vector<stobject*>& items) {
    for (stobject* item : items) {
        std::unique_ptr<stobject, void (*)(stobject*)> clone(zvf_clone_prop(item), zvf_delete_property);
        zvf_remove_anchors(clone.get());
        zvf_write_prop(&stream, clone.get());
    }
}

bool ReadItems(CAbstrFile& stream, int count, zvbase* file, std::vector<stobject*>& items) {
    zvf_set_current_base(file);
    const std::set<std::string> anchors = AnchorNames(file);
    std::vector<stobject*> read;
    try {
        for (int i = 0; i < count; ++i)
            read.push_back(zvf_read_prop(&stream));
    } catch (file_exception* failure) {
        delete failure;
    } catch (mexception* failure) {
        delete failure;
    }
    if (static_cast<int>(read.size()) != count) {
        FreeItems(read);
        return false;
    }
    for (stobject* item : read)
        DropAnchorsAndForeignReferences(item, anchors);
    items.insert(items.end(), read.begin(), read.end());
    return true;
}

bool CopyItems(const std::vector<stobject*>& items, zvbase* file, std::vector<stobject*>& copies) {
    try {
        CMemoryFile stream(kBytesPerWidget * (items.empty() ? 1 : items.size()), 1);
        WriteItems(stream, items);
        stream.Seek(0);
        return ReadItems(stream, static_cast<int>(items.size()), file, copies);
    } catch (file_exception* failure) {
        delete failure;
    }
    return false;
}

HGLOBAL WriteBlock(const char* path, const std::vector<stobject*>& items) {
    std::unique_ptr<CMemoryFile> stream;
    try {
        stream = std::make_unique<CMemoryFile>(kBytesPerWidget * (items.empty() ? 1 : items.size()), 0);
        stream->WriteString(path);
        stream->WriteInt(static_cast<int>(items.size()));
        WriteItems(*stream, items);
    } catch (file_exception* failure) {
        delete failure;
        if (stream) {
            HGLOBAL block = stream->Block();
            stream.reset();
            ::GlobalFree(block);
        }
        return nullptr;
    }
    HGLOBAL block = stream->Block();
    stream.reset();
    return block;
}

bool ReadBlock(HGLOBAL block, zvbase* file, std::vector<stobject*>& items) {
    const size_t size = block ? ::GlobalSize(block) : 0;
    if (size == 0)
        return false;
    try {
        CMemoryFile stream(block, size, 0);
        return ReadCounted(stream, size, file, items);
    } catch (file_exception* failure) {
        delete failure;
    }
    return false;
}

void FreeItems(std::vector<stobject*>& items) {
    for (stobject* item : items)
        zvf_delete_property(item);
    items.clear();
}

} // namespace widgetclipboard
