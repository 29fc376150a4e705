#include "CZVRT_InplaceField.h"
#include "CZVRT_ListViewControl.h"

#include "CustomerModel.h"
#include "ListViewColumns.h"
#include "MessageBoxHook.h"
#include "UserInput.h"

#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <string>

using namespace zvhost;
using namespace zvid;

namespace {

enum class Kind { ListCell, UpDown, Trackbar, IntegerEdit, Progress };

const char* NameOf(Kind kind) {
    switch (kind) {
    case Kind::ListCell:
        return "list-view cell";
    case Kind::UpDown:
        return "up-down";
    case Kind::Trackbar:
        return "trackbar";
    case Kind::IntegerEdit:
        return "integer edit";
    case Kind::Progress:
        return "progress bar";
    }
    return "?";
}

// A customer of either kind of program whose value "total", its bounds "low" and "high" and the
// "sum" of its one ROW are all of the signature given: "J" a Java long, "I" an int. The widget under
// test comes after the VIP check box, OK and Cancel, so its window is control 3 (and 4 for the
// up-down, whose buddy integer edit is 3).
struct Holdings : Customer {
    enum { kOk = 1, kWidget = 3 };

    Holdings(HostKind kind, const char* signature) : Customer(kind), signature(signature) {
        host.DefineClass("ROW").AddField("sum", signature);
        host.DefineClass("[LROW;").AddField("lower", "I");
        host.DefineClass("CUSTOMER")
            .AddField("total", signature)
            .AddField("low", signature)
            .AddField("high", signature)
            .AddField("rows", "[LROW;");
        row = host.NewObject("ROW");
        jobject rows = host.NewArray("LROW;", {MakeRef(row)});
        host.SetFieldValue(rows, "lower", MakeInt(1));
        host.SetFieldValue(object, "rows", MakeRef(rows));
    }

    bool Long() const { return std::string(signature) == "J"; }
    jvalue Cell(std::int64_t value) const {
        return Long() ? MakeLong(value) : MakeInt(static_cast<jint>(value));
    }
    std::int64_t Read(jobject owner, const char* field) const {
        jvalue value = host.FieldValue(owner, field);
        return Long() ? value.j : value.i;
    }
    void Hold(std::int64_t total, std::int64_t low, std::int64_t high) {
        host.SetFieldValue(object, "total", Cell(total));
        host.SetFieldValue(object, "low", Cell(low));
        host.SetFieldValue(object, "high", Cell(high));
        host.SetFieldValue(row, "sum", Cell(total));
    }

    // The widget of the kind, bound to the total (the list view's column to the row's sum) and
    // bounded by low and high.
    void AddWidget(Kind kind) {
        switch (kind) {
        case Kind::ListCell: {
            zvtest::Widget list = Add(zvkind::ListView, "", {10, 40, 260, 50}).Bind(Field("rows", "[LROW;"));
            AddColumn(list, {{zvtest::Attribute("ROW", "sum", signature)}, "INTEGER", {}});
            break;
        }
        case Kind::UpDown:
            Add(zvkind::EditInt, "", {10, 40, 160, 22}).Bind(Field("total", signature));
            Bounded(Add(zvkind::UpDown, "", {170, 40, 20, 22}), UpDownGroup)
                .SetInt({Properties, Window, Style},
                        UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_NOTHOUSANDS | UDS_ARROWKEYS | WS_VISIBLE);
            break;
        case Kind::Trackbar:
            Bounded(Add(zvkind::Trackbar, "", {10, 40, 260, 30}), TrackbarGroup)
                .SetInt({Properties, Window, Style}, WS_TABSTOP | WS_VISIBLE);
            break;
        case Kind::IntegerEdit:
            Add(zvkind::EditInt, "", {10, 40, 160, 22}).Bind(Field("total", signature));
            break;
        case Kind::Progress:
            Bounded(Add(zvkind::Progress, "", {10, 40, 200, 20}), ProgressGroup);
            break;
        }
    }

    zvtest::Widget Bounded(zvtest::Widget widget, int group) {
        return widget.Bind(Field("total", signature))
            .SetValue({Properties, group, Range, RangeMin}, Field("low", signature))
            .SetValue({Properties, group, Range, RangeMax}, Field("high", signature));
    }

    // What the widget shows: the cell's text, the buddy's or the edit's text, the thumb's place from
    // the low end of its range, or how much of the bar is filled, in hundredths.
    static std::string Shown(Kind kind) {
        HWND widget = Control(kWidget);
        char text[64] = "";
        switch (kind) {
        case Kind::ListCell:
            ListView_GetItemText(widget, 0, 0, text, sizeof text);
            return text;
        case Kind::UpDown:
        case Kind::IntegerEdit:
            GetWindowTextA(widget, text, sizeof text);
            return text;
        case Kind::Trackbar:
            return std::to_string(SendMessageA(widget, TBM_GETPOS, 0, 0) -
                                  SendMessageA(widget, TBM_GETRANGEMIN, 0, 0));
        case Kind::Progress: {
            LRESULT low = SendMessageA(widget, PBM_GETRANGE, TRUE, 0);
            LRESULT high = SendMessageA(widget, PBM_GETRANGE, FALSE, 0);
            return std::to_string((SendMessageA(widget, PBM_GETPOS, 0, 0) - low) * 100 / (high - low));
        }
        }
        return {};
    }

    // A person's change in two steps: the cell double-clicked, then given the text and left with
    // Enter; the up-down's upper arrow clicked for one step up; the trackbar's arrow key pressed for
    // one step right; the edit clicked into, given the text at its end and left with Tab. A
    // progress bar only shows.
    static void StartChange(Kind kind) {
        HWND widget = Control(kind == Kind::UpDown ? kWidget + 1 : kWidget);
        RECT area = {};
        GetClientRect(widget, &area);
        switch (kind) {
        case Kind::ListCell: {
            POINT cell = CellPoint(widget, 0, 0);
            zvinput::DoubleClick(widget, MAKELPARAM(cell.x, cell.y));
            break;
        }
        case Kind::UpDown:
            zvinput::Click(widget, MAKELPARAM(area.right / 2, area.bottom / 4));
            break;
        case Kind::Trackbar:
            ::SetFocus(widget);
            zvinput::Press(widget, VK_RIGHT);
            break;
        case Kind::IntegerEdit:
            zvinput::Click(widget);
            zvinput::Press(widget, VK_END);
            break;
        case Kind::Progress:
            break;
        }
    }
    static void EndChange(Kind kind, const char* typed) {
        if (kind != Kind::ListCell && kind != Kind::IntegerEdit)
            return;
        zvinput::Type(GetFocus(), typed);
        zvinput::Press(GetFocus(), kind == Kind::ListCell ? VK_RETURN : VK_TAB);
    }

    // The value the widget writes: the row's sum for the cell, else the total.
    std::int64_t Written(Kind kind) const {
        return kind == Kind::ListCell ? Read(row, "sum") : Read(object, "total");
    }

    // How often the program was asked to write the total or the row's sum.
    int Writes() const {
        int writes = 0;
        for (const HostCall& call : host.Log())
            writes += call.slot >= 104 && call.slot <= 112 && (call.name == "total" || call.name == "sum");
        return writes;
    }

    const char* signature;
    jobject row = nullptr;
};

std::string WindowTextOfFocus() {
    char text[64] = "";
    GetWindowTextA(GetFocus(), text, sizeof text);
    return text;
}

} // namespace

// Each widget that shows an integer and writes the one the user gives: a Java long is shown with all
// its bits and the user's change is written into all of them; a Java int and an Eiffel INTEGER
// show and write as they did. The bounds are around the value, so each widget may move.
TEST(WholeIntegers, EachWidgetShowsALongWholeAndWritesTheUsersChangeWhole) {
    struct Case {
        Kind kind;
        HostKind host;
        const char* signature;
        std::int64_t held, low, high;
        const char* shown;
        const char* typed; // into the cell
        std::int64_t written;
    };
    constexpr std::int64_t kBig = 5000000000;
    const Case cases[] = {
        {Kind::ListCell, HostKind::Java, "J", kBig, 0, 0, "5000000000", "5000000001", kBig + 1},
        {Kind::ListCell, HostKind::Java, "J", -kBig, 0, 0, "-5000000000", "-7000000000", -7000000000},
        {Kind::ListCell, HostKind::Java, "J", INT64_MAX, 0, 0, "9223372036854775807", "-9223372036854775808",
         INT64_MIN},
        {Kind::ListCell, HostKind::Java, "I", 5, 0, 0, "5", "-6", -6},
        {Kind::ListCell, HostKind::Java, "I", 5, 0, 0, "5", "5000000000", 5},
        {Kind::ListCell, HostKind::Eiffel, "I", 5, 0, 0, "5", "6", 6},
        {Kind::UpDown, HostKind::Java, "J", kBig, kBig - 10, kBig + 10, "5000000000", "", kBig + 1},
        {Kind::UpDown, HostKind::Java, "J", -kBig, -kBig - 10, -kBig + 10, "-5000000000", "", -kBig + 1},
        {Kind::UpDown, HostKind::Java, "J", INT64_MAX - 1, INT64_MAX - 10, INT64_MAX, "9223372036854775806",
         "", INT64_MAX},
        {Kind::UpDown, HostKind::Java, "J", INT64_MAX, INT64_MAX - 10, INT64_MAX, "9223372036854775807", "",
         INT64_MAX},
        {Kind::UpDown, HostKind::Java, "I", 9, 0, 10, "9", "", 10},
        {Kind::UpDown, HostKind::Eiffel, "I", 9, 0, 10, "9", "", 10},
        {Kind::Trackbar, HostKind::Java, "J", kBig, kBig - 10, kBig + 10, "10", "", kBig + 1},
        {Kind::Trackbar, HostKind::Java, "J", -kBig, -kBig - 10, -kBig + 10, "10", "", -kBig + 1},
        {Kind::Trackbar, HostKind::Java, "J", INT64_MAX - 1, INT64_MAX - 10, INT64_MAX, "9", "", INT64_MAX},
        {Kind::Trackbar, HostKind::Java, "I", 7, 0, 100, "7", "", 8},
        {Kind::Trackbar, HostKind::Eiffel, "I", 7, 0, 100, "7", "", 8},
        {Kind::IntegerEdit, HostKind::Java, "J", kBig, 0, 0, "5000000000", "1", 10 * kBig + 1},
        {Kind::IntegerEdit, HostKind::Java, "J", -kBig, 0, 0, "-5000000000", "1", -10 * kBig - 1},
        {Kind::IntegerEdit, HostKind::Java, "I", 5, 0, 0, "5", "1", 51},
        {Kind::IntegerEdit, HostKind::Eiffel, "I", 5, 0, 0, "5", "1", 51},
        {Kind::Progress, HostKind::Java, "J", kBig, kBig - 10, kBig + 10, "50", "", kBig},
        {Kind::Progress, HostKind::Java, "J", -kBig + 5, -kBig - 10, -kBig + 10, "75", "", -kBig + 5},
        {Kind::Progress, HostKind::Java, "I", 7, 0, 100, "7", "", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.kind)) + " " + c.signature + " " + std::to_string(c.held));
        Holdings holdings(c.host, c.signature);
        holdings.Hold(c.held, c.low, c.high);
        holdings.AddWidget(c.kind);
        holdings.Save();
        std::string shown, edited, after;
        std::int64_t written = 0;
        zvinput::Steps steps({[&] {
                                  shown = Holdings::Shown(c.kind);
                                  Holdings::StartChange(c.kind);
                              },
                              [&] {
                                  if (c.kind == Kind::ListCell)
                                      edited = WindowTextOfFocus();
                                  Holdings::EndChange(c.kind, c.typed);
                              },
                              [&] {
                                  written = holdings.Written(c.kind);
                                  after = Holdings::Shown(c.kind);
                                  zvinput::Click(Customer::Control(Holdings::kOk));
                              }});
        holdings.script = [&] { steps.Start(); };
        EXPECT_EQ(1, holdings.Display());
        EXPECT_EQ(steps.Count(), steps.Ran());
        EXPECT_EQ(c.shown, shown);
        if (c.kind == Kind::ListCell) {
            EXPECT_EQ(c.shown, edited);
        }
        EXPECT_EQ(c.written, written);
        EXPECT_EQ(c.written, holdings.Written(c.kind));
        // What the widget shows then is what it wrote: the trackbar's thumb one step further.
        std::int64_t step = c.written != c.held;
        const bool place = c.kind == Kind::Trackbar || c.kind == Kind::Progress;
        EXPECT_EQ(place ? std::to_string(std::stoll(shown) + step) : std::to_string(c.written), after);
    }
}

// A long the user looks at but does not change stays exactly what the program held once the form
// is accepted: the buddy edit the user clicks into holds the up-down's whole value, the cell the
// user opens and leaves holds the row's, and a trackbar whose value lies beyond its range shows it
// at the end, which a key pressed against that end does not write.
TEST(WholeIntegers, ALongTheUserDoesNotChangeIsWhatTheProgramHoldsAfterTheFormIsAccepted) {
    struct Case {
        Kind kind;
        std::int64_t held, low, high;
    };
    constexpr std::int64_t kBig = 5000000000;
    const Case cases[] = {
        {Kind::UpDown, kBig, kBig - 10, kBig + 10},
        {Kind::UpDown, -kBig, -kBig - 10, -kBig + 10},
        {Kind::UpDown, INT64_MIN, INT64_MIN, INT64_MIN + 10},
        {Kind::ListCell, kBig, 0, 0},
        {Kind::ListCell, INT64_MAX, 0, 0},
        {Kind::Trackbar, kBig, 0, 100},
        {Kind::Trackbar, -kBig, 0, 100},
        {Kind::Trackbar, INT64_MAX, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.kind)) + " " + std::to_string(c.held));
        Holdings holdings(HostKind::Java, "J");
        holdings.Hold(c.held, c.low, c.high);
        holdings.AddWidget(c.kind);
        holdings.Save();
        zvinput::Steps steps({[&] {
                                  holdings.host.ClearLog();
                                  HWND widget = Customer::Control(Holdings::kWidget);
                                  switch (c.kind) {
                                  case Kind::UpDown:
                                      zvinput::Click(widget);
                                      break;
                                  case Kind::ListCell: {
                                      POINT cell = CellPoint(widget, 0, 0);
                                      zvinput::DoubleClick(widget, MAKELPARAM(cell.x, cell.y));
                                      break;
                                  }
                                  case Kind::Trackbar:
                                      ::SetFocus(widget);
                                      zvinput::Press(widget, c.held > c.high ? VK_RIGHT : VK_LEFT);
                                      break;
                                  }
                              },
                              [&] { zvinput::Click(Customer::Control(Holdings::kOk)); }});
        holdings.script = [&] { steps.Start(); };
        EXPECT_EQ(1, holdings.Display());
        EXPECT_EQ(steps.Count(), steps.Ran());
        EXPECT_EQ(c.held, holdings.Written(c.kind));
        EXPECT_EQ(0, holdings.Writes());
    }
}

// The other widgets of integers: a progress bar shows a long beyond its range at that end, not as its
// low bits; a radio button tells a long apart from an int with the same low bits and writes a long
// own value whole; an integer combo box gives a long target the int it picked with its sign; an
// integer edit bounds a long by long bounds.
TEST(WholeIntegers, TheOtherIntegerWidgetsTellALongByAllItsBits) {
    constexpr std::int64_t kAboveInt = (std::int64_t(1) << 32) + 50;  // its low bits: 50
    constexpr std::int64_t kBelowInt = -(std::int64_t(1) << 32) + 50; // its low bits: 50 too
    struct Case {
        const char* name;
        std::function<void(Holdings&)> build;
        std::function<void()> give; // the user's part, from the form's loop
        std::function<void(Holdings&)> check;
    };
    auto control = [](int index) { return Customer::Control(Holdings::kWidget + index); };
    auto progress = [&](std::int64_t held, LRESULT position) {
        return Case{"a progress bar",
                    [held](Holdings& h) {
                        h.Hold(held, 0, 100);
                        h.Bounded(h.Add(zvkind::Progress, "", {10, 40, 200, 20}), ProgressGroup);
                    },
                    [] {},
                    [=](Holdings&) { EXPECT_EQ(position, SendMessageA(control(0), PBM_GETPOS, 0, 0)); }};
    };
    const Case cases[] = {
        progress(kAboveInt, 100),
        progress(kBelowInt, 0),
        {"a radio button over a value with the low bits of its own",
         [&](Holdings& h) {
             h.Hold(kAboveInt, 0, 50);
             h.Add(zvkind::RadioButton, "fifty", {10, 40, 100, 20})
                 .Bind(h.Field("total", "J"))
                 .SetValue({Properties, RadioGroup, Action}, h.Field("high", "J"));
         },
         [] {}, [&](Holdings&) { EXPECT_EQ(BST_UNCHECKED, SendMessageA(control(0), BM_GETCHECK, 0, 0)); }},
        {"a radio button of a long own value, clicked",
         [&](Holdings& h) {
             h.Hold(0, 0, 5000000000);
             h.Add(zvkind::RadioButton, "big", {10, 40, 100, 20})
                 .Bind(h.Field("total", "J"))
                 .SetValue({Properties, RadioGroup, Action}, h.Field("high", "J"));
         },
         [&] { zvinput::Click(control(0)); },
         [](Holdings& h) { EXPECT_EQ(5000000000, h.Read(h.object, "total")); }},
        {"an integer combo box whose picked int goes to a long",
         [&](Holdings& h) {
             h.Hold(0, 0, 0);
             h.host.DefineClass("[I").AddField("lower", "I");
             h.host.DefineClass("CUSTOMER").AddField("numbers", "[I");
             h.host.SetFieldValue(h.object, "numbers",
                                  MakeRef(h.host.NewArray("I", {MakeInt(-1), MakeInt(7)})));
             h.Add(zvkind::ComboboxInt, "", {10, 40, 100, 80})
                 .SetInt({Properties, Window, Style}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE)
                 .Bind(h.Field("numbers", "[I"))
                 .SetValue({Properties, ComboBoxGroup, SelectedItem}, h.Field("total", "J"));
         },
         [&] {
             ::SetFocus(control(0));
             zvinput::Press(control(0), VK_DOWN);
         },
         [&](Holdings& h) {
             EXPECT_EQ(0, SendMessageA(control(0), CB_GETCURSEL, 0, 0));
             EXPECT_EQ(-1, h.Read(h.object, "total"));
         }},
        {"an integer edit of a long between long bounds, left unchanged",
         [&](Holdings& h) {
             h.Hold(5000000000, 4000000000, 6000000000);
             h.Add(zvkind::EditInt, "", {10, 40, 160, 22})
                 .Bind(h.Field("total", "J"))
                 .SetValue({Properties, EditIntGroup, Range, RangeMin}, h.Field("low", "J"))
                 .SetValue({Properties, EditIntGroup, Range, RangeMax}, h.Field("high", "J"));
         },
         [&] { zvinput::Click(control(0)); },
         [](Holdings& h) { EXPECT_EQ(5000000000, h.Read(h.object, "total")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Holdings holdings(HostKind::Java, "J");
        c.build(holdings);
        holdings.Save();
        bool checked = false;
        zvinput::Steps steps({[&] { c.give(); },
                              [&] {
                                  c.check(holdings);
                                  checked = true;
                                  zvinput::Click(Customer::Control(Holdings::kOk));
                              },
                              // Only a form that OK did not close is left to cancel, once the
                              // box of a refused value has come and gone.
                              [] {}, [] { zvinput::Click(Customer::Control(2)); }});
        holdings.script = [&] { steps.Start(); };
        zvtest::MessageBoxHook hook;
        EXPECT_EQ(1, holdings.Display());
        EXPECT_TRUE(checked);
        EXPECT_TRUE(hook.Texts().empty()) << hook.Texts().front();
    }
}
