// Looking at the property pages writes nothing into the form: with every page of the form, or of
// a widget of one kind, clicked in turn on the property sheet and every property of the two-tree
// pages selected, a save after one real change (another widget moved a pixel by key) differs from
// the file by that change alone.
#include "EditorAppFixture.h"

#include "AfxIds.h"
#include "CControlPropSheet.h"
#include "CFormPanelWnd.h"
#include "CPropSheetFrame.h"
#include "CTwoTreePropPage.h"
#include "CZVProjDoc.h"
#include "FormEditorIds.h"
#include "ItemDump.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

struct KindCase {
    const char* name;
    int kind; // -1: the form itself, nothing selected
};

void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr itemlayout::Rect kMoverPlace{20, 200, 80, 20};
constexpr itemlayout::Rect kLookedAtPlace{20, 20, 140, 60};

class PagesLookTest : public EditorAppTest, public ::testing::WithParamInterface<KindCase> {
protected:
    // Every page the preferences can switch off is shown.
    std::string Profile() const override {
        return EditorAppTest::Profile() + "[Preferences]\r\nShowEventsPage=1\r\nShowRescuePage=1\r\n";
    }
    // The form of the file as saved, listed; with the mover's X raised by dx first.
    std::string SavedForm(int dx) const {
        zvbase* saved = zvf_open_base(document->GetPathName());
        stobject* savedForm = saved ? zvf_get_form(saved, "CUSTOMER", 1) : nullptr;
        if (!savedForm)
            return "no form";
        stobject* mover = zvf_item_by_position(PropertyServer::GetProp(savedForm, zvid::Children), 1);
        stobject* x = PropertyServer::GetProp2(mover, zvid::Size, zvid::X);
        zvf_set_prop_int(x, zvf_get_prop_int(x) + dx);
        const std::string listing = zvtest::DumpItem(savedForm);
        zvf_close_base(saved);
        return listing;
    }
    // A press and release on the widget's window, as a click selects it.
    void ClickOn(CZVUsedWidget* widget) {
        ::PostMessageA(widget->GetWindow(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
        ::SendMessageA(widget->GetWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        Pump();
    }
    // The sheet's tab of that index clicked.
    void ClickTab(CControlPropSheet* sheet, int index) {
        CTabCtrl* control = sheet->GetTabControl();
        ASSERT_NE(nullptr, control);
        HWND tabs = control->GetSafeHwnd();
        // The tabs lie in one scrolling row: the tab is scrolled into view first.
        TabCtrl_SetCurFocus(tabs, index);
        Pump();
        RECT tab;
        ASSERT_TRUE(TabCtrl_GetItemRect(tabs, index, &tab));
        const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
        ::SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageA(tabs, WM_LBUTTONUP, 0, at);
        Pump();
        ASSERT_EQ(index, sheet->GetActiveIndex());
    }
    // Down pressed through the whole property tree, from its first item.
    void WalkProperties(CTwoTreePropPage* page) {
        CTreeCtrl& tree = page->PropertyTree();
        tree.SetFocus();
        tree.SendMessage(WM_KEYDOWN, VK_HOME, 1);
        for (UINT i = 0; i < tree.GetCount(); ++i)
            tree.SendMessage(WM_KEYDOWN, VK_DOWN, 1);
        Pump();
    }
};

TEST_P(PagesLookTest, EveryPageLookedAtLeavesTheSavedFileToTheOneRealChange) {
    const KindCase& c = GetParam();
    ASSERT_NE(nullptr, OpenCustomerFile(
                           [&c](zvtest::Widget customer) {
                               customer.Add(zvkind::Label, kMoverPlace, "Mover");
                               if (c.kind >= 0)
                                   customer.Add(c.kind, kLookedAtPlace, "Looked at");
                           },
                           {0, 0, 500, 300}));
    const std::string original = SavedForm(1);
    form->Open();
    Pump();
    CFormEditWnd* editor = form->FindFormWindow();
    ASSERT_NE(nullptr, editor);
    CZVUsedWidget* mover = form->GetChildren().front();
    if (c.kind >= 0)
        ClickOn(form->GetChildren().back());
    editor->SendMessage(WM_COMMAND, ID_PROPERTIES);
    Pump();
    CControlPropSheet* sheet =
        Frame()->GetPropSheetFrame() ? Frame()->GetPropSheetFrame()->GetSheet() : nullptr;
    ASSERT_NE(nullptr, sheet);
    const int pages = sheet->GetPageCount();
    ASSERT_GT(pages, 1);
    for (int i = 0; i < pages; ++i) {
        ClickTab(sheet, i);
        if (auto* page = dynamic_cast<CTwoTreePropPage*>(sheet->GetActivePage()))
            WalkProperties(page);
    }

    ClickOn(mover);
    editor->GetSurface()->PostMessage(WM_KEYDOWN, VK_RIGHT, 1);
    Pump();
    Command(ID_FILE_SAVE);

    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(original, SavedForm(0)) << "the pages of " << c.name << " wrote into the form";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PagesLookTest,
    ::testing::Values(
        KindCase{"Form", -1}, KindCase{"Button", zvkind::Button}, KindCase{"Label", zvkind::Label},
        KindCase{"GroupBox", zvkind::GroupBox}, KindCase{"Panel", zvkind::Panel},
        KindCase{"EditInt", zvkind::EditInt}, KindCase{"Trackbar", zvkind::Trackbar},
        KindCase{"UpDown", zvkind::UpDown}, KindCase{"EditStr", zvkind::EditStr},
        KindCase{"Memo", zvkind::Memo}, KindCase{"Checkbox", zvkind::Checkbox},
        KindCase{"RadioButton", zvkind::RadioButton}, KindCase{"TreeView", zvkind::TreeView},
        KindCase{"Listbox", zvkind::Listbox}, KindCase{"Combobox", zvkind::Combobox},
        KindCase{"ListView", zvkind::ListView}, KindCase{"EditDouble", zvkind::EditDouble},
        KindCase{"EditReal", zvkind::EditReal}, KindCase{"ListboxInt", zvkind::ListboxInt},
        KindCase{"ComboboxInt", zvkind::ComboboxInt}, KindCase{"Tabs", zvkind::Tabs},
        KindCase{"Progress", zvkind::Progress}, KindCase{"DisplayableObject", zvkind::DisplayableObject},
        KindCase{"DateTime", zvkind::DateTime}, KindCase{"SubWindow", zvkind::SubWindow},
        KindCase{"SplittedArea", zvkind::SplittedArea}, KindCase{"SecondCheckbox", zvkind::SecondCheckbox},
        KindCase{"EnumCombobox", zvkind::EnumCombobox}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

} // namespace
