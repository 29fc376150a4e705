// The action pages' context menu as the user meets it, by a right click on a tree: the Param page
// offers none.
#include "ActionTreeMenuIds.h"
#include "CParamsPropPage.h"
#include "FormFixture.h"
#include "MessageBoxHook.h"
#include "PopupMenuFixture.h"
#include "PropertiesBuffer.h"
#include "PropertyIds.h"
#include "SheetFixture.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zvid;

namespace {

constexpr int kParamsPage = 21;

class ActionTreeMenuTest : public pagestest::SheetTest {
protected:
    ActionTreeMenuTest() {
        button = form.Place(zvkind::Button, {10, 10, 80, 24}, "Save");
        CreateWidgetWindows();
        zvtest::Widget(button->GetNode())
            .Bound()
            .Call({zvtest::Function("CUSTOMER", "discount", "(I)I",
                                    {{"amount", "INTEGER", zvtest::Literal{IntegerTag, "5"}}})});
        Select({button});
    }
    // A right click on the tree's item (or its empty lower part), answered by the script.
    void RightClick(CActionTreePage& page, CTreeCtrl& tree, HTREEITEM item) {
        RECT rect{};
        if (item)
            tree.GetItemRect(item, &rect, TRUE);
        else
            tree.GetClientRect(&rect);
        POINT point = item ? POINT{rect.left + 2, (rect.top + rect.bottom) / 2} : POINT{4, rect.bottom - 4};
        ::ClientToScreen(tree.GetSafeHwnd(), &point);
        page.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree.GetSafeHwnd()),
                         MAKELPARAM(point.x, point.y));
        Pump();
    }

    CZVUsedWidget* button;
    zvtest::MessageBoxHook boxes;
};

TEST_F(ActionTreeMenuTest, TheParamPageOffersNoMenuSoNothingIsPastedIntoTheBoundCall) {
    PropertiesBuffer::Copy('P', PropertyServer::GetProp2(button->GetNode(), Action, Callback));
    Activate(kParamsPage);
    auto* page = static_cast<CParamsPropPage*>(Sheet().PageAt(kParamsPage));
    ASSERT_TRUE(page->GetSafeHwnd());
    stobject* action = PropertyServer::GetProp(button->GetNode(), Action);
    const int before = zvf_get_children_count(action);
    // Over an item and over the empty part below the items alike.
    designertest::PopupMenuScript script(ID_PASTE_ACTION);
    RightClick(*page, page->m_tree, page->m_tree.GetRootItem());
    RightClick(*page, page->m_tree, nullptr);
    EXPECT_EQ(0, script.Shown());
    EXPECT_EQ(before, zvf_get_children_count(action)) << "the bound function keeps its one call";
    EXPECT_TRUE(boxes.Texts().empty());
}

} // namespace
