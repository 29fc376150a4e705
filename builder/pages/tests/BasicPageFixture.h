// The Basic page active over two selected widgets, a label and the button selected last, whose
// values the page shows.
#pragma once

#include "CBasicPropPage.h"
#include "PropertyPagesIds.h"
#include "SheetFixture.h"

#include <string>

namespace pagestest {

class BasicPageTest : public SheetTest {
protected:
    BasicPageTest();
    CTreeCtrl& Tree() { return page->PropertyTree(); }
    std::string Text(int code) {
        return static_cast<const char*>(Tree().GetItemText(page->FindItemByCode(code)));
    }
    std::string WindowText(CZVUsedWidget* widget) {
        char text[128] = "";
        ::GetWindowTextA(widget->GetWindow(), text, sizeof text);
        return text;
    }
    int Image(int code) { return ImageOf(Tree(), page->FindItemByCode(code)); }
    bool ChecksDefinedChange() { return page->IsDlgButtonChecked(IDC_DEFINED_CHANGE) == BST_CHECKED; }
    void ClickDefinedChange() {
        ::SendDlgItemMessageA(page->GetSafeHwnd(), IDC_DEFINED_CHANGE, BM_CLICK, 0, 0);
        Pump();
    }

    CZVUsedWidget* first = nullptr;
    CZVUsedWidget* second = nullptr;
    CBasicPropPage* page = nullptr;
};

} // namespace pagestest
