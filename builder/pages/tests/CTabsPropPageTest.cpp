// The Tabs page over two selected tab controls: the first one's tab pages are listed as their
// form number, class and chain, and edited in the file; the styles go to both.
#include "SheetFixture.h"

#include "CDisplayableClass.h"
#include "CDragData.h"
#include "CFormPanelWnd.h"
#include "CTabsPropPage.h"
#include "CWidgetKinds.h"
#include "CWidgetSelection.h"
#include "FormFixture.h"
#include "ListPagesIds.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zvid;
using P = PropertyServer;

namespace {

// The same number activates the page and fetches it from the sheet, so both must use this
// constant.
constexpr int kTabsPage = 24;

class TabsPageTest : public pagestest::SheetTest {
protected:
    // Select names first after second, and the tests below rely on first being the widget whose
    // tabs the page lists and edits. The cast to CTabsPropPage is unchecked; the assertion
    // confirms that the page fetched is the active one, and ends the test early if it is not.
    void SetUp() override {
        second = form.Place(zvkind::Tabs, {10, 200, 200, 120}, "Second");
        first = form.Place(zvkind::Tabs, {10, 10, 200, 120}, "First");
        CreateWidgetWindows();
        Select({second, first});
        Activate(kTabsPage);
        page = static_cast<CTabsPropPage*>(Sheet().PageAt(kTabsPage));
        ASSERT_EQ(page, Sheet().GetActivePage());
    }
    stobject* Pages() { return P::GetProp3(first->GetNode(), Properties, TabsGroup, Children); }
    // Writes an entry holding a form number straight into the file tree of the first widget. The
    // page is not told, so a test calls Reload before it looks at the list.
    stobject* AddTab(int number) {
        stobject* entry = zvf_add_property(Pages(), OrderedTag, Entry, nullptr);
        zvf_set_prop_int(zvf_add_property(entry, IntegerTag, FormGroup, nullptr), number);
        return entry;
    }
    // Reads the form numbers from the file tree, in stored order, and not from the list box.
    // Positions start at 1, and 0 ends the walk.
    std::vector<int> Numbers() {
        std::vector<int> numbers;
        for (int pos = zvf_get_first_prop_position(Pages()); pos;
             pos = zvf_get_next_prop_position(Pages(), pos))
            numbers.push_back(P::GetPropInt(P::GetProp(zvf_item_by_position(Pages(), pos), FormGroup)));
        return numbers;
    }
    // Reads the text the list box shows. Comparing this with Numbers tells whether the page and
    // the file agree.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (int i = 0; i < page->SelectedList().GetCount(); ++i) {
            CString text;
            page->SelectedList().GetText(i, text);
            lines.push_back(static_cast<const char*>(text));
        }
        return lines;
    }
    // Loading fills the page from the file, and UpdateData(FALSE) then carries its members over to
    // the controls.
    void Reload() {
        page->LoadProperties();
        page->UpdateData(FALSE);
    }
    // SetCurSel sends no notification, so LBN_SELCHANGE is sent by hand to make the page react as
    // it would to a user. The line counts from 0, while positions in the file count from 1.
    void SelectLine(int line) {
        page->SelectedList().SetCurSel(line);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TABS_SELECTED, LBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(page->SelectedList().GetSafeHwnd()));
        Pump();
    }
    void Click(int id) {
        ::SendDlgItemMessageA(page->GetSafeHwnd(), id, BM_CLICK, 0, 0);
        Pump();
    }
    bool Enabled(int id) { return ::IsWindowEnabled(::GetDlgItem(page->GetSafeHwnd(), id)) != FALSE; }
    static int StyleOf(CZVUsedWidget* widget) { return widget->GetPropInt(Properties, Window, Style); }

    CZVUsedWidget* first = nullptr;
    CZVUsedWidget* second = nullptr;
    CTabsPropPage* page = nullptr;
};

// The chain leads through a to SHOP and through b to ITEM, so the line names the last class
// reached and joins the attribute names into a.b. Without a chain only the number and the space
// after it remain.
TEST_F(TabsPageTest, EachTabIsListedWithItsNumberAndTheClassAndPathOfItsChain) {
    AddTab(3);
    stobject* reached = AddTab(7);
    zvtest::WriteChain(reached,
                       {zvtest::Attribute("CUSTOMER", "a", "SHOP"), zvtest::Attribute("SHOP", "b", "ITEM")});
    Reload();
    // This form belongs to no class of a project, so a tab without a chain names none.
    EXPECT_EQ((std::vector<std::string>{"3 ", "7 ITEM (a.b)"}), Lines());
}

TEST_F(TabsPageTest, RemovingATabSelectsTheLineAtItsPlaceOrTheNewLast) {
    for (int number : {1, 2, 3, 4})
        AddTab(number);
    Reload();
    SelectLine(1);
    page->SelectedList().SendMessage(WM_KEYDOWN, VK_DELETE, 1);
    Pump();
    EXPECT_EQ((std::vector<int>{1, 3, 4}), Numbers());
    EXPECT_EQ(1, page->SelectedList().GetCurSel());
    SelectLine(2);
    Click(IDC_TABS_UNSELECT);
    EXPECT_EQ((std::vector<int>{1, 3}), Numbers());
    EXPECT_EQ(1, page->SelectedList().GetCurSel()) << "the new last line";
    for (int left : {1, 0}) {
        page->RemoveTab();
        EXPECT_EQ(static_cast<size_t>(left), Numbers().size());
    }
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(TabsPageTest, UpAndDownMoveTheSelectedTabAndStopAtTheEnds) {
    for (int number : {1, 2, 3})
        AddTab(number);
    Reload();
    SelectLine(2);
    Click(IDC_TABS_UP);
    EXPECT_EQ((std::vector<int>{1, 3, 2}), Numbers());
    EXPECT_EQ(1, page->SelectedList().GetCurSel());
    Click(IDC_TABS_UP);
    Click(IDC_TABS_UP);
    EXPECT_EQ((std::vector<int>{3, 1, 2}), Numbers()) << "the first line goes no higher";
    Click(IDC_TABS_DOWN);
    EXPECT_EQ((std::vector<int>{1, 3, 2}), Numbers());
    SelectLine(2);
    Click(IDC_TABS_DOWN);
    EXPECT_EQ((std::vector<int>{1, 3, 2}), Numbers()) << "the last line goes no lower";
    EXPECT_EQ((std::vector<std::string>{"1 ", "3 ", "2 "}), Lines());
}

// Two drags are offered: the edited form itself, which must leave the tabs empty, and form 5,
// which must be added. The list is read without a reload, so AddDroppedForm has to refresh it too.
TEST_F(TabsPageTest, AFormDroppedOnTheTabsBecomesATabUnlessItIsTheEditedForm) {
    zvtest::Widget other = form.File().AddForm("CUSTOMER", 5, "Address");
    CZVDefaultWidget dropped(other.Item(), nullptr, nullptr, nullptr, "Address", 5);
    CFormDragData itself(nullptr, &form.Form(), 0);
    page->AddDroppedForm(&itself);
    EXPECT_TRUE(Numbers().empty());
    CFormDragData shown(nullptr, &dropped, 0);
    page->AddDroppedForm(&shown);
    EXPECT_EQ(std::vector<int>{5}, Numbers());
    EXPECT_EQ(std::vector<std::string>{"5 "}, Lines());
    EXPECT_EQ(0, zvf_get_children_count(P::GetProp3(second->GetNode(), Properties, TabsGroup, Children)))
        << "tabs belong to the first selected widget";
}

// The edit works on the node of the selected tab. That node goes away when the tab is removed, so
// the edit must be moved to the remaining entry, or to none, at the same moment.
TEST_F(TabsPageTest, ThePageVisibilityEditFollowsTheSelectedTabAndForgetsARemovedOne) {
    AddTab(1);
    AddTab(2);
    Reload();
    CDropEdit& edit = page->PageVisibleEdit();
    EXPECT_FALSE(edit.IsWindowEnabled());
    SelectLine(1);
    ASSERT_TRUE(edit.IsWindowEnabled());
    stobject* entry = zvf_item_by_position(Pages(), 2);
    EXPECT_NE(nullptr, P::GetProp(entry, IsVisible)) << "made when the tab is selected";
    // Typing is imitated in three steps: the text, the modify flag that setting text does not
    // raise, and the notice that the focus left. The word must be stored as a boolean and not as
    // text.
    edit.SetWindowText("false");
    edit.SetModify(TRUE);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TABS_PAGE_VISIBLE, EN_KILLFOCUS),
                      reinterpret_cast<LPARAM>(edit.GetSafeHwnd()));
    stobject* value = P::GetProp3(entry, IsVisible, Callback, Value);
    ASSERT_NE(nullptr, value);
    EXPECT_EQ(BooleanTag, zvf_get_item_tag(value));
    EXPECT_EQ(0, P::GetPropBool(value));

    page->RemoveTab();
    EXPECT_EQ(0, page->SelectedList().GetCurSel());
    EXPECT_EQ(zvf_item_by_position(Pages(), 1), edit.GetNode()) << "the remaining tab, not the deleted one";
    // With the last tab gone there is nothing to edit, so the edit holds a null node and is
    // disabled again.
    page->RemoveTab();
    EXPECT_EQ(nullptr, edit.GetNode());
    EXPECT_FALSE(edit.IsWindowEnabled());
}

// The box is not a style bit: it changes the sign of the first widget's item in the file between
// Tabs and SubWindow. As a SubWindow the widget has three of its style boxes disabled, while the
// border box stays usable. Reloading shows that the tick is worked out from the stored kind.
TEST_F(TabsPageTest, SubwindowTurnsTheKindBetweenTabsAndSubWindow) {
    EXPECT_FALSE(page->IsDlgButtonChecked(IDC_TABS_SUBWINDOW));
    Click(IDC_TABS_SUBWINDOW);
    EXPECT_EQ(zvkind::SubWindow, zvf_get_item_sign(first->GetNode()));
    EXPECT_EQ(zvkind::Tabs, zvf_get_item_sign(second->GetNode())) << "only the first selected widget";
    for (int id : {IDC_TABS_BUTTONS, IDC_TABS_MULTILINE, IDC_TABS_FIXED_WIDTH})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(IDC_TABS_BORDER));
    Reload();
    EXPECT_TRUE(page->IsDlgButtonChecked(IDC_TABS_SUBWINDOW)) << "read back from the kind";
    Click(IDC_TABS_SUBWINDOW);
    EXPECT_EQ(zvkind::Tabs, zvf_get_item_sign(first->GetNode()));
    EXPECT_TRUE(Enabled(IDC_TABS_BUTTONS));
}

// The cases run one after another on the same widgets, so the first widget's style is noted before
// each and must be back to that value after two clicks. For the second widget only the bit in
// question is compared. The reload between the clicks makes the box read the stored style.
TEST_F(TabsPageTest, AStyleBoxWritesItsBitToEverySelectedWidget) {
    const struct {
        int id;
        int bit;
    } cases[] = {{IDC_TABS_BUTTONS, TCS_BUTTONS},
                 {IDC_TABS_MULTILINE, TCS_MULTILINE},
                 {IDC_TABS_FIXED_WIDTH, TCS_FIXEDWIDTH},
                 {IDC_TABS_BORDER, WS_BORDER}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const int before = StyleOf(first);
        Click(c.id);
        EXPECT_EQ(before | c.bit, StyleOf(first));
        EXPECT_EQ(c.bit, StyleOf(second) & c.bit);
        Reload();
        EXPECT_TRUE(page->IsDlgButtonChecked(c.id));
        Click(c.id);
        EXPECT_EQ(before & ~c.bit, StyleOf(first));
    }
}

// A tab control on form 1 of ACCOUNT, a class whose forms 1, 2 and 4 are tab pages and 3 is not,
// in an editor window of its own that the sheet edits.
class TabsOfAClassTest : public pagestest::SheetTest {
protected:
    // Builds a class with four forms, puts a tab control on form 1, and makes the sheet follow a
    // separate editor window. The order matters: the surface must exist before child windows are
    // created on it, and the control is selected before UpdatePages, so that the page finds it
    // when it is activated.
    void SetUp() override {
        zvtest::Widget main = form.File().AddForm("ACCOUNT", 1, "Main", {0, 0, 400, 300});
        account->AddFormToList(
            edited = new CZVDefaultWidget(main.Item(), account.get(), nullptr, kinds.Lookup(0), "Main", 1));
        // Each pair is a form number and its stored type, where 6 marks a tab page. Form 1 is
        // already in the class's list, so it only receives its type; the others are created and
        // added.
        for (auto [number, type] : {std::pair{1, 6}, {2, 6}, {3, 0}, {4, 6}}) {
            zvtest::Widget shown = number == 1 ? main : form.File().AddForm("ACCOUNT", number, "Page");
            shown.SetInt({Properties, FormGroup, Type}, type);
            if (number > 1)
                account->AddFormToList(
                    new CZVDefaultWidget(shown.Item(), account.get(), nullptr, nullptr, "Page", number));
        }
        // The control's item lies below the main form in the file. It needs a definition for its
        // kind as well as the used widget that stands on the form.
        stobject* item = main.Add(zvkind::Tabs, {10, 10, 200, 120}, "Tabs").Item();
        definition = std::make_unique<CZVDefaultWidget>(item, nullptr, nullptr, kinds.Lookup(zvkind::Tabs),
                                                        "Tabs", zvkind::Tabs);
        auto* tabs = new CZVUsedWidget(item, definition.get(), edited, edited);
        edited->AddChild(tabs);
        window = std::make_unique<CFormEditWnd>(&document, edited);
        ASSERT_TRUE(window->GetSurface()->CreateSurface(form.Surface()));
        edited->CreateChildWindows(window->GetSurface()->GetSafeHwnd());
        window->GetSurface()->GetSelection()->Add(tabs, false, false);
        Sheet().UpdatePages(window.get());
        Activate(kTabsPage);
        page = static_cast<CTabsPropPage*>(Sheet().PageAt(kTabsPage));
        ASSERT_EQ(page, Sheet().GetActivePage());
        pages = P::GetProp3(item, Properties, TabsGroup, Children);
    }
    // The sheet is turned back to the fixture's own editor first, so that it no longer works on
    // this window when the surface is destroyed.
    void TearDown() override {
        Sheet().UpdatePages(&editor);
        window->GetSurface()->DestroyWindow();
    }
    std::vector<std::string> Available() {
        std::vector<std::string> lines;
        for (int i = 0; i < page->AvailableList().GetCount(); ++i) {
            CString text;
            page->AvailableList().GetText(i, text);
            lines.push_back(static_cast<const char*>(text));
        }
        return lines;
    }

    // Members are destroyed in reverse order, so the window goes before the class, the definition
    // and the kinds that its widgets were built from.
    CWidgetKinds kinds;
    std::unique_ptr<CZVDefaultWidget> definition;
    std::unique_ptr<CDisplayableClass> account =
        std::make_unique<CDisplayableClass>(nullptr, nullptr, "ACCOUNT", nullptr, FALSE);
    CZVDefaultWidget* edited = nullptr;
    std::unique_ptr<CFormEditWnd> window;
    CTabsPropPage* page = nullptr;
    stobject* pages = nullptr;
};

// Forms 2 and 4 are offered: form 1 is the one being edited, and form 3 has type 0. Pressing the
// button with no line chosen must add nothing.
TEST_F(TabsOfAClassTest, TheOtherTabPageFormsOfTheClassAreAvailableAndSBringsOne) {
    EXPECT_EQ((std::vector<std::string>{"2 ACCOUNT", "4 ACCOUNT"}), Available());
    ::SendDlgItemMessageA(page->GetSafeHwnd(), IDC_TABS_SELECT, BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(0, zvf_get_children_count(pages)) << "nothing chosen, nothing brought";
    page->AvailableList().SetCurSel(1);
    ::SendDlgItemMessageA(page->GetSafeHwnd(), IDC_TABS_SELECT, BM_CLICK, 0, 0);
    Pump();
    ASSERT_EQ(1, zvf_get_children_count(pages));
    EXPECT_EQ(4, P::GetPropInt(P::GetProp(zvf_item_by_position(pages, 1), FormGroup)));
    CString line;
    page->SelectedList().GetText(0, line);
    EXPECT_EQ("4 ACCOUNT", std::string(line))
        << "a tab without a chain shows a form of the edited form's class";
}

} // namespace
