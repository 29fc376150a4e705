// The Basic page over two selected widgets: what it shows of the first one, which writes go to
// every selected widget and which to the first only, what the designer windows show after them,
// and the bindings with their Defined change marker.
#include "BasicPageFixture.h"

#include "BindingMap.h"
#include "CBasicPropPage.h"
#include "CFormPanelWnd.h"
#include "CWidgetSelection.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zvid;
using pagestest::BasicPageTest;

namespace {

// Edits the Basic page's property tree with two widgets selected and follows each write to the
// places it must reach: the stored properties, the widget's rectangle, its designer window and the
// label or image in the tree. Rows are found by item code, so the tests do not depend on their
// place in the tree. The title goes to the first widget alone, while positions, sizes and edges go
// to both. The later tests switch bindings with the Defined change box and compare the binding
// node, its marker, its expression and the enabled state of the binding tree, which change
// separately.
TEST_F(BasicPageTest, ShowsTheFirstSelectedWidgetsValues) {
    ASSERT_EQ(page, Sheet().GetActivePage());
    const struct {
        int code;
        const char* text;
    } shown[] = {{41, "First"}, {43, "10"},          {44, "10"},    {45, "80"},      {46, "24"},
                 {49, "8"},     {50, "Bold,Italic"}, {51, "Color"}, {57, "Tab stop"}};
    for (const auto& item : shown) {
        SCOPED_TRACE(item.code);
        EXPECT_EQ(item.text, Text(item.code));
    }
    EXPECT_EQ(1, Image(57)) << "tab stop is on";
    EXPECT_EQ(0, Image(52)) << "client edge is off";
    EXPECT_EQ(5, Image(41)) << "an unbound title";
    // The state image tells bound from unbound beside the item's own image: it is 1 here and
    // becomes 2 once the title's binding is switched on.
    EXPECT_EQ(1, StateImageOf(Tree(), page->FindItemByCode(41)));
    EXPECT_EQ("Strikeout", std::string(CBasicPropPage::FontStyleText(8)));
    EXPECT_EQ("Ordinary", std::string(CBasicPropPage::FontStyleText(0)));
}

TEST_F(BasicPageTest, TheTitleGoesToTheFirstWidgetAsTypedAndBlankTitlesAreRefused) {
    // The flag is cleared first, so the IsModified check below can be satisfied by this edit
    // alone.
    document.SetModifiedFlag(FALSE);
    EditLabel(Tree(), page->FindItemByCode(41), "  Pay now");
    EXPECT_EQ("  Pay now", std::string(first->GetCaptionText())) << "leading blanks are kept";
    EXPECT_EQ("  Pay now", WindowText(first));
    EXPECT_EQ("Second", WindowText(second));
    EXPECT_TRUE(document.IsModified()) << "a write after a save is saved again";

    EditLabel(Tree(), page->FindItemByCode(41), "   ");
    EXPECT_EQ("  Pay now", std::string(first->GetCaptionText()));
    EXPECT_EQ("  Pay now", Text(41)) << "the refused label goes back";
}

TEST_F(BasicPageTest, PositionsAndSizesGoToEverySelectedWidgetAndOnlyAsPositiveNumbers) {
    // Leading digits are enough: "12px" is taken as 12, and text after the number does not make
    // the label invalid.
    EditLabel(Tree(), page->FindItemByCode(43), "12px");
    EXPECT_EQ(12, first->GetRect().left);
    EXPECT_EQ(12, second->GetRect().left);
    EXPECT_EQ(80, first->GetRect().Width()) << "the size stays";
    EXPECT_EQ(12, first->GetPropInt2(Size, X));

    // Zero, a negative number, a word and a number too large for 32 bits each leave both widths
    // alone. The widths differ, 80 and 90, so a refused value that still copied one widget's size
    // to the other would show.
    for (const char* refused : {"0", "-3", "wide", "99999999999"}) {
        SCOPED_TRACE(refused);
        EditLabel(Tree(), page->FindItemByCode(45), refused);
        EXPECT_EQ(80, first->GetRect().Width());
        EXPECT_EQ(90, second->GetRect().Width());
    }
    EditLabel(Tree(), page->FindItemByCode(45), "150");
    EXPECT_EQ(150, first->GetRect().Width());
    EXPECT_EQ(150, second->GetRect().Width());
    RECT window;
    ::GetWindowRect(second->GetWindow(), &window);
    EXPECT_EQ(150, window.right - window.left) << "the designer window follows";
}

// The widget's rectangle as its designer window stands on the surface.
CRect WindowRectOn(HWND surface, CZVUsedWidget* widget) {
    // GetWindowRect gives screen coordinates. Mapping the rectangle as two points, its two
    // corners, turns them into the surface's client coordinates, where they can be compared with
    // the widget's own rectangle.
    CRect rect;
    ::GetWindowRect(widget->GetWindow(), &rect);
    ::MapWindowPoints(nullptr, surface, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST_F(BasicPageTest, APositionOrSizeThatNoWindowTakesIsRefusedWithItsReason) {
    zvtest::MessageBoxHook boxes;
    HWND surface = editor.GetSurface()->GetSafeHwnd();
    // Both rectangles are taken before the first attempt, so a change left by one refused value
    // would also fail the cases after it.
    const CRect firstRect = first->GetRect();
    const CRect secondRect = second->GetRect();
    // The values lie around the 32767 limit: 32768 is the first one beyond it, and 2147483647
    // still fits an int, so it is the window's limit that refuses it and not the number's. Each
    // case names the old label that must come back.
    const struct {
        int code;
        const char* text;
        const char* shown;
    } refused[] = {{45, "2147483647", "80"},
                   {45, "32768", "80"},
                   {43, "40000", "10"},
                   {44, "99999", "10"},
                   {46, "32768", "24"}};
    for (const auto& value : refused) {
        SCOPED_TRACE(std::to_string(value.code) + " " + value.text);
        // The hook keeps the boxes of earlier cases, so it is emptied for the count of exactly one
        // to hold for this value.
        boxes.Clear();
        TypeLabel(*page, value.code, value.text);
        ASSERT_EQ(1u, boxes.Boxes().size()) << "one box, though it ends the label's edit once more";
        EXPECT_EQ("Position and size", boxes.Boxes()[0].caption);
        EXPECT_EQ("A window takes positions and sizes of at most 32767.\nThe old value is kept.",
                  boxes.Boxes()[0].text);
        EXPECT_EQ(value.shown, Text(value.code)) << "the label goes back";
        EXPECT_EQ(firstRect, first->GetRect());
        EXPECT_EQ(secondRect, second->GetRect());
        // The stored Size properties are read apart from GetRect and from the window below, since
        // a refusal must leave all three as they were.
        EXPECT_EQ((std::vector<int>{10, 10, 80, 24}),
                  (std::vector<int>{first->GetPropInt2(Size, X), first->GetPropInt2(Size, Y),
                                    first->GetPropInt2(Size, Width), first->GetPropInt2(Size, Height)}));
        EXPECT_EQ(firstRect, WindowRectOn(surface, first));
    }

    // The frame stayed on the widget, so a click there selects it.
    Selection().RemoveAll(false);
    const CPoint middle = firstRect.CenterPoint();
    // The release is posted before the press is sent, so it already waits in the queue while the
    // press is being handled. In the other order, a handler that runs its own mouse loop would
    // wait for a release that had not been posted.
    editor.GetSurface()->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(middle.x, middle.y));
    editor.GetSurface()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(middle.x, middle.y));
    ASSERT_EQ(1, Selection().GetCount());
    EXPECT_EQ(first, Selection().GetFirstWidget());

    boxes.Clear();
    // This is the accepted side of the limit: 32767 passes without a box and reaches both the
    // widget and its window.
    TypeLabel(*page, 45, "32767");
    EXPECT_TRUE(boxes.Boxes().empty()) << "the largest size a window takes";
    EXPECT_EQ(32767, first->GetRect().Width());
    EXPECT_EQ(32767, WindowRectOn(surface, first).Width());
}

TEST_F(BasicPageTest, AnEdgeSwitchedOnTheIconGoesToEverySelectedWidget) {
    // The space key acts on the selected item, so the client edge's row is selected first. The
    // first press sets the style in the stored properties and on the live windows of both widgets,
    // the second takes it away again.
    HTREEITEM clientEdge = SelectCode(*page, 52);
    PressKey(Tree(), VK_SPACE);
    for (CZVUsedWidget* widget : {first, second}) {
        EXPECT_TRUE(widget->TestPropFlag(WS_EX_CLIENTEDGE, Properties, Window, ExStyle));
        EXPECT_TRUE(::GetWindowLongPtrA(widget->GetWindow(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    }
    EXPECT_EQ(1, ImageOf(Tree(), clientEdge));
    PressKey(Tree(), VK_SPACE);
    EXPECT_FALSE(first->TestPropFlag(WS_EX_CLIENTEDGE, Properties, Window, ExStyle));
    EXPECT_FALSE(second->TestPropFlag(WS_EX_CLIENTEDGE, Properties, Window, ExStyle));
    EXPECT_EQ(0, ImageOf(Tree(), clientEdge));
}

TEST_F(BasicPageTest, DefinedChangeFollowsTheSelectedPropertysMarker) {
    // This must come before the first click, because switching a binding on is what makes the
    // nodes.
    EXPECT_EQ(nullptr, FindBindingNode(first->GetNode(), 211))
        << "looking at the page makes no binding nodes";

    HTREEITEM titleItem = SelectCode(*page, 41);
    EXPECT_FALSE(ChecksDefinedChange());
    EXPECT_FALSE(page->BindingTree().IsWindowEnabled());
    ClickDefinedChange();
    stobject* title = FindBindingNode(first->GetNode(), 211);
    ASSERT_NE(nullptr, title) << "switching a binding on made the page's binding nodes";
    // One click on the title's box makes the nodes of the page's other bindings as well, not just
    // 211.
    for (int id : {207, 208, 209, 210, 220, 221, 222, 213, 214, 215, 216, 217, 218, 219})
        EXPECT_NE(nullptr, FindBindingNode(first->GetNode(), id)) << id;
    EXPECT_FALSE(IsBindingInForce(title)) << "no expression yet, so no marker";
    EXPECT_TRUE(page->BindingTree().IsWindowEnabled());
    EXPECT_EQ(6, ImageOf(Tree(), titleItem));
    EXPECT_EQ(2, StateImageOf(Tree(), titleItem));

    // Selecting a heading disables the box but leaves the current item code at 41, the last item
    // that has a binding.
    SelectCode(*page, 42);
    EXPECT_FALSE(page->GetDlgItem(IDC_DEFINED_CHANGE)->IsWindowEnabled()) << "a heading has no binding";
    EXPECT_EQ(41, page->GetCurrentItemCode());

    // A file that binds the title, loaded again: the check box follows the marker.
    zvtest::WriteChain(title, {zvtest::Attribute("CUSTOMER", "name", "STRING")});
    AddDefinedChange(title);
    // The title is selected again after the heading, so the load has a bound item whose marker the
    // check box can follow.
    SelectCode(*page, 41);
    page->LoadProperties();
    EXPECT_TRUE(ChecksDefinedChange());
    EXPECT_TRUE(page->BindingTree().IsWindowEnabled());
    EXPECT_FALSE(page->BindingTree().IsEmpty()) << "the binding tree shows the expression";

    ClickDefinedChange();
    EXPECT_FALSE(IsBindingInForce(title));
    EXPECT_TRUE(HasBindingExpression(title)) << "unchecking keeps the expression";
    EXPECT_EQ(5, ImageOf(Tree(), titleItem));
    // Since the expression survived the unchecking, checking puts the binding in force at once;
    // the first click of this test had no expression and left no marker.
    ClickDefinedChange();
    EXPECT_TRUE(IsBindingInForce(title));

    EXPECT_EQ(nullptr, Tree().EditLabel(titleItem)) << "a bound title cannot be edited in place";
}

TEST_F(BasicPageTest, DeletingTheOnlyExpressionTakesTheMarkerAway) {
    // A file saved with the binding of X.
    const int xBinding = 207;
    // The binding node, its expression and its marker are written directly, then LoadProperties
    // makes the page show them, as for a file that was saved bound.
    EnsureBindings(first->GetNode(), &xBinding, 1);
    stobject* x = FindBindingNode(first->GetNode(), xBinding);
    zvtest::WriteChain(x, {zvtest::Attribute("CUSTOMER", "left", "INTEGER")});
    AddDefinedChange(x);
    page->LoadProperties();
    HTREEITEM xItem = SelectCode(*page, 43);
    ASSERT_EQ(9, ImageOf(Tree(), xItem));
    ASSERT_TRUE(ChecksDefinedChange());
    CTreeCtrl& bindingTree = page->BindingTree();
    ASSERT_FALSE(page->BindingTree().IsEmpty());
    // The Delete key takes the selected item, here the root of an expression that consists of one
    // attribute.
    bindingTree.SelectItem(bindingTree.GetRootItem());
    PressKey(bindingTree, VK_DELETE);
    EXPECT_TRUE(page->BindingTree().IsEmpty());
    EXPECT_FALSE(IsBindingInForce(x));
    EXPECT_FALSE(HasBindingExpression(x));
    // The image is not refreshed by the deletion, so until the next load it may disagree with the
    // marker, which is already gone.
    EXPECT_EQ(9, ImageOf(Tree(), xItem)) << "the bound image stays until the page loads again";
}

} // namespace
