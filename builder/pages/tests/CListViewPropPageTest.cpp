// The ListView page over three selected list views: the first one's click programs and selection
// are shown and edited, the update mode goes to all three.
#include "SheetFixture.h"

#include "CDragData.h"
#include "CJavaAttribute.h"
#include "CListViewPropPage.h"
#include "CurrentRepository.h"
#include "FormFixture.h"
#include "ListPagesIds.h"
#include "PropertyIds.h"
#include "ShopRepositories.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

using namespace zvid;
using P = PropertyServer;

namespace {

// Sheet index of the page, used both to activate it and to fetch it. SetUp asserts that the page
// cast from this index is the active one, so a shifted index stops the tests before they use a
// wrong cast.
constexpr int kListViewPage = 18;

class ListViewPageTest : public pagestest::SheetTest {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i)
            widgets.push_back(form.Place(zvkind::ListView, {10, 10 + 130 * i, 200, 120}, "List"));
        CreateWidgetWindows();
        // The widgets are passed in reverse because the page takes the last one given as its
        // first. With widgets[0] at the end, Node(0) is the node whose programs and selection the
        // page shows.
        Select({widgets[2], widgets[1], widgets[0]});
        Activate(kListViewPage);
        page = static_cast<CListViewPropPage*>(Sheet().PageAt(kListViewPage));
        ASSERT_EQ(page, Sheet().GetActivePage());
    }
    stobject* Node(int i) { return widgets[i]->GetNode(); }
    int Chosen() {
        return static_cast<int>(
            ::SendDlgItemMessageA(page->GetSafeHwnd(), IDC_LISTVIEW_UPDATE, CB_GETCURSEL, 0, 0));
    }
    void Choose(int index) { ChooseInList(*page, IDC_LISTVIEW_UPDATE, index); }

    std::vector<CZVUsedWidget*> widgets;
    CListViewPropPage* page = nullptr;
};

// Before a choice the node holds no update mode and the list shows entry 0. Entry 1 is then stored
// as the integer 1 in all three nodes.
TEST_F(ListViewPageTest, TheUpdateModeIsMadeWhenChosenAndWrittenToEverySelectedListView) {
    EXPECT_EQ(nullptr, P::GetProp3(Node(0), Properties, ListViewGroup, UpdateMode)) << "looking makes none";
    EXPECT_EQ(0, Chosen()) << "All widget";
    Choose(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(1, P::GetPropInt(P::GetProp3(Node(i), Properties, ListViewGroup, UpdateMode))) << i;
    EXPECT_TRUE(document.IsModified());
    // Reading the nodes again and pushing the result into the controls proves that entry 1 comes
    // from the stored value and not from the choice still standing in the list.
    page->LoadProperties();
    page->UpdateData(FALSE);
    EXPECT_EQ(1, Chosen());
}

TEST_F(ListViewPageTest, TheClickTreesShowTheFirstListViewsMousePrograms) {
    stobject* click = P::GetProp3(Node(0), Actions, Mouse, OnClick);
    stobject* doubleClick = P::GetProp3(Node(0), Actions, Mouse, OnDoubleClick);
    ASSERT_NE(nullptr, click);
    ASSERT_NE(nullptr, doubleClick);
    zvtest::ActionList(doubleClick).Call({zvtest::Procedure("CUSTOMER", "open", "")});
    // The call was added straight to the node's action list, so the page has to load again before
    // its tree can show it.
    page->LoadProperties();
    EXPECT_EQ(click, page->ClickTree().GetNode());
    EXPECT_TRUE(page->ClickTree().IsEmpty());
    EXPECT_EQ(doubleClick, page->DoubleClickTree().GetNode());
    EXPECT_FALSE(page->DoubleClickTree().IsEmpty());
}

TEST_F(ListViewPageTest, TheSelectionEditsStoreIntegersInTheFirstListView) {
    const struct {
        int id;
        int property;
    } edits[] = {{IDC_LISTVIEW_SELECTED_INDEX, zvid::Selection}, {IDC_LISTVIEW_SELECTED_ITEM, SelectedItem}};
    for (const auto& e : edits) {
        SCOPED_TRACE(e.id);
        CWnd* edit = page->GetDlgItem(e.id);
        edit->SetWindowText("3");
        // Setting the text clears an edit's modify flag, so the flag is raised by hand to make the
        // text look typed before the focus loss is sent.
        edit->SendMessage(EM_SETMODIFY, TRUE, 0);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(e.id, EN_KILLFOCUS),
                          reinterpret_cast<LPARAM>(edit->GetSafeHwnd()));
        stobject* value = P::GetProp5(Node(0), Properties, ListViewGroup, e.property, Callback, Value);
        ASSERT_NE(nullptr, value);
        // The tag is checked as well as the number: "3" has to be stored as an integer item, not
        // as a string.
        EXPECT_EQ(IntegerTag, zvf_get_item_tag(value));
        EXPECT_EQ(3, P::GetPropInt(value));
        // Unlike the update mode, these values belong to the first list view alone, so the second
        // gets no callback.
        EXPECT_EQ(nullptr, P::GetProp4(Node(1), Properties, ListViewGroup, e.property, Callback));
    }
}

TEST_F(ListViewPageTest, AFeatureDroppedOnTheSelectionEditIsAnEditOfTheFile) {
    shoptest::OpenEiffelShop();
    CJavaField name(shoptest::FeatureNamed(shoptest::ClassNamed("CUSTOMER"), "name"), 0);
    CAttributeDragData dragged(&name, 0);
    auto* edit = dynamic_cast<CDropEdit*>(page->GetDlgItem(IDC_LISTVIEW_SELECTED_ITEM));
    ASSERT_NE(nullptr, edit);
    // Clears the flag so that only the drop can account for the modified document checked below.
    document.SetModifiedFlag(FALSE);

    EXPECT_EQ(1, edit->Drop(0, 0, &dragged));
    // The shop repository is needed for the drop; the checks after it read just the node and the
    // document.
    SetCurrentRepository(nullptr);

    EXPECT_NE(nullptr, P::GetProp4(Node(0), Properties, ListViewGroup, SelectedItem, Callback));
    EXPECT_TRUE(document.IsModified()) << "closing would lose the binding without asking";
}

} // namespace
