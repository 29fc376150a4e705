// A style page active over two selected widgets of one kind: the widget selected last is the
// first of the selection, whose values the page shows.
#pragma once

#include "CStyleTreePropPage.h"
#include "PropertyPagesIds.h"
#include "SheetFixture.h"

namespace pagestest {

class StylePageTest : public SheetTest {
protected:
    // Places two widgets of the kind, selects them and activates the page of that bit.
    void Open(int kind, int pageBit);
    CControlPropPage* Page() { return Sheet().PageAt(pageBit); }
    CStyleTreePropPage& TreePage() { return *static_cast<CStyleTreePropPage*>(Page()); }
    CTreeCtrl& Tree() { return TreePage().PropertyTree(); }
    int Image(int code) { return ImageOf(Tree(), TreePage().FindItemByCode(code)); }
    int State(int code) { return StateImageOf(Tree(), TreePage().FindItemByCode(code)); }
    std::string Text(int code);
    // Space on the item: what a click on its icon does.
    void Activate(int code);
    void ClickDefinedChange();
    static int StyleOf(CZVUsedWidget* widget);
    static void SetStyle(CZVUsedWidget* widget, int style);
    // The style word changed behind the page, which then loads again.
    void Reload(int firstStyle);

    CZVUsedWidget* first = nullptr;
    CZVUsedWidget* second = nullptr;
    int pageBit = 0;
};

} // namespace pagestest
