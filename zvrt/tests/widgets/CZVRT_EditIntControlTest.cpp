/*
 * Checks an edit field for integers in several number bases: the text shown, the characters it
 * lets in, the value written back and the range check. A test fills a Ledger, shows a form and
 * then types into the real window or sets its text. Leaving the field, through CanLoseFocus or a
 * real change of focus, writes the number or refuses it. A refusal marks the widget at once, but
 * its message box appears only when the queue is pumped. The conversions behind this are also
 * tested directly, without a form.
 */
#include "CZVRT_EditIntControl.h"

#include "LedgerModel.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"

#include <cstdint>
#include <cstring>

using namespace zvhost;
using zvtest::Literal;
using zvtest::MessageBoxHook;

namespace {

// A base of 0 leaves the property out, so the field falls back to base 10.
zvtest::Widget AddCount(Ledger& ledger, int base = 0) {
    zvtest::Widget edit = ledger.Add(zvkind::EditInt);
    edit.Bind(Ledger::Field("count", "I"));
    if (base)
        edit.SetInt({zvid::Properties, zvid::EditIntGroup, zvid::Base}, base);
    return edit;
}

void SetBound(zvtest::Widget& edit, int bound, int value) {
    edit.SetValue({zvid::Properties, zvid::EditIntGroup, zvid::Range, bound},
                  Literal{zvid::IntegerTag, std::to_string(value)});
}

} // namespace

TEST(EditInt, TheValueIsShownInTheNumberBase) {
    struct Case {
        int base;
        int value;
        const char* text;
    };
    // Base 16 shows the 32 bits without a sign, so -1 is FFFFFFFF, while base 10 shows the sign.
    // The bases 0, 1 and 37 lie outside 2 to 16 and act as 10.
    const Case cases[] = {{16, -1, "FFFFFFFF"}, {16, 255, "FF"}, {2, 5, "101"}, {8, 8, "10"},
                          {10, -42, "-42"},     {0, -7, "-7"},   {1, -7, "-7"}, {37, 12, "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        Ledger ledger;
        ledger.Set("count", MakeInt(c.value));
        AddCount(ledger, c.base);
        WidgetTestForm& form = ledger.Show();
        EXPECT_EQ(c.text, WindowTextOf(form.Child(0)->WindowHandle()));
        EXPECT_EQ(c.base >= 2 && c.base <= 16 ? c.base : 10,
                  dynamic_cast<CZVRT_EditIntControl*>(form.Child(0))->NumberBase());
    }
}

TEST(EditInt, OnlyTheCharactersOfTheBaseCanBeTyped) {
    struct Case {
        int base;
        const char* text; // the caret at its end
        char typed;
        bool accepted;
    };
    // A minus is taken only in base 10 and only at the start, and base 16 takes no sign at all. In
    // base 5 even an x gets through, so typing is not filtered there.
    const Case cases[] = {
        {16, "1", 'G', false},  {16, "1", '+', false},  {16, "1", 'f', true},   {10, "", '-', true},
        {10, "12", '-', false}, {10, "12", 'a', false}, {10, "12", ',', false}, {10, "12", '7', true},
        {2, "1", '2', false},   {8, "1", '7', true},    {5, "1", 'x', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " " + c.typed);
        Ledger ledger;
        AddCount(ledger, c.base);
        WidgetTestForm& form = ledger.Show();
        HWND edit = form.Child(0)->WindowHandle();
        SetWindowTextA(edit, c.text);
        int end = static_cast<int>(std::strlen(c.text));
        // Setting the text leaves the caret at the start, where the minus of the "12" case would
        // be accepted, so it is moved to the end first.
        SendMessageA(edit, EM_SETSEL, end, end);
        // The cast keeps a character above 127 from being widened to a negative code.
        SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c.typed), 0);
        EXPECT_EQ(std::string(c.text) + (c.accepted ? std::string(1, c.typed) : ""), WindowTextOf(edit));
    }
}

// A number more than the field can hold is refused as one outside its range is: nothing is written
// and the field may not be left.
TEST(EditInt, TheTypedTextIsWrittenUpToItsFirstNonDigitAndANumberTooLargeIsRefused) {
    struct Case {
        const char* typed;
        int written;
        bool modified;
        bool taken;
    };
    // Leading blanks are skipped, and an empty text counts as 0. Typing the 7 that is already held
    // changes nothing, so the field is not modified.
    const Case cases[] = {
        {"12abc", 12, true, true},        {"  -5", -5, true, true},          {"7", 7, false, true},
        {"99999999999", 7, false, false}, {"-99999999999", 7, false, false}, {"", 0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Ledger ledger;
        ledger.Set("count", MakeInt(7));
        AddCount(ledger);
        WidgetTestForm& form = ledger.Show();
        SetWindowTextA(form.Child(0)->WindowHandle(), c.typed);
        auto* edit = dynamic_cast<CZVRT_EditControl*>(form.Child(0));
        zvtest::MessageBoxHook hook;
        EXPECT_EQ(c.taken, edit->CanLoseFocus(nullptr));
        EXPECT_EQ(c.modified, edit->Modified());
        EXPECT_EQ(c.written, ledger.Get("count").i);
        WidgetTestForm::Pump();
        EXPECT_EQ(c.taken ? std::vector<std::string>{}
                          : std::vector<std::string>{"Integer value is out of range"},
                  hook.Texts());
    }
}

TEST(EditInt, EveryValueShownInABaseReadsBackAsItself) {
    // The extremes and -1 matter most in the bases without a sign: -1 becomes 32 one bits in base
    // 2 and must be read back as -1, not as 4294967295.
    for (int base : {2, 8, 10, 16})
        for (int value : {0, 1, -1, 255, INT32_MIN, INT32_MAX}) {
            SCOPED_TRACE(std::to_string(base) + " " + std::to_string(value));
            // None of the tested values, so a call that succeeds without storing a result is
            // noticed.
            std::int64_t read = 12345;
            ASSERT_TRUE(zvrt_int_from_text(zvrt_int_text(value, base), base, read));
            EXPECT_EQ(value, read);
        }
    std::int64_t read = 0;
    // This is 2 to the power 32, one bit more than an int has.
    EXPECT_FALSE(zvrt_int_from_text("100000000", 16, read));
    EXPECT_FALSE(zvrt_int_from_text("-1", 16, read));
}

// A Java long is shown with all its bits, and a digit typed after it is written back into all of
// them; a text beyond 64 bits is refused as one beyond an int's 32 is.
TEST(EditInt, AJavaLongIsShownAndWrittenBackWhole) {
    struct Case {
        int base;
        std::int64_t value;
        const char* shown;
        std::int64_t written; // after a "1" typed at the end
    };
    // A digit is appended to the text: 5000000000 becomes 50000000001, beyond 32 bits but within
    // 64. After sixteen Fs the extra digit would need 68 bits, and INT64_MAX has no room for
    // another decimal digit, so both are refused and the old value stays.
    const Case cases[] = {{10, 5000000000, "5000000000", 50000000001},
                          {10, -5000000000, "-5000000000", -50000000001},
                          {16, 0x12A05F200, "12A05F200", 0x12A05F2001},
                          {16, -1, "FFFFFFFFFFFFFFFF", -1},
                          {10, INT64_MAX, "9223372036854775807", INT64_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Ledger ledger;
        ledger.host.DefineClass("LEDGER").AddField("total", "J");
        ledger.Set("total", MakeLong(c.value));
        ledger.Add(zvkind::EditInt)
            .Bind(Ledger::Field("total", "J"))
            .SetInt({zvid::Properties, zvid::EditIntGroup, zvid::Base}, c.base);
        // Gives the focus another field to move to, as leaving the first one is what writes the
        // number.
        ledger.Add(zvkind::EditStr, {10, 40, 80, 24}).Bind(Ledger::Field("name", "Ljava/lang/String;"));
        WidgetTestForm& form = ledger.Show();
        HWND edit = form.Child(0)->WindowHandle();
        EXPECT_EQ(c.shown, WindowTextOf(edit));
        ::SetFocus(edit);
        // Moves the caret to the end and drops any selection, so the 1 is appended and does not
        // replace the text.
        SendMessageA(edit, WM_KEYDOWN, VK_END, 0);
        SendMessageA(edit, WM_CHAR, '1', 0);
        // Must exist before the focus moves and the queue is pumped, since the refused cases bring
        // up a message box.
        zvtest::MessageBoxHook hook;
        ::SetFocus(form.Child(1)->WindowHandle());
        WidgetTestForm::Pump();
        EXPECT_EQ(c.written, ledger.Get("total").j);
        ::SetFocus(nullptr);
    }
}

TEST(EditInt, AValueOutsideTheRangeMarksTheWidgetInvalid) {
    struct Case {
        bool withMax;
        int value;
        bool valid;
    };
    // Both bounds belong to the range, so 1 and 10 pass while 0 and 11 fail. Without a maximum
    // 1000 passes, yet the minimum still holds.
    const Case cases[] = {{true, 0, false}, {true, 11, false},   {true, 1, true},
                          {true, 10, true}, {false, 1000, true}, {false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Ledger ledger;
        ledger.Set("count", MakeInt(c.value));
        zvtest::Widget edit = AddCount(ledger);
        if (c.withMax)
            SetBound(edit, zvid::RangeMax, 10);
        SetBound(edit, zvid::RangeMin, 1);
        WidgetTestForm& form = ledger.Show();
        EXPECT_EQ(c.valid, form.Child(0)->Validate());
        // Looked at before the pump: the widget is marked as soon as it fails, and the box follows
        // later.
        EXPECT_EQ(c.valid ? nullptr : form.Child(0), form.InvalidWidget());
        MessageBoxHook hook;
        WidgetTestForm::Pump();
        EXPECT_EQ(c.valid ? 0u : 1u, hook.Texts().size());
    }
}

TEST(EditInt, TheRangeMessageIsTheProgramsTextOrTheDefault) {
    // The cast gives the null the same type as the texts. A bare nullptr would leave the list
    // without a common element type.
    for (const char* message : {"Pick 1 to 10", "", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(message ? message : "none");
        Ledger ledger;
        ledger.Set("count", MakeInt(11));
        zvtest::Widget edit = AddCount(ledger);
        SetBound(edit, zvid::RangeMax, 10);
        if (message)
            edit.SetValue({zvid::Properties, zvid::EditIntGroup, zvid::Range, zvid::RescueMessage},
                          Literal{zvid::StringTag, message});
        WidgetTestForm& form = ledger.Show();
        MessageBoxHook hook;
        EXPECT_FALSE(form.Child(0)->Validate());
        WidgetTestForm::Pump();
        ASSERT_EQ(1u, hook.Boxes().size());
        // An empty text counts as none, so the user does not get a blank message.
        EXPECT_EQ(message && *message ? message : "Integer value is out of range", hook.Boxes()[0].text);
        EXPECT_EQ("Validation Error", hook.Boxes()[0].caption);
    }
}
