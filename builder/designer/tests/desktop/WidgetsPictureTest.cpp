// Leaves build/pictures/builder/widgets.png: a form holding a designer window of every widget kind, for a
// person to look at, each window shown and painted as its kind draws: fields with their text on
// the window colour, check and radio boxes, the colour a widget was given.
#include "DesignerFixture.h"

#include "PropertyIds.h"
#include "WidgetKind.h"
#include "WindowPicture.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

using namespace zvid;

namespace {

// What a widget's window must show beyond being painted at all (more than one colour).
enum class Shows { Painting, TextOnWindowColour, TickBox, OwnColour };

// One row of the table: what is placed, and which check ExpectShown makes of its window. The rect
// is left, top, width and height, not two corners: the up-down's {570, 50, 20, 40} ends at 590,
// 90.
struct Shown {
    int kind;
    const char* caption;
    itemlayout::Rect rect;
    Shows shows;
};

// Written as the Color property and then counted in the picture. Count looks for this exact value,
// so both must use the one constant.
constexpr COLORREF kOwnColour = RGB(250, 220, 120);

// The row order matters: the test pairs row i with the i-th placed widget, and the group box comes
// before the check and radio boxes that lie inside its rectangle. The combo boxes' rectangles run
// from 175 to 295 and so overlap the tree and list views starting at 210; the given height of a
// Win32 drop-down combo includes its list.
constexpr Shown kShown[] = {
    {zvkind::Button, "&Save", {10, 10, 110, 28}, Shows::OwnColour},
    {zvkind::Label, "Name:", {130, 16, 60, 20}, Shows::Painting},
    {zvkind::EditStr, "Ada Lovelace", {190, 12, 160, 24}, Shows::TextOnWindowColour},
    {zvkind::EditInt, "42", {370, 12, 80, 24}, Shows::TextOnWindowColour},
    {zvkind::EditDouble, "3.25", {470, 12, 80, 24}, Shows::TextOnWindowColour},
    {zvkind::EditReal, "2.5", {570, 12, 80, 24}, Shows::TextOnWindowColour},
    {zvkind::GroupBox, "Group box:", {10, 50, 220, 110}, Shows::Painting},
    {zvkind::Checkbox, "Checkbox", {20, 70, 120, 22}, Shows::TickBox},
    {zvkind::SecondCheckbox, "Second checkbox", {20, 95, 150, 22}, Shows::TickBox},
    {zvkind::RadioButton, "Radio button", {20, 120, 130, 22}, Shows::TickBox},
    {zvkind::Panel, "Panel", {250, 50, 120, 110}, Shows::Painting},
    {zvkind::Memo, "A memo\r\nof two lines", {390, 50, 160, 60}, Shows::TextOnWindowColour},
    {zvkind::Trackbar, "Trackbar", {390, 120, 160, 32}, Shows::Painting},
    {zvkind::UpDown, "UpDown", {570, 50, 20, 40}, Shows::Painting},
    {zvkind::Progress, "Progress", {600, 50, 140, 20}, Shows::Painting},
    {zvkind::DateTime, "Date Time", {600, 80, 140, 24}, Shows::TextOnWindowColour},
    {zvkind::Listbox, "ListBox", {10, 175, 140, 90}, Shows::Painting},
    {zvkind::ListboxInt, "ListBox of integers", {160, 175, 140, 90}, Shows::Painting},
    {zvkind::Combobox, "Combobox", {310, 175, 140, 120}, Shows::Painting},
    {zvkind::ComboboxInt, "Combobox of integers", {460, 175, 140, 120}, Shows::Painting},
    {zvkind::EnumCombobox, "EnumComboBox", {610, 175, 130, 120}, Shows::Painting},
    {zvkind::TreeView, "TreeView", {310, 210, 140, 100}, Shows::Painting},
    {zvkind::ListView, "ListView", {460, 210, 280, 100}, Shows::Painting},
    {zvkind::Tabs, "Tabs", {10, 280, 290, 110}, Shows::Painting},
    {zvkind::SubWindow, "Sub-window tabs", {10, 400, 290, 110}, Shows::Painting},
    {zvkind::DisplayableObject, "Displayable Object", {310, 325, 200, 80}, Shows::OwnColour},
    {zvkind::SplittedArea, "Splitter", {520, 325, 220, 185}, Shows::Painting},
};

// Appends one entry to the list view's columns. Type and width are plain properties of the entry,
// while the title is a list of its own that receives the caption as a single string literal.
void AddColumn(stobject* columns, const char* caption, const char* type, int width) {
    stobject* column = zvf_add_property(columns, OrderedTag, Entry, nullptr);
    itemlayout::AddString(column, Type, type);
    itemlayout::AddInt(column, Width, width);
    itemlayout::AppendLiteral(zvf_add_property(column, SortedTag, Title, nullptr), OrderedTag, StringTag,
                              caption);
}

// Appends one page whose content is a chain of one attribute, "part" of CUSTOMER, with shownClass
// as the attribute's type.
void AddPage(stobject* pages, const char* shownClass) {
    stobject* page = zvf_add_property(pages, OrderedTag, Entry, nullptr);
    itemlayout::AddInt(page, FormGroup, 1);
    zvtest::WriteChain(page, {zvtest::Attribute("CUSTOMER", "part", shownClass)});
}

// Pixels in the rectangle, whose right and bottom edges lie outside it. The colour thresholds are
// shares of this: a field of 160 by 24 has 3840 pixels, so a third is 1280.
int Area(const RECT& rect) {
    return (rect.right - rect.left) * (rect.bottom - rect.top);
}

void ExpectShown(const zvtest::WindowPixels& picture, const Shown& shown, HWND window) {
    SCOPED_TRACE(shown.caption);
    // Without a window GetWindowRect would leave rect unset. The assertion returns from this
    // function alone, so the caller's loop still checks the remaining widgets.
    ASSERT_TRUE(::IsWindow(window));
    EXPECT_TRUE(::IsWindowVisible(window));
    RECT rect;
    ::GetWindowRect(window, &rect);
    EXPECT_GE(picture.Colours(rect), 2) << "the window is one flat colour";
    switch (shown.shows) {
    case Shows::TextOnWindowColour:
        // A third leaves room for the border, the text and parts such as a drop-down button, yet
        // fails a field painted on the dialog's grey.
        EXPECT_GE(picture.Count(rect, ::GetSysColor(COLOR_WINDOW)), Area(rect) / 3);
        // Smoothed glyph edges have blended colours, so a single pixel of the exact text colour is
        // enough.
        EXPECT_GT(picture.Count(rect, ::GetSysColor(COLOR_WINDOWTEXT)), 0) << "no text";
        break;
    case Shows::TickBox: {
        // The box sits at the left of the control, its inside in the window colour; a push
        // button's light edge there is a line of at most 14 pixels.
        const LONG middle = (rect.top + rect.bottom) / 2;
        // 16 by 14 pixels around the vertical middle: for a control 22 high, rows 4 to 17 from its
        // top. The 40 asked for below is well above the 14 that a button's edge could give.
        const RECT box{rect.left, middle - 7, rect.left + 16, middle + 7};
        EXPECT_GE(picture.Count(box, ::GetSysColor(COLOR_WINDOW)), 40) << "no box drawn";
        EXPECT_GT(picture.Count(rect, ::GetSysColor(COLOR_WINDOWTEXT)), 0) << "no caption";
        break;
    }
    case Shows::OwnColour:
        EXPECT_GE(picture.Count(rect, kOwnColour), Area(rect) / 3);
        break;
    case Shows::Painting:
        break;
    }
}

} // namespace

TEST(WidgetsPicture, AFormWithEveryKindIsPhotographed) {
    designertest::DesignerForm form;
    std::vector<CZVUsedWidget*> placed;
    // Properties are written to the nodes here, before CreateWindows, so that the windows are
    // created from complete data.
    for (const Shown& shown : kShown) {
        CZVUsedWidget* widget = form.Place(shown.kind, shown.rect, shown.caption);
        placed.push_back(widget);
        stobject* node = widget->GetNode();
        if (shown.kind == zvkind::ListView) {
            stobject* columns = PropertyServer::GetProp3(node, Properties, ListViewGroup, Columns);
            AddColumn(columns, "Order", "INTEGER", 70);
            AddColumn(columns, "Paid", "BOOLEAN", 60);
            AddColumn(columns, "Customer", "STRING", 140);
        }
        // Both kinds keep their pages under the same path, so one branch fills either.
        if (shown.kind == zvkind::Tabs || shown.kind == zvkind::SubWindow) {
            stobject* pages = PropertyServer::GetProp3(node, Properties, TabsGroup, Children);
            AddPage(pages, "ADDRESS");
            AddPage(pages, "ORDERS");
        }
        if (shown.kind == zvkind::SplittedArea) {
            stobject* rows = PropertyServer::GetProp(node, SplitterRows);
            stobject* row = zvf_add_property(rows, OrderedTag, Entry, nullptr);
            itemlayout::AddInt(row, PaneMinSize, 10);
            itemlayout::AddInt(row, PaneSize, 80);
        }
        if (shown.kind == zvkind::Button)
            widget->SetPropInt(0x8 | BS_PUSHBUTTON, Properties, Window, Style);
        // These must be the kinds marked OwnColour in the table; a further row marked so fails its
        // check unless its kind is added here.
        if (shown.kind == zvkind::Button || shown.kind == zvkind::DisplayableObject)
            widget->SetPropInt(kOwnColour, Properties, Window, Color);
    }
    form.CreateWindows();
    // Saved before the pixel checks, and with EXPECT, so the picture is there to look at even when
    // one of them fails.
    EXPECT_TRUE(designertest::PhotographWindow(form.Surface(), "widgets.png"));
    zvtest::WindowPixels picture;
    ASSERT_TRUE(picture.Read(form.Surface()));
    // Relies on placed having one entry for each row, in the table's order.
    for (size_t i = 0; i < std::size(kShown); ++i)
        ExpectShown(picture, kShown[i], placed[i]->GetWindow());
}
