/*
 * Checks list boxes and combo boxes that are filled from a string or integer array and may bind a
 * selected index and a selected element. A test fills the arrays, adds the widget, calls Show, and
 * either reads the lines back or plays the user with Pick. A pick writes the index in the array's
 * own numbering and the element, runs the change list and reads the form again; a refill goes the
 * other way, from the program's selection to the line. The helpers choose between LB_ and CB_
 * messages by kind, so one test body can serve both controls.
 */
#include "CZVRT_ListboxControl.h"

#include "CZVRT_ComboboxControl.h"
#include "LedgerModel.h"
#include "PropertyIds.h"

using namespace zvhost;

namespace {

constexpr int kStringKinds[] = {zvkind::Listbox, zvkind::Combobox};

// Any kind not named here is treated as a combo box by the helpers below.
bool IsList(int kind) {
    return kind == zvkind::Listbox || kind == zvkind::ListboxInt;
}

// The control copies a line without being told the buffer's size, so the texts used in these tests
// must stay shorter than 64 characters.
std::vector<std::string> Lines(HWND window, int kind) {
    bool list = IsList(kind);
    auto count = static_cast<int>(SendMessageA(window, list ? LB_GETCOUNT : CB_GETCOUNT, 0, 0));
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        char text[64] = "";
        SendMessageA(window, list ? LB_GETTEXT : CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        lines.push_back(text);
    }
    return lines;
}

// Casts to the class that list boxes and combo boxes share, so the callers need not know which one
// they have. Null for any other child.
CZVRT_ArrayControl* ArrayAt(WidgetTestForm& form, int index) {
    return dynamic_cast<CZVRT_ArrayControl*>(form.Child(index));
}

// What the control does when the user picks a line: select it, then tell its parent.
void Pick(WidgetTestForm& form, int index, int kind, int line) {
    HWND window = form.Child(index)->WindowHandle();
    bool list = IsList(kind);
    // Selecting by message does not make the control notify its parent, which is why the
    // WM_COMMAND has to follow by hand.
    SendMessageA(window, list ? LB_SETCURSEL : CB_SETCURSEL, line, 0);
    // The form numbers its controls from 100 in the order they were added, so child 0 answers to
    // 100.
    form.HandleMessage(WM_COMMAND, MAKEWPARAM(100 + index, list ? LBN_SELCHANGE : CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(window));
}

// Binds string kinds to "items" and integer kinds to "numbers". With selection false the widget
// has no bound index, for tests that look at the lines or the window alone. The widget is returned
// so that more properties can be chained on.
zvtest::Widget AddItems(Ledger& ledger, int kind, bool selection = true) {
    int group = IsList(kind) ? zvid::ListBoxGroup : zvid::ComboBoxGroup;
    bool strings = kind == zvkind::Listbox || kind == zvkind::Combobox;
    zvtest::Widget widget = ledger.Add(kind, {10, 10, 120, 90});
    widget.Bind(strings ? Ledger::Field("items", "[Ljava/lang/String;") : Ledger::Field("numbers", "[I"));
    if (selection)
        widget.SetValue({zvid::Properties, group, zvid::Selection}, Ledger::Field("selection", "I"));
    return widget;
}

} // namespace

TEST(Listbox, ANullElementShowsVoidInAListBoxAndAnEmptyLineInAComboBox) {
    for (int kind : kStringKinds) {
        SCOPED_TRACE(kind);
        Ledger ledger;
        ledger.SetStrings("items", {"one", nullptr, "three"});
        AddItems(ledger, kind, false);
        WidgetTestForm& form = ledger.Show();
        // The null element keeps its line in both controls, so line numbers and array positions
        // still agree.
        std::vector<std::string> expected = {"one", kind == zvkind::Listbox ? "Void" : "", "three"};
        EXPECT_EQ(expected, Lines(form.Child(0)->WindowHandle(), kind));
    }
}

TEST(Listbox, IntegerKindsShowTheirElementsInDecimal) {
    for (int kind : {zvkind::ListboxInt, zvkind::ComboboxInt}) {
        SCOPED_TRACE(kind);
        Ledger ledger;
        ledger.SetInts("numbers", {-3, 0, 250});
        AddItems(ledger, kind, false);
        WidgetTestForm& form = ledger.Show();
        EXPECT_EQ((std::vector<std::string>{"-3", "0", "250"}), Lines(form.Child(0)->WindowHandle(), kind));
    }
}

TEST(Listbox, AnEmptyArrayGivesAnEnabledWidgetAndNoArrayADisabledOne) {
    // Without an array the field stays null, which is different from an array of no elements:
    // there the list is empty but can be used.
    for (bool withArray : {true, false}) {
        Ledger ledger;
        if (withArray)
            ledger.SetStrings("items", {});
        AddItems(ledger, zvkind::Listbox, false);
        WidgetTestForm& form = ledger.Show();
        EXPECT_EQ(withArray, IsWindowEnabled(form.Child(0)->WindowHandle()) != 0);
    }
}

TEST(Listbox, AnEiffelArrayNumbersItsItemsFromItsLowerBound) {
    struct Case {
        HostKind kind;
        int selection;
        int line; // selected after the refill
    };
    // The arrays are given the lower bound 1, which counts for Eiffel alone. There 3 is the last
    // line, index 2, while 0 and 4 fall outside and select nothing. Java counts from 0, so 0 is
    // the first line and 3 is already past the end.
    const Case cases[] = {{HostKind::Eiffel, 1, 0},  {HostKind::Eiffel, 3, 2}, {HostKind::Eiffel, 0, -1},
                          {HostKind::Eiffel, 4, -1}, {HostKind::Java, 0, 0},   {HostKind::Java, 3, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + " " + std::to_string(c.selection));
        Ledger ledger(c.kind);
        ledger.SetStrings("items", {"a", "b", "c"}, 1);
        ledger.Set("selection", MakeInt(c.selection));
        AddItems(ledger, zvkind::Listbox);
        WidgetTestForm& form = ledger.Show();
        EXPECT_EQ(c.line, ArrayAt(form, 0)->GetCurrentIndex());
    }
}

TEST(Listbox, PickingALineWritesItsIndexFromLowerAndItsElementThenReadsTheFormsAgain) {
    for (int kind : kStringKinds) {
        SCOPED_TRACE(kind);
        Ledger ledger(HostKind::Eiffel);
        jobject array = ledger.SetStrings("items", {"a", "b", "c"}, 1);
        int group = IsList(kind) ? zvid::ListBoxGroup : zvid::ComboBoxGroup;
        AddItems(ledger, kind)
            .SetValue({zvid::Properties, group, zvid::SelectedItem},
                      Ledger::Field("picked", "Ljava/lang/Object;"))
            .Event(zvid::General, zvid::OnChange)
            .Call(Ledger::Changed());
        WidgetTestForm& form = ledger.Show();
        Pick(form, 0, kind, 1);
        EXPECT_EQ(2, ledger.Get("selection").i);
        EXPECT_EQ(ledger.host.Elements(array)[1].l, ledger.Get("picked").l);
        EXPECT_EQ(1, ledger.changes);
        EXPECT_EQ(1, ArrayAt(form, 0)->GetCurrentIndex());
    }
}

TEST(Listbox, PickingTheSelectedLineAgainWritesOnlyTheElement) {
    Ledger ledger;
    ledger.SetStrings("items", {"a", "b"});
    ledger.Set("selection", MakeInt(1));
    AddItems(ledger, zvkind::Listbox)
        .SetValue({zvid::Properties, zvid::ListBoxGroup, zvid::SelectedItem},
                  Ledger::Field("picked", "Ljava/lang/Object;"))
        .Event(zvid::General, zvid::OnChange)
        .Call(Ledger::Changed());
    WidgetTestForm& form = ledger.Show();
    ledger.Set("picked", MakeRef(nullptr));
    ledger.Set("selection", MakeInt(7));
    Pick(form, 0, zvkind::Listbox, 1);
    EXPECT_EQ(7, ledger.Get("selection").i);
    EXPECT_NE(nullptr, ledger.Get("picked").l);
    EXPECT_EQ(1, ledger.changes);
}

TEST(Listbox, ALiteralSelectionIsNeverWrittenAndTheLineSelectedBeforeTheRefillStays) {
    Ledger ledger;
    ledger.SetStrings("items", {"a", "b", "c"});
    ledger.Add(zvkind::Listbox, {10, 10, 120, 90})
        .Bind(Ledger::Field("items", "[Ljava/lang/String;"))
        .SetValue({zvid::Properties, zvid::ListBoxGroup, zvid::Selection},
                  zvtest::Literal{zvid::IntegerTag, "0"});
    WidgetTestForm& form = ledger.Show();
    Pick(form, 0, zvkind::Listbox, 2);
    // The refill does not go back to the literal 0: the line the user picked is kept. The ledger's
    // "selection" field is not bound here and keeps its initial 0.
    form.Refresh(nullptr, false);
    EXPECT_EQ(2, ArrayAt(form, 0)->GetCurrentIndex());
    EXPECT_EQ(0, ledger.Get("selection").i);
}

// A refill shows the program's selection and writes nothing: the selected element is written only
// when the user chooses it.
TEST(Listbox, AComboBoxWritesItsSelectedElementOnlyWhenTheUserChoosesIt) {
    Ledger ledger;
    jobject array = ledger.SetStrings("items", {"a", "b", "c"});
    ledger.Set("selection", MakeInt(2));
    AddItems(ledger, zvkind::Combobox)
        .SetValue({zvid::Properties, zvid::ComboBoxGroup, zvid::SelectedItem},
                  Ledger::Field("picked", "Ljava/lang/Object;"));
    WidgetTestForm& form = ledger.Show();
    // A further refresh after Show gives the widget a second chance to write the element by
    // mistake; "picked" must still be null after it.
    form.Refresh(nullptr, true);
    EXPECT_EQ(2, ArrayAt(form, 0)->GetCurrentIndex());
    EXPECT_EQ(nullptr, ledger.Get("picked").l);
    Pick(form, 0, zvkind::Combobox, 1);
    EXPECT_EQ(ledger.host.Elements(array)[1].l, ledger.Get("picked").l);
}

TEST(Listbox, AMultiSelectListBoxShowsTheProgramsSelectionAndHandsAllItsIndicesToFromC) {
    Ledger ledger(HostKind::Eiffel);
    ledger.SetStrings("items", {"a", "b", "c", "d"});
    std::vector<int> fromC;
    // Gives the integer array class a from_c method that notes each call. It does not record the
    // indices, so the test checks how often it is called.
    ledger.host.DefineClass("[I").AddMethod("from_c", "()V", [&](FakeHost&, jobject, const jvalue*) {
        fromC.push_back(1);
        return ZeroCell();
    });
    jobject selection = ledger.SetInts("numbers", {1, 3});
    // Added without AddItems, because the selection here is an array of integers and not a single
    // index field.
    zvtest::Widget list = ledger.Add(zvkind::Listbox, {10, 10, 120, 90});
    list.Bind(Ledger::Field("items", "[Ljava/lang/String;"))
        .SetInt({zvid::Properties, zvid::Window, zvid::Style},
                WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_MULTIPLESEL)
        .SetValue({zvid::Properties, zvid::ListBoxGroup, zvid::Selection}, Ledger::Field("numbers", "[I"));
    WidgetTestForm& form = ledger.Show();
    HWND window = form.Child(0)->WindowHandle();
    EXPECT_EQ(2, SendMessageA(window, LB_GETSELCOUNT, 0, 0));
    EXPECT_TRUE(SendMessageA(window, LB_GETSEL, 3, 0));
    // Sends the notification without altering the selection. Two lines are selected, yet from_c
    // must run once for the whole set and not once per index.
    form.HandleMessage(WM_COMMAND, MAKEWPARAM(100, LBN_SELCHANGE), reinterpret_cast<LPARAM>(window));
    EXPECT_EQ(1u, fromC.size());
    (void)selection;
}

TEST(Listbox, AListBoxWithAHorizontalScrollBarScrollsOverAFixedWidth) {
    Ledger ledger;
    ledger.SetStrings("items", {"a"});
    AddItems(ledger, zvkind::Listbox, false)
        .SetInt({zvid::Properties, zvid::Window, zvid::Style}, WS_BORDER | WS_HSCROLL | LBS_NOTIFY);
    WidgetTestForm& form = ledger.Show();
    // The one line is far narrower than this, so the extent cannot have been measured from the
    // text.
    EXPECT_EQ(1536, SendMessageA(form.Child(0)->WindowHandle(), LB_GETHORIZONTALEXTENT, 0, 0));
}
