// The keys of a shown form as the user presses them: Enter on a push button that has the focus and
// on any other widget, the text of a field that a separate form's opening or a SetFocus action
// gives the focus, and the arrows in a group of radio buttons.
#include "CustomerModel.h"

#include "InputQueue.h"
#include "ThreadWindows.h"
#include "UserHands.h"

#include <functional>
#include <string>
#include <vector>

using namespace zvhost;

namespace {

constexpr int kVip = 0, kCancel = 2;

std::string TextOf(HWND window) {
    char text[64] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

void ClickWindow(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    hands::Click(hands::Centre(rect));
}

// Waits until the form is the foreground window, then does the first thing the user does.
hands::Steps::Step OnceShown(std::function<void()> first) {
    return [first] {
        if (!Customer::FormWindow() || GetForegroundWindow() != Customer::FormWindow())
            return false;
        first();
        return true;
    };
}

MethodBody Counting(int& calls) {
    return [&calls](FakeHost&, jobject, const jvalue*) {
        ++calls;
        return ZeroCell();
    };
}

hands::Steps::Step Pause(int ticks) {
    return [ticks, waited = 0]() mutable { return ++waited > ticks; };
}

// Shows the customer's form with the user's steps; whatever is left open when they are done or
// stuck is cancelled. The steps' end, or the step that did not end.
std::string ShowWith(Customer& customer, std::vector<hands::Steps::Step> user, unsigned char& result) {
    std::vector<hands::Steps::Step> rescue = {[] {
        for (HWND window : zvtest::ThreadWindows())
            if (window != Customer::FormWindow() && IsWindowVisible(window))
                PostMessageA(window, WM_CLOSE, 0, 0);
        if (HWND form = Customer::FormWindow())
            PostMessageA(form, WM_COMMAND, IDCANCEL, 0);
        return true;
    }};
    hands::Steps steps(std::move(user), rescue);
    result = customer.Display();
    // The program's loop goes on, and with it the release of the forms that closed.
    for (MSG msg; PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageA(&msg);
    return steps.Finished() ? "" : "step " + std::to_string(steps.Stuck());
}

struct FormType {
    int type;
    const char* name;
};
const FormType kFormTypes[] = {{kDialogForm, "a dialog form"}, {kStoredStyleForm, "a window form"}};

} // namespace

// Enter presses the push button that has the focus, whether a click or Shift+Tab gave it; on any
// other widget it presses the form's default button.
TEST(FormKeys, EnterPressesTheFocusedPushButtonElseTheDefaultOne) {
    constexpr int kSnap = 3, kNotes = 4;
    struct Case {
        const char* name;
        int clicked;
        int shiftTabs;
        int focused;
        int snaps;            // Snap's presses, the click's among them
        bool staysOpen;       // until Escape
        unsigned char result; // 1: OK pressed
    };
    const Case cases[] = {{"a click on Snap", kSnap, 0, kSnap, 2, true, 0},
                          {"Shift+Tab from Notes to Snap", kNotes, 1, kSnap, 1, true, 0},
                          {"Shift+Tab from Notes to Cancel", kNotes, 2, kCancel, 0, false, 0},
                          {"a click into Notes", kNotes, 0, kNotes, 0, false, 1},
                          {"a click on VIP", kVip, 0, kVip, 0, false, 1}};
    for (const FormType& form : kFormTypes)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(form.name) + ", " + c.name);
            Customer customer(HostKind::Java);
            int snaps = 0;
            customer.host.DefineClass("CUSTOMER")
                .AddField("notes", "Ljava/lang/String;")
                .AddMethod("snap", "()V", Counting(snaps));
            customer.form.SetInt({zvid::Properties, zvid::FormGroup, zvid::Type}, form.type);
            customer.Add(zvkind::Button, "Snap", {190, 100, 80, 24}).Bound().Call(customer.Calling("snap"));
            customer.Add(zvkind::EditStr, "", {140, 10, 140, 22})
                .Bind(customer.Field("notes", "Ljava/lang/String;"));
            customer.Save();
            bool pressed = false, escaped = false;
            std::vector<hands::Steps::Step> user = {
                OnceShown([&c] { ClickWindow(Customer::Control(c.clicked)); }),
                [&c] { return GetFocus() == Customer::Control(c.clicked); }};
            for (int i = 0; i < c.shiftTabs; ++i)
                user.push_back([] {
                    zvtest::SendKey(VK_SHIFT, false);
                    zvtest::PressKey(VK_TAB);
                    zvtest::SendKey(VK_SHIFT, true);
                    return true;
                });
            user.push_back([&] {
                if (GetFocus() != Customer::Control(c.focused))
                    return false;
                pressed = true;
                zvtest::PressKey(VK_RETURN);
                return true;
            });
            user.push_back(Pause(4));
            user.push_back([&] {
                escaped = true;
                zvtest::PressKey(VK_ESCAPE);
                return true;
            });
            unsigned char result = 9;
            ShowWith(customer, std::move(user), result);
            ASSERT_TRUE(pressed) << "the focus did not reach the widget";
            EXPECT_EQ(c.result, result);
            EXPECT_EQ(c.result == 1, customer.Get("data_was_accepted"));
            EXPECT_EQ(c.snaps, snaps);
            EXPECT_EQ(c.staysOpen, escaped) << "the form stayed open after Enter";
        }
}

// A field that takes the focus from a separate form's opening, or from a SetFocus action, has its
// whole text selected, so that what the user types replaces it, as after a Tab.
TEST(FormKeys, AFieldFocusedByASeparateFormOrASetFocusActionIsTypedOver) {
    constexpr int kOpen = 3, kToAge = 4, kAge = 5;
    struct Case {
        const char* name;
        int button;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{"a separate form's City", kOpen, "Rome", "Rome"},
                          {"Age by a SetFocus action", kToAge, "45", "45"}};
    for (const FormType& form : kFormTypes)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(form.name) + ", " + c.name);
            Customer customer(HostKind::Java);
            jobject address = customer.host.NewObject("CUSTOMER");
            customer.host.DefineClass("CUSTOMER")
                .AddField("age", "I")
                .AddField("city", "Ljava/lang/String;")
                .AddMethod("open", "()V", [&customer, address](FakeHost&, jobject, const jvalue*) {
                    customer.Display(2, address);
                    return ZeroCell();
                });
            customer.host.SetFieldValue(customer.object, "age", MakeInt(30));
            customer.host.SetFieldValue(address, "city", MakeRef(customer.host.NewString("Oslo")));
            customer.Add(zvkind::Button, "Open", {190, 100, 80, 24}).Bound().Call(customer.Calling("open"));
            customer.Add(zvkind::Button, "Age", {190, 70, 80, 24}).Bound().SetFocus(kAge + 1);
            customer.Add(zvkind::EditInt, "", {140, 10, 60, 22}).Bind(customer.Field("age", "I"));
            zvtest::Widget separate = customer.fixture.AddForm("CUSTOMER", 2, "Address", {60, 60, 220, 100});
            separate.SetInt({zvid::Properties, zvid::FormGroup, zvid::Type}, form.type);
            separate.SetBool({zvid::Properties, zvid::FormGroup, zvid::Separate}, true);
            HWND field = nullptr;
            separate.Add(zvkind::EditStr, {10, 10, 120, 22}, "")
                .Bind(customer.Field("city", "Ljava/lang/String;"));
            customer.Save();
            std::string shown;
            std::vector<hands::Steps::Step> user = {
                OnceShown([&c] { ClickWindow(Customer::Control(c.button)); }),
                [&] {
                    field = GetFocus();
                    char name[16] = "";
                    GetClassNameA(field, name, sizeof name);
                    if (std::string(name) != "Edit")
                        return false;
                    zvtest::TypeKeys(c.typed);
                    return true;
                },
                [&] { return TextOf(field).size() >= std::string(c.typed).size(); }, Pause(2),
                [&] {
                    shown = TextOf(field);
                    if (CZVRT_Form* top = CZVRT_Form::TopForm())
                        top->Close(false);
                    return true;
                }};
            unsigned char result = 9;
            ASSERT_EQ("", ShowWith(customer, std::move(user), result));
            EXPECT_EQ(c.shown, shown);
        }
}

// The arrows choose in a group of radio buttons, as a click does: the choice is written, its change
// action runs, and only the chosen button is checked.
TEST(FormKeys, TheArrowsChooseInAGroupOfRadioButtons) {
    constexpr int kPrivate = 3, kBusiness = 4, kOther = 5;
    struct Case {
        WORD key;
        const char* name;
        int chosen;
        int focused;
    };
    const Case cases[] = {{VK_LEFT, "Left", 2, kBusiness},
                          {VK_UP, "Up", 2, kBusiness},
                          {VK_RIGHT, "Right", 1, kPrivate},
                          {VK_DOWN, "Down", 1, kPrivate}};
    for (const FormType& form : kFormTypes)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(form.name) + ", " + c.name);
            Customer customer(HostKind::Java);
            int changes = 0;
            customer.host.DefineClass("CUSTOMER")
                .AddField("kind", "I")
                .AddMethod("changed", "()V", Counting(changes));
            customer.host.SetFieldValue(customer.object, "kind", MakeInt(3));
            customer.form.SetInt({zvid::Properties, zvid::FormGroup, zvid::Type}, form.type);
            const char* captions[] = {"Private", "Business", "Other"};
            for (int i = 0; i < 3; ++i)
                customer.Add(zvkind::RadioButton, captions[i], {190, 10 + 26 * i, 90, 22})
                    .Bind(customer.Field("kind", "I"))
                    .SetInt({zvid::Properties, zvid::Window, zvid::Style},
                            WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0))
                    .SetValue({zvid::Properties, zvid::RadioGroup, zvid::Action},
                              zvtest::Literal{zvid::IntegerTag, std::to_string(i + 1)})
                    .Event(zvid::General, zvid::OnChange)
                    .Call(customer.Calling("changed"));
            // The group ends before the label.
            customer.Add(zvkind::Label, "Kind", {190, 90, 90, 20})
                .SetInt({zvid::Properties, zvid::Window, zvid::Style}, WS_VISIBLE | WS_GROUP);
            customer.Save();
            std::vector<bool> checked;
            int focused = 0;
            std::vector<hands::Steps::Step> user = {
                OnceShown([] { ClickWindow(Customer::Control(kOther)); }),
                [&] {
                    if (GetFocus() != Customer::Control(kOther))
                        return false;
                    zvtest::PressKey(c.key);
                    return true;
                },
                Pause(4),
                [&] {
                    focused = GetDlgCtrlID(GetFocus());
                    for (int index : {kPrivate, kBusiness, kOther})
                        checked.push_back(SendMessageA(Customer::Control(index), BM_GETCHECK, 0, 0) ==
                                          BST_CHECKED);
                    zvtest::PressKey(VK_ESCAPE);
                    return true;
                }};
            unsigned char result = 9;
            ASSERT_EQ("", ShowWith(customer, std::move(user), result));
            EXPECT_EQ(100 + c.focused, focused);
            EXPECT_EQ(c.chosen, customer.host.FieldValue(customer.object, "kind").i);
            EXPECT_EQ((std::vector<bool>{c.chosen == 1, c.chosen == 2, false}), checked);
            EXPECT_EQ(2, changes) << "the click on Other, then the arrow";
        }
}
