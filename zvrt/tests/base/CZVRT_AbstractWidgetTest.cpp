/*
 * Checks the behaviour widgets share: how settings and bindings reach the window, what a refresh
 * reads again, how a failed validation is told, and what happens when an action fails. Each scene
 * is a form described in a property tree and backed by an Account, whose fields and methods the
 * bindings and events use. Settings have to be in the tree before Show, which builds the windows
 * from it; later changes of the object appear after Refresh. Failures end in message boxes, which
 * a MessageBoxHook answers and records.
 */
#include "CZVRT_AbstractWidget.h"

#include "AccountModel.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <climits>
#include <string>
#include <vector>

using namespace zvhost;
using zvtest::Literal;
using zvtest::MessageBoxHook;

namespace {

// A check box of the ACCOUNT form whose click action calls the always failing fail().
struct FailingClick {
    FailingClick() : widget(account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"))) {
        widget.Event(zvid::Mouse, zvid::OnClick).Call(Account::Calling("fail"));
    }
    // Shows the form at every call. A test that looks at the widget or form afterwards therefore
    // calls this once, keeps the reference and runs the event itself, instead of using Click.
    CZVRT_AbstractWidget& Shown() { return *account.Show().Child(0); }
    int Click() { return Shown().RunEvent(zvid::Mouse, zvid::OnClick); }

    // Has to stand before widget: members are initialised in the order of their declaration, and
    // widget is made from account.
    Account account;
    zvtest::Widget widget;
};

// The box for a failure that no handler took: the kind of failure, the method that failed, and the
// question. In the tests below Yes ends the process, No closes the form and Cancel lets the
// program go on.
const char* const kFailedBox = "Exception (call)\nACCOUNT.fail\n\nTerminate application?";

COLORREF BrushColour(HBRUSH brush) {
    LOGBRUSH info = {};
    GetObjectA(brush, sizeof info, &info);
    return info.lbColor;
}

// Read from the window and not from the widget's own fields, so a style that was computed but
// never applied is noticed.
DWORD LiveStyle(CZVRT_AbstractWidget& widget) {
    return static_cast<DWORD>(GetWindowLongA(widget.WindowHandle(), GWL_STYLE));
}

} // namespace

TEST(WidgetSettings, TheColourValueGivesTheBrush) {
    struct Case {
        int value;
        bool brush;
        COLORREF colour;
    } cases[] = {
        {0x40000000, false, 0},
        {int(0xC0000005), false, 0},
        {int(0x80000005), true, GetSysColor(5)},
        {0x00FF0000, true, RGB(0, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Account account;
        account.Add(zvkind::Label).SetInt({zvid::Properties, zvid::Window, zvid::Color}, c.value);
        CZVRT_AbstractWidget& label = *account.Show().Child(0);
        EXPECT_EQ(c.brush, label.Brush() != nullptr);
        if (c.brush)
            EXPECT_EQ(c.colour, BrushColour(label.Brush()));
    }
}

TEST(WidgetSettings, ABindingInForceOverridesTheStaticSettingAndOneWithoutItsMarkerIsIgnored) {
    // The object says red and WS_GROUP, the static settings say green and no group. With the
    // markers in place the object's values win; without them the static ones stay.
    for (bool marked : {true, false}) {
        SCOPED_TRACE(marked);
        Account account;
        account.Set("colour", MakeInt(0x0000FF));
        account.Set("wide", MakeBoolean(true));
        zvtest::Widget label = account.Add(zvkind::Label)
                                   .SetInt({zvid::Properties, zvid::Window, zvid::Color}, 0x00FF00)
                                   .BindProperty(zvid::binding::Color, Account::Field("colour", "I"))
                                   .BindProperty(zvid::binding::Group, Account::Field("wide", "Z"));
        if (!marked) {
            stobject* map =
                PropertyServer::GetProp3(label.Item(), zvid::Properties, zvid::Window, zvid::Bindings);
            // Only the DefinedChange marker below each binding is removed. The bound call itself
            // stays in the tree, which shows that its presence alone does not put the binding in
            // force.
            for (int id : {zvid::binding::Color, zvid::binding::Group})
                zvf_delete_property(PropertyServer::GetProp2(map, id, zvid::DefinedChange));
        }
        CZVRT_AbstractWidget& widget = *account.Show().Child(0);
        EXPECT_EQ(marked ? RGB(255, 0, 0) : RGB(0, 255, 0), BrushColour(widget.Brush()));
        EXPECT_EQ(marked, (LiveStyle(widget) & WS_GROUP) != 0);
    }
}

TEST(WidgetSettings, BoundStyleBitsAndPositionFollowTheObjectAtEveryRefresh) {
    Account account;
    account.Set("wide", MakeBoolean(true));
    account.Set("choice", MakeInt(80));
    account.Add(zvkind::Label)
        .SetInt({zvid::Properties, zvid::Window, zvid::Style}, SS_CENTER | WS_TABSTOP)
        .BindProperty(zvid::binding::Group, Account::Field("wide", "Z"))
        .BindProperty(zvid::binding::Width, Account::Field("choice", "I"));
    WidgetTestForm& form = account.Show();
    CZVRT_AbstractWidget& label = *form.Child(0);
    EXPECT_EQ(DWORD(WS_GROUP | WS_TABSTOP | SS_CENTER),
              LiveStyle(label) & (WS_GROUP | WS_TABSTOP | SS_CENTER));
    account.Set("wide", MakeBoolean(false));
    account.Set("choice", MakeInt(120));
    form.Refresh(nullptr, false);
    // Only WS_GROUP has gone. The width follows the object from 80 to 120, while the height, which
    // has no binding, remains 20.
    EXPECT_EQ(DWORD(WS_TABSTOP | SS_CENTER), LiveStyle(label) & (WS_GROUP | WS_TABSTOP | SS_CENTER));
    RECT rect;
    GetWindowRect(label.WindowHandle(), &rect);
    EXPECT_EQ(120, rect.right - rect.left);
    EXPECT_EQ(20, rect.bottom - rect.top);
}

// The left, top, right and bottom of the widget's window in its parent.
std::vector<LONG> PlaceOf(CZVRT_AbstractWidget& widget) {
    RECT rect{};
    GetWindowRect(widget.WindowHandle(), &rect);
    // From screen coordinates to those of the parent. A RECT is laid out as two POINTs, so both
    // corners are converted in one call.
    MapWindowPoints(nullptr, GetParent(widget.WindowHandle()), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

TEST(WidgetSettings, ABoundPositionOrSizeThatNoWindowTakesLeavesTheWindowAsItIs) {
    Account account;
    // The object's integers "colour" and "choice" give the left and the width here.
    account.Set("colour", MakeInt(40000));
    account.Set("choice", MakeInt(INT_MAX));
    account.Add(zvkind::Label)
        .BindProperty(zvid::binding::X, Account::Field("colour", "I"))
        .BindProperty(zvid::binding::Width, Account::Field("choice", "I"));
    WidgetTestForm& form = account.Show();
    CZVRT_AbstractWidget& label = *form.Child(0);
    // Left 10 and top 10 with the designed size of 80 by 20 give right 90 and bottom 30.
    EXPECT_EQ((std::vector<LONG>{10, 10, 90, 30}), PlaceOf(label)) << "as designed";

    account.Set("colour", MakeInt(30));
    account.Set("choice", MakeInt(120));
    form.Refresh(nullptr, false);
    // Usable values are taken: left 30 and width 120 give right 150, while top and bottom stay.
    EXPECT_EQ((std::vector<LONG>{30, 10, 150, 30}), PlaceOf(label));

    account.Set("colour", MakeInt(INT_MIN));
    account.Set("choice", MakeInt(-1));
    form.Refresh(nullptr, false);
    // Refused values fall back to the place last applied and not to the design, so the left edge
    // remains 30 instead of returning to 10.
    EXPECT_EQ((std::vector<LONG>{30, 10, 150, 30}), PlaceOf(label)) << "the last place a window took";
}

TEST(WidgetSettings, AMissingWindowSettingFailsTheCreationWithItsBox) {
    Account account;
    zvtest::Widget label = account.Add(zvkind::Label);
    zvf_delete_property(PropertyServer::GetProp3(label.Item(), zvid::Properties, zvid::Window, zvid::Style));
    MessageBoxHook hook;
    // Built directly and not through Account's Show, because the creation is meant to fail here.
    WidgetTestForm form(account.form.Item(), account.object);
    EXPECT_FALSE(form.Create(nullptr, 0));
    ASSERT_EQ(1u, hook.Boxes().size());
    EXPECT_EQ("Error getting properties", hook.Boxes()[0].caption);
    // The child's object exists although the creation failed, but it never got a window. Code that
    // walks the children after such a failure has to expect a null handle.
    EXPECT_EQ(nullptr, form.Child(0)->WindowHandle());
}

TEST(WidgetRefresh, AHiddenWidgetIsNotReadUntilItIsVisibleAgain) {
    Account account;
    account.Set("ok", MakeBoolean(false));
    zvtest::Widget box = account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    // Visibility hangs on the object's "ok", which is false at first. The bound field is already
    // true, so an unchecked box shows that the value was not read and not that it was false.
    box.Event(zvid::State, zvid::IsVisible).Call(Account::Valid());
    account.Set("active", MakeBoolean(true));
    WidgetTestForm& form = account.Show();
    HWND window = form.Child(0)->WindowHandle();
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(BST_UNCHECKED, SendMessageA(window, BM_GETCHECK, 0, 0));
    account.Set("ok", MakeBoolean(true));
    // One refresh has to do both: show the window again and catch up on the value skipped while it
    // was hidden.
    form.Refresh(nullptr, false);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(BST_CHECKED, SendMessageA(window, BM_GETCHECK, 0, 0));
}

TEST(WidgetRefresh, ALiteralValueOrAFalseEnabledListDisablesTheWidget) {
    Account account;
    account.Set("ok", MakeBoolean(false));
    // Three boxes: one with a literal as its value, one bound but with an enabled list that gives
    // false, and a bound one without such a list for comparison.
    account.Add(zvkind::Checkbox).SetValue({zvid::Action}, Literal{zvid::BooleanTag, "true"});
    account.Add(zvkind::Checkbox)
        .Bind(Account::Field("active", "Z"))
        .Event(zvid::State, zvid::IsEnabled)
        .Call(Account::Valid());
    account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    WidgetTestForm& form = account.Show();
    EXPECT_FALSE(IsWindowEnabled(form.Child(0)->WindowHandle()));
    EXPECT_FALSE(IsWindowEnabled(form.Child(1)->WindowHandle()));
    EXPECT_TRUE(IsWindowEnabled(form.Child(2)->WindowHandle()));
    account.Set("ok", MakeBoolean(true));
    form.Refresh(nullptr, false);
    // The enabled list is asked again at every refresh, so the second box comes back as soon as
    // "ok" is true.
    EXPECT_TRUE(IsWindowEnabled(form.Child(1)->WindowHandle()));
}

TEST(WidgetRefresh, ABoundTitleIsReadAgainAndALiteralOneIsKept) {
    Account account;
    account.Set("label", MakeRef(account.host.NewString("Before")));
    account.Add(zvkind::Label)
        .BindProperty(zvid::binding::Title, Account::Field("label", "Ljava/lang/String;"));
    account.Add(zvkind::Label, "Fixed");
    WidgetTestForm& form = account.Show();
    char text[64];
    GetWindowTextA(form.Child(0)->WindowHandle(), text, sizeof text);
    EXPECT_STREQ("Before", text);
    // Replaces the string in the field; the window keeps "Before" until the refresh reads the
    // binding again.
    account.Set("label", MakeRef(account.host.NewString("After")));
    form.Refresh(nullptr, false);
    GetWindowTextA(form.Child(0)->WindowHandle(), text, sizeof text);
    EXPECT_STREQ("After", text);
    GetWindowTextA(form.Child(1)->WindowHandle(), text, sizeof text);
    EXPECT_STREQ("Fixed", text);
}

TEST(WidgetValidation, AFailedValidationShowsItsMessageThroughTheContainerAndBeepsAsSet) {
    struct Case {
        const char* name;
        const char* message; // null: no message expression
        bool messageOn;
        std::vector<std::string> texts;
    } cases[] = {
        {"own message", "Out of range", true, {"Out of range"}},
        {"no message expression", nullptr, true, {"Invalid value"}},
        {"messages off", "Out of range", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Account account;
        account.Set("ok", MakeBoolean(false));
        zvtest::Widget box = account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
        box.Event(zvid::State, zvid::IsValid).Call(Account::Valid());
        box.SetBool({zvid::Properties, zvid::Validate, zvid::MessageOn}, c.messageOn);
        if (c.message)
            box.SetValue({zvid::Properties, zvid::Validate, zvid::RescueMessage},
                         Literal{zvid::StringTag, c.message});
        WidgetTestForm& form = account.Show();
        CZVRT_AbstractWidget& widget = *form.Child(0);
        MessageBoxHook hook;
        // Validate only gives its verdict and posts the report. The box comes up while Pump runs,
        // and by the time it returns the container has forgotten the invalid widget.
        EXPECT_FALSE(widget.Validate());
        EXPECT_EQ(&widget, form.InvalidWidget());
        WidgetTestForm::Pump();
        EXPECT_EQ(nullptr, form.InvalidWidget());
        EXPECT_EQ(c.texts, hook.Texts());
        for (const auto& box : hook.Boxes())
            EXPECT_EQ("Validation Error", box.caption);
    }
}

TEST(WidgetValidation, WithoutValidationSettingsTheAssertionBoxComesFirst) {
    Account account;
    account.Set("ok", MakeBoolean(false));
    account.Add(zvkind::Checkbox)
        .Bind(Account::Field("active", "Z"))
        .Event(zvid::State, zvid::IsValid)
        .Call(Account::Valid());
    WidgetTestForm& form = account.Show();
    MessageBoxHook hook;
    hook.Answer(IDNO);
    EXPECT_FALSE(form.Child(0)->Validate());
    WidgetTestForm::Pump();
    // The missing settings are reported first, and the refusal then follows with the default text,
    // so absent settings do not make an invalid value pass.
    ASSERT_EQ(2u, hook.Texts().size());
    EXPECT_NE(std::string::npos, hook.Texts()[0].find("ZV_Validate not set"));
    EXPECT_EQ("Invalid value", hook.Texts()[1]);
}

TEST(WidgetWindowProcedure, MouseEventsRunWhileAnInvalidWidgetWaitsAndFocusEventsDoNot) {
    Account account;
    zvtest::Widget box = account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    // Both events call the same counting method, so the number of ticks tells which of the two
    // messages ran its event.
    box.Event(zvid::Mouse, zvid::OnMouseMove).Call(Account::Calling("tick"));
    box.Event(zvid::General, zvid::OnActivate).Call(Account::Calling("tick"));
    account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    WidgetTestForm& form = account.Show();
    form.SetFormType(6); // a child form drawn in its parent's window handles focus without being active
    HWND window = form.Child(0)->WindowHandle();
    // Marks the other box as invalid and leaves the report in the queue, so the messages sent next
    // arrive while it is waiting. SendMessage calls the window procedure directly and does not
    // dispatch the posted report.
    form.PostInvalid(form.Child(1), nullptr, false);
    SendMessageA(window, WM_MOUSEMOVE, 0, 0);
    SendMessageA(window, WM_SETFOCUS, 0, 0);
    // The move counted and the focus did not. After Pump the same focus message counts too, which
    // makes 2.
    EXPECT_EQ(1, account.ticks);
    WidgetTestForm::Pump();
    SendMessageA(window, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(2, account.ticks);
}

// The widget of a window is looked up in the process rather than asked of the window system; it
// must answer as "Resp" does while the window lives, and nothing once the window has gone, even
// when the system gives the handle to a new window.
TEST(WidgetWindowProcedure, AWindowFindsItsWidgetThroughRespUntilItGoes) {
    Account account;
    account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    account.Add(zvkind::Label);
    WidgetTestForm& form = account.Show();
    // The handles are noted now, because they can no longer be asked from the widgets once the
    // form has been destroyed.
    std::vector<HWND> windows = {form.WindowHandle()};
    for (CZVRT_AbstractWidget* widget : {form.Child(0), form.Child(1)}) {
        EXPECT_EQ(widget, CZVRT_AbstractWidget::FromWindow(widget->WindowHandle()));
        EXPECT_EQ(widget, GetPropA(widget->WindowHandle(), kZvrtRespProp));
        windows.push_back(widget->WindowHandle());
    }
    EXPECT_EQ(&form, CZVRT_AbstractWidget::FromWindow(form.WindowHandle()));

    HWND label = form.Child(1)->WindowHandle();
    // Unmarking has to clear both the process's own table and the window property. If one were
    // left, the two ways of asking would disagree about the same window.
    CZVRT_AbstractWidget::UnmarkWindow(label);
    EXPECT_EQ(nullptr, CZVRT_AbstractWidget::FromWindow(label));
    EXPECT_EQ(nullptr, GetPropA(label, kZvrtRespProp));

    account.shown.reset();
    for (HWND gone : windows)
        EXPECT_EQ(nullptr, CZVRT_AbstractWidget::FromWindow(gone));

    // A window marked by other code is found as well.
    HWND other = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    Account stranger;
    WidgetTestForm& marked = stranger.Show();
    // This window never went through MarkWindow and has only the property, so FromWindow must fall
    // back on it. The cast matters: the property holds an untyped pointer that is read back as a
    // CZVRT_AbstractWidget, so exactly that pointer has to be stored.
    SetPropA(other, kZvrtRespProp, static_cast<CZVRT_AbstractWidget*>(&marked));
    EXPECT_EQ(&marked, CZVRT_AbstractWidget::FromWindow(other));
    DestroyWindow(other);
}

TEST(WidgetWindowProcedure, ADoubleClickRunsItsEventAndReachesTheControl) {
    Account account;
    zvtest::Widget box = account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    box.Event(zvid::Mouse, zvid::OnDoubleClick).Call(Account::Calling("tick"));
    WidgetTestForm& form = account.Show();
    SendMessageA(form.Child(0)->WindowHandle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_EQ(1, account.ticks);
    // The pushed state is set by the button control itself, so it proves that the message was
    // passed on after the event had run.
    EXPECT_EQ(BST_PUSHED, SendMessageA(form.Child(0)->WindowHandle(), BM_GETSTATE, 0, 0) & BST_PUSHED);
    // Lets the button go again, so that it does not keep the pushed state and the mouse capture.
    SendMessageA(form.Child(0)->WindowHandle(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}

TEST(WidgetActions, StateListsAndEventsOfTheItem) {
    Account account;
    account.Set("ok", MakeBoolean(false));
    zvtest::Widget box = account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    box.Event(zvid::State, zvid::IsEnabled).Call(Account::Valid());
    box.Event(zvid::General, zvid::OnEnter).Call(Account::Calling("tick")).Call(Account::Calling("tick"));
    CZVRT_AbstractWidget& widget = *account.Show().Child(0);
    // A state without a list counts as true, so a widget that defines no IsVisible is visible.
    EXPECT_TRUE(widget.TestState(zvid::IsVisible));
    EXPECT_FALSE(widget.TestState(zvid::IsEnabled));
    // The result is 1 for the list that ran, not the number of its calls, of which there were two.
    // An event that is not defined gives 0, and so does an id that belongs to no event.
    EXPECT_EQ(1, widget.RunEvent(zvid::General, zvid::OnEnter));
    EXPECT_EQ(2, account.ticks);
    EXPECT_EQ(0, widget.RunEvent(zvid::General, zvid::OnClose));
    EXPECT_EQ(0, widget.RunEvent(zvid::General, 999));
}

TEST(WidgetActions, AFailedCallWithoutHandlerShowsTheBoxCaptionedByTheClassName) {
    FailingClick scene;
    MessageBoxHook hook;
    hook.Answer(IDCANCEL);
    // After Cancel the event gives 0 and the exception is cleared, so that the next call into the
    // object does not start with an old one pending.
    EXPECT_EQ(0, scene.Click());
    ASSERT_EQ(1u, hook.Boxes().size());
    EXPECT_EQ("Button", hook.Boxes()[0].caption);
    EXPECT_EQ(std::vector<std::string>{kFailedBox}, hook.Texts());
    EXPECT_FALSE(zvrt_exception_pending());
}

TEST(WidgetActions, NoInTheBoxClosesTheForm) {
    FailingClick scene;
    CZVRT_AbstractWidget& widget = scene.Shown();
    MessageBoxHook hook;
    hook.Answer(IDNO);
    widget.RunEvent(zvid::Mouse, zvid::OnClick);
    // The window is gone, but the form object is still held by the account and can be asked for
    // its handle.
    EXPECT_FALSE(IsWindow(scene.account.shown->WindowHandle()));
}

TEST(WidgetActions, AnEventThatClosesTheFormEndsTheMessageOfTheGoneWindow) {
    FailingClick scene;
    CZVRT_AbstractWidget& widget = scene.Shown();
    HWND window = widget.WindowHandle();
    MessageBoxHook hook;
    hook.Answer(IDNO);
    // The release runs the click event, which closes the form from inside the window procedure of
    // this very box. The procedure must then answer 0 without passing the message on to a window
    // that no longer exists.
    EXPECT_EQ(0, SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(2, 2)));
    EXPECT_FALSE(IsWindow(window));
    // The widget outlives its window and has to drop the handle, since the system may give the
    // same value to a new window.
    EXPECT_EQ(nullptr, widget.WindowHandle());
}

TEST(WidgetActions, TheHandlerShowsItsMessageAndEndsAsItsFinallyModeSays) {
    // Mode 3 leaves the form open after the handler, mode 2 closes it. The message is the same in
    // both.
    for (int mode : {3, 2}) {
        SCOPED_TRACE(mode);
        FailingClick scene;
        scene.widget.Rescue(mode, true);
        scene.widget.SetValue({zvid::OnException, zvid::RescueMessage}, Literal{zvid::StringTag, "Sorry"});
        CZVRT_AbstractWidget& widget = scene.Shown();
        MessageBoxHook hook;
        widget.RunEvent(zvid::Mouse, zvid::OnClick);
        ASSERT_EQ(1u, hook.Boxes().size());
        // The handler's message is captioned with the form's title, while the box for an unhandled
        // failure has the widget's class name. Other tests use this to tell the two apart.
        EXPECT_EQ("Accounts", hook.Boxes()[0].caption);
        EXPECT_EQ(std::vector<std::string>{"Sorry"}, hook.Texts());
        EXPECT_EQ(mode == 3, bool(IsWindow(scene.account.shown->WindowHandle())));
    }
}

TEST(WidgetActions, AFailureInsideTheRunningHandlerCountsAsHandled) {
    FailingClick scene;
    // The handler itself fails in its first call. That ends it, so "tick" does not run, but no
    // second box appears and the exception is cleared as if the handler had finished.
    scene.widget.Rescue(3, true).Call(Account::Calling("fail")).Call(Account::Calling("tick"));
    scene.widget.SetValue({zvid::OnException, zvid::RescueMessage}, Literal{zvid::StringTag, "Sorry"});
    CZVRT_AbstractWidget& widget = scene.Shown();
    MessageBoxHook hook;
    widget.RunEvent(zvid::Mouse, zvid::OnClick);
    EXPECT_EQ(std::vector<std::string>{"Sorry"}, hook.Texts());
    EXPECT_EQ(0, scene.account.ticks);
    EXPECT_FALSE(zvrt_exception_pending());
}

TEST(WidgetActions, AnEnabledHandlerThatDoesNothingLeavesTheBoxWithoutDescription) {
    FailingClick scene;
    // The handler is enabled but has neither a message nor a call, so the failure still ends in
    // the question box.
    scene.widget.Rescue(3, true);
    CZVRT_AbstractWidget& widget = scene.Shown();
    MessageBoxHook hook;
    hook.Answer(IDCANCEL);
    widget.RunEvent(zvid::Mouse, zvid::OnClick);
    // The same text as kFailedBox except that the line naming ACCOUNT.fail is empty.
    EXPECT_EQ(std::vector<std::string>{"Exception (call)\n\n\nTerminate application?"}, hook.Texts());
}

TEST(WidgetActions, WhatIsNotACallFailureSkipsTheHandler) {
    FailingClick scene;
    scene.widget.Rescue(3, true);
    scene.widget.SetValue({zvid::OnException, zvid::RescueMessage}, Literal{zvid::StringTag, "Sorry"});
    // The method cannot be found, so nothing was called that could throw. The handler would show
    // "Sorry" if it were run, and the caption "Button" shows that it was not.
    scene.widget.Event(zvid::Mouse, zvid::OnMouseUp).Call(Account::Calling("missing"));
    CZVRT_AbstractWidget& widget = scene.Shown();
    MessageBoxHook hook;
    hook.Answer(IDCANCEL);
    widget.RunEvent(zvid::Mouse, zvid::OnMouseUp);
    ASSERT_EQ(1u, hook.Boxes().size());
    EXPECT_EQ("Button", hook.Boxes()[0].caption);
}

// The paths that end the process run in a child, whose boxes are echoed to its standard error.
TEST(WidgetActionsDeathTest, TheProcessEndsWithExitCodeMinusOne) {
    // Mode 1 ends the process after the handler's message, and so does 7.
    for (int mode : {1, 7}) {
        SCOPED_TRACE(mode);
        // The whole scene is built inside the statement, because it runs in the child process. The
        // hook's true argument makes it echo the boxes, and the last argument is matched against
        // that output.
        EXPECT_EXIT(
            {
                FailingClick scene;
                scene.widget.Rescue(mode, true);
                scene.widget.SetValue({zvid::OnException, zvid::RescueMessage},
                                      Literal{zvid::StringTag, "Sorry"});
                CZVRT_AbstractWidget& widget = scene.Shown();
                MessageBoxHook hook(true);
                widget.RunEvent(zvid::Mouse, zvid::OnClick);
            },
            ::testing::ExitedWithCode(-1), "BOX Accounts: Sorry");
    }
    // Without a handler it is the answer Yes that ends the process. The brackets are escaped
    // because the expected text is a regular expression.
    EXPECT_EXIT(
        {
            FailingClick scene;
            CZVRT_AbstractWidget& widget = scene.Shown();
            MessageBoxHook hook(true);
            hook.Answer(IDYES);
            widget.RunEvent(zvid::Mouse, zvid::OnClick);
        },
        ::testing::ExitedWithCode(-1), "BOX Button: Exception \\(call\\)");
    // With no widget to report for, there is no class name for the caption, so a general one is
    // used, and the process ends without an answer having been set.
    EXPECT_EXIT(
        {
            MessageBoxHook hook(true);
            zvrt_raise_native_exception("Abnormal return");
            zvrt_report_widget_exception(nullptr, nullptr, "Lost");
        },
        ::testing::ExitedWithCode(-1), "BOX Unhandled exception: Lost");
}
