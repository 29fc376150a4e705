// Where a modal dialog, sheet or file dialog opens: centred over its owner unless its own
// initialisation placed it, so that it never opens in the desktop's corner over the owner's bars.
#pragma once

#include <windows.h>

namespace zvfw {

class ModalPlacement {
public:
    // Notes where the window stands before its initialisation runs.
    explicit ModalPlacement(HWND window);
    // Centres the window over its owner when the initialisation left it where it stood.
    void CentreUnlessMoved() const;
    // Centres the window over its owner (over the work area when it has none), kept on the screen.
    static void CentreOverOwner(HWND window);

private:
    HWND m_window;
    RECT m_before{};
};

} // namespace zvfw
