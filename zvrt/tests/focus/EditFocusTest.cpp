/*
 * Checks how edit controls handle the keyboard focus: when a full edit passes it on, and when an
 * edit that loses it writes its text to the bound field or takes the focus back. Both tests build
 * a form in a Ledger, show it and drive its windows directly.
 */
#include "CZVRT_EditControl.h"

#include "LedgerModel.h"
#include "PropertyIds.h"
#include "ValidationMessages.h"

using namespace zvhost;
using zvtest::Literal;

namespace {

// Sends each character to the given window itself, so it arrives there even after the focus has
// moved.
void Type(HWND window, const char* text) {
    for (const char* c = text; *c; ++c)
        SendMessageA(window, WM_CHAR, static_cast<unsigned char>(*c), 0);
}

} // namespace

TEST(EditFocus, ReachingTheTextLimitMovesToTheNextTabStopOnlyWithTheAutoTabFlag) {
    for (int autoTab : {1, 0}) {
        SCOPED_TRACE(autoTab);
        Ledger ledger;
        ledger.Add(zvkind::EditStr)
            .Bind(Ledger::Field("name", "Ljava/lang/String;"))
            .SetValue({zvid::Properties, zvid::Action, zvid::TextLimit}, Literal{zvid::IntegerTag, "3"})
            .SetInt({zvid::Properties, zvid::Action, zvid::WhenBeyond}, autoTab);
        ledger.Add(zvkind::EditInt, {10, 40, 80, 24}).Bind(Ledger::Field("count", "I"));
        WidgetTestForm& form = ledger.Show();
        HWND first = form.Child(0)->WindowHandle();
        ::SetFocus(first);
        ASSERT_EQ(first, GetFocus());
        Type(first, "ab");
        EXPECT_EQ(first, GetFocus());
        // The c reaches the limit of 3; the d still goes to this edit and must not be added.
        Type(first, "cd");
        EXPECT_EQ("abc", WindowTextOf(first));
        EXPECT_EQ(autoTab ? form.Child(1)->WindowHandle() : first, GetFocus());
        ::SetFocus(nullptr);
    }
}

TEST(EditFocus, MovingTheFocusAwayWritesTheTextAndARefusedValueTakesTheFocusBackUnwritten) {
    Ledger ledger;
    zvtest::Widget count = ledger.Add(zvkind::EditInt).Bind(Ledger::Field("count", "I"));
    count.SetValue({zvid::Properties, zvid::EditIntGroup, zvid::Range, zvid::RangeMax},
                   Literal{zvid::IntegerTag, "10"});
    ledger.Add(zvkind::EditStr, {10, 40, 80, 24}).Bind(Ledger::Field("name", "Ljava/lang/String;"));
    WidgetTestForm& form = ledger.Show();
    zvrt_set_validation_messages(false);
    HWND edit = form.Child(0)->WindowHandle();
    // The order matters: 8 is within the maximum of 10 and gets written, then 12 is refused, so
    // the field holds 8 after both passes.
    for (const char* typed : {"8", "12"}) {
        SCOPED_TRACE(typed);
        ::SetFocus(edit);
        SetWindowTextA(edit, typed);
        ::SetFocus(form.Child(1)->WindowHandle());
        WidgetTestForm::Pump();
        EXPECT_EQ(8, ledger.Get("count").i) << "a value the range refuses is not written";
        EXPECT_EQ(std::string(typed) == "8" ? form.Child(1)->WindowHandle() : edit, GetFocus());
    }
    // The switch takes no form argument, so it is turned back on for whatever runs next.
    zvrt_set_validation_messages(true);
    ::SetFocus(nullptr);
}
