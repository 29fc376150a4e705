// The resource file that the clipboard target pastes into and the seed writer copies from: one
// form whose action list holds the one anchor that pasted references may name.
#pragma once

#include "zvfileio/zvbase.h"

constexpr const char* kClipboardPath = "C:\\fuzz\\clipboard.zvf";
constexpr const char* kClipboardAnchor = "Check";

struct ClipboardFile {
    // Made the store's current resource file, with its anchor registered.
    ClipboardFile();
    ~ClipboardFile();

    zvbase base;
    stobject* form;
};
