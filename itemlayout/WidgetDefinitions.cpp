// Initial items of each widget kind.
#include "WidgetDefinitions.h"

#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

using namespace zvid;
using namespace zvkind;

namespace itemlayout {
namespace {

// Window style bits, spelled out so this vocabulary needs no Windows headers.
constexpr int kTabStop = 0x00010000;
constexpr int kBorder = 0x00800000;
constexpr int kVScroll = 0x00200000;
constexpr int kEditAutoHScroll = 0x80;
constexpr int kEditMemo = 0x4 | 0x40 | 0x1000; // multi-line, auto vertical scroll, want return
constexpr int kAutoCheckBox = 0x3;

// Pairs a kind with its start style; DefaultStyle searches by kind, so the order of the rows is
// free.
struct KindStyle {
    int kind;
    int style;
};

// Kinds 1 to 27 have a row each, and a new kind needs one too or it starts with style 0. The bits
// are combined by OR: Memo gets 0x00A11044. The low bits belong to the window class, so the same
// number in two rows need not mean the same style.
constexpr KindStyle kStyles[] = {
    {Button, kTabStop},
    {Label, 0},
    {GroupBox, 0x7},
    {Panel, 0x12},
    {EditInt, kBorder | kTabStop | kEditAutoHScroll},
    {Trackbar, kTabStop | 0x1},
    {UpDown, 0x20 | 0x2},
    {EditStr, kBorder | kTabStop | kEditAutoHScroll},
    {Memo, kBorder | kTabStop | kVScroll | kEditMemo},
    {Checkbox, kTabStop | kAutoCheckBox},
    {RadioButton, kTabStop | 0x9},
    {TreeView, kBorder | kTabStop | 0x7},
    {Listbox, kBorder | kTabStop | kVScroll | 0x1},
    {Combobox, kTabStop | kVScroll | 0x3},
    {ListView, kBorder | kTabStop | 0x1},
    {EditDouble, kBorder | kTabStop | kEditAutoHScroll},
    {EditReal, kBorder | kTabStop | kEditAutoHScroll},
    {ListboxInt, kBorder | kTabStop | kVScroll | 0x1},
    {ComboboxInt, kTabStop | kVScroll | 0x3},
    {Tabs, kTabStop},
    {Progress, 0},
    {DisplayableObject, kBorder},
    {DateTime, kTabStop},
    {SubWindow, 0},
    {SplittedArea, 0},
    // The run time shows its 26 as an embedded form and reads no style from it.
    {SecondCheckbox, kTabStop | kAutoCheckBox},
    {EnumCombobox, kTabStop | kVScroll | 0x3},
};

// Each call adds a further Entry, since an ordered container can hold several children with one
// sign.
void AddPane(stobject* panes, int minSize, int size) {
    stobject* pane = zvf_add_property(panes, OrderedTag, Entry, nullptr);
    AddInt(pane, PaneMinSize, minSize);
    AddInt(pane, PaneSize, size);
}

// Looks Properties up instead of making it, so it has to run after WriteWidgetDefinition has added
// that container.
void WriteKindParts(stobject* item, int kind) {
    stobject* properties = zvf_get_prop(item, Properties);
    switch (kind) {
    case ListView: {
        stobject* group = zvf_add_property(properties, OrderedTag, ListViewGroup, nullptr);
        AddString(group, ClassName, "");
        zvf_add_property(group, OrderedTag, Columns, nullptr);
        break;
    }
    case Tabs:
    case SubWindow:
        // The inner call makes the group and the outer one hangs the ordered Children list in it,
        // which keeps the pages in the order they are added.
        zvf_add_property(zvf_add_property(properties, SortedTag, TabsGroup, nullptr), OrderedTag, Children,
                         nullptr);
        break;
    // Rows and columns hang on the widget item itself, not under Properties. One pane in each
    // gives a grid of a single cell, with minimum size 10 and size 100.
    case SplittedArea:
        AddPane(zvf_add_property(item, OrderedTag, SplitterRows, nullptr), 10, 100);
        AddPane(zvf_add_property(item, OrderedTag, SplitterColumns, nullptr), 10, 100);
        break;
    default:
        break;
    }
}

} // namespace

// A plain range test, which relies on the kinds being numbered without a gap from 1 to 27; 0, the
// form, and 28 are outside.
bool HasWidgetDefinition(int kind) {
    return kind >= Button && kind <= EnumCombobox;
}

// A kind without a row, such as Form, gets 0.
int DefaultStyle(int kind) {
    for (const KindStyle& entry : kStyles)
        if (entry.kind == kind)
            return entry.style;
    return 0;
}

// Adds each part without looking for an existing one, so a second call on the same item would not
// update the first result. Properties must be there before WriteKindParts, which hangs the parts
// of list views and tabs in it.
void WriteWidgetDefinition(stobject* item, int kind, const Rect& rect, const char* caption) {
    WriteRect(item, rect);
    stobject* properties = zvf_add_property(item, OrderedTag, Properties, nullptr);
    WriteWindow(zvf_add_property(properties, SortedTag, Window, nullptr), caption,
                {DefaultStyle(kind), 8, kDefaultColour, OrderedTag});
    WriteEventLists(zvf_add_property(item, SortedTag, Actions, nullptr));
    zvf_add_property(item, OrderedTag, Action, nullptr);
    WriteKindParts(item, kind);
}

} // namespace itemlayout
