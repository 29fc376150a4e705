// A test's look at a menu that the user opened: the step runs from a timer inside the menu's own
// loop once its popup shows, and a menu still open some seconds after it is ended, so a failing
// test never stays in the menu.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class OpenMenuStep {
public:
    explicit OpenMenuStep(std::function<void(HWND popup)> step);
    ~OpenMenuStep();
    OpenMenuStep(const OpenMenuStep&) = delete;
    OpenMenuStep& operator=(const OpenMenuStep&) = delete;

    bool Ran() const { return m_ran; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);

    std::function<void(HWND)> m_step;
    UINT_PTR m_timer;
    bool m_ran = false;
    int m_ticksAfter = 0;
};

// The shown popup of a menu of this thread, or null.
HWND ShownMenuPopup();
// Whether this thread is in a menu's loop.
bool InMenu();
// The menu that the popup window shows.
HMENU PopupMenuOf(HWND popup);
// The texts of the menu's entries, in their order (empty for separators).
std::vector<std::string> MenuTexts(HMENU menu);
// The position of the entry of that text in the menu, or -1.
int MenuPosition(HMENU menu, const std::string& text);
// The centre of the menu's entry on the screen; the menu bar's when the window is given.
POINT MenuItemCentre(HWND window, HMENU menu, int position);
