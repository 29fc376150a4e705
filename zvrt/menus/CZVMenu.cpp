// Building, refreshing and running a form's menu bar.
#include "CZVMenu.h"

#include "CWidgetException.h"
#include "CZVMenuForm.h"
#include "CZVRT_AbstractWidget.h"
#include "ConditionList.h"
#include "ErrorBoxes.h"
#include "GuardedEntries.h"
#include "PropertyIds.h"
#include "ZvrtModule.h"
#include "resource.h"
#include "zvfileio/zvfileio.h"
#include "HostText.h"

#include <memory>

namespace {

constexpr int kPlaceholder = 0x10000000;
constexpr int kSeparator = MF_SEPARATOR;
constexpr const char* kWindowCaption = "&Window";
constexpr const char* kMenuTitle = "Menu";

// The library's name of the window menu, in the language of its string table.
const char* WindowMenuText() {
    static CModuleString text(IDS_WINDOW_MENU, kWindowCaption);
    return text.Get();
}

int EntryStyle(stobject* entry) {
    stobject* style = zvf_get_prop(entry, zvid::Style);
    ZVRT_ASSERT(style);
    return style ? zvf_get_prop_int(style) : 0;
}

// The submenu's entries, or null for a leaf.
stobject* SubEntries(stobject* entry) {
    return zvf_get_prop(entry, zvid::Children);
}

// A bitmap or owner-drawn flag would make the menu take the caption's address for something else.
UINT StoredFlags(int style) {
    return static_cast<UINT>(style) & ~static_cast<UINT>(MF_POPUP | MF_BITMAP | MF_OWNERDRAW);
}

template <class Visit> void ForEachEntry(stobject* entries, Visit visit) {
    for (int pos = zvf_get_first_prop_position(entries); pos; pos = zvf_get_next_prop_position(entries, pos))
        if (!visit(zvf_item_by_position(entries, pos)))
            return;
}

const char* Shown(const std::string& caption) {
    return caption == kWindowCaption ? WindowMenuText() : caption.c_str();
}

} // namespace

CZVMenu::CZVMenu(stobject* menuItem, CZVMenuForm& form) : menuItem_(menuItem), form_(form) {
    stobject* entries = SubEntries(menuItem_);
    if (!entries || zvf_get_children_count(entries) == 0)
        return;
    menu_ = CreateMenu();
    if (menu_)
        Fill(menu_, entries, true);
}

// A window destroys the bar attached to it; only a bar that still exists is destroyed here.
CZVMenu::~CZVMenu() {
    if (menu_ && IsMenu(menu_))
        DestroyMenu(menu_);
}

// The popup flag follows the entry's submenu, whatever the stored flags say: a command id handed
// over as a submenu handle would break the bar.
void CZVMenu::Fill(HMENU menu, stobject* entries, bool bar) {
    int barPosition = 0;
    ForEachEntry(entries, [&](stobject* entry) {
        int style = EntryStyle(entry);
        if (style & kPlaceholder)
            return true;
        std::string caption = Caption(entry);
        UINT flags = StoredFlags(style);
        UINT_PTR id = 0;
        if (stobject* sub = SubEntries(entry)) {
            HMENU popup = CreatePopupMenu();
            if (popup)
                Fill(popup, sub, false);
            flags |= MF_POPUP;
            id = reinterpret_cast<UINT_PTR>(popup);
        } else {
            id = static_cast<UINT_PTR>(counter_++);
        }
        AppendMenuA(menu, flags, id, Shown(caption));
        if (bar && caption == kWindowCaption)
            windowMenuPosition_ = barPosition;
        ++barPosition;
        return true;
    });
}

std::string CZVMenu::Caption(stobject* entry) {
    stobject* title = zvf_get_prop(entry, zvid::Title);
    ZVRT_ASSERT(title);
    stobject* callback = title ? zvf_get_prop(title, zvid::Callback) : nullptr;
    if (!callback)
        return {};
    const char* text = zvrt_get_string(form_.FormActions().HostObject(), callback);
    // The menus hold their entries in the code page.
    std::string caption = zvrt_code_page_of_host(text ? text : "");
    zvrt_report_widget_exception(&form_.FormActions(), kMenuTitle,
                                 "Menu Exception (get item caption - Title)");
    return caption;
}

// A list that is absent or empty gives its default; a failed condition counts as false.
bool CZVMenu::Condition(stobject* entry, int list, bool absent) {
    stobject* conditions = zvf_get_prop(entry, list);
    if (!conditions || zvf_get_children_count(conditions) == 0)
        return absent;
    bool holds = false;
    try {
        holds = zvrt_condition_holds(form_.FormActions().HostObject(), conditions);
    } catch (CWidgetException* exception) {
        std::unique_ptr<CWidgetException> owned(exception);
    }
    zvrt_report_widget_exception(&form_.FormActions(), kMenuTitle, "Menu Exception (check - Value)");
    return holds;
}

void CZVMenu::RefreshStates() {
    if (!menu_)
        return;
    counter_ = kFirstCommand;
    Refresh(menu_, SubEntries(menuItem_));
    HWND window = form_.FormActions().WindowHandle();
    if (window && GetMenu(window) == menu_)
        DrawMenuBar(window);
}

// Positions are those of the bar, where placeholders have none.
void CZVMenu::Refresh(HMENU menu, stobject* entries) {
    UINT position = 0;
    ForEachEntry(entries, [&](stobject* entry) {
        int style = EntryStyle(entry);
        if (style & kPlaceholder)
            return true;
        std::string caption = Caption(entry);
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STATE;
        info.fState = (Condition(entry, zvid::IsEnabled, true) ? 0 : MFS_GRAYED) |
                      (Condition(entry, zvid::IsChecked, false) ? MFS_CHECKED : 0);
        if (!(style & kSeparator)) {
            info.fMask |= MIIM_STRING;
            info.dwTypeData = const_cast<char*>(Shown(caption));
        }
        stobject* sub = SubEntries(entry);
        if (!sub) {
            info.fMask |= MIIM_ID;
            info.wID = static_cast<UINT>(counter_++);
        }
        SetMenuItemInfoA(menu, position, TRUE, &info);
        if (sub)
            if (HMENU popup = GetSubMenu(menu, static_cast<int>(position)))
                Refresh(popup, sub);
        ++position;
        return true;
    });
}

int CZVMenu::RunCommand(int command) {
    if (command < kFirstCommand || command > kLastCommand)
        return 0;
    counter_ = kFirstCommand;
    stobject* entries = SubEntries(menuItem_);
    stobject* entry = entries ? FindLeaf(entries, command) : nullptr;
    if (!entry) {
        zvrt_assert_msg("Menu item position not found", ZVRT_SOURCE_FILE, __LINE__);
        return 0;
    }
    form_.RunChosen(entry);
    return 1;
}

// The leaf that got the wanted command when the bar was built: shown leaves count in depth-first
// order.
stobject* CZVMenu::FindLeaf(stobject* entries, int wanted) {
    stobject* found = nullptr;
    ForEachEntry(entries, [&](stobject* entry) {
        if (EntryStyle(entry) & kPlaceholder)
            return true;
        if (stobject* sub = SubEntries(entry))
            found = FindLeaf(sub, wanted);
        else if (counter_++ == wanted)
            found = entry;
        return found == nullptr;
    });
    return found;
}
