/*
 * Drives string edits on a live test form and checks what reaches the bound object. Each test
 * declares widgets on a Ledger and calls Show for the form; most then put text into an edit's
 * window and ask the widget whether it may lose the focus. That question does the work: it
 * compares the text, writes the field, runs the check and the change list, and lets the other
 * widgets show the new value. Properties and starting values are set before Show, so the first
 * display already reflects them.
 */
#include "CZVRT_EditStrControl.h"

#include "CodePageText.h"
#include "LedgerModel.h"
#include "PropertyIds.h"

using namespace zvhost;

namespace {

// The index counts widgets in the order they were added to the ledger. A child of another class
// yields null, which the callers do not test, so the index must name an edit.
CZVRT_EditControl* EditAt(WidgetTestForm& form, int index) {
    return dynamic_cast<CZVRT_EditControl*>(form.Child(index));
}

// What the user leaves in the edit when the focus goes elsewhere.
void TypeAndLeave(WidgetTestForm& form, int index, const char* text) {
    SetWindowTextA(form.Child(index)->WindowHandle(), text);
    // Acceptance is expected here, so a test that wants a refusal has to call CanLoseFocus itself.
    EXPECT_TRUE(EditAt(form, index)->CanLoseFocus(nullptr));
}

} // namespace

TEST(EditStr, TheTextIsWrittenTrimmedOfBlanksAtItsEndsWhenTheWidgetAsks) {
    struct Case {
        bool trim;
        const char* shown;
        std::string typed;
        const char* written; // as the Java program keeps it
    };
    // Every case must count as modified, even where trimming leads back to the old value: " abc "
    // over "abc" writes "abc". The comparison therefore uses the text as typed, not the trimmed
    // one. The accented case goes in as code page bytes and is expected back as UTF-8.
    const Case cases[] = {
        {true, "", "  abc \t", "abc"},    {true, "", InCodePage(L"\u00E9 "), u8"\u00E9"},
        {true, "", "  \t ", ""},          {true, "abc", " abc ", "abc"},
        {false, "abc", " abc ", " abc "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Ledger ledger;
        ledger.SetText("name", c.shown);
        ledger.Add(zvkind::EditStr)
            .Bind(Ledger::Field("name", "Ljava/lang/String;"))
            .SetBool({zvid::Properties, zvid::Action, zvid::AllowTrim}, c.trim);
        WidgetTestForm& form = ledger.Show();
        TypeAndLeave(form, 0, c.typed.c_str());
        EXPECT_TRUE(EditAt(form, 0)->Modified());
        EXPECT_EQ(c.written, ledger.Text("name"));
    }
}

TEST(EditStr, AnUntouchedTextWritesNothingAndTheFormIsNotReadAgain) {
    Ledger ledger;
    ledger.SetText("name", "abc");
    ledger.Add(zvkind::EditStr)
        .Bind(Ledger::Field("name", "Ljava/lang/String;"))
        .Event(zvid::General, zvid::OnChange)
        .Call(Ledger::Changed());
    WidgetTestForm& form = ledger.Show();
    // Keeps the reference, not the characters: writing an equal string would still put a new
    // string object in the field, and comparing text would miss it.
    jobject before = ledger.Get("name").l;
    // Sets the same text again, so the test shows that a change is judged by content and not by
    // the window having been written to.
    TypeAndLeave(form, 0, "abc");
    EXPECT_FALSE(EditAt(form, 0)->Modified());
    EXPECT_EQ(before, ledger.Get("name").l);
    EXPECT_EQ(0, ledger.changes);
}

TEST(EditStr, AChangedTextRunsTheChangeListAndEveryWidgetShowsTheNewValue) {
    Ledger ledger;
    ledger.Add(zvkind::EditStr)
        .Bind(Ledger::Field("name", "Ljava/lang/String;"))
        .Event(zvid::General, zvid::OnChange)
        .Call(Ledger::Changed());
    ledger.Add(zvkind::Memo, {10, 40, 120, 60}).Bind(Ledger::Field("name", "Ljava/lang/String;"));
    WidgetTestForm& form = ledger.Show();
    // The field was never set, and a null string shows as empty. Seeing that first proves that
    // "Savings" below comes from the form being read again.
    EXPECT_EQ("", WindowTextOf(form.Child(1)->WindowHandle()));
    TypeAndLeave(form, 0, "Savings");
    EXPECT_EQ("Savings", ledger.Text("name"));
    EXPECT_EQ(1, ledger.changes);
    EXPECT_EQ("Savings", WindowTextOf(form.Child(1)->WindowHandle()));
}

// The check reads the text from the object, so it is written first; refused, it gives way to what
// the object held, and stays in the field for the user to mend.
TEST(EditStr, AnInvalidTextIsTakenBackFromTheObjectKeepsTheFocusAndTheFormIsNotReadAgain) {
    Ledger ledger;
    ledger.Set("ok", MakeBoolean(false));
    // The message is switched off for this edit, so the refusal does not wait for someone to
    // answer a box.
    ledger.Add(zvkind::EditStr)
        .Bind(Ledger::Field("name", "Ljava/lang/String;"))
        .SetBool({zvid::Properties, zvid::Validate, zvid::MessageOn}, false)
        .Event(zvid::State, zvid::IsValid)
        .Call(Ledger::Valid());
    ledger.Add(zvkind::EditStr).Bind(Ledger::Field("name", "Ljava/lang/String;"));
    WidgetTestForm& form = ledger.Show();
    SetWindowTextA(form.Child(0)->WindowHandle(), "x");
    EXPECT_FALSE(EditAt(form, 0)->CanLoseFocus(nullptr));
    // The field held null before the edit, and null is what comes back, not an empty string; the
    // ledger spells it "<Void>".
    EXPECT_EQ("<Void>", ledger.Text("name"));
    EXPECT_EQ("x", WindowTextOf(form.Child(0)->WindowHandle()));
    EXPECT_EQ(form.Child(0), form.InvalidWidget());
    EXPECT_EQ("", WindowTextOf(form.Child(1)->WindowHandle()));
    // Messages still in the queue run here, while the ledger and its form exist.
    WidgetTestForm::Pump();
}

TEST(EditStr, EditsOfAFormWhoseEditingIsOffAreDisabled) {
    Ledger ledger;
    // The switch is set on the form and not on a widget, so one property has to reach edits of
    // both kinds, string and integer.
    ledger.form.SetBool({zvid::Properties, zvid::FormGroup, zvid::AllEditEnabled}, false);
    ledger.Add(zvkind::EditStr).Bind(Ledger::Field("name", "Ljava/lang/String;"));
    ledger.Add(zvkind::EditInt, {10, 40, 80, 24}).Bind(Ledger::Field("count", "I"));
    WidgetTestForm& form = ledger.Show();
    EXPECT_FALSE(IsWindowEnabled(form.Child(0)->WindowHandle()));
    EXPECT_FALSE(IsWindowEnabled(form.Child(1)->WindowHandle()));
}

TEST(EditStr, ABoundStyleSetsTheEditsOwnStyleBit) {
    Ledger ledger;
    ledger.Set("ok", MakeBoolean(true));
    ledger.Add(zvkind::EditStr)
        .Bind(Ledger::Field("name", "Ljava/lang/String;"))
        .BindProperty(184, Ledger::Field("ok", "Z"))
        .BindProperty(186, Ledger::Field("ok", "Z"));
    WidgetTestForm& form = ledger.Show();
    // Reads the style from the live window, since the bits matter there and not in the widget's
    // own record of them.
    LONG style = GetWindowLongA(form.Child(0)->WindowHandle(), GWL_STYLE);
    EXPECT_TRUE(style & ES_READONLY);
    EXPECT_TRUE(style & ES_PASSWORD);
}
