// The clipboard target's resource file.
#include "ClipboardFile.h"

#include "FuzzRequire.h"

#include "itemlayout/PropertyIds.h"
#include "zvfileio/objects/stobject.h"
#include "zvfileio/zvfileio.h"

// base is declared before form, so it is already built when add_form runs on it.
ClipboardFile::ClipboardFile()
    : base(kClipboardPath, zvbase::eiffel_project), form(base.add_form("ORDER", 1, "Order")) {
    zvbase::set_current(&base);
    stobject* actions = zvf_add_property(form, tag_ordered, zvid::Actions, nullptr);
    zvf_add_anchor(zvf_add_property(actions, tag_string, zvid::Anchor, kClipboardAnchor));
    zvf_add_property(actions, tag_integer, zvid::AnchorKind, "1");
    fuzz_require(base.anchors.count() == 1, "the clipboard file has its anchor");
}

ClipboardFile::~ClipboardFile() {
    // This body runs before the members are destroyed, so base stops being the store's current
    // file while it is still alive.
    zvbase::set_current(nullptr);
}
