// Leaves build/pictures/builder/widgets.png: a form holding a designer window of every widget kind, for a
// person to look at.
#include "DesignerFixture.h"

#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <string>

using namespace zvid;

namespace {

struct Shown {
    int kind;
    const char* caption;
    itemlayout::Rect rect;
};

constexpr Shown kShown[] = {
    {zvkind::Button, "&Save", {10, 10, 110, 28}},
    {zvkind::Label, "Name:", {130, 16, 60, 20}},
    {zvkind::EditStr, "Ada Lovelace", {190, 12, 160, 24}},
    {zvkind::EditInt, "42", {370, 12, 80, 24}},
    {zvkind::EditDouble, "3.25", {470, 12, 80, 24}},
    {zvkind::EditReal, "2.5", {570, 12, 80, 24}},
    {zvkind::GroupBox, "Group box:", {10, 50, 220, 110}},
    {zvkind::Checkbox, "Checkbox", {20, 70, 120, 22}},
    {26, "Second checkbox", {20, 95, 150, 22}},
    {zvkind::RadioButton, "Radio button", {20, 120, 130, 22}},
    {zvkind::Panel, "Panel", {250, 50, 120, 110}},
    {zvkind::Memo, "A memo\r\nof two lines", {390, 50, 160, 60}},
    {zvkind::Trackbar, "Trackbar", {390, 120, 160, 32}},
    {zvkind::UpDown, "UpDown", {570, 50, 20, 40}},
    {zvkind::Progress, "Progress", {600, 50, 140, 20}},
    {zvkind::DateTime, "Date Time", {600, 80, 140, 24}},
    {zvkind::Listbox, "ListBox", {10, 175, 140, 90}},
    {zvkind::ListboxInt, "ListBox of integers", {160, 175, 140, 90}},
    {zvkind::Combobox, "Combobox", {310, 175, 140, 120}},
    {zvkind::ComboboxInt, "Combobox of integers", {460, 175, 140, 120}},
    {zvkind::EnumCombobox, "EnumComboBox", {610, 175, 130, 120}},
    {zvkind::TreeView, "TreeView", {310, 210, 140, 100}},
    {zvkind::ListView, "ListView", {460, 210, 280, 100}},
    {zvkind::Tabs, "Tabs", {10, 280, 290, 110}},
    {zvkind::SubWindow, "Sub-window tabs", {10, 400, 290, 110}},
    {zvkind::DisplayableObject, "Displayable Object", {310, 325, 200, 80}},
    {zvkind::SplittedArea, "Splitter", {520, 325, 220, 185}},
};

void AddColumn(stobject* columns, const char* caption, const char* type, int width) {
    stobject* column = zvf_add_property(columns, OrderedTag, Entry, nullptr);
    itemlayout::AddString(column, Type, type);
    itemlayout::AddInt(column, Width, width);
    itemlayout::AppendLiteral(zvf_add_property(column, SortedTag, Title, nullptr), OrderedTag, StringTag,
                              caption);
}

void AddPage(stobject* pages, const char* shownClass) {
    stobject* page = zvf_add_property(pages, OrderedTag, Entry, nullptr);
    itemlayout::AddInt(page, FormGroup, 1);
    zvtest::WriteChain(page, {zvtest::Attribute("CUSTOMER", "part", shownClass)});
}

} // namespace

TEST(WidgetsPicture, AFormWithEveryKindIsPhotographed) {
    designertest::DesignerForm form;
    for (const Shown& shown : kShown) {
        CZVUsedWidget* widget = form.Place(shown.kind, shown.rect, shown.caption);
        stobject* node = widget->GetNode();
        if (shown.kind == zvkind::ListView) {
            stobject* columns = PropertyServer::GetProp3(node, Properties, ListViewGroup, Columns);
            AddColumn(columns, "Order", "INTEGER", 70);
            AddColumn(columns, "Paid", "BOOLEAN", 60);
            AddColumn(columns, "Customer", "STRING", 140);
        }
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
        if (shown.kind == zvkind::Button || shown.kind == zvkind::DisplayableObject)
            widget->SetPropInt(RGB(250, 220, 120), Properties, Window, Color);
    }
    form.CreateWindows();
    EXPECT_TRUE(designertest::PhotographWindow(form.Surface(), "widgets.png"));
}
