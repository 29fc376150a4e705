/*
 * Checks how an edit field for reals turns a Ledger's rate into text and typed text back into the
 * rate. Each test shows a form with one such field. Leaving the field is played by CanLoseFocus,
 * which takes the text over or refuses it, and Validate tests the range by itself. Messages to the
 * user appear only when the form's queue is pumped, so the boxes are counted after that.
 */
#include "CZVRT_EditDoubleControl.h"

#include "LedgerModel.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"

using namespace zvhost;
using zvtest::Literal;

namespace {

// A null format leaves the property out altogether, which differs from setting an empty one. The
// tests cover both.
zvtest::Widget AddRate(Ledger& ledger, const char* format = nullptr) {
    zvtest::Widget edit = ledger.Add(zvkind::EditDouble);
    edit.Bind(Ledger::Field("rate", "D"));
    if (format)
        edit.SetValue({zvid::Properties, zvid::EditRealGroup, zvid::FormatStr},
                      Literal{zvid::StringTag, format});
    return edit;
}

} // namespace

TEST(EditDouble, TheValueIsShownInItsFormatAndAFormatThatDoesNotFitOneRealGivesTheDefault) {
    struct Case {
        const char* format;
        const char* text;
    };
    // The default has three decimals. It must replace formats that take something other than one
    // real, such as %s, %n and %f%f, and also the very long %.300f and the empty format.
    const Case cases[] = {{nullptr, "2.500"}, {"%.1f", "2.5"},     {"%8.2e", "2.50e+00"}, {"%s", "2.500"},
                          {"%n", "2.500"},    {"%.300f", "2.500"}, {"%f%f", "2.500"},     {"", "2.500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format ? c.format : "none");
        Ledger ledger;
        ledger.Set("rate", MakeDouble(2.5));
        AddRate(ledger, c.format);
        WidgetTestForm& form = ledger.Show();
        EXPECT_EQ(c.text, WindowTextOf(form.Child(0)->WindowHandle()));
    }
}

// A number too large for a real is refused as one outside the range is: it stays in the field, and
// the field may not be left.
TEST(EditDouble, TheTypedNumberIsWrittenAndTheTextShowsTheProgramsValueAgain) {
    struct Case {
        const char* typed;
        double written;
        bool modified;
        const char* shown;
        bool taken;
    };
    // Text before the number is skipped, and text without a number leaves the value alone. 2.50
    // equals the 2.5 already held, so nothing counts as modified. The rate keeps the full 3.75
    // while %.1f shows 3.8.
    const Case cases[] = {{"EUR 3.75", 3.75, true, "3.8", true},
                          {"letters", 2.5, false, "2.5", true},
                          {"2.50", 2.5, false, "2.5", true},
                          {"1e999", 2.5, false, "1e999", false},
                          {"-.5x", -0.5, true, "-0.5", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Ledger ledger;
        ledger.Set("rate", MakeDouble(2.5));
        AddRate(ledger, "%.1f");
        WidgetTestForm& form = ledger.Show();
        SetWindowTextA(form.Child(0)->WindowHandle(), c.typed);
        auto* edit = dynamic_cast<CZVRT_EditControl*>(form.Child(0));
        zvtest::MessageBoxHook hook;
        // This call does the work: it reads the text, writes the rate and shows it again, so the
        // checks below depend on it.
        EXPECT_EQ(c.taken, edit->CanLoseFocus(nullptr));
        EXPECT_EQ(c.modified, edit->Modified());
        // The expected values are exact in binary, so they can be compared without a tolerance.
        EXPECT_EQ(c.written, ledger.Get("rate").d);
        EXPECT_EQ(c.shown, WindowTextOf(form.Child(0)->WindowHandle()));
        WidgetTestForm::Pump();
        EXPECT_EQ(c.taken ? 0u : 1u, hook.Boxes().size());
    }
}

TEST(EditDouble, TheRangeTestsTheValueTruncatedTowardZero) {
    struct Case {
        double value;
        int bound;
        int limit;
        bool valid;
    };
    // The bounds are integers and belong to the range: 10.9 counts as 10 and passes a maximum of
    // 10, and -0.5 counts as 0 and passes a minimum of 0. 1e300 fits no integer type and must
    // still be found too large.
    const Case cases[] = {{10.9, zvid::RangeMax, 10, true},
                          {11.0, zvid::RangeMax, 10, false},
                          {-0.5, zvid::RangeMin, 0, true},
                          {-1.0, zvid::RangeMin, 0, false},
                          {1e300, zvid::RangeMax, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Ledger ledger;
        ledger.Set("rate", MakeDouble(c.value));
        AddRate(ledger).SetValue({zvid::Properties, zvid::EditRealGroup, zvid::Range, c.bound},
                                 Literal{zvid::IntegerTag, std::to_string(c.limit)});
        WidgetTestForm& form = ledger.Show();
        zvtest::MessageBoxHook hook;
        EXPECT_EQ(c.valid, form.Child(0)->Validate());
        WidgetTestForm::Pump();
        EXPECT_EQ(c.valid ? 0u : 1u, hook.Boxes().size());
    }
}
