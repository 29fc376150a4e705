// What the list-like control wrappers share: their results as ints, texts as message parameters,
// and reading an item's text whole.
#pragma once

#include "CString.h"

#include <windows.h>

namespace zvfw {

inline int Int(LRESULT result) {
    return static_cast<int>(result);
}

inline LPARAM Text(LPCSTR text) {
    return reinterpret_cast<LPARAM>(text);
}

// The item's text through its length and text messages; empty for a missing item.
void ReadItemText(HWND control, UINT lengthMessage, UINT textMessage, int index, CString& rString);

} // namespace zvfw
