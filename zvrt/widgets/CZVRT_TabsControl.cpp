// Tab controls.
#include "CZVRT_TabsControl.h"

#include "CWidgetServer.h"
#include "ErrorBoxes.h"
#include "WidgetKind.h"
#include "HostText.h"

#include <commctrl.h>

ZVRT_REGISTER_WIDGET(zvkind::Tabs, CZVRT_TabsControl);

namespace {

// 1 for a key of the next page, -1 for one of the page before, 0 for any other key.
int PageStep(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0)
        return 0;
    switch (msg.wParam) {
    case VK_TAB:
        return GetKeyState(VK_SHIFT) < 0 ? -1 : 1;
    case VK_NEXT:
        return 1;
    case VK_PRIOR:
        return -1;
    default:
        return 0;
    }
}

CZVRT_TabsControl* HoldingTabs(HWND window) {
    for (; window && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD); window = GetParent(window))
        if (auto* tabs = dynamic_cast<CZVRT_TabsControl*>(CZVRT_AbstractWidget::FromWindow(window)))
            return tabs;
    return nullptr;
}

CZVRT_TabsControl* FirstTabs(CZVRT_AbstractContainer* form) {
    for (int i = 0; form && i < form->ChildCount(); ++i) {
        auto* tabs = dynamic_cast<CZVRT_TabsControl*>(form->Child(i));
        HWND window = tabs ? tabs->WindowHandle() : nullptr;
        if (window && IsWindowVisible(window) && IsWindowEnabled(window))
            return tabs;
    }
    return nullptr;
}

} // namespace

CZVRT_AbstractWidget* CZVRT_TabsControl::Clone() {
    auto* widget = new CZVRT_TabsControl;
    widget->className_ = WC_TABCONTROLA;
    return widget;
}

// A click on a tab must leave the focus with the page's widgets.
bool CZVRT_TabsControl::GetProperties() {
    if (!CZVRT_FormsContainerControl::GetProperties())
        return false;
    style_ = (style_ | TCS_FOCUSNEVER) & ~static_cast<DWORD>(TCS_FOCUSONBUTTONDOWN);
    return true;
}

bool CZVRT_TabsControl::Create(HWND parentWindow, int controlId) {
    if (!CZVRT_FormsContainerControl::Create(parentWindow, controlId) || !window_)
        return false;
    InsertTabs();
    RECT display{0, 0, width_, height_};
    SendMessageA(window_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    pageLeft_ = display.left;
    pageTop_ = display.top;
    SelectPage(static_cast<int>(SendMessageA(window_, TCM_GETCURSEL, 0, 0)));
    return true;
}

bool CZVRT_TabsControl::InsertTabs() {
    for (int i = 0; i < PageCount(); ++i) {
        // The two forms of the tab differ only in the type of the caption's pointer.
        const bool wide = IsWindowUnicode(window_);
        std::string caption = zvrt_code_page_of_host(Page(i)->Caption());
        std::wstring wideCaption = zvrt_wide_of_host(Page(i)->Caption());
        TCITEMA tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = wide ? reinterpret_cast<char*>(wideCaption.data()) : caption.data();
        if (SendMessageA(window_, wide ? TCM_INSERTITEMW : TCM_INSERTITEMA, i,
                         reinterpret_cast<LPARAM>(&tab)) < 0) {
            zvrt_assert_msg("Cannot insert new tab page", ZVRT_SOURCE_FILE, __LINE__);
            return false;
        }
    }
    return true;
}

LRESULT CZVRT_TabsControl::OnNotify(int, NMHDR* header) {
    if (header && header->code == static_cast<UINT>(TCN_SELCHANGE))
        OnSelectionChanged();
    return 0;
}

// The form is drawn once, after the page has changed and every widget has been read again. The
// focused field lets go first and stores and checks its value, as for a click elsewhere: a value
// it refuses keeps the page it is on, so that the field its report gives the focus back to is one
// the user sees.
void CZVRT_TabsControl::OnSelectionChanged() {
    ::SetFocus(window_);
    if (CZVRT_AbstractContainer::RefusalPending()) {
        OnPageSelected(CurrentPage());
        return;
    }
    CZVRT_AbstractForm* form = GetForm();
    HWND formWindow = form ? form->WindowHandle() : parentWindow_;
    LockWindowUpdate(formWindow);
    int index = static_cast<int>(SendMessageA(window_, TCM_GETCURSEL, 0, 0));
    WriteSelection(index);
    SelectPage(index);
    if (form)
        form->ValueStored(this);
    // Reading the forms again wrote the fields' texts, and with them the selection of the one
    // that has the focus.
    FocusPage();
    LockWindowUpdate(nullptr);
    InvalidateRect(formWindow, nullptr, TRUE);
}

bool CZVRT_TabsControl::TakePageKey(const MSG& msg, CZVRT_AbstractContainer* form) {
    int step = PageStep(msg);
    if (!step)
        return false;
    CZVRT_TabsControl* tabs = HoldingTabs(msg.hwnd);
    if (!tabs)
        tabs = FirstTabs(form);
    if (!tabs || tabs->PageCount() == 0)
        return false;
    tabs->TurnPage(step);
    return true;
}

void CZVRT_TabsControl::TurnPage(int step) {
    int count = PageCount();
    int current = static_cast<int>(SendMessageA(window_, TCM_GETCURSEL, 0, 0));
    SendMessageA(window_, TCM_SETCURSEL, (current + step + count) % count, 0);
    OnSelectionChanged();
}

void CZVRT_TabsControl::OnPageSelected(int index) {
    SendMessageA(window_, TCM_SETCURSEL, index, 0);
}
