/*
 * Opens a style page over two placed widgets and drives it through its tree and check box as a
 * user would. Open comes first, since the helpers that reach the page need the bit and widgets it
 * stores.
 */
#include "StylePageFixture.h"

#include "PropertyIds.h"

using namespace zvid;

namespace pagestest {

void StylePageTest::Open(int kind, int bit) {
    pageBit = bit;
    second = form.Place(kind, {20, 80, 90, 20}, "Second");
    first = form.Place(kind, {10, 10, 80, 24}, "First");
    // Both style words are set before the page is activated, so each test starts from WS_VISIBLE
    // alone.
    SetStyle(first, WS_VISIBLE);
    SetStyle(second, WS_VISIBLE);
    CreateWidgetWindows();
    Select({second, first});
    SheetTest::Activate(bit);
    ASSERT_EQ(Page(), Sheet().GetActivePage());
}

std::string StylePageTest::Text(int code) {
    return static_cast<const char*>(Tree().GetItemText(TreePage().FindItemByCode(code)));
}

void StylePageTest::Activate(int code) {
    SelectCode(TreePage(), code);
    PressKey(Tree(), VK_SPACE);
}

// The sent click is handled before the call returns; Pump then takes what was posted meanwhile.
void StylePageTest::ClickDefinedChange() {
    ::SendDlgItemMessageA(Page()->GetSafeHwnd(), IDC_DEFINED_CHANGE, BM_CLICK, 0, 0);
    Pump();
}

int StylePageTest::StyleOf(CZVUsedWidget* widget) {
    return widget->GetPropInt(Properties, Window, Style);
}

void StylePageTest::SetStyle(CZVUsedWidget* widget, int style) {
    widget->SetPropInt(style, Properties, Window, Style);
}

void StylePageTest::Reload(int firstStyle) {
    SetStyle(first, firstStyle);
    Page()->LoadProperties();
}

} // namespace pagestest
