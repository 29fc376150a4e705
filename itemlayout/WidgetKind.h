// Widget kinds: a widget item's sign is its kind. Signs 1 to 25 mean the same kind to the builder
// and the run time; 26 and 27 differ (see the comments).
#pragma once

namespace zvkind {

enum WidgetKind : int {
    Form = 0, // the builder's kind of a form definition
    Button = 1,
    Label = 2,
    GroupBox = 3,
    Panel = 4,
    EditInt = 5,
    Trackbar = 6,
    UpDown = 7,
    EditStr = 8,
    Memo = 9, // a string edit at run time
    Checkbox = 10,
    RadioButton = 11,
    TreeView = 12,
    Listbox = 13,
    Combobox = 14,
    ListView = 15,
    EditDouble = 16,
    EditReal = 17,
    ListboxInt = 18,
    ComboboxInt = 19,
    Tabs = 20,
    Progress = 21,
    DisplayableObject = 22,
    DateTime = 23,
    SubWindow = 24, // the builder's second "Tabs"
    SplittedArea = 25,
    WidgetsPanel = 26,   // the run time's name of 26
    SecondCheckbox = 26, // the builder's name of 26: defined in the widget library as a check box
    EnumCombobox = 27,   // the builder's only
};

constexpr int FirstFormSign = 10001; // signs below are the widget library's predefined widgets

} // namespace zvkind
