// A context menu answered the way a user answers it: once the menu is up, its entries are read as
// the user sees them (greyed or not, checked or not), and the chosen entry is what the menu's owner
// is sent, through the same command route as a click on it. A greyed entry cannot be chosen: the
// menu then closes with nothing sent.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace designertest {

struct MenuEntry {
    UINT id;
    std::string text;
    bool enabled;
    bool checked;
};

class PopupMenuScript {
public:
    // With no choice (0) every menu shown is closed without a command.
    explicit PopupMenuScript(UINT choice = 0);
    ~PopupMenuScript();
    PopupMenuScript(const PopupMenuScript&) = delete;
    PopupMenuScript& operator=(const PopupMenuScript&) = delete;

    // How many menus came up; the entries are those of the last one.
    int Shown() const { return m_shown; }
    // Does what opens the menu (a right click) until one more menu has come up, three times at
    // most: a menu ends as soon as another program's window takes the display's focus, and one
    // that ends so before it waits for the user is opened again, as the user would. The count of
    // menus shown is returned.
    int OpenBy(const std::function<void()>& open);
    // The entry of that command in the last menu shown, or null.
    const MenuEntry* Entry(UINT id) const;
    // Whether the choice was made (it was enabled in the menu that came up).
    bool Chosen() const { return m_chosen; }

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam);
    void Answer(HWND owner);

    UINT m_choice;
    HHOOK m_hook = nullptr;
    HMENU m_menu = nullptr;
    int m_shown = 0;
    bool m_chosen = false;
    std::vector<MenuEntry> m_entries;
};

} // namespace designertest
