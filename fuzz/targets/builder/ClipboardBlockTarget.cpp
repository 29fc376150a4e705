// A block of the widgets' clipboard format as another program may have put it there, pasted into
// a resource file that has one anchor. A block that is refused leaves nothing read behind; one
// that is taken holds copies without anchors whose inner references all name the file's anchor, and
// copying them gives a block that pastes to the same trees and copies to the very same bytes.
#include "ClipboardFile.h"
#include "FuzzRequire.h"

#include "WidgetClipboard.h"

#include "itemlayout/PropertyIds.h"
#include "zvfileio/zvbase.h"
#include "zvfileio/zvfileio.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The bytes of a block exactly as large as the input.
HGLOBAL BlockOf(const std::uint8_t* data, std::size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, size);
    fuzz_require(block != nullptr, "a block is allocated");
    if (size > 0)
        std::memcpy(GlobalLock(block), data, size);
    GlobalUnlock(block);
    return block;
}

std::string BytesOf(HGLOBAL block) {
    std::string bytes(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
    GlobalUnlock(block);
    return bytes;
}

void CollectSigned(stobject* item, int sign, std::vector<stobject*>& found) {
    if (zvf_get_item_sign(item) == sign)
        found.push_back(item);
    for (int pos = zvf_get_first_prop_position(item); pos; pos = zvf_get_next_prop_position(item, pos))
        CollectSigned(zvf_item_by_position(item, pos), sign, found);
}

void CheckPasted(const std::vector<stobject*>& items, zvbase& file) {
    std::vector<stobject*> anchors, references;
    for (stobject* item : items) {
        fuzz_require(zvf_get_parent_prop(item) == nullptr, "a pasted tree belongs to no container");
        CollectSigned(item, zvid::Anchor, anchors);
        CollectSigned(item, zvid::Reference, references);
    }
    for (stobject* anchor : anchors)
        fuzz_require(zvf_get_parent_prop(anchor) == nullptr, "a pasted tree brings no anchor along");
    fuzz_require(file.references.count() == static_cast<int>(references.size()),
                 "every reference kept is registered in the file");
    for (stobject* reference : references) {
        const char* name = zvf_get_prop_str(reference);
        fuzz_require(!zvf_get_parent_prop(reference) || (name && std::strcmp(name, kClipboardAnchor) == 0),
                     "every reference kept inside a tree names the file's anchor");
    }
}

// Copies the pasted trees as the copy command does and pastes that block again.
void CheckCopiedAgain(const std::vector<stobject*>& items, zvbase& file) {
    HGLOBAL copied = widgetclipboard::WriteBlock(kClipboardPath, items);
    fuzz_require(copied != nullptr, "pasted trees are copied");
    std::vector<stobject*> again;
    fuzz_require(widgetclipboard::ReadBlock(copied, &file, again), "a copied block pastes");
    fuzz_require(again.size() == items.size(), "a copied block pastes every tree");
    HGLOBAL recopied = widgetclipboard::WriteBlock(kClipboardPath, again);
    fuzz_require(recopied != nullptr && BytesOf(recopied) == BytesOf(copied),
                 "trees pasted from a copy copy to the same bytes");
    GlobalFree(recopied);
    GlobalFree(copied);
    widgetclipboard::FreeItems(again);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ClipboardFile file;
    HGLOBAL block = BlockOf(data, size);
    std::vector<stobject*> items;
    const bool pasted = widgetclipboard::ReadBlock(block, &file.base, items);
    GlobalFree(block);
    fuzz_require(pasted || items.empty(), "a refused block leaves nothing read behind");
    CheckPasted(items, file.base);
    if (pasted)
        CheckCopiedAgain(items, file.base);
    widgetclipboard::FreeItems(items);
    fuzz_require(file.base.anchors.count() == 1 && file.base.references.count() == 0,
                 "freed trees leave the file's lists as they were");
    return 0;
}
