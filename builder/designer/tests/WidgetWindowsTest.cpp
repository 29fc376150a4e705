/*
 * Checks the real Windows controls that a form's widgets get in the designer against the
 * properties stored for them. The tests place widgets on a DesignerForm, add columns, pages or
 * styles to their nodes where needed, and then call CreateWindows, which turns the stored data
 * into child windows of the form's surface. After that they question the controls with window
 * messages, or read back what the filling wrote into the nodes. Where ApplyProperties follows, it
 * runs on controls that exist already, or on a widget whose window is gone.
 */
#include "DesignerFixture.h"

#include "GTKWindow.h"

#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

using namespace zvid;
using designertest::DesignerForm;

namespace {

// What the window of one kind must look like. The two flags take out checks that the control
// itself makes impossible, so that a row can still be tested for its class, parent and position.
struct KindWindow {
    int kind;
    const char* windowClass;
    bool keepsTitle; // a drop-down list and a date picker show their value, not a text of their own
    // Combo boxes are as high as their edit field, list boxes a whole number of lines high, and
    // up-down controls take their standard width.
    bool keepsSize;
};

// Several kinds share a window class, such as push button, group box, check box and radio button,
// so the class name does not identify the kind. A new kind needs a row here to be covered by the
// first test.
constexpr KindWindow kKindWindows[] = {
    {zvkind::Button, "Button", true, true},
    {zvkind::Label, "Static", true, true},
    {zvkind::GroupBox, "Button", true, true},
    {zvkind::Panel, "Static", true, true},
    {zvkind::EditInt, "Edit", true, true},
    {zvkind::Trackbar, "msctls_trackbar32", true, true},
    {zvkind::UpDown, "msctls_updown32", true, false},
    {zvkind::EditStr, "Edit", true, true},
    {zvkind::Memo, "Edit", true, true},
    {zvkind::Checkbox, "Button", true, true},
    {zvkind::RadioButton, "Button", true, true},
    {zvkind::TreeView, "SysTreeView32", true, true},
    {zvkind::Listbox, "ListBox", true, false},
    {zvkind::Combobox, "ComboBox", false, false},
    {zvkind::ListView, "SysListView32", true, true},
    {zvkind::EditDouble, "Edit", true, true},
    {zvkind::EditReal, "Edit", true, true},
    {zvkind::ListboxInt, "ListBox", true, false},
    {zvkind::ComboboxInt, "ComboBox", false, false},
    {zvkind::Tabs, "SysTabControl32", true, true},
    {zvkind::Progress, "msctls_progress32", true, true},
    {zvkind::DisplayableObject, "DisplayableObject", true, true},
    {zvkind::DateTime, "SysDateTimePick32", false, true},
    {zvkind::SubWindow, "SysTabControl32", true, true},
    {zvkind::SplittedArea, "GTKWindowClass", true, true},
    {26, "Button", true, true},
    {zvkind::EnumCombobox, "ComboBox", false, false},
};

// Text beyond 255 characters is cut, which is far more than the captions used here.
std::string WindowText(HWND window) {
    char text[256] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

// GetWindowRect answers in screen coordinates while widgets store theirs relative to the surface.
// A null source window means the screen, and the rectangle is converted as two points, its top
// left and bottom right corners.
RECT RectInParent(HWND window) {
    RECT rect;
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

} // namespace

TEST(WidgetWindows, EveryKindsWindowShowsItsStoredTitleAndRectangleAsAVisibleChild) {
    DesignerForm form;
    std::vector<CZVUsedWidget*> widgets;
    int index = 0;
    for (const KindWindow& row : kKindWindows) {
        // Four to a row, 180 apart across and 70 down, wide enough that no two overlap. Width and
        // height change with the index, so a window with its neighbour's rectangle is noticed:
        // index 5 gets left 190, top 80, width 155 and height 42.
        const itemlayout::Rect rect{10 + (index % 4) * 180, 10 + (index / 4) * 70, 160 - index,
                                    40 + index % 3};
        const std::string caption = "Kind " + std::to_string(row.kind);
        widgets.push_back(form.Place(row.kind, rect, caption.c_str()));
        ++index;
    }
    // The designer shows widgets whatever their stored visibility.
    for (CZVUsedWidget* widget : widgets)
        widget->SetPropFlag(WS_VISIBLE, 0, Properties, Window, Style);
    // Done once, after the visible flag is cleared in the nodes, so the visibility checked below
    // cannot come from the stored style.
    form.CreateWindows();

    index = 0;
    for (const KindWindow& row : kKindWindows) {
        SCOPED_TRACE(row.windowClass + std::string(" of kind ") + std::to_string(row.kind));
        // The widgets were added in the order of the table, so the same index pairs a row with its
        // widget.
        CZVUsedWidget* widget = widgets[index++];
        HWND window = widget->GetWindow();
        ASSERT_NE(window, nullptr);
        char className[64] = "";
        ::GetClassNameA(window, className, sizeof className);
        // The comparison ignores case, as Windows does with class names.
        EXPECT_STRCASEEQ(className, row.windowClass);
        EXPECT_EQ(::GetParent(window), form.Surface());
        EXPECT_TRUE(::IsWindowVisible(window));
        // The window carries a pointer to its widget under this property, which is the way back
        // from a window handle to the widget object.
        EXPECT_EQ(::GetPropA(window, "Resp"), widget);
        if (row.keepsTitle) {
            EXPECT_EQ(WindowText(window), "Kind " + std::to_string(row.kind));
        }
        const RECT shown = RectInParent(window);
        const CRect& stored = widget->GetRect();
        // The position is checked for each kind, the far edges only for kinds that do not choose
        // their own size.
        EXPECT_EQ(shown.left, stored.left);
        EXPECT_EQ(shown.top, stored.top);
        if (row.keepsSize) {
            EXPECT_EQ(shown.right, stored.right);
            EXPECT_EQ(shown.bottom, stored.bottom);
        }
    }
}

// Filling a list view also writes into its columns: a BOOLEAN column without format texts gets
// True and False, another column one empty text. The list is filled twice to show that the texts
// are not added again.
TEST(WidgetWindows, ABooleanColumnGetsItsTwoTextsOnceAndTheHeaderShowsTheColumns) {
    DesignerForm form;
    CZVUsedWidget* list = form.Place(zvkind::ListView, {10, 10, 300, 120}, "Orders");
    stobject* columns = PropertyServer::GetProp3(list->GetNode(), Properties, ListViewGroup, Columns);
    stobject* paid = zvf_add_property(columns, OrderedTag, Entry, nullptr);
    itemlayout::AddString(paid, Type, "BOOLEAN");
    itemlayout::AddInt(paid, Width, 48);
    // Only the first column gets a title. The second is left without one for the check at the end.
    itemlayout::AppendLiteral(zvf_add_property(paid, SortedTag, Title, nullptr), OrderedTag, StringTag,
                              "Paid");
    stobject* total = zvf_add_property(columns, OrderedTag, Entry, nullptr);
    itemlayout::AddString(total, Type, "INTEGER");
    itemlayout::AddInt(total, Width, 64);

    form.CreateWindows();
    // The second fill. Without a test for texts that are there already, the counts below would be
    // 4 and 2 in place of 2 and 1.
    list->ApplyProperties();

    stobject* format = PropertyServer::GetProp(paid, FormatStr);
    ASSERT_NE(format, nullptr);
    ASSERT_EQ(zvf_get_children_count(format), 2);
    const char* texts[] = {"True", "False"};
    // Item positions begin at 1, while the array of expected texts begins at 0.
    for (int pos = 1; pos <= 2; ++pos) {
        stobject* literal = zvf_item_by_position(format, pos);
        EXPECT_EQ(PropertyServer::GetPropChar(PropertyServer::GetProp(literal, FeatureKind)), 'L');
        EXPECT_STREQ(PropertyServer::GetPropStr(PropertyServer::GetProp(literal, Value)), texts[pos - 1]);
    }
    stobject* totalFormat = PropertyServer::GetProp(total, FormatStr);
    ASSERT_NE(totalFormat, nullptr);
    EXPECT_EQ(zvf_get_children_count(totalFormat), 1) << "one empty format text, also after a second fill";

    HWND header = ListView_GetHeader(list->GetWindow());
    // The header must hold two columns and not four, so the second fill replaces the columns of
    // the first.
    ASSERT_EQ(Header_GetItemCount(header), 2);
    char caption[32] = "";
    // The same structure serves both queries. The control copies each title into the caption
    // buffer, so the first must be compared before the second is asked for.
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = caption;
    column.cchTextMax = sizeof caption;
    ASSERT_TRUE(::SendMessageA(list->GetWindow(), LVM_GETCOLUMNA, 0, reinterpret_cast<LPARAM>(&column)));
    EXPECT_STREQ(caption, "Paid");
    EXPECT_EQ(column.cx, 48);
    ASSERT_TRUE(::SendMessageA(list->GetWindow(), LVM_GETCOLUMNA, 1, reinterpret_cast<LPARAM>(&column)));
    // The text shown in the header for a column that has no title.
    EXPECT_STREQ(caption, "???");
}

// Both widgets get the same stored page and are the same kind of Windows control, so the
// difference in the number of tabs can come only from the widget's kind.
TEST(WidgetWindows, TabsOfTheFirstKindShowTheirPagesAndTheSecondKindShowsNone) {
    DesignerForm form;
    CZVUsedWidget* tabs = form.Place(zvkind::Tabs, {10, 10, 300, 120}, "Pages");
    CZVUsedWidget* sub = form.Place(zvkind::SubWindow, {10, 140, 300, 120}, "Sub");
    for (CZVUsedWidget* widget : {tabs, sub}) {
        stobject* pages = PropertyServer::GetProp3(widget->GetNode(), Properties, TabsGroup, Children);
        stobject* page = zvf_add_property(pages, OrderedTag, Entry, nullptr);
        itemlayout::AddInt(page, FormGroup, 2);
        // The page's object is the attribute address of CUSTOMER, whose class is ADDRESS. The tab
        // shows this class name and not the attribute's name.
        zvtest::WriteChain(page, {zvtest::Attribute("CUSTOMER", "address", "ADDRESS")});
    }
    form.CreateWindows();
    EXPECT_EQ(TabCtrl_GetItemCount(tabs->GetWindow()), 1);
    EXPECT_EQ(TabCtrl_GetItemCount(sub->GetWindow()), 0);
    char text[32] = "";
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ASSERT_TRUE(::SendMessageA(tabs->GetWindow(), TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ(text, "ADDRESS") << "the class of the object the page shows";
}

// The stored entries describe the panes before the last one, so two column entries make three
// columns. Without any row entry there is still one row.
TEST(WidgetWindows, ASplittedAreaHasTheRowsAndColumnsOfItsItems) {
    DesignerForm form;
    CZVUsedWidget* grid = form.Place(zvkind::SplittedArea, {10, 10, 300, 200}, "Grid");
    stobject* columns = PropertyServer::GetProp(grid->GetNode(), SplitterColumns);
    for (int size : {60, 80}) {
        stobject* column = zvf_add_property(columns, OrderedTag, Entry, nullptr);
        itemlayout::AddInt(column, PaneMinSize, 10);
        itemlayout::AddInt(column, PaneSize, size);
    }
    form.CreateWindows();
    // Applies the same entries to the finished window once more. The counts must stay at 3 and 1.
    grid->ApplyProperties();
    EXPECT_EQ(::SendMessageA(grid->GetWindow(), GTKM_GETCOLUMNCOUNT, 0, 0), 3);
    EXPECT_EQ(::SendMessageA(grid->GetWindow(), GTKM_GETROWCOUNT, 0, 0), 1);
    GTKPane pane{};
    // Column 1 must carry the size of the first entry, 60, and not the 80 of the second, which
    // fixes how the entries are matched to the window's columns.
    ASSERT_TRUE(::SendMessageA(grid->GetWindow(), GTKM_GETCOLUMN, 1, reinterpret_cast<LPARAM>(&pane)));
    EXPECT_EQ(pane.minSize, 10);
    EXPECT_EQ(pane.size, 60);
}

// The designer uses clicks to select and move widgets, so a control must pass them on. A point 5,
// 6 inside the edit at 40, 30 has to reach the surface as 45, 36.
TEST(WidgetWindows, MouseMessagesGoToTheSurfaceInItsCoordinatesAndTheControlNeverSeesThem) {
    DesignerForm form;
    CZVUsedWidget* edit = form.Place(zvkind::EditStr, {40, 30, 120, 24}, "Name");
    form.CreateWindows();
    const UINT messages[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE, WM_LBUTTONDBLCLK, WM_RBUTTONUP};
    for (UINT message : messages)
        ::SendMessageA(edit->GetWindow(), message, MK_LBUTTON, MAKELPARAM(5, 6));
    // SendMessage returns only when a message has been handled, so the list is complete here. The
    // equal count also makes the indexes in the loop valid.
    ASSERT_EQ(form.SurfaceMessages().size(), std::size(messages));
    for (size_t i = 0; i < std::size(messages); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form.SurfaceMessages()[i].message, messages[i]);
        EXPECT_EQ(form.SurfaceMessages()[i].x, 40 + 5);
        EXPECT_EQ(form.SurfaceMessages()[i].y, 30 + 6);
    }
    // An edit control takes the focus when it handles a left click, so the missing focus shows
    // that the click did not reach it.
    EXPECT_NE(::GetFocus(), edit->GetWindow()) << "the click put no caret into the edit";
}

// The window is destroyed directly and not by way of the widget, so the widget has to learn of it
// from the window's own end.
TEST(WidgetWindows, ADestroyedWindowIsForgottenByItsWidget) {
    DesignerForm form;
    CZVUsedWidget* label = form.Place(zvkind::Label, {10, 10, 100, 20}, "Name:");
    form.CreateWindows();
    HWND window = label->GetWindow();
    ::DestroyWindow(window);
    EXPECT_EQ(label->GetWindow(), nullptr);
    EXPECT_FALSE(::IsWindow(window));
    // Nothing is compared here. The call must simply get through for a widget that has no window.
    label->ApplyProperties();
}

// Calls the drawing code directly with a bitmap as target, so the result does not depend on what
// covers the window on the screen.
TEST(WidgetWindows, AnOwnerDrawnButtonIsPaintedInItsColourWithItsText) {
    DesignerForm form;
    CZVUsedWidget* button = form.Place(zvkind::Button, {10, 10, 120, 40}, "Save");
    // The style and the colour are stored before the windows are made, since the style of the
    // created button is checked next.
    button->SetPropFlag(0x8, 1, Properties, Window, Style);
    button->SetPropInt(RGB(200, 0, 0), Properties, Window, Color);
    form.CreateWindows();
    // The mask leaves only the button's type, so other style bits such as the visible flag do not
    // disturb the comparison.
    EXPECT_EQ(::GetWindowLongPtrA(button->GetWindow(), GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);

    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    // Made compatible with the screen and not with the memory context: a new memory context holds
    // a monochrome bitmap, and one made to match it could not keep the red.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 120, 40);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    // Filled in by hand as Windows would send it for a full redraw. The item state stays zero, so
    // the button is drawn neither pressed nor focused.
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_BUTTON;
    draw.itemAction = ODA_DRAWENTIRE;
    draw.hwndItem = button->GetWindow();
    draw.hDC = dc;
    draw.rcItem = {0, 0, 120, 40};
    button->DrawButton(&draw);
    // A point near the left edge at half the height, clear of the frame and of the short caption
    // in the middle.
    EXPECT_EQ(::GetPixel(dc, 8, 20), RGB(200, 0, 0)) << "the face in the button's colour";
    int textPixels = 0;
    // Counts the pixels that differ from the face in the middle 60 by 20 area, where the caption
    // is expected. The limit is low, so the font and its smoothing do not matter.
    for (int x = 30; x < 90; ++x)
        for (int y = 10; y < 30; ++y)
            textPixels += ::GetPixel(dc, x, y) != RGB(200, 0, 0);
    EXPECT_GT(textPixels, 10) << "the caption is drawn over the face";
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
}
