// Leaves build/pictures/builder/splitter-page.png: the property sheet's Splitter page over a 2 x 2 splitted
// area with one form in a cell, that cell selected so that its edit shows the form, for a person
// to look at: the tree's images drawn, the cell selected and the form's class in the cell's edit;
// and splitter-page-opened.png, the page as it opens, the box that forms are dropped on drawn.
#include "SheetFixture.h"
#include "TreePictureFixture.h"

#include "CSplitterPropPage.h"
#include "ListPagesIds.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

using namespace zvid;

namespace {

class SplitterPagePicture : public pagestest::SheetTest {
protected:
    // The grid of 2 x 2 with a form in the cell [1, 0], selected, its page in front.
    CSplitterPropPage* ShowGridPage();
};

CSplitterPropPage* SplitterPagePicture::ShowGridPage() {
    CZVUsedWidget* grid = form.Place(zvkind::SplittedArea, {10, 10, 300, 200}, "Grid");
    stobject* node = grid->GetNode();
    for (int sign : {SplitterRows, SplitterColumns}) {
        stobject* pane = zvf_add_property(PropertyServer::GetProp(node, sign), OrderedTag, Entry, nullptr);
        zvf_set_prop_int(zvf_add_property(pane, IntegerTag, PaneMinSize, nullptr), 20);
        zvf_set_prop_int(zvf_add_property(pane, IntegerTag, PaneSize, nullptr), 80);
    }
    stobject* cell = zvf_add_property(node, OrderedTag, Entry, nullptr);
    zvf_set_prop_int(zvf_add_property(cell, IntegerTag, CellRow, nullptr), 1);
    zvf_set_prop_int(zvf_add_property(cell, IntegerTag, CellColumn, nullptr), 0);
    stobject* panel = zvf_add_property(cell, SortedTag, zvkind::WidgetsPanel, nullptr);
    zvf_set_prop_int(zvf_add_property(panel, IntegerTag, FormGroup, nullptr), 3);
    stobject* chain = zvf_add_property(panel, OrderedTag, Callback, nullptr);
    zvf_set_prop_str(zvf_add_property(chain, StringTag, ClassName, nullptr), "ADDRESS");
    CreateWidgetWindows();
    Select({grid});
    Activate(32);
    return static_cast<CSplitterPropPage*>(Sheet().PageAt(32));
}

TEST_F(SplitterPagePicture, TheSplitterPageWithASelectedCellIsPhotographed) {
    CSplitterPropPage* page = ShowGridPage();
    CTreeCtrl& tree = page->Tree();
    for (HTREEITEM root = tree.GetRootItem(); root; root = tree.GetNextSiblingItem(root)) {
        tree.Expand(root, TVE_EXPAND);
        for (HTREEITEM item = tree.GetChildItem(root); item; item = tree.GetNextSiblingItem(item))
            tree.Expand(item, TVE_EXPAND);
    }
    HTREEITEM cells = page->FindItemByCode(CSplitterPropPage::CellsRoot);
    HTREEITEM shown = tree.GetNextSiblingItem(tree.GetNextSiblingItem(tree.GetChildItem(cells)));
    tree.SelectItem(shown);
    tree.EnsureVisible(shown);
    ::SetWindowPos(frame->GetSafeHwnd(), HWND_TOPMOST, 60, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    EXPECT_TRUE(designertest::PhotographWindow(frame->GetSafeHwnd(), "splitter-page.png"));
    zvtest::WindowPixels picture;
    ASSERT_TRUE(picture.Read(frame->GetSafeHwnd()));
    pagestest::ExpectShownImages(picture, tree.GetSafeHwnd());
    pagestest::ExpectSelectionShown(picture, tree.GetSafeHwnd(), shown);
    pagestest::ExpectTextShown(picture, page->CellEdit().GetSafeHwnd());
}

// Before any cell is chosen the user sees where a form is to be dropped.
TEST_F(SplitterPagePicture, TheBoxToDropAFormOnIsDrawnBeforeACellIsSelected) {
    CSplitterPropPage* page = ShowGridPage();
    ASSERT_EQ(nullptr, page->GetSelectedCell());
    ::SetWindowPos(frame->GetSafeHwnd(), HWND_TOPMOST, 60, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    EXPECT_TRUE(designertest::PhotographWindow(frame->GetSafeHwnd(), "splitter-page-opened.png"));
    zvtest::WindowPixels picture;
    ASSERT_TRUE(picture.Read(frame->GetSafeHwnd()));
    HWND box = ::GetDlgItem(page->GetSafeHwnd(), IDC_SPLITTER_CELL_FRAME);
    ASSERT_NE(nullptr, box);
    pagestest::ExpectTextShown(picture, box);
}

} // namespace
