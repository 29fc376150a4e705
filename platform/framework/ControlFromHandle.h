// Wrapper objects of a given control class for windows the framework did not create (the edit
// box of a label edit, the tab control of a property sheet): the permanent object when the window
// has one of that class, else a temporary one that only sends the control its messages.
#pragma once

#include "CWnd.h"
#include "TempMap.h"

namespace zvfw {

template <class T> T* ControlFromHandle(HWND hWnd) {
    if (T* permanent = dynamic_cast<T*>(CWnd::FromHandlePermanent(hWnd)))
        return permanent;
    return TempMap<T, HWND, &CWnd::m_hWnd>::Get(hWnd);
}

} // namespace zvfw
