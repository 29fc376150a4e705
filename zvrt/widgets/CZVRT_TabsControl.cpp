// Tab controls.
#include "CZVRT_TabsControl.h"

#include "CWidgetServer.h"
#include "ErrorBoxes.h"
#include "WidgetKind.h"

#include <commctrl.h>

ZVRT_REGISTER_WIDGET(zvkind::Tabs, CZVRT_TabsControl);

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
        std::string caption = Page(i)->Caption();
        TCITEMA tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = caption.data();
        if (SendMessageA(window_, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&tab)) < 0) {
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

// The form is drawn once, after the page has changed and every widget has been read again.
void CZVRT_TabsControl::OnSelectionChanged() {
    CZVRT_AbstractForm* form = GetForm();
    HWND formWindow = form ? form->WindowHandle() : parentWindow_;
    LockWindowUpdate(formWindow);
    int index = static_cast<int>(SendMessageA(window_, TCM_GETCURSEL, 0, 0));
    WriteSelection(index);
    SelectPage(index);
    if (form)
        form->Update(this);
    LockWindowUpdate(nullptr);
    InvalidateRect(formWindow, nullptr, TRUE);
}

void CZVRT_TabsControl::OnPageSelected(int index) {
    SendMessageA(window_, TCM_SETCURSEL, index, 0);
}
