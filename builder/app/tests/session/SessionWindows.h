// The builder's windows as a scripted session finds and works them: the visible window of a class
// on the session's thread, a control of a sheet's current page, a control or a tab clicked.
#pragma once

#include "CControlPropSheet.h"
#include "CJavaAttribute.h"
#include "CMainFrame.h"
#include "CPropSheetFrame.h"
#include "CTreeCtrl.h"
#include "CWnd.h"
#include "FormEditorIds.h"
#include "SessionInput.h"

#include <commctrl.h>
#include <windows.h>

#include <string>

namespace session {

// The builder's frame in front of every other window, at the size of the session's desktop, and
// back among the others at the end.
inline void PutInFront(HWND frame) {
    ::ShowWindow(frame, SW_SHOWNORMAL);
    ::SetWindowPos(frame, HWND_TOPMOST, 0, 0, 1024, 740, SWP_SHOWWINDOW);
    ::SetForegroundWindow(frame);
    Settle(300);
}
inline void LetGoOfFront(HWND frame) {
    ::SetWindowPos(frame, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

template <typename Window> Window* FindThreadWindow() {
    struct Search {
        Window* found = nullptr;
    } search;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(data);
            auto* object =
                ::IsWindowVisible(window) ? dynamic_cast<Window*>(CWnd::FromHandle(window)) : nullptr;
            if (!object)
                return TRUE;
            wanted->found = object;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

template <typename Window> ModalSteps::Finder Finds() {
    return [] {
        Window* window = FindThreadWindow<Window>();
        return window ? window->GetSafeHwnd() : nullptr;
    };
}

inline HWND PageControl(HWND sheet, int id) {
    return ::GetDlgItem(PropSheet_GetCurrentPageHwnd(sheet), id);
}

inline std::string WindowTextOf(HWND window) {
    char text[256] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

inline RECT ClientRect(HWND window) {
    RECT rect{};
    ::GetClientRect(window, &rect);
    return rect;
}

// A click on the centre of a control, as a person clicks a button.
inline void ClickControl(HWND control) {
    ClickCentre(control, ClientRect(control));
}

// A click on the tab of that index, as a person turns to a page of a sheet.
inline void ClickTab(HWND tabs, int index) {
    RECT tab{};
    TabCtrl_GetItemRect(tabs, index, &tab);
    ClickCentre(tabs, tab);
}

// The rectangle of a tree item's text, scrolled into view.
inline RECT ItemRect(CTreeCtrl& tree, HTREEITEM item) {
    RECT rect{};
    tree.EnsureVisible(item);
    tree.GetItemRect(item, &rect, TRUE);
    return rect;
}

// The item of that text below the parent (the root with null), looked for through the opened
// levels as a person opens them, two at most.
inline HTREEITEM FindTreeItem(CTreeCtrl& tree, HTREEITEM parent, const std::string& text, int depth = 2) {
    for (HTREEITEM item = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); item;
         item = tree.GetNextSiblingItem(item)) {
        if (std::string(tree.GetItemText(item)) == text)
            return item;
        if (depth > 1) {
            tree.Expand(item, TVE_EXPAND);
            if (HTREEITEM found = FindTreeItem(tree, item, text, depth - 1))
                return found;
        }
    }
    return nullptr;
}

// The item of a tree of class items (a features tree) whose feature has that name, in view.
inline HTREEITEM FeatureItem(CTreeCtrl& tree, const std::string& feature) {
    for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item)) {
        auto* shown = dynamic_cast<CJavaAttribute*>(reinterpret_cast<CJavaItem*>(tree.GetItemData(item)));
        if (shown && shown->GetName() == feature) {
            tree.EnsureVisible(item);
            return item;
        }
    }
    return nullptr;
}

// The property sheet over the selection, at that place of the screen, on the page of that class,
// as a person opens it and clicks the page's tab; null when the sheet has no such page.
template <typename Page> Page* ShowSheetPage(CMainFrame& main, POINT place) {
    CPropSheetFrame* frame = main.GetPropSheetFrame();
    if (!frame || !frame->IsWindowVisible()) {
        main.SendMessage(WM_COMMAND, ID_PROPERTIES);
        Settle();
    }
    frame = main.GetPropSheetFrame();
    if (!frame || !frame->IsWindowVisible())
        return nullptr;
    ::SetWindowPos(frame->GetSafeHwnd(), HWND_TOP, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    CControlPropSheet& sheet = *frame->GetSheet();
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        if (auto* page = dynamic_cast<Page*>(sheet.GetPage(i))) {
            if (sheet.GetActivePage() != page) {
                ClickTab(PropSheet_GetTabControl(sheet.GetSafeHwnd()), i);
                SettleUntil([&sheet, page] { return sheet.GetActivePage() == page; }, 2000);
            }
            return sheet.GetActivePage() == page ? page : nullptr;
        }
    return nullptr;
}

} // namespace session
