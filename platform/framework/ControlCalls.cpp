// Reading the items of list-like controls.
#include "ControlCalls.h"

void zvfw::ReadItemText(HWND control, UINT lengthMessage, UINT textMessage, int index, CString& rString) {
    rString.Empty();
    const LRESULT length = ::SendMessageA(control, lengthMessage, static_cast<WPARAM>(index), 0);
    // LB_ERR and CB_ERR are -1, so a missing item leaves the string empty. An empty item has
    // length 0 and still gets a one-character buffer for its terminator.
    if (length < 0) // LB_ERR and CB_ERR
        return;
    ::SendMessageA(control, textMessage, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(rString.GetBuffer(static_cast<int>(length) + 1)));
    rString.ReleaseBuffer(static_cast<int>(length));
}
