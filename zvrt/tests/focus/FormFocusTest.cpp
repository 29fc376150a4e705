#include "CustomerModel.h"

#include "MessageBoxHook.h"
#include "ThreadWindows.h"
#include "UserInput.h"
#include "zvfileio/zvfileio.h"

#include <gmock/gmock.h>

using namespace zvhost;
using zvtest::MessageBoxHook;

namespace {

// A customer whose form also shows the fields Name, Age (0 to 150) and Weight of the object, which
// holds "Ann", 30 and 72.5.
struct CustomerFields : Customer {
    enum { kOk = 1, kCancel = 2, kName = 3, kAge = 4, kWeight = 5 };

    CustomerFields() : Customer(HostKind::Java) {
        host.DefineClass("CUSTOMER")
            .AddField("name", "Ljava/lang/String;")
            .AddField("age", "I")
            .AddField("weight", "D");
        host.SetFieldValue(object, "name", MakeRef(host.NewString("Ann")));
        host.SetFieldValue(object, "age", MakeInt(30));
        host.SetFieldValue(object, "weight", MakeDouble(72.5));
        Add(zvkind::EditStr, "", {10, 40, 140, 22}).Bind(Field("name", "Ljava/lang/String;"));
        Add(zvkind::EditInt, "", {160, 40, 60, 22})
            .Bind(Field("age", "I"))
            .SetValue({zvid::Properties, zvid::EditIntGroup, zvid::Range, zvid::RangeMax},
                      zvtest::Literal{zvid::IntegerTag, "150"});
        Add(zvkind::EditDouble, "", {230, 40, 60, 22}).Bind(Field("weight", "D"));
    }

    std::string Name() const { return host.Text(host.FieldValue(object, "name").l); }
    int Age() const { return host.FieldValue(object, "age").i; }
    double Weight() const { return host.FieldValue(object, "weight").d; }
};

std::string TextOf(HWND window) {
    char text[64] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Where a click on the close box of the form's caption is, in screen coordinates.
LPARAM CloseBox() {
    RECT rect = {};
    GetWindowRect(Customer::FormWindow(), &rect);
    return MAKELPARAM(rect.right - GetSystemMetrics(SM_CXSIZE) / 2,
                      rect.top + GetSystemMetrics(SM_CYSIZE) / 2);
}

} // namespace

// What the user typed reaches the object when the focus leaves the edit, here when Enter clicks
// the default button, before the form is accepted.
TEST(FormFocus, AValueTypedIntoAnEditIsWrittenWhenTheFocusLeavesIt) {
    Customer customer(HostKind::Java);
    customer.host.DefineClass("CUSTOMER").AddField("name", "Ljava/lang/String;");
    customer.Add(zvkind::EditStr, "", {140, 10, 140, 22}).Bind(customer.Field("name", "Ljava/lang/String;"));
    customer.Save();
    std::string written = "?";
    std::string shown;
    bool focused = false;
    customer.script = [&] {
        HWND edit = Customer::Control(3);
        ::SetFocus(edit);
        for (const char* c = "Ada"; *c; ++c)
            SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(*c), 0);
        focused = GetFocus() == edit;
        char text[16] = "";
        GetWindowTextA(edit, text, sizeof text);
        shown = text;
        jvalue before = customer.host.FieldValue(customer.object, "name");
        written = before.l ? customer.host.Text(before.l) : "";
        PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(1, customer.Display());
    EXPECT_TRUE(focused);
    EXPECT_EQ("Ada", shown);
    EXPECT_EQ("", written) << "nothing is written while the edit holds the focus";
    jvalue name = customer.host.FieldValue(customer.object, "name");
    ASSERT_NE(nullptr, name.l);
    EXPECT_EQ("Ada", customer.host.Text(name.l));
}

// A display from an action becomes a child form of the active form, disables its window for the
// time of its loop and gives it back afterwards.
TEST(FormFocus, ANestedModalFormDisablesItsParentUntilItCloses) {
    Customer customer(HostKind::Eiffel);
    zvtest::Widget inner = customer.fixture.AddForm("CUSTOMER", 2, "Details", {40, 40, 200, 100});
    customer.AddOk(inner, {10, 10, 80, 24});
    inner.Event(zvid::General, zvid::OnEnter).Call(customer.Calling("enter"));
    customer.Save();
    jobject details = customer.host.NewObject("CUSTOMER");
    HWND outer = nullptr;
    bool outerEnabledInside = true;
    CZVRT_Form* innerParent = nullptr;
    unsigned char innerResult = 9;
    customer.script = [&] {
        if (customer.entered == 1) {
            outer = Customer::FormWindow();
            innerResult = customer.Display(2, details);
            EXPECT_TRUE(IsWindowEnabled(outer));
            EXPECT_TRUE(CZVRT_Form::TopForm()->ChildForms().empty()) << "the inner form is gone";
            PostMessageA(outer, WM_COMMAND, IDOK, 0);
            return;
        }
        outerEnabledInside = IsWindowEnabled(outer) != 0;
        innerParent = CZVRT_Form::ActiveForm() ? CZVRT_Form::ActiveForm()->ParentForm() : nullptr;
        PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(1, customer.Display());
    EXPECT_EQ(2, customer.entered);
    EXPECT_FALSE(outerEnabledInside);
    EXPECT_NE(nullptr, innerParent);
    EXPECT_EQ(1, innerResult);
}

// An MDI child form stays open in the frame's client after its display returns, and goes with
// the frame.
TEST(FormFocus, AnMdiChildStaysOpenInsideTheFrame) {
    Customer customer(HostKind::Eiffel);
    customer.form.SetInt({zvid::Properties, zvid::FormGroup, zvid::Type}, kMdiFrameForm);
    stobject* menu = zvf_add_property(customer.form.Item(), zvid::OrderedTag, zvid::Menu, nullptr);
    stobject* entries = zvf_add_property(menu, zvid::OrderedTag, zvid::Children, nullptr);
    stobject* window = zvf_add_property(entries, zvid::OrderedTag, zvid::Entry, nullptr);
    itemlayout::AddInt(window, zvid::Style, MF_POPUP);
    zvtest::Widget(window).SetValue({zvid::Title}, zvtest::Literal{zvid::StringTag, "&Window"});
    zvf_add_property(window, zvid::OrderedTag, zvid::Actions, nullptr);
    zvtest::Widget child = customer.fixture.AddForm("CUSTOMER", 2, "Child", {0, 0, 200, 100});
    child.SetInt({zvid::Properties, zvid::FormGroup, zvid::Type}, kMdiChildForm);
    customer.Save();
    jobject other = customer.host.NewObject("CUSTOMER");
    MessageBoxHook hook;
    for (int i = 0; i < 5; ++i)
        hook.Answer(IDNO);
    unsigned char childResult = 9;
    HWND childWindow = nullptr;
    customer.script = [&] {
        childResult = customer.Display(2, other);
        CZVRT_Form* frame = CZVRT_Form::MdiFrame();
        ASSERT_NE(nullptr, frame);
        ASSERT_EQ(1u, frame->ChildForms().size());
        childWindow = frame->ChildForms()[0]->WindowHandle();
        EXPECT_EQ(CZVRT_Form::MdiClient(), GetParent(childWindow));
        frame->Close(true);
    };
    EXPECT_EQ(1, customer.Display());
    EXPECT_THAT(hook.Texts(), ::testing::IsEmpty());
    EXPECT_EQ(1, childResult);
    EXPECT_FALSE(IsWindow(childWindow));
    EXPECT_EQ(nullptr, CZVRT_Form::MdiFrame());
    EXPECT_TRUE(customer.host.FieldValue(other, "data_was_accepted").z)
        << "the child was closed with the frame";
}

// However the user cancels, the field that has the focus writes nothing into the object, also a
// value its range refuses; what the field before it wrote as it lost the focus stays written.
TEST(FormFocus, ACancelLeavesTheFocusedFieldUnwrittenAndKeepsWhatEarlierFieldsWrote) {
    struct Cancel {
        const char* how;
        bool cancelButton;
        void (*give)();
    };
    const Cancel cancels[] = {
        {"a click on Cancel", true, [] { zvinput::Click(Customer::Control(CustomerFields::kCancel)); }},
        {"Escape", true, [] { zvinput::Press(Customer::Control(CustomerFields::kAge), VK_ESCAPE); }},
        {"the close box", true,
         [] { PostMessageA(Customer::FormWindow(), WM_SYSCOMMAND, SC_CLOSE, CloseBox()); }},
        {"Alt+F4", true, [] { zvinput::Press(Customer::Control(CustomerFields::kAge), VK_F4, true); }},
        {"Escape without a cancel button", false,
         [] { zvinput::Press(Customer::Control(CustomerFields::kAge), VK_ESCAPE); }},
    };
    for (const Cancel& cancel : cancels) {
        SCOPED_TRACE(cancel.how);
        CustomerFields customer;
        if (!cancel.cancelButton)
            zvtest::Widget(zvf_item_by_position(zvf_get_prop(customer.form.Item(), zvid::Children),
                                                CustomerFields::kCancel + 1))
                .SetBool({zvid::Properties, zvid::ButtonGroup, zvid::InvokeOnEscape}, false);
        customer.Save();
        MessageBoxHook hook;
        customer.script = [&] {
            zvinput::Click(Customer::Control(CustomerFields::kName));
            zvinput::Type(Customer::Control(CustomerFields::kName), "Dave");
            zvinput::Click(Customer::Control(CustomerFields::kAge));
            zvinput::Type(Customer::Control(CustomerFields::kAge), "200");
            cancel.give();
        };
        EXPECT_EQ(0, customer.Display());
        EXPECT_FALSE(customer.Get("data_was_accepted"));
        EXPECT_EQ(30, customer.Age());
        EXPECT_EQ("Dave", customer.Name());
        EXPECT_THAT(hook.Texts(), ::testing::IsEmpty());
    }
}

// A number too large for the object is refused as the focus leaves its field for OK, as one outside
// the range is: the box says so, the field keeps the number, and OK does not accept the form.
TEST(FormFocus, ANumberTooLargeToHoldIsRefusedAndOkDoesNotAccept) {
    struct Case {
        int field;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {{CustomerFields::kAge, "99999999999", "Integer value is out of range"},
                          {CustomerFields::kWeight, "1e999", "Real value is out of range"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CustomerFields customer;
        customer.Save();
        MessageBoxHook hook;
        std::string shown;
        HWND ok = nullptr;
        zvinput::Steps steps({[&] {
                                  HWND field = Customer::Control(c.field);
                                  ok = Customer::Control(CustomerFields::kOk);
                                  zvinput::Click(field);
                                  zvinput::Type(field, c.typed);
                                  PostMessageA(ok, WM_LBUTTONDOWN, MK_LBUTTON, zvinput::Middle(ok));
                              },
                              [&] { PostMessageA(ok, WM_LBUTTONUP, 0, zvinput::Middle(ok)); },
                              [&] {
                                  shown = TextOf(Customer::Control(c.field));
                                  zvinput::Press(Customer::Control(c.field), VK_ESCAPE);
                              }});
        customer.script = [&] { steps.Start(); };
        EXPECT_EQ(0, customer.Display());
        EXPECT_EQ(steps.Count(), steps.Ran());
        EXPECT_EQ(c.typed, shown);
        EXPECT_EQ(std::vector<std::string>{c.message}, hook.Texts());
        EXPECT_EQ(30, customer.Age());
        EXPECT_EQ(72.5, customer.Weight());
    }
}

// Forms shown without a loop of their own give the focus to their first widget that takes it, as a
// modal form does: the keys the user types go to that field, not to a label before it.
TEST(FormFocus, AFormShownWithoutALoopOfItsOwnGivesTheFocusToItsFirstField) {
    struct Case {
        const char* kind;
        int frameType;
        int childType;
        bool separate;
    };
    const Case cases[] = {{"an MDI child", kMdiFrameForm, kMdiChildForm, false},
                          {"a separate dialog", 0, 0, true},
                          {"a separate window", 0, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Customer customer(HostKind::Eiffel);
        customer.host.DefineClass("CUSTOMER").AddField("name", "Ljava/lang/String;");
        customer.form.SetInt({zvid::Properties, zvid::FormGroup, zvid::Type}, c.frameType);
        if (c.frameType == kMdiFrameForm)
            zvtest::AddMenuEntry(zvtest::FormMenu(customer.form), "&Window", MF_POPUP);
        zvtest::Widget child = customer.fixture.AddForm("CUSTOMER", 2, "Child", {20, 20, 220, 100});
        child.SetInt({zvid::Properties, zvid::FormGroup, zvid::Type}, c.childType);
        child.SetBool({zvid::Properties, zvid::FormGroup, zvid::Separate}, c.separate);
        child.Add(zvkind::Label, {10, 10, 60, 20}, "&Name:");
        child.Add(zvkind::EditStr, {80, 10, 120, 22}, "").Bind(customer.Field("name", "Ljava/lang/String;"));
        customer.Save();
        jobject other = customer.host.NewObject("CUSTOMER");
        MessageBoxHook hook;
        for (int i = 0; i < 3; ++i)
            hook.Answer(IDNO);
        HWND edit = nullptr, focus = nullptr;
        std::string typed;
        zvinput::Steps steps({[&] {
                                  CZVRT_Form* shown = CZVRT_Form::TopForm()->ChildForms().at(0);
                                  edit = GetDlgItem(shown->WindowHandle(), 101);
                                  focus = GetFocus();
                                  zvinput::Type(focus, "Ada");
                              },
                              [&] {
                                  typed = TextOf(edit);
                                  CZVRT_Form::TopForm()->Close(false);
                              }});
        customer.script = [&] {
            EXPECT_EQ(1, customer.Display(2, other));
            steps.Start();
        };
        EXPECT_EQ(0, customer.Display());
        EXPECT_EQ(steps.Count(), steps.Ran());
        EXPECT_THAT(hook.Texts(), ::testing::IsEmpty());
        EXPECT_NE(nullptr, edit);
        EXPECT_EQ(edit, focus);
        EXPECT_EQ("Ada", typed);
    }
}

namespace {

// The program's own loop, which knows nothing of dialogs: it runs until the window has gone, or for
// ten seconds; false when the window is still there.
bool PlainLoopUntilGone(HWND window) {
    const DWORD until = GetTickCount() + 10000;
    while (IsWindow(window) && GetTickCount() < until) {
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    bool gone = !IsWindow(window);
    if (!gone)
        DestroyWindow(window);
    // The program's loop goes on, and with it the release of the closed form.
    for (MSG msg; PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageA(&msg);
    return gone;
}

// The customer's fields, saved, for displays without a loop of the run time's; a box that should
// not come is answered No.
struct IndependentCustomer : CustomerFields {
    IndependentCustomer() {
        Save();
        for (int i = 0; i < 3; ++i)
            hook.Answer(IDNO);
    }
    // The window of a new display of the customer's form.
    HWND Show() {
        std::string className = name;
        EXPECT_EQ(0, zvrt_independed_display_form(object, className.data(), 1));
        return Customer::FormWindow();
    }

    MessageBoxHook hook;
};

} // namespace

// A form of the independent display under a loop of the program's that calls no dialog handling
// still takes the form's keys: Tab moves to the next field, writing the name typed, and Escape
// leaves the form by its Cancel button.
TEST(FormFocus, AnIndependentFormTakesTabAndEscapeUnderAPlainLoop) {
    IndependentCustomer customer;
    HWND form = customer.Show();
    ASSERT_NE(nullptr, form);
    HWND name = Customer::Control(CustomerFields::kName);
    HWND age = Customer::Control(CustomerFields::kAge);
    HWND afterTab = nullptr;
    std::string written;
    zvinput::Steps steps({[&] {
                              zvinput::Click(name);
                              zvinput::Type(name, "Dave");
                              zvinput::Press(name, VK_TAB);
                          },
                          [&] {
                              afterTab = GetFocus();
                              written = customer.Name();
                              zvinput::Press(afterTab, VK_ESCAPE);
                          }});
    steps.Start();
    EXPECT_TRUE(PlainLoopUntilGone(form)) << "Escape closed the form";
    EXPECT_EQ(steps.Count(), steps.Ran());
    EXPECT_EQ(age, afterTab);
    EXPECT_EQ("Dave", written);
    EXPECT_EQ("Dave", customer.Name());
    EXPECT_FALSE(customer.Get("data_was_accepted"));
    EXPECT_THAT(customer.hook.Texts(), ::testing::IsEmpty());
}

// One object in two windows of the independent display: what the user typed into the first
// window's name, without leaving the field, is written as the user goes to the second window, so
// that the second window's OK closes it with the name. The first window, left alone, takes a name
// typed into it and Tab as before, and closes at the first click on its own OK.
TEST(FormFocus, TheOtherWindowOfAnObjectClosesWithTheNameTypedInTheFirst) {
    IndependentCustomer customer;
    HWND first = customer.Show();
    HWND second = customer.Show();
    ASSERT_TRUE(first && second && first != second);
    auto control = [](HWND form, int index) { return GetDlgItem(form, 100 + index); };
    HWND name = control(first, CustomerFields::kName);
    auto retype = [name](const char* text) {
        SendMessageA(name, EM_SETSEL, 0, -1);
        zvinput::Type(name, text);
    };
    std::string nameAfterTheSecond, nameAfterTab;
    bool acceptedByTheSecond = false;
    zvinput::Steps steps(
        {[&] { SetActiveWindow(first); }, [&] { zvinput::Click(name); }, [&] { retype("Zoe"); },
         [&] { zvinput::Click(control(second, CustomerFields::kOk)); },
         [&] {
             nameAfterTheSecond = customer.Name();
             acceptedByTheSecond = customer.Get("data_was_accepted");
             customer.host.SetFieldValue(customer.object, "data_was_accepted", MakeBoolean(false));
             zvinput::Click(name);
         },
         [&] {
             retype("Ada");
             zvinput::Press(name, VK_TAB);
         },
         [&] {
             nameAfterTab = customer.Name();
             zvinput::Click(control(first, CustomerFields::kOk));
         }});
    steps.Start();
    EXPECT_TRUE(PlainLoopUntilGone(second)) << "the second window's OK closed it";
    EXPECT_TRUE(PlainLoopUntilGone(first)) << "the first window's OK closed it at the first click";
    EXPECT_EQ(steps.Count(), steps.Ran());
    EXPECT_EQ("Zoe", nameAfterTheSecond);
    EXPECT_TRUE(acceptedByTheSecond);
    EXPECT_EQ("Ada", nameAfterTab);
    EXPECT_EQ("Ada", customer.Name());
    EXPECT_TRUE(customer.Get("data_was_accepted"));
    EXPECT_THAT(customer.hook.Texts(), ::testing::IsEmpty());
}

// A program that shows its form with the independent display drives it with its own message loop;
// the form the user works in is the active form for its own buttons: Cancel and OK close it at the
// first click, OK with the name the field shows.
TEST(FormFocus, AnIndependentFormClosesAtTheFirstClickOnItsOwnButtons) {
    struct Case {
        const char* button;
        int index;
        bool accepted;
        const char* name;
    };
    const Case cases[] = {{"Cancel", CustomerFields::kCancel, false, "Ann"},
                          {"OK", CustomerFields::kOk, true, "Dave"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        IndependentCustomer customer;
        HWND form = customer.Show();
        ASSERT_NE(nullptr, form);
        zvinput::Steps steps({[&] {
            HWND name = Customer::Control(CustomerFields::kName);
            zvinput::Click(name);
            zvinput::Type(name, "Dave");
            zvinput::Click(Customer::Control(c.index));
        }});
        steps.Start();
        EXPECT_TRUE(PlainLoopUntilGone(form)) << "closed at the first click";
        EXPECT_THAT(customer.hook.Texts(), ::testing::IsEmpty());
        EXPECT_EQ(c.accepted, customer.Get("data_was_accepted"));
        EXPECT_EQ(c.name, customer.Name());
    }
}

namespace {

// The customer's windows on the screen.
std::vector<HWND> CustomerWindows() {
    std::vector<HWND> shown;
    for (HWND window : zvtest::ThreadWindows())
        if (IsWindowVisible(window) && TextOf(window) == "Customer")
            shown.push_back(window);
    return shown;
}

} // namespace

// A form shown once per object, with two forms of the independent display up under the program's
// plain loop, each a root of its own: the customer's for record A (shown first) and an order's
// (shown last, the user in it). Asked again for A's form, by either way the program shows one, the
// run time opens no second window and brings A's forward, answering 1; asked for record B, which
// no window shows, it opens B's, which the user cancels.
TEST(FormFocus, AFormShownOncePerObjectIsFoundUnderEveryIndependentForm) {
    using Display = unsigned char (*)(jobject, const char*, int);
    struct Entry {
        const char* name;
        Display display;
    };
    const Entry entries[] = {{"zvrt_display_form", zvrt_display_form},
                             {"zvrt_independed_display_form", zvrt_independed_display_form}};
    struct Asked {
        int result = -1;
        int entered = -1; // how many of the customer's windows had opened by then
        std::vector<HWND> windows;
        HWND before = nullptr, after = nullptr; // the foreground window around the request
    };
    for (HostKind kind : {HostKind::Eiffel, HostKind::Java})
        for (const Entry& entry : entries) {
            SCOPED_TRACE(std::string(KindName(kind)) + ", " + entry.name);
            Customer customer(kind);
            customer.form.SetBool({zvid::Properties, zvid::FormGroup, zvid::DisplayOnce}, true);
            customer.host.DefineClass("ORDER").AddField("data_was_accepted", "Z");
            customer.fixture.AddForm("ORDER", 1, "Order", {330, 10, 200, 120});
            customer.Save();
            jobject a = customer.object;
            jobject b = customer.host.NewObject("CUSTOMER");
            jobject order = customer.host.NewObject("ORDER");
            MessageBoxHook hook;
            for (int i = 0; i < 3; ++i)
                hook.Answer(IDNO);
            std::string customerClass = customer.name, orderClass = "ORDER";
            EXPECT_EQ(0, zvrt_independed_display_form(a, customerClass.data(), 1));
            HWND first = Customer::FormWindow();
            EXPECT_EQ(0, zvrt_independed_display_form(order, orderClass.data(), 1));
            HWND orderForm = Customer::FormWindow();
            ASSERT_TRUE(first && orderForm && first != orderForm);
            ASSERT_EQ(2u, CZVRT_Form::RootForms().size());
            // A window that opens for the customer is seen with the others, then cancelled.
            std::vector<HWND> atEnter;
            customer.script = [&] {
                atEnter = CustomerWindows();
                for (HWND window : atEnter)
                    if (window != first)
                        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
            };
            auto ask = [&](jobject shown, Asked& asked) {
                asked.before = GetForegroundWindow();
                std::string className = customer.name;
                asked.result = entry.display(shown, className.data(), 1);
                asked.entered = customer.entered;
                asked.windows = CustomerWindows();
                asked.after = GetForegroundWindow();
            };
            Asked again, other;
            zvinput::Steps steps({[&] { SetActiveWindow(orderForm); }, [&] { ask(a, again); },
                                  [&] { ask(b, other); },
                                  [&] {
                                      zvrt_close_form(a, 0);
                                      zvrt_close_form(order, 0);
                                  }},
                                 zvinput::Steps::Pace::Timer);
            steps.Start();
            EXPECT_TRUE(PlainLoopUntilGone(first)) << "the program's cancel closed A's window";
            EXPECT_TRUE(PlainLoopUntilGone(orderForm)) << "the program's cancel closed the order's";
            EXPECT_EQ(steps.Count(), steps.Ran());
            EXPECT_EQ(1, again.result);
            EXPECT_EQ(1, again.entered) << "no window opened for A again";
            EXPECT_EQ(std::vector<HWND>{first}, again.windows);
            EXPECT_EQ(orderForm, again.before);
            EXPECT_EQ(first, again.after) << "A's window was brought forward";
            EXPECT_EQ(0, other.result) << "B's window opened (and was cancelled)";
            EXPECT_EQ(2, customer.entered);
            EXPECT_EQ(2u, atEnter.size()) << "A's window and B's";
            EXPECT_THAT(hook.Texts(), ::testing::IsEmpty());
        }
}
