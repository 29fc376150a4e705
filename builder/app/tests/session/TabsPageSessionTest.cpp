// The tab pages of a tab control as a person chooses them on the property sheet's Tabs page: a
// form brought over from "Available" with ">" is no longer offered there, a form dragged onto the
// tabs a second time is refused with a word, and the saved file holds each page once.
#include "FileSessionTest.h"

#include "CClassTree.h"
#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CFormList.h"
#include "CFormPanelWnd.h"
#include "CJavaAttribute.h"
#include "CProjBar.h"
#include "CResourceProject.h"
#include "CTabsPropPage.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "FaultWatch.h"
#include "FormFixture.h"
#include "ListPagesIds.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <string>
#include <vector>

namespace {

using P = PropertyServer;

constexpr int kTabPageFormType = 6;
constexpr itemlayout::Rect kTabs{20, 20, 220, 120};

std::vector<std::string> Lines(CListBox& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        lines.push_back(static_cast<const char*>(text));
    }
    return lines;
}

RECT LineRect(CListBox& list, int line) {
    RECT rect{};
    list.SendMessage(LB_GETITEMRECT, line, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

// The form numbers of the tab pages of the first widget of form 1 of CUSTOMER in the saved file.
std::vector<int> SavedPages(const std::string& path) {
    std::vector<int> numbers;
    zvbase* base = zvf_open_base(path.c_str());
    stobject* form = base ? zvf_get_form(base, "CUSTOMER", 1) : nullptr;
    stobject* children = form ? zvf_get_prop(form, zvid::Children) : nullptr;
    stobject* tabs = children ? zvf_item_by_position(children, 1) : nullptr;
    stobject* pages = tabs ? P::GetProp3(tabs, zvid::Properties, zvid::TabsGroup, zvid::Children) : nullptr;
    for (int pos = pages ? zvf_get_first_prop_position(pages) : 0; pos;
         pos = zvf_get_next_prop_position(pages, pos))
        numbers.push_back(
            P::GetPropIntDef(zvf_get_prop(zvf_item_by_position(pages, pos), zvid::FormGroup), 0));
    if (base)
        zvf_close_base(base);
    return numbers;
}

class TabsPageSessionTest : public FileSessionTest {
protected:
    void WriteForms(zvtest::ResourceFixture& file) override {
        file.AddForm("CUSTOMER", 1, "Main", {0, 0, 420, 260}).Add(zvkind::Tabs, kTabs, "Tabs");
        for (auto [number, title] : {std::pair{2, "Address"}, {3, "Orders"}})
            file.AddForm("CUSTOMER", number, title)
                .SetInt({zvid::Properties, zvid::FormGroup, zvid::Type}, kTabPageFormType);
    }
    std::string PicturePrefix() const override { return "tabs-page-"; }
    void SetUp() override {
        FileSessionTest::SetUp();
        if (HasFatalFailure())
            return;
        form_ = OnlyDocument()->GetProject()->FindDisplayableClass("CUSTOMER")->FindFormById(1);
        form_->Open();
        session::Settle();
        editor_ = form_->FindFormWindow();
        ASSERT_NE(nullptr, editor_);
    }

    // The Tabs page of the tab control, clicked on the form and shown on the property sheet.
    CTabsPropPage* ShowTabsPage() {
        HWND surface = editor_->GetSurface()->GetSafeHwnd();
        session::Click(surface, {kTabs.x + 30, kTabs.y + 60});
        session::Settle();
        if (editor_->GetSurface()->GetSelection()->GetCount() != 1)
            return nullptr;
        return session::ShowSheetPage<CTabsPropPage>(*Frame(), {520, 80});
    }

    // The row of the form of that number in the forms list of the form's own class (its Current
    // item in the features tree), chosen with a click.
    RECT ChosenFormRow(int number) {
        CClassTree& tree = *g_pProjBar->GetFeaturesTrees().front();
        HTREEITEM current = session::FindTreeItem(tree, nullptr, "Current: CUSTOMER", 1);
        if (!current)
            return {};
        session::ClickCentre(tree.GetSafeHwnd(), session::ItemRect(tree, current));
        session::Settle(700);
        CFormList& list = *g_pFormList;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            if (list.FormAt(row)->GetNumber() != number)
                continue;
            RECT rect{};
            list.GetItemRect(row, &rect, LVIR_LABEL);
            if (!list.GetItemState(row, LVIS_SELECTED)) {
                session::ClickCentre(list.GetSafeHwnd(), rect);
                session::Settle(700);
            }
            return rect;
        }
        return {};
    }

    // The form's row dragged from the forms list onto the Tabs page's list of tabs: along the row
    // first, as a hand starts a drag, then onto the list.
    void DragFormOntoTabs(CTabsPropPage& page, int number) {
        const RECT row = ChosenFormRow(number);
        ASSERT_LT(row.left, row.right) << "the forms list lists form " << number;
        HWND tabs = page.SelectedList().GetSafeHwnd();
        POINT along{(row.left + row.right) / 2 + 40, (row.top + row.bottom) / 2};
        ::MapWindowPoints(g_pFormList->GetSafeHwnd(), tabs, &along, 1);
        const RECT client = session::ClientRect(tabs);
        const POINT middle{client.right / 2, client.bottom / 2};
        session::Drag(g_pFormList->GetSafeHwnd(), row, tabs,
                      {{along.x - 1, along.y - 1, along.x + 1, along.y + 1},
                       {middle.x - 1, middle.y - 1, middle.x + 1, middle.y + 1}});
        session::Settle();
    }

    int BoxesHolding(const std::string& part) const {
        int count = 0;
        for (const std::string& text : boxes_->Texts())
            count += text.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    FaultWatch faults_;
    CZVDefaultWidget* form_ = nullptr;
    CFormEditWnd* editor_ = nullptr;
};

TEST_F(TabsPageSessionTest, APageOnTheTabControlIsNotOfferedAgainNorAddedTwice) {
    CTabsPropPage* page = ShowTabsPage();
    ASSERT_NE(nullptr, page) << "the sheet shows the Tabs page of the tab control";
    ASSERT_EQ((std::vector<std::string>{"2 CUSTOMER", "3 CUSTOMER"}), Lines(page->AvailableList()));

    session::ClickCentre(page->AvailableList().GetSafeHwnd(), LineRect(page->AvailableList(), 0));
    session::ClickControl(::GetDlgItem(page->GetSafeHwnd(), IDC_TABS_SELECT));
    session::Settle();
    EXPECT_EQ(std::vector<std::string>{"2 CUSTOMER"}, Lines(page->SelectedList()));
    EXPECT_EQ(std::vector<std::string>{"3 CUSTOMER"}, Lines(page->AvailableList()))
        << "the page on the tab control is no longer offered";

    DragFormOntoTabs(*page, 3);
    ASSERT_EQ(2, page->SelectedList().GetCount()) << "the dropped form is a tab";
    const std::vector<std::string> tabs = Lines(page->SelectedList());
    EXPECT_EQ(0, BoxesHolding("already"));
    DragFormOntoTabs(*page, 3);
    EXPECT_EQ(tabs, Lines(page->SelectedList())) << "the same page is not added twice";
    EXPECT_EQ(1, BoxesHolding("already")) << "and the box says why";
    EXPECT_EQ("The tab control has the page \"" + tabs.back() + "\" already.",
              boxes_->Texts().empty() ? "" : boxes_->Texts().back());
    session::PhotographScreen("tabs-page-pages.png");

    // Taken off the tab control with Del, a page is offered again.
    session::ClickCentre(page->SelectedList().GetSafeHwnd(), LineRect(page->SelectedList(), 0));
    session::PressKey(VK_DELETE);
    session::Settle();
    EXPECT_EQ((std::vector<std::string>{"2 CUSTOMER", "3 CUSTOMER"}), Lines(page->AvailableList()));

    session::ClickCentre(editor_->GetSurface()->GetSafeHwnd(), {300, 200, 302, 202});
    session::PressKey('S', VK_CONTROL);
    session::Settle();
    EXPECT_EQ(std::vector<int>{3}, SavedPages(path_)) << "the saved file holds the page once";
    EXPECT_TRUE(faults_.Clean());
}

} // namespace
