/*
 * Centres a window over its owner, or over the work area when the owner is missing, hidden or
 * minimised. The constructor records the window's corner and CentreUnlessMoved compares it later,
 * so the object must be made before the initialisation that may move the window. CentreOverOwner
 * needs no object and leaves child windows alone.
 */
#include "ModalPlacement.h"

#include <algorithm>

namespace zvfw {

namespace {
RECT AreaAround(HWND window) {
    RECT area{};
    HWND owner = ::GetWindow(window, GW_OWNER);
    if (owner && ::IsWindowVisible(owner) && !::IsIconic(owner))
        ::GetWindowRect(owner, &area);
    else
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

int Centred(LONG areaStart, LONG areaEnd, LONG size, LONG screenStart, LONG screenEnd) {
    // An area from 100 to 500 and a size of 200 give 100 + (400 - 200) / 2 = 200. A window larger
    // than the screen starts at screenStart, because the outer max wins.
    const LONG start = areaStart + (areaEnd - areaStart - size) / 2;
    return static_cast<int>(std::max(screenStart, std::min(start, screenEnd - size)));
}
} // namespace

ModalPlacement::ModalPlacement(HWND window) : m_window(window) {
    ::GetWindowRect(window, &m_before);
}

void ModalPlacement::CentreUnlessMoved() const {
    RECT now{};
    ::GetWindowRect(m_window, &now);
    if (now.left == m_before.left && now.top == m_before.top)
        CentreOverOwner(m_window);
}

void ModalPlacement::CentreOverOwner(HWND window) {
    if (!window || (::GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD))
        return;
    const RECT area = AreaAround(window);
    RECT screen{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    RECT rect{};
    ::GetWindowRect(window, &rect);
    const int x = Centred(area.left, area.right, rect.right - rect.left, screen.left, screen.right);
    const int y = Centred(area.top, area.bottom, rect.bottom - rect.top, screen.top, screen.bottom);
    ::SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace zvfw
