// The Columns page over a list view with a BOOLEAN and a STRING column: the selected column's
// texts, alignment and programs are shown and written into its items.
#include "SheetFixture.h"

#include "CColumnsPropPage.h"
#include "FormFixture.h"
#include "ListPagesIds.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <string>

using namespace zvid;
using P = PropertyServer;

namespace {

// Drives the Columns page over a list view with one BOOLEAN and one STRING column, built by hand
// in the widget's tree. Helpers select a column, set the text of a control and choose an
// alignment, and the tests compare what the controls show with the literals stored in the column's
// node. An edit goes to the selected column, so a test selects one first, except where the missing
// selection is the point. Loading the page again drops the selection.
constexpr int kColumnsPage = 20;

// Makes a column as a chain on one CUSTOMER attribute and adds its type and its title literal. The
// chain's node is returned as the column, so later calls can hang a FormatStr or other items on
// it.
stobject* AddColumn(stobject* columns, const char* name, const char* type, const char* title) {
    stobject* column = zvtest::WriteChain(columns, {zvtest::Attribute("CUSTOMER", name, type)});
    zvf_set_prop_str(zvf_add_property(column, StringTag, Type, nullptr), type);
    zvtest::WriteValue(zvf_add_property(column, OrderedTag, Title, nullptr),
                       zvtest::Literal{StringTag, title});
    return column;
}

class ColumnsPageTest : public pagestest::SheetTest {
protected:
    void SetUp() override {
        list = form.Place(zvkind::ListView, {10, 10, 300, 200}, "Orders");
        // The designer's window completes a column's format when it is made: the columns come after.
        CreateWidgetWindows();
        stobject* columns = P::GetProp3(list->GetNode(), Properties, ListViewGroup, Columns);
        paid = AddColumn(columns, "paid", "BOOLEAN", "Paid");
        stobject* texts = zvf_add_property(paid, OrderedTag, FormatStr, nullptr);
        // A BOOLEAN column has three format texts: the first is for true, the second and third are
        // both for false.
        for (const char* text : {"Yes", "No", "No"})
            zvtest::WriteValue(texts, zvtest::Literal{StringTag, text});
        name = AddColumn(columns, "name", "STRING", "Name");
        zvtest::WriteValue(zvf_add_property(name, OrderedTag, FormatStr, nullptr),
                           zvtest::Literal{StringTag, "%s"});
        Select({list});
        Activate(kColumnsPage);
        page = static_cast<CColumnsPropPage*>(Sheet().PageAt(kColumnsPage));
        ASSERT_EQ(page, Sheet().GetActivePage());
    }
    // Columns are the tree's root items, counted from 0 along the siblings. An index past the end
    // fails the assertion instead of selecting nothing.
    void SelectColumn(int index) {
        CTreeCtrl& tree = page->ColumnsTree();
        HTREEITEM item = tree.GetRootItem();
        for (int i = 0; item && i < index; ++i)
            item = tree.GetNextSiblingItem(item);
        ASSERT_NE(nullptr, item);
        tree.SelectItem(item);
        Pump();
    }
    std::string Text(int id) {
        CString text;
        page->GetDlgItem(id)->GetWindowText(text);
        return static_cast<const char*>(text);
    }
    // Setting the text of a single-line edit control sends its parent EN_CHANGE, so the page
    // handles this like typing.
    void Type(int id, const char* text) {
        page->GetDlgItem(id)->SetWindowText(text);
        Pump();
    }
    bool Shown(int id) { return page->GetDlgItem(id)->IsWindowVisible() != FALSE; }
    void ChooseAlign(int index) { ChooseInList(*page, IDC_COLUMNS_ALIGN, index); }
    static std::string LiteralOf(stobject* literal) { return P::GetPropStr(P::GetProp(literal, Value)); }
    // Positions start at 1, so 1 is the true text and 2 and 3 are the false ones.
    std::string BooleanText(int n) { return LiteralOf(zvf_item_by_position(P::GetProp(paid, FormatStr), n)); }

    CZVUsedWidget* list = nullptr;
    // The column nodes belong to the list's tree; the fixture just points at them.
    stobject* paid = nullptr;
    stobject* name = nullptr;
    CColumnsPropPage* page = nullptr;
};

TEST_F(ColumnsPageTest, ABooleanColumnShowsItsTrueAndFalseTextsAndAFalseTextGoesToBoth) {
    SelectColumn(0);
    ASSERT_EQ(paid, page->GetSelectedColumn());
    EXPECT_EQ("Yes", Text(IDC_COLUMNS_TRUE));
    EXPECT_EQ("No", Text(IDC_COLUMNS_FALSE));
    EXPECT_EQ("Paid", Text(IDC_COLUMNS_LABEL));
    EXPECT_TRUE(Shown(IDC_COLUMNS_TRUE));
    EXPECT_TRUE(Shown(IDC_COLUMNS_FALSE));
    EXPECT_FALSE(Shown(IDC_COLUMNS_FORMAT));
    // The false text is typed before the true one, so the checks below also show that the later
    // edit leaves the false texts alone.
    Type(IDC_COLUMNS_FALSE, "Open");
    Type(IDC_COLUMNS_TRUE, "Settled");
    EXPECT_EQ("Settled", BooleanText(1));
    EXPECT_EQ("Open", BooleanText(2));
    EXPECT_EQ("Open", BooleanText(3));
    EXPECT_TRUE(document.IsModified());

    // The controls change with the column's type: a STRING column shows the one format field in
    // place of the true and false texts.
    SelectColumn(1);
    EXPECT_EQ("%s", Text(IDC_COLUMNS_FORMAT));
    EXPECT_TRUE(Shown(IDC_COLUMNS_FORMAT));
    EXPECT_FALSE(Shown(IDC_COLUMNS_TRUE));
    Type(IDC_COLUMNS_FORMAT, "%10s");
    Type(IDC_COLUMNS_LABEL, "Customer");
    EXPECT_EQ("%10s", LiteralOf(P::GetProp2(name, FormatStr, Callback)));
    EXPECT_EQ("Customer", LiteralOf(P::GetProp2(name, Title, Callback)));
    EXPECT_EQ("Settled", BooleanText(1)) << "the other column keeps its texts";
}

TEST_F(ColumnsPageTest, SelectingAColumnMakesNoProgramsAndShowsItsAlignment) {
    // Checked before and after the selection, so a node made by merely looking at the column would
    // be noticed.
    EXPECT_EQ(nullptr, P::GetProp(name, Properties));
    SelectColumn(1);
    EXPECT_EQ(nullptr, P::GetProp(name, Properties)) << "the lists are made when first written";
    EXPECT_TRUE(page->ActionTree().IsWindowEnabled());
    EXPECT_EQ("Left", Text(IDC_COLUMNS_ALIGN)) << "no Align reads as left";
    ChooseAlign(2);
    // The index in the alignment list is stored as it is: choosing item 2 writes 2.
    EXPECT_EQ(2, P::GetPropInt(P::GetProp(name, Align)));
}

TEST_F(ColumnsPageTest, WithoutASelectedColumnAnEditWritesNothingAndSaysSo) {
    // The hook is in place before the first edit, because both edits below raise a box.
    zvtest::MessageBoxHook boxes;
    Type(IDC_COLUMNS_LABEL, "Lost");
    ChooseAlign(1);
    // One box for the label and one for the alignment, since each edit is refused on its own.
    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_EQ("Please select column.", boxes.Boxes()[0].text);
    EXPECT_EQ("Paid", LiteralOf(P::GetProp2(paid, Title, Callback)));
    EXPECT_EQ(nullptr, P::GetProp(paid, Align));
    EXPECT_FALSE(page->ActionTree().IsWindowEnabled());
}

TEST_F(ColumnsPageTest, ALoadShowsTheActionTreeAgainAndForgetsTheColumn) {
    SelectColumn(0);
    ::SendDlgItemMessageA(page->GetSafeHwnd(), IDC_COLUMNS_EDITABLE, BM_CLICK, 0, 0);
    Pump();
    EXPECT_TRUE(page->EditableTree().IsWindowVisible());
    EXPECT_FALSE(page->ActionTree().IsWindowVisible());
    // The load resets the page's own state: no column, the action button checked again and its
    // tree visible but disabled, since there is no column whose program it could show.
    page->LoadProperties();
    EXPECT_EQ(nullptr, page->GetSelectedColumn());
    EXPECT_TRUE(page->IsDlgButtonChecked(IDC_COLUMNS_ACTION));
    EXPECT_FALSE(page->IsDlgButtonChecked(IDC_COLUMNS_EDITABLE));
    EXPECT_TRUE(page->ActionTree().IsWindowVisible());
    EXPECT_FALSE(page->EditableTree().IsWindowVisible());
    EXPECT_FALSE(page->ActionTree().IsWindowEnabled());
}

} // namespace
