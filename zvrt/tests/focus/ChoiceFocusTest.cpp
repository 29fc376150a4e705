// What the user chooses in the widgets that write as the user clicks, moves or picks: only the
// user's own choice is written, and one the widget's check refuses gives way to what the object
// held, in the trackbar, the radio button, the up-down control (alone and with its buddy edit), the
// list box, the combo box, the tree view, the date-time picker and a list view's cell, however the
// user then leaves the form.
#include "CZVRT_Form.h"
#include "GaugeModel.h"
#include "ListViewColumns.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "ScratchFolder.h"
#include "UserInput.h"
#include "WidgetTestForm.h"
#include "zvfileio/zvfileio.h"
#include "zvrt30.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace zvid;
using namespace zvhost;

namespace {

// The gauge's level starts at 3, its low (the line picked) at 0, its date at 15 June 2029 and the
// amount of its first row at 5; the check of each case takes only a level up to 3, a line before the
// third, a node other than the last, a year before 2030, a first row's amount below 40.
struct Choices {
    Choices() {
        gauge.host.DefineClass("GAUGE")
            .AddField("items", "[Ljava/lang/String;")
            .AddMethod("level_fits", "()Z",
                       [](FakeHost& h, jobject self, const jvalue*) {
                           return MakeBoolean(h.FieldValue(self, "level").i <= 3);
                       })
            .AddMethod("low_fits", "()Z",
                       [](FakeHost& h, jobject self, const jvalue*) {
                           return MakeBoolean(h.FieldValue(self, "low").i < 2);
                       })
            .AddMethod("picked_fits", "()Z",
                       [this](FakeHost& h, jobject self, const jvalue*) {
                           return MakeBoolean(h.LocalOf(h.FieldValue(self, "picked").l) != last);
                       })
            .AddMethod("year_fits", "()Z",
                       [](FakeHost& h, jobject self, const jvalue*) {
                           return MakeBoolean(h.FieldValue(self, "year").i < 2030);
                       })
            .AddField("rows", "[LROW;")
            .AddMethod("rows_fit", "()Z", [this](FakeHost& h, jobject, const jvalue*) {
                return MakeBoolean(h.FieldValue(rows[0], "amount").i < 40);
            });
        gauge.host.DefineClass("ROW").AddField("amount", "I");
        std::vector<jvalue> elements;
        for (int amount : {5, 7}) {
            rows.push_back(gauge.host.NewObject("ROW"));
            gauge.host.SetFieldValue(rows.back(), "amount", MakeInt(amount));
            elements.push_back(MakeRef(rows.back()));
        }
        gauge.SetObject("rows", gauge.host.NewArray("LROW;", elements));
        gauge.Set("level", 3);
        gauge.Set("year", 2029);
        gauge.Set("month", 6);
        gauge.Set("day", 15);
        gauge.SetObject("items",
                        gauge.host.NewArray("Ljava/lang/String;", {MakeRef(gauge.host.NewString("a")),
                                                                   MakeRef(gauge.host.NewString("b")),
                                                                   MakeRef(gauge.host.NewString("c"))}));
        jobject root = gauge.AddNode(nullptr, "root");
        gauge.AddNode(root, "a");
        last = gauge.AddNode(root, "c");
        gauge.SetObject("root", root);
    }

    // The widget counts its change actions and is checked by the function, which refuses with a
    // message.
    zvtest::Widget Checked(zvtest::Widget widget, const char* check) {
        widget.Event(State, IsValid).Call({zvtest::Function("GAUGE", check, "()Z")});
        widget.SetValue({Properties, Validate, RescueMessage}, zvtest::Literal{StringTag, "Refused"});
        widget.Event(General, OnChange).Call(Gauge::Calling("tick"));
        return widget;
    }

    void ExpectHeldAsGiven(int year = 2029) {
        EXPECT_EQ(3, gauge.Get("level"));
        EXPECT_EQ(0, gauge.Get("low"));
        EXPECT_EQ(nullptr, gauge.GetObject("picked"));
        EXPECT_EQ(year, gauge.Get("year"));
        EXPECT_EQ(6, gauge.Get("month"));
        EXPECT_EQ(15, gauge.Get("day"));
        EXPECT_EQ(5, gauge.host.FieldValue(rows[0], "amount").i);
    }

    Gauge gauge;
    jobject last = nullptr;
    std::vector<jobject> rows;
};

LPARAM LinePoint(HWND list, int line) {
    RECT rect = {};
    SendMessageA(list, LB_GETITEMRECT, line, reinterpret_cast<LPARAM>(&rect));
    return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

HTREEITEM NodeAfter(HWND tree, HTREEITEM node, UINT relation) {
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(node)));
}

// The middle of a node's caption, in the tree's client coordinates.
LPARAM NodePoint(HWND tree, HTREEITEM node) {
    RECT rect = {};
    std::memcpy(&rect, &node, sizeof node); // the message takes the node in the rectangle's place
    SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
    return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

HTREEITEM SecondNode(HWND tree) {
    return NodeAfter(tree, NodeAfter(tree, nullptr, TVGN_ROOT), TVGN_NEXT);
}

// A choice the user makes in a widget that writes as it is made, which the widget's check refuses,
// and what the widget shows once it has given way.
struct Choice {
    const char* kind;
    std::function<void(Choices&)> add;
    std::function<void(HWND)> choose;
    std::function<LRESULT(HWND)> shown;
    LRESULT shownAfter;
};

constexpr int kYearField = 166; // the picker's fields follow it in the record's order

std::vector<Choice> RefusedChoices() {
    return {
        {"trackbar",
         [](Choices& c) {
             c.Checked(c.gauge.Add(zvkind::Trackbar), "level_fits")
                 .Bind(Gauge::Field("level"))
                 .SetValue({Properties, TrackbarGroup, Range, RangeMin}, Gauge::Number(0))
                 .SetValue({Properties, TrackbarGroup, Range, RangeMax}, Gauge::Number(10));
         },
         [](HWND bar) { zvinput::Press(bar, VK_END); },
         [](HWND bar) { return SendMessageA(bar, TBM_GETPOS, 0, 0); }, 3},
        {"radio button",
         [](Choices& c) {
             c.Checked(c.gauge.Add(zvkind::RadioButton), "level_fits")
                 .Bind(Gauge::Field("level"))
                 .SetValue({Properties, RadioGroup, Action}, Gauge::Number(7));
         },
         [](HWND radio) { zvinput::Click(radio); },
         [](HWND radio) { return SendMessageA(radio, BM_GETCHECK, 0, 0); }, BST_UNCHECKED},
        {"up-down control",
         [](Choices& c) {
             c.Checked(c.gauge.Add(zvkind::UpDown, {10, 10, 20, 30}), "level_fits")
                 .Bind(Gauge::Field("level"))
                 .SetValue({Properties, UpDownGroup, Range, RangeMin}, Gauge::Number(0))
                 .SetValue({Properties, UpDownGroup, Range, RangeMax}, Gauge::Number(10));
         },
         [](HWND updown) { zvinput::Click(updown, MAKELPARAM(10, 4)); },
         [](HWND updown) { return static_cast<LRESULT>(LOWORD(SendMessageA(updown, UDM_GETPOS, 0, 0))); }, 3},
        {"up-down control with its buddy edit",
         [](Choices& c) {
             c.gauge.Add(zvkind::EditInt, {10, 10, 60, 22}).Bind(Gauge::Field("level"));
             c.Checked(c.gauge.Add(zvkind::UpDown, {70, 10, 20, 22}), "level_fits")
                 .Bind(Gauge::Field("level"))
                 .SetInt({Properties, Window, Style}, WS_VISIBLE | UDS_ALIGNRIGHT | UDS_SETBUDDYINT)
                 .SetValue({Properties, UpDownGroup, Range, RangeMin}, Gauge::Number(0))
                 .SetValue({Properties, UpDownGroup, Range, RangeMax}, Gauge::Number(10));
         },
         [](HWND edit) {
             zvinput::Click(edit);
             HWND updown = GetWindow(edit, GW_HWNDNEXT);
             RECT arrows = {};
             GetClientRect(updown, &arrows);
             zvinput::Click(updown, MAKELPARAM(arrows.right / 2, 3));
         },
         [](HWND edit) {
             char text[16] = "";
             GetWindowTextA(edit, text, sizeof text);
             return static_cast<LRESULT>(atoi(text));
         },
         3},
        {"list box",
         [](Choices& c) {
             c.Checked(c.gauge.Add(zvkind::Listbox, {10, 10, 120, 90}), "low_fits")
                 .Bind({zvtest::Attribute("GAUGE", "items", "[Ljava/lang/String;")})
                 .SetValue({Properties, ListBoxGroup, Selection}, Gauge::Field("low"));
         },
         [](HWND list) { zvinput::Click(list, LinePoint(list, 2)); },
         [](HWND list) { return SendMessageA(list, LB_GETCURSEL, 0, 0); }, 0},
        {"combo box",
         [](Choices& c) {
             c.Checked(c.gauge.Add(zvkind::Combobox, {10, 10, 120, 90}), "low_fits")
                 .Bind({zvtest::Attribute("GAUGE", "items", "[Ljava/lang/String;")})
                 .SetValue({Properties, ComboBoxGroup, Selection}, Gauge::Field("low"));
         },
         [](HWND combo) {
             ::SetFocus(combo);
             zvinput::Press(combo, VK_END);
         },
         [](HWND combo) { return SendMessageA(combo, CB_GETCURSEL, 0, 0); }, 0},
        {"tree view",
         [](Choices& c) {
             c.Checked(c.gauge.Add(zvkind::TreeView, {10, 10, 200, 150}), "picked_fits")
                 .Bind(Gauge::Reference("root"))
                 .SetValue({Properties, TreeViewGroup, SelectedItem}, Gauge::Reference("picked"));
         },
         [](HWND tree) { zvinput::Click(tree, NodePoint(tree, SecondNode(tree))); },
         [](HWND) { return LRESULT(0); }, 0},
        {"date-time picker",
         [](Choices& c) {
             zvtest::Widget picker = c.Checked(c.gauge.Add(zvkind::DateTime), "year_fits");
             const char* fields[] = {"year", "month", nullptr, "day"};
             for (int i = 0; i < 4; ++i)
                 if (fields[i])
                     picker.SetValue({Action, kYearField + i}, Gauge::Field(fields[i]));
         },
         [](HWND picker) {
             ::SetFocus(picker);
             for (int field = 0; field < 3; ++field) // the month, the day, then the year
                 zvinput::Press(picker, VK_RIGHT);
             zvinput::Press(picker, VK_UP);
         },
         [](HWND picker) {
             SYSTEMTIME shown = {};
             SendMessageA(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown));
             return static_cast<LRESULT>(shown.wYear);
         },
         2029},
        {"list-view cell",
         [](Choices& c) {
             zvtest::Widget list = c.gauge.Add(zvkind::ListView, {10, 10, 200, 100})
                                       .Bind({zvtest::Attribute("GAUGE", "rows", "[LROW;")});
             CheckColumn(AddColumn(list, {{zvtest::Attribute("ROW", "amount", "I")}, "INTEGER", {}}),
                         {zvtest::Function("GAUGE", "rows_fit", "()Z")}, "Refused");
             list.Event(General, OnChange).Call(Gauge::Calling("tick"));
         },
         [](HWND view) {
             POINT cell = CellPoint(view, 0, 0);
             SendMessageA(view, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(cell.x, cell.y));
             zvinput::Type(GetFocus(), "42");
             zvinput::Press(GetFocus(), VK_RETURN);
         },
         [](HWND view) {
             char text[16] = "";
             LVITEMA item = {};
             item.pszText = text;
             item.cchTextMax = sizeof text;
             SendMessageA(view, LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
             return static_cast<LRESULT>(atoi(text));
         },
         5},
    };
}

} // namespace

// The box says why, the widget shows the object's value again (the tree keeps the node, as it shows
// no selection of the object's), no change action runs, and the object holds what it held.
TEST(RefusedChoiceFocus, AChoiceTheCheckRefusesGivesWayToWhatTheObjectHeld) {
    for (const Choice& c : RefusedChoices()) {
        SCOPED_TRACE(c.kind);
        Choices choices;
        c.add(choices);
        choices.gauge.Show();
        HWND window = choices.gauge.Window(0);
        zvtest::MessageBoxHook hook;
        c.choose(window);
        WidgetTestForm::Pump();
        EXPECT_EQ(std::vector<std::string>{"Refused"}, hook.Texts());
        EXPECT_EQ(c.shownAfter, c.shown(window));
        choices.ExpectHeldAsGiven();
        EXPECT_EQ(0, choices.gauge.ticks) << "no change action ran";
        ::SetFocus(nullptr);
    }
}

// One click may bring two refusals: a click on a widget whose check refuses its new value, out of a
// date-time picker whose year (2031, which the program set) its check refuses. Only the picker's
// is told; the picker keeps the focus, the clicked widget shows the object's value again and
// nothing is written. (A tree view writes its choice before it takes the focus: its own refusal
// comes first, and it keeps the focus.)
TEST(RefusedChoiceFocus, TwoRefusalsOfOneClickGiveOneBoxAndTheFirstKeepsTheFocus) {
    const std::vector<std::string> clicked = {"radio button", "up-down control", "list box",
                                              "list-view cell"};
    for (const Choice& c : RefusedChoices()) {
        if (std::find(clicked.begin(), clicked.end(), c.kind) == clicked.end())
            continue;
        SCOPED_TRACE(c.kind);
        Choices choices;
        zvtest::Widget picker = choices.gauge.Add(zvkind::DateTime, {250, 10, 120, 22});
        picker.Event(State, IsValid).Call({zvtest::Function("GAUGE", "year_fits", "()Z")});
        picker.SetValue({Properties, Validate, RescueMessage}, zvtest::Literal{StringTag, "Year refused"});
        const char* fields[] = {"year", "month", nullptr, "day"};
        for (int i = 0; i < 4; ++i)
            if (fields[i])
                picker.SetValue({Action, kYearField + i}, Gauge::Field(fields[i]));
        choices.gauge.Set("year", 2031);
        c.add(choices);
        choices.gauge.Show();
        HWND pickerWindow = choices.gauge.Window(0);
        HWND window = choices.gauge.Window(1);
        ::SetFocus(pickerWindow);
        zvtest::MessageBoxHook hook;
        c.choose(window);
        WidgetTestForm::Pump();
        EXPECT_EQ(std::vector<std::string>{"Year refused"}, hook.Texts());
        EXPECT_EQ(pickerWindow, GetFocus());
        EXPECT_EQ(c.shownAfter, c.shown(window));
        choices.ExpectHeldAsGiven(2031);
        EXPECT_EQ(0, choices.gauge.ticks) << "no change action ran";
        hook.Answer(IDOK);
        ::SetFocus(nullptr);
        WidgetTestForm::Pump();
    }
}

namespace {

// The gauge's form shown by the run time with a Cancel button (the escape one) and a Drop button,
// whose action cancels the form too, after the widget of the case.
struct ShownChoices : Choices {
    enum { kWidget = 0 };

    ShownChoices() {
        gauge.host.DefineClass("GAUGE")
            .AddField("data_was_accepted", "Z")
            .AddMethod("cancel", "()V",
                       [](FakeHost&, jobject self, const jvalue*) {
                           zvrt_close_form(self, 0);
                           return ZeroCell();
                       })
            .AddMethod("enter", "()V", [this](FakeHost&, jobject, const jvalue*) {
                if (script)
                    script();
                return ZeroCell();
            });
        gauge.form.Event(General, OnEnter).Call(Gauge::Calling("enter"));
    }

    unsigned char Display() {
        buttons = zvf_get_children_count(zvf_get_prop(gauge.form.Item(), Children));
        gauge.Add(zvkind::Button, {220, 10, 80, 24}, "Cancel")
            .SetBool({Properties, ButtonGroup, InvokeOnEscape}, true)
            .Bound()
            .Call(Gauge::Calling("cancel"));
        gauge.Add(zvkind::Button, {220, 40, 80, 24}, "Drop").Bound().Call(Gauge::Calling("cancel"));
        std::string path = folder.File("gauge.zvf");
        gauge.fixture.SaveAs(path);
        zvrt_add_res_file(path.c_str());
        char name[] = "GAUGE";
        return zvrt_display_form(gauge.object, name, 1);
    }

    static HWND FormWindow() {
        CZVRT_Form* form = CZVRT_Form::ActiveForm() ? CZVRT_Form::ActiveForm() : CZVRT_Form::TopForm();
        return form ? form->WindowHandle() : nullptr;
    }
    static HWND Control(int index) { return GetDlgItem(FormWindow(), 100 + index); }
    HWND CancelButton() const { return Control(buttons); }
    HWND DropButton() const { return Control(buttons + 1); }
    // Where the user's keys go.
    static HWND Focused() { return GetFocus() ? GetFocus() : FormWindow(); }

    zvtest::ScratchFolder folder;
    std::function<void()> script;
    int buttons = 0; // the index of the first button, after the widgets of the case
};

struct WayOut {
    const char* how;
    std::function<void(ShownChoices&)> give;
};

const WayOut kWaysOut[] = {
    {"a click on Cancel", [](ShownChoices& c) { zvinput::Click(c.CancelButton()); }},
    {"Escape", [](ShownChoices&) { zvinput::Press(ShownChoices::Focused(), VK_ESCAPE); }},
    {"the close box",
     [](ShownChoices&) { PostMessageA(ShownChoices::FormWindow(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"Alt+F4", [](ShownChoices&) { zvinput::Press(ShownChoices::Focused(), VK_F4, true); }},
    {"the program's cancel", [](ShownChoices& c) { zvrt_close_form(c.gauge.object, 0); }},
    {"a button whose action cancels", [](ShownChoices& c) { zvinput::Click(c.DropButton()); }},
};

} // namespace

// Whatever widget the user moves and whatever way the user then leaves the form by, the change its
// check refused is not in the object, and the form closes at once: a cancel is never refused.
TEST(RefusedChoiceFocus, EveryWayOutClosesTheFormAndTheObjectHoldsWhatItHeldBeforeTheRefusal) {
    for (const Choice& c : RefusedChoices())
        for (const WayOut& out : kWaysOut) {
            SCOPED_TRACE(std::string(c.kind) + ", " + out.how);
            ShownChoices choices;
            c.add(choices);
            zvtest::MessageBoxHook hook;
            bool stayed = false, active = false;
            // The box answered at once leaves the form inactive here, where a desktop gives the
            // activation back to it: the user's click on its caption does.
            zvinput::Steps steps({[&] { c.choose(ShownChoices::Control(ShownChoices::kWidget)); },
                                  [] {}, // the refusal's report, posted by the choice, comes first
                                  [&] {
                                      SetForegroundWindow(ShownChoices::FormWindow());
                                      SetActiveWindow(ShownChoices::FormWindow());
                                      active = CZVRT_Form::ActiveForm() != nullptr;
                                      zvinput::Press(ShownChoices::Control(ShownChoices::kWidget), VK_TAB);
                                  },
                                  [&] { out.give(choices); }, [] {}, [] {}, // what the way out posts

                                  [&] {
                                      stayed = true;
                                      DestroyWindow(ShownChoices::FormWindow());
                                  }});
            choices.script = [&] { steps.Start(); };
            EXPECT_EQ(0, choices.Display());
            EXPECT_TRUE(active);
            EXPECT_FALSE(stayed) << "the form stayed open";
            EXPECT_EQ(std::vector<std::string>{"Refused"}, hook.Texts());
            choices.ExpectHeldAsGiven();
            EXPECT_EQ(0, choices.gauge.ticks) << "no change action ran";
        }
}

// A tree that takes the focus without a selection gets none from the system: the object holds no
// node, so the tree shows none chosen, nothing is written and no change action runs. A click on a
// node and an arrow key are the user's choices, each written with its change action.
TEST(TreeViewFocus, OnlyANodeTheUserChoseIsWritten) {
    Gauge gauge;
    jobject root = gauge.AddNode(nullptr, "root");
    jobject a = gauge.AddNode(root, "a");
    jobject c = gauge.AddNode(root, "c");
    gauge.SetObject("root", root);
    gauge.Add(zvkind::TreeView, {10, 10, 200, 150})
        .Bind(Gauge::Reference("root"))
        .SetValue({zvid::Properties, zvid::TreeViewGroup, zvid::SelectedItem}, Gauge::Reference("picked"))
        .Event(zvid::General, zvid::OnChange)
        .Call(Gauge::Calling("tick"));
    gauge.Show();
    HWND tree = gauge.Window(0);
    ::SetFocus(tree);
    WidgetTestForm::Pump();
    EXPECT_EQ(nullptr, NodeAfter(tree, nullptr, TVGN_CARET)) << "no node shown chosen";
    EXPECT_EQ(nullptr, gauge.GetObject("picked"));
    EXPECT_EQ(0, gauge.ticks);
    zvinput::Click(tree, NodePoint(tree, SecondNode(tree)));
    WidgetTestForm::Pump();
    EXPECT_EQ(c, gauge.host.LocalOf(gauge.GetObject("picked")));
    EXPECT_EQ(1, gauge.ticks);
    zvinput::Press(tree, VK_UP);
    WidgetTestForm::Pump();
    EXPECT_EQ(a, gauge.host.LocalOf(gauge.GetObject("picked")));
    EXPECT_EQ(2, gauge.ticks);
    ::SetFocus(nullptr);
}

namespace {

std::vector<jint> Chosen(Gauge& gauge) {
    std::vector<jint> chosen;
    for (const jvalue& index : gauge.host.Elements(gauge.GetObject("chosen")))
        chosen.push_back(index.i);
    return chosen;
}

std::vector<jint> SelectedLines(HWND list) {
    std::vector<jint> lines;
    for (int i = 0; i < static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)); ++i)
        if (SendMessageA(list, LB_GETSEL, i, 0) > 0)
            lines.push_back(i);
    return lines;
}

void ClickLine(HWND list, int line) {
    RECT item = {};
    SendMessageA(list, LB_GETITEMRECT, line, reinterpret_cast<LPARAM>(&item));
    zvinput::Click(list, MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2));
    WidgetTestForm::Pump();
}

} // namespace

// A Java program's list box of several choices writes each choice of the user into the program's
// int[] of chosen lines, as a new array of the lines chosen, and the next reading of the form shows
// that choice; a list box the user only looks at writes nothing.
TEST(MultipleChoiceFocus, AJavaProgramHoldsTheLinesTheUserChoseAndTheFormShowsThemAgain) {
    struct Case {
        std::vector<int> clicked; // the lines clicked, each click choosing or leaving a line
        std::vector<jint> held;
    };
    const Case cases[] = {{{}, {1}}, {{0}, {0, 1}}, {{0, 2, 1}, {0, 2}}, {{1}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.clicked.size()) + " clicks");
        Gauge gauge;
        gauge.host.DefineClass("GAUGE").AddField("lines", "[Ljava/lang/String;").AddField("chosen", "[I");
        std::vector<jvalue> lines;
        for (const char* text : {u8"Ωμέγα", u8"Привет", u8"漢字"})
            lines.push_back(MakeRef(gauge.host.NewString(text)));
        gauge.SetObject("lines", gauge.host.NewArray("Ljava/lang/String;", lines));
        jobject held = gauge.host.NewArray("I", {MakeInt(1)});
        gauge.SetObject("chosen", held);
        gauge.Add(zvkind::Listbox, {10, 10, 200, 90})
            .Bind({zvtest::Attribute("GAUGE", "lines", "[Ljava/lang/String;")})
            .SetInt({Properties, Window, Style}, WS_VISIBLE | WS_BORDER | LBS_NOTIFY | LBS_MULTIPLESEL)
            .SetValue({Properties, ListBoxGroup, Selection},
                      zvtest::Chain{zvtest::Attribute("GAUGE", "chosen", "[I")})
            .Event(General, OnChange)
            .Call(Gauge::Calling("tick"));
        WidgetTestForm& form = gauge.Show();
        HWND list = gauge.Window(0);
        EXPECT_EQ(std::vector<jint>{1}, SelectedLines(list));
        gauge.host.ClearLog();
        for (int line : c.clicked)
            ClickLine(list, line);
        EXPECT_EQ(c.held, Chosen(gauge));
        EXPECT_EQ(static_cast<int>(c.clicked.size()), gauge.Writes("chosen"));
        EXPECT_EQ(static_cast<int>(c.clicked.size()), gauge.ticks) << "one change action a click";
        if (c.clicked.empty()) {
            EXPECT_EQ(held, gauge.GetObject("chosen")) << "the program's own array, untouched";
        }
        form.Refresh(nullptr, true);
        EXPECT_EQ(c.held, SelectedLines(list)) << "the form read again";
        EXPECT_TRUE(gauge.host.Faults().empty());
    }
}
