// The Menu page over the entry selected in the form's menu editor: its type is shown from its
// flags and written back keeping the other bits, its text is a literal or a bound feature, and
// its programs are shown in the page's trees.
#include "SheetFixture.h"

#include "CDataItem.h"
#include "CEntryItem.h"
#include "CFormPanelWnd.h"
#include "CMenuBar.h"
#include "CMenuPropPage.h"
#include "CPopUpItem.h"
#include "FormFixture.h"
#include "ListPagesIds.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

using namespace zvid;
using P = PropertyServer;

namespace {

// Sheet index of the Menu page, for both Activate and PageAt.
constexpr int kMenuPage = 22;

class MenuPageTest : public pagestest::SheetTest {
protected:
    // Builds a bar with entry 0 a separator, entry 1 a popup and entry 2 a normal entry, the
    // indexes that Pick takes. No widget is selected, since the page works on the menu editor's
    // entry. The entries are in the menu before the bar is made over it.
    void SetUp() override {
        stobject* menu = zvtest::FormMenu(form.FormItem());
        // 0x813 has the separator bit 0x800, the popup bit 0x10 and two further bits, 0x3, so one
        // entry tests both which type wins and which bits survive a change.
        separator = zvtest::AddMenuEntry(menu, "", 0x813);
        popup = zvtest::AddMenuEntry(menu, "&File", 0x10);
        normal = zvtest::AddMenuEntry(menu, "&Quit", 0);
        zvtest::MenuEntryActions(normal).Call({zvtest::Procedure("CUSTOMER", "quit", "")});
        editor.SetMenuBar(new CMenuBar(editor.GetSurface(), menu));
        Select({});
        Activate(kMenuPage);
        page = static_cast<CMenuPropPage*>(Sheet().PageAt(kMenuPage));
        ASSERT_EQ(page, Sheet().GetActivePage());
    }
    void TearDown() override {
        // The bar made in SetUp belongs to the test: it is deleted here and the editor's pointer
        // cleared, so the editor keeps no pointer to a deleted bar.
        delete editor.GetMenuBar();
        editor.SetMenuBar(nullptr);
    }
    // Selects the bar's entry in the menu editor and loads the page.
    void Pick(int index) {
        CPopUpItem* bar = editor.GetMenuBar()->GetBarPopup();
        bar->Select(bar->GetEntry(index), false);
        page->LoadProperties();
        page->UpdateData(FALSE);
    }
    int Chosen() {
        return static_cast<int>(
            ::SendDlgItemMessageA(page->GetSafeHwnd(), IDC_MENU_TYPE, CB_GETCURSEL, 0, 0));
    }
    void Choose(int index) { ChooseInList(*page, IDC_MENU_TYPE, index); }
    static int StyleOf(stobject* entry) { return P::GetPropInt(P::GetProp(entry, Style)); }
    bool Shown(int id) { return page->GetDlgItem(id)->IsWindowVisible() != FALSE; }

    stobject* separator = nullptr;
    stobject* popup = nullptr;
    stobject* normal = nullptr;
    CMenuPropPage* page = nullptr;
};

// A type choice clears 0x810 and sets its own bit. From 0x813, Normal leaves 0x3 and Popup then
// gives 0x13; the popup's 0x10 becomes 0x800 as a separator. With both type bits set, 0x813 reads
// as Separator.
TEST_F(MenuPageTest, TheTypeFollowsTheFlagsAndKeepsTheOtherBitsWhenChosen) {
    Pick(0);
    EXPECT_EQ(2, Chosen()) << "Separator";
    Choose(0);
    EXPECT_EQ(0x3, StyleOf(separator));
    Choose(1);
    EXPECT_EQ(0x13, StyleOf(separator));
    Pick(1);
    EXPECT_EQ(1, Chosen()) << "Popup (with submenu)";
    Choose(2);
    EXPECT_EQ(0x800, StyleOf(popup));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(MenuPageTest, ANormalEntryShowsItsProgramsAndTakesATypedText) {
    Pick(2);
    EXPECT_EQ(0, Chosen()) << "Normal";
    EXPECT_EQ(P::GetProp(normal, Actions), page->ActionTree().GetNode());
    EXPECT_FALSE(page->ActionTree().IsEmpty());
    EXPECT_TRUE(page->ActionTree().IsWindowEnabled());
    EXPECT_FALSE(Shown(IDC_MENU_NO_ENTRY));
    CString shown;
    page->TextEdit().GetWindowText(shown);
    EXPECT_EQ("&Quit", std::string(shown));
    page->TextEdit().SetWindowText("E&xit");
    // Setting the text clears the modify flag, so it is raised again before the change
    // notification is sent by hand; the page then sees an edited text.
    page->TextEdit().SetModify(TRUE);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MENU_TEXT, EN_CHANGE),
                      reinterpret_cast<LPARAM>(page->TextEdit().GetSafeHwnd()));
    stobject* literal = P::GetProp2(normal, Title, Callback);
    ASSERT_NE(nullptr, literal);
    // A typed text is kept under the title's callback with the feature kind 'L', a literal, and
    // the caption read through CDataItem has to agree with it.
    EXPECT_EQ('L', P::GetPropChar(P::GetProp(literal, FeatureKind)));
    EXPECT_EQ("E&xit", std::string(P::GetPropStr(P::GetProp(literal, Value))));
    EXPECT_EQ("E&xit", std::string(CDataItem(normal).GetCaption()));
}

TEST_F(MenuPageTest, WithoutASelectedEntryThePageSaysSoAndEditsNothing) {
    Pick(2);
    // Drops the selection that Pick made, while the page still shows that entry until it loads
    // again.
    CPopUpItem::ForgetEntry(CPopUpItem::GetSelectedEntry());
    page->LoadProperties();
    EXPECT_TRUE(Shown(IDC_MENU_NO_ENTRY));
    EXPECT_FALSE(Shown(IDC_MENU_TYPE));
    EXPECT_FALSE(page->ActionTree().IsWindowEnabled());
    EXPECT_FALSE(page->TextEdit().IsWindowEnabled());
    EXPECT_EQ(nullptr, page->ActionTree().GetNode());
    // The list is hidden, yet its notification can still be sent. A write to the separator would
    // turn 0x813 into 0x3, so the last check would catch it.
    Choose(0);
    EXPECT_EQ(0, StyleOf(normal));
    EXPECT_EQ(0x813, StyleOf(separator));
}

} // namespace
