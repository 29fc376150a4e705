// A form given tabs, a splitted area and a list view on the Tabs, Splitter, ListView and Columns
// pages, saved and then shown by the run time's library for an object of a program: the tab
// page's form, the cell's form and the column written through the pages are what it shows.
#include "SheetFixture.h"

#include "CColumnsPropPage.h"
#include "CDragData.h"
#include "CJavaAttribute.h"
#include "CListViewPropPage.h"
#include "CSplitterPropPage.h"
#include "CTabsPropPage.h"
#include "CurrentRepository.h"
#include "FormFixture.h"
#include "ListPagesIds.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "ScratchFolder.h"
#include "ShopRepositories.h"
#include "ShownForms.h"
#include "ThreadWindows.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace zvid;
using namespace zvhost;
using P = PropertyServer;

namespace {

std::string ClassOf(HWND window) {
    char name[64] = "";
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

// Adds to the sheet fixture the forms that a tab page or a splitter cell shows, and a shortcut
// that opens one property page for one widget.
class ListPagesDisplayTest : public pagestest::SheetTest {
protected:
    // A form of CUSTOMER showing one label, of the type given.
    CZVDefaultWidget& AddShownForm(int number, int type, const char* label) {
        zvtest::Widget shown = form.File().AddForm("CUSTOMER", number, label, {0, 0, 200, 100});
        shown.Add(zvkind::Label, {5, 5, 150, 20}, label);
        shown.SetInt({Properties, FormGroup, Type}, type);
        // The vector owns the wrappers through pointers, so the reference returned here stays
        // valid when a later call makes the vector grow.
        shownForms.push_back(
            std::make_unique<CZVDefaultWidget>(shown.Item(), nullptr, nullptr, nullptr, label, number));
        return *shownForms.back();
    }
    // Selects the widget before activating the page, because the selection is what the sheet's
    // pages are updated from. The cast is unchecked: the caller must pair the bit with the right
    // page class, as the expectation only proves that the page became the active one.
    template <class Page> Page& Open(CZVUsedWidget* widget, int bit) {
        Select({widget});
        Activate(bit);
        EXPECT_EQ(Sheet().PageAt(bit), Sheet().GetActivePage());
        return *static_cast<Page*>(Sheet().PageAt(bit));
    }

    // Being a member of the derived class, this is destroyed before the fixture's form, whose
    // items the wrappers were built on.
    std::vector<std::unique_ptr<CZVDefaultWidget>> shownForms;
};

TEST_F(ListPagesDisplayTest, TabsACellAndAColumnMadeOnThePagesAreWhatTheRunTimeShows) {
    zvtest::MessageBoxHook boxes(true);
    shoptest::OpenEiffelShop();
    CZVDefaultWidget& tabPage = AddShownForm(2, 6, "On the tab");
    CZVDefaultWidget& cellForm = AddShownForm(3, 0, "In the cell");
    CZVUsedWidget* tabs = form.Place(zvkind::Tabs, {10, 10, 300, 150}, "Tabs");
    CZVUsedWidget* grid = form.Place(zvkind::SplittedArea, {320, 10, 300, 150}, "Grid");
    CZVUsedWidget* list = form.Place(zvkind::ListView, {10, 200, 300, 150}, "List");
    // The class name property is added first, so that the lookup on the next line has a node to
    // write to.
    P::GetOrAddProp(P::GetProp2(list->GetNode(), Properties, ListViewGroup), ClassName, StringTag);
    zvf_set_prop_str(P::GetProp3(list->GetNode(), Properties, ListViewGroup, ClassName), "CUSTOMER");
    // The list view shows the customers of a list that the form's object has: the designer binds
    // it when the feature is dropped on the form.
    zvtest::Widget(list->GetNode()).Bind({zvtest::Attribute("CUSTOMER", "rows", "[LCUSTOMER;")});
    CreateWidgetWindows();

    // The drops are handed straight to the page and its controls, with no mouse or screen position
    // involved; each drag object only has to outlive its call.
    CFormDragData tabDrag(nullptr, &tabPage, 0);
    Open<CTabsPropPage>(tabs, 24).AddDroppedForm(&tabDrag);

    auto& splitter = Open<CSplitterPropPage>(grid, 32);
    // A cell is a child of the cells' root item, and the first one is taken. It must be selected
    // before the drop, which goes to the edit control for the cell.
    HTREEITEM cell = splitter.Tree().GetChildItem(splitter.FindItemByCode(CSplitterPropPage::CellsRoot));
    ASSERT_NE(nullptr, cell);
    splitter.Tree().SelectItem(cell);
    Pump();
    CFormDragData cellDrag(nullptr, &cellForm, 0);
    ASSERT_EQ(1, splitter.CellEdit().Drop(0, 0, &cellDrag));

    auto& listView = Open<CListViewPropPage>(list, 18);
    ChooseInList(listView, IDC_LISTVIEW_UPDATE, 1);
    auto& columns = Open<CColumnsPropPage>(list, 20);
    CJavaField name(shoptest::FeatureNamed(shoptest::ClassNamed("CUSTOMER"), "name"), 0);
    CColumnDragData column(&name, 0);
    ASSERT_TRUE(columns.ColumnsTree().CanAccept(&column));
    ASSERT_EQ(1, columns.ColumnsTree().Drop(0, 0, &column));
    Pump();
    // The dropped column is the tree's root item. Selecting it gives the page a selected column,
    // which the label typed below belongs to.
    columns.ColumnsTree().SelectItem(columns.ColumnsTree().GetRootItem());
    Pump();
    ASSERT_NE(nullptr, columns.GetSelectedColumn());
    columns.GetDlgItem(IDC_COLUMNS_LABEL)->SetWindowText("Customer name");
    Pump();

    zvtest::ScratchFolder scratch;
    const std::string path = scratch.File("listpages.zvf");
    form.File().SaveAs(path);
    // The designer's repository is dropped only after saving. From here on the run time works from
    // the saved file and from the class defined in the fake host, so whatever it shows must have
    // been written by the pages.
    SetCurrentRepository(nullptr);

    FakeHost host(HostKind::Eiffel);
    host.DefineClass("CUSTOMER")
        .AddField("name", "Ljava/lang/String;")
        .AddField("data_was_accepted", "Z")
        .AddField("sys_id", "I")
        .AddField("rows", "[LCUSTOMER;");
    jobject customer = host.NewObject("CUSTOMER");
    set_ni_table(host.Env());
    zvrt_add_res_file(path.c_str());
    const std::vector<HWND> shown = pagestest::ShowForm(customer, "CUSTOMER", 1);
    ASSERT_FALSE(shown.empty()) << "the run time shows the form";
    const std::vector<std::string> texts = pagestest::TextsInside(shown);
    // SysHeader32 is the common controls' class name for a header, the strip that holds a list
    // view's column titles. If several windows had one, the last found would be used.
    HWND header = nullptr;
    for (HWND window : shown)
        for (HWND child : zvtest::Descendants(window))
            if (ClassOf(child) == "SysHeader32")
                header = child;
    EXPECT_TRUE(pagestest::Contains(texts, "On the tab")) << "the tab page's form";
    EXPECT_TRUE(pagestest::Contains(texts, "In the cell")) << "the cell's form";
    ASSERT_NE(nullptr, header) << "the list view's columns";
    EXPECT_EQ("Customer name", pagestest::HeaderText(header, 0));
    // The order matters: the windows close while the run time still has its resource file and the
    // host's table, then the file is removed, and the table is cleared last.
    pagestest::CloseWindows(shown);
    Pump();
    zvrt_remove_res_file(path.c_str());
    set_ni_table(nullptr);
    EXPECT_TRUE(host.Faults().empty()) << host.Faults().front();
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Texts().front();
}

} // namespace
