// A page opened by its tab shows its property tree from the first item: the tree's groups are
// expanded while the page is built, and nothing of that may leave the tree scrolled.
#include "SheetFixture.h"

#include "CTreeCtrl.h"
#include "CTwoTreePropPage.h"
#include "WidgetKind.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace {

using pagestest::SheetTest;

class PageOpeningTest : public SheetTest {
protected:
    // A click on the sheet's tab of the page, which the tab control takes as a person's.
    void ClickTabOf(int pageBit) {
        HWND tabs = PropSheet_GetTabControl(Sheet().GetSafeHwnd());
        const int index = Sheet().GetPageIndex(Sheet().PageAt(pageBit));
        ASSERT_GE(index, 0) << "the sheet shows the page";
        RECT tab{};
        TabCtrl_GetItemRect(tabs, index, &tab);
        const LPARAM centre = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
        ::SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, centre);
        ::SendMessageA(tabs, WM_LBUTTONUP, 0, centre);
        Pump();
    }
};

TEST_F(PageOpeningTest, APageOpenedByItsTabShowsItsFirstItems) {
    struct Case {
        const char* page;
        int kind; // of the selected widget, 0 for the form itself
        int pageBit;
    };
    const Case cases[] = {{"Form", 0, 2},
                          {"Basic", zvkind::Button, 1},
                          {"Button", zvkind::Button, 6},
                          {"CheckBox", zvkind::Checkbox, 12}};
    int top = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        std::vector<CZVUsedWidget*> selected;
        if (c.kind) {
            selected.push_back(form.Place(c.kind, {10, top, 80, 24}, c.page));
            top += 30;
            CreateWidgetWindows();
        }
        Select(selected);
        ClickTabOf(c.pageBit);
        ASSERT_EQ(Sheet().PageAt(c.pageBit), Sheet().GetActivePage());

        CTreeCtrl& tree = static_cast<CTwoTreePropPage*>(Sheet().PageAt(c.pageBit))->PropertyTree();
        HTREEITEM first = tree.GetRootItem();
        EXPECT_EQ(first, tree.GetFirstVisibleItem())
            << "the tree opens at \""
            << static_cast<const char*>(tree.GetItemText(tree.GetFirstVisibleItem())) << "\"";
    }
}

} // namespace
