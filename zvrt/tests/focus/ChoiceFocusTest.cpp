// What the user chooses in the widgets that write as the user clicks, moves or picks: only the
// user's own choice is written, and one the widget's check refuses gives way to what the object
// held, in the trackbar, the radio button, the up-down control, the list box, the combo box and the
// tree view.
#include "GaugeModel.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "UserInput.h"
#include "WidgetTestForm.h"

#include <commctrl.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace zvid;
using namespace zvhost;

namespace {

// The gauge's level starts at 3 and its low (the line picked) at 0; the check of each case takes
// only a level up to 3, a line before the third, a node other than the last.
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
            .AddMethod("picked_fits", "()Z", [this](FakeHost& h, jobject self, const jvalue*) {
                return MakeBoolean(h.LocalOf(h.FieldValue(self, "picked").l) != last);
            });
        gauge.Set("level", 3);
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

    Gauge gauge;
    jobject last = nullptr;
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

} // namespace

// The box says why, the widget shows the object's value again (the tree keeps the node, as it shows
// no selection of the object's), no change action runs, and the object holds what it held.
TEST(RefusedChoiceFocus, AChoiceTheCheckRefusesGivesWayToWhatTheObjectHeld) {
    struct Case {
        const char* kind;
        std::function<void(Choices&)> add;
        std::function<void(HWND)> choose;
        std::function<LRESULT(HWND)> shown;
        LRESULT shownAfter;
    };
    const Case cases[] = {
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
    };
    for (const Case& c : cases) {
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
        EXPECT_EQ(3, choices.gauge.Get("level"));
        EXPECT_EQ(0, choices.gauge.Get("low"));
        EXPECT_EQ(nullptr, choices.gauge.GetObject("picked"));
        EXPECT_EQ(0, choices.gauge.ticks) << "no change action ran";
        ::SetFocus(nullptr);
    }
}

// A tree that takes the focus without a selection gets one from the system, its first node, which
// nobody chose: nothing is written and no change action runs. A click on a node and an arrow key
// are the user's choices, each written with its change action.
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
    EXPECT_NE(nullptr, NodeAfter(tree, nullptr, TVGN_CARET)) << "the system selected a node";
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
