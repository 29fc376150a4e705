// The object holds only what the user gave and the form accepted: a value a check refuses, however
// the user leaves its field and however the form is then cancelled, never stays in the object;
// the user's keys and clicks go through the input queue and every box is answered by a click.
#include "FormSteps.h"

#include "zvfileio/zvfileio.h"

#include <string>
#include <vector>

using namespace formsteps;
using namespace zvhost;

namespace {

constexpr int kVip = 0, kOk = 1, kCancel = 2, kName = 3, kAge = 4, kWeight = 5;

zvtest::Widget Child(Customer& customer, int index) {
    return zvtest::Widget(
        zvf_item_by_position(zvf_get_prop(customer.form.Item(), zvid::Children), index + 1));
}

// The widget's IsValid calls the program's function; a refusal shows the message.
void CheckWith(zvtest::Widget widget, const zvtest::Chain& check, const char* message) {
    widget.Event(zvid::State, zvid::IsValid).Call(check);
    widget.SetValue({zvid::Properties, zvid::Validate, zvid::RescueMessage},
                    zvtest::Literal{zvid::StringTag, message});
}

// Customer's form with Name, Age (0 to 150) and Weight fields besides the VIP check box, each
// checked by a function of the program that reads the value from the object: a name other than
// "bad", an age other than 120, a weight other than 99, no tick. The object holds "Ann", 30, 72.5
// and no tick, and counts the change actions of the four. The check of the tick may be another.
struct CheckedCustomer {
    explicit CheckedCustomer(Customer& customer, const char* vipCheck = "vip_ok") {
        customer.host.DefineClass("CUSTOMER")
            .AddField("name", "Ljava/lang/String;")
            .AddField("age", "I")
            .AddField("weight", "D")
            .AddMethod("name_ok", "()Z",
                       [](FakeHost& h, jobject self, const jvalue*) {
                           return MakeBoolean(h.Text(h.FieldValue(self, "name").l) != "bad");
                       })
            .AddMethod("age_ok", "()Z",
                       [](FakeHost& h, jobject self, const jvalue*) {
                           return MakeBoolean(h.FieldValue(self, "age").i != 120);
                       })
            .AddMethod("weight_ok", "()Z",
                       [](FakeHost& h, jobject self, const jvalue*) {
                           return MakeBoolean(h.FieldValue(self, "weight").d != 99.0);
                       })
            .AddMethod("vip_ok", "()Z",
                       [](FakeHost& h, jobject self, const jvalue*) {
                           return MakeBoolean(!h.FieldValue(self, "vip").z);
                       })
            .AddMethod("changed", "()V", [this](FakeHost&, jobject, const jvalue*) {
                ++changes;
                return ZeroCell();
            });
        customer.Add(zvkind::EditStr, "", {10, 40, 90, 22})
            .Bind(customer.Field("name", "Ljava/lang/String;"));
        customer.Add(zvkind::EditInt, "", {110, 40, 60, 22})
            .Bind(customer.Field("age", "I"))
            .SetValue({zvid::Properties, zvid::EditIntGroup, zvid::Range, zvid::RangeMax},
                      zvtest::Literal{zvid::IntegerTag, "150"})
            .SetValue({zvid::Properties, zvid::EditIntGroup, zvid::Range, zvid::RangeMin},
                      zvtest::Literal{zvid::IntegerTag, "0"});
        customer.Add(zvkind::EditDouble, "", {180, 40, 70, 22}).Bind(customer.Field("weight", "D"));
        const struct {
            int index;
            const char* check;
            const char* message;
        } checks[] = {{kVip, vipCheck, "No VIP today"},
                      {kName, "name_ok", "Name is not valid"},
                      {kAge, "age_ok", "Age is not valid"},
                      {kWeight, "weight_ok", "Weight is not valid"}};
        for (const auto& check : checks) {
            zvtest::Widget widget = Child(customer, check.index);
            CheckWith(widget, {zvtest::Function(customer.name, check.check, "()Z")}, check.message);
            widget.Event(zvid::General, zvid::OnChange).Call(customer.Calling("changed"));
        }
        customer.host.SetFieldValue(customer.object, "name", MakeRef(customer.host.NewString("Ann")));
        customer.host.SetFieldValue(customer.object, "age", MakeInt(30));
        customer.host.SetFieldValue(customer.object, "weight", MakeDouble(72.5));
    }
    int changes = 0;
};

struct Held {
    std::string name;
    int age = 0;
    double weight = 0;
    bool vip = false;
};

Held HeldBy(const Customer& customer) {
    const FakeHost& h = customer.host;
    return {h.Text(h.FieldValue(customer.object, "name").l), h.FieldValue(customer.object, "age").i,
            h.FieldValue(customer.object, "weight").d, h.FieldValue(customer.object, "vip").z != 0};
}

void ExpectHeld(const Held& expected, const Held& held) {
    EXPECT_EQ(expected.name, held.name);
    EXPECT_EQ(expected.age, held.age);
    EXPECT_EQ(expected.weight, held.weight);
    EXPECT_EQ(expected.vip, held.vip);
}

const Held kAsGiven = {"Ann", 30, 72.5, false};

// A click on the close box of the form's caption, found by the window's own hit test.
void ClickCloseBox() {
    HWND form = Customer::FormWindow();
    TITLEBARINFO title{};
    title.cbSize = sizeof title;
    GetTitleBarInfo(form, &title);
    POINT point{0, (title.rcTitleBar.top + title.rcTitleBar.bottom) / 2};
    for (point.x = title.rcTitleBar.right - 1; point.x > title.rcTitleBar.left; --point.x)
        if (SendMessageA(form, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)) == HTCLOSE) {
            hands::Click(point);
            return;
        }
}

struct Gesture {
    const char* how;
    void (*give)();
};

const Gesture kLeaves[] = {{"Tab", [] { zvtest::PressKey(VK_TAB); }},
                           {"Enter", [] { zvtest::PressKey(VK_RETURN); }},
                           {"a click on OK", [] { ClickControl(kOk); }}};

const Gesture kCancels[] = {{"a click on Cancel", [] { ClickControl(kCancel); }},
                            {"Escape", [] { zvtest::PressKey(VK_ESCAPE); }},
                            {"the close box", ClickCloseBox}};

// Once the condition holds, the gesture is given.
hands::Steps::Step Once(std::function<bool()> condition, void (*give)()) {
    return [condition, give] {
        if (!condition())
            return false;
        give();
        return true;
    };
}

hands::Steps::Step Give(void (*give)()) {
    return Once([] { return true; }, give);
}

// The form is gone once the display has returned: the steps that follow the cancel never run.
std::vector<std::string> StepNames() {
    return {"the field takes the focus",
            "typing",
            "leaving the field",
            "the box answered",
            "the box gone",
            "a pause",
            "a look and Enter",
            "the second box answered",
            "the second box gone",
            "the cancel"};
}

} // namespace

// A value refused by its field's range, by being more than the field can hold or by the field's own
// check never stays in the object: the box says why, the field keeps the refused text selected for
// the user to mend, no change action runs, a second Enter is refused again, and after the cancel the
// object holds what it held before.
TEST(RefusedValues, AValueAFieldRefusesNeverStaysInTheObjectWhateverTheLeaveAndTheCancel) {
    struct Refusal {
        const char* what;
        int field;
        const char* typed;
        const char* shown; // what the field shows under the box
        const char* message;
    };
    const Refusal refusals[] = {
        {"the range", kAge, "200", "200", "Integer value is out of range"},
        {"more than 32 bits", kAge, "99999999999", "99999999999", "Integer value is out of range"},
        {"more than a real holds", kWeight, "1e999", "1e999", "Real value is out of range"},
        {"the check of a string", kName, "bad", "bad", "Name is not valid"},
        {"the check of an integer", kAge, "120", "120", "Age is not valid"},
        {"the check of a real", kWeight, "99", "99.000", "Weight is not valid"},
    };
    for (const Refusal& refusal : refusals)
        for (const Gesture& leave : kLeaves)
            for (const Gesture& cancel : kCancels) {
                SCOPED_TRACE(std::string(refusal.what) + ", " + leave.how + ", " + cancel.how);
                Customer customer(HostKind::Java);
                CheckedCustomer checked(customer);
                customer.Save();
                HWND edit = nullptr, focusAfter = nullptr;
                std::vector<std::string> boxes;
                std::string shown;
                DWORD start = 99, end = 99;
                Held heldUnderTheBox;
                int changesUnderTheBox = -1;
                const std::string stuck = StuckStep(
                    customer, StepNames(),
                    {FocusField(refusal.field, edit),
                     [&] {
                         SendMessageA(edit, EM_SETSEL, 0, -1);
                         zvtest::TypeKeys(refusal.typed);
                         return true;
                     },
                     Once([&] { return TextOf(edit) == refusal.typed; }, leave.give),
                     AnswerBox("Validation Error", IDOK, boxes), [] { return !ValidationBox(); }, Pause(4),
                     [&] {
                         shown = TextOf(edit);
                         focusAfter = GetFocus();
                         SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                      reinterpret_cast<LPARAM>(&end));
                         heldUnderTheBox = HeldBy(customer);
                         changesUnderTheBox = checked.changes;
                         zvtest::PressKey(VK_RETURN);
                         return true;
                     },
                     AnswerBox("Validation Error", IDOK, boxes), [] { return !ValidationBox(); },
                     Give(cancel.give)});
                ASSERT_EQ("", stuck);
                EXPECT_EQ((std::vector<std::string>{refusal.message, refusal.message}), boxes);
                EXPECT_EQ(refusal.shown, shown) << "the refused value stays in the field";
                EXPECT_EQ(edit, focusAfter);
                EXPECT_EQ(0u, start);
                EXPECT_EQ(std::string(refusal.shown).size(), end) << "selected";
                ExpectHeld(kAsGiven, heldUnderTheBox);
                EXPECT_EQ(0, changesUnderTheBox) << "no change action ran";
                ExpectHeld(kAsGiven, HeldBy(customer));
                EXPECT_EQ(0, checked.changes);
                EXPECT_FALSE(customer.Get("data_was_accepted"));
            }
}

// A tick its check refuses is taken back: the box says why, the check box shows the object's value
// again, no change action runs, and the cancel leaves the object without the tick; a tick the check
// takes (one that asks for the tick) is written and stays.
TEST(RefusedValues, ATickTheCheckRefusesIsTakenBackAndOneItTakesStays) {
    for (bool refused : {true, false})
        for (const Gesture& cancel : kCancels) {
            SCOPED_TRACE(std::string(refused ? "refused, " : "taken, ") + cancel.how);
            Customer customer(HostKind::Java);
            CheckedCustomer checked(customer, refused ? "vip_ok" : "valid");
            customer.Save();
            std::vector<std::string> boxes;
            LRESULT shownUnderTheBox = -1;
            Held heldUnderTheBox;
            const std::string stuck =
                StuckStep(customer, {"the click on VIP", "the box", "a pause", "a look", "the cancel"},
                          {Once([] { return GetForegroundWindow() == Customer::FormWindow(); },
                                [] { ClickControl(kVip); }),
                           [&, waited = 0]() mutable {
                               return !refused ? ++waited > 6 : AnswerBox("Validation Error", IDOK, boxes)();
                           },
                           Pause(4),
                           [&] {
                               shownUnderTheBox = SendMessageA(Customer::Control(kVip), BM_GETCHECK, 0, 0);
                               heldUnderTheBox = HeldBy(customer);
                               return true;
                           },
                           Give(cancel.give)});
            ASSERT_EQ("", stuck);
            EXPECT_EQ(refused ? std::vector<std::string>{"No VIP today"} : std::vector<std::string>{}, boxes);
            EXPECT_EQ(refused ? BST_UNCHECKED : BST_CHECKED, shownUnderTheBox);
            Held expected = kAsGiven;
            expected.vip = !refused;
            ExpectHeld(expected, heldUnderTheBox);
            ExpectHeld(expected, HeldBy(customer));
            EXPECT_EQ(refused ? 0 : 1, checked.changes);
            EXPECT_FALSE(customer.Get("data_was_accepted"));
        }
}

// A form whose own check fails refuses OK with its box, but Cancel, Escape and the close box leave
// it at once: a cancel accepts nothing, so nothing has to be valid. A form that stays is taken away
// after a while, so that the test ends.
TEST(RefusedValues, AFormItsOwnCheckRefusesIsLeftByEveryCancel) {
    for (const Gesture& cancel : kCancels) {
        SCOPED_TRACE(cancel.how);
        Customer customer(HostKind::Java);
        CheckWith(customer.form, customer.Valid(), "Tick VIP first");
        customer.Save();
        std::vector<std::string> boxes;
        bool openAfterOk = false, stayed = false;
        StuckStep(
            customer, {"the click on OK", "the box answered", "the box gone", "the cancel", "a wait"},
            {Once([] { return GetForegroundWindow() == Customer::FormWindow(); }, [] { ClickControl(kOk); }),
             AnswerBox("Validation Error", IDOK, boxes), [] { return !ValidationBox(); },
             [&] {
                 openAfterOk = Customer::FormWindow() != nullptr;
                 cancel.give();
                 return true;
             },
             [&, waited = 0]() mutable {
                 if (++waited < 20)
                     return false;
                 stayed = true;
                 if (HWND box = ValidationBox())
                     PostMessageA(box, WM_COMMAND, IDOK, 0);
                 DestroyWindow(Customer::FormWindow());
                 return true;
             }});
        EXPECT_FALSE(stayed) << "the cancel left the form";
        EXPECT_EQ(std::vector<std::string>{"Tick VIP first"}, boxes);
        EXPECT_TRUE(openAfterOk);
        EXPECT_FALSE(customer.Get("data_was_accepted"));
    }
}
