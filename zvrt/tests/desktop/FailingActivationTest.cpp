// An OnActivate action that fails, the form's own or a field's, as the user meets it: one box, whose
// answer is acted on at once, and no further box from the activations that its closing brings.
#include "CustomerModel.h"

#include "InputQueue.h"
#include "ThreadWindows.h"
#include "UserHands.h"

#include <string>
#include <vector>

using namespace zvhost;

namespace {

constexpr int kName = 3;

enum class Failing { Form, Field };

struct Answer {
    const char* name;
    int button; // clicked, or 0 for the keys
    void (*keys)();
};

void PressEnter() {
    zvtest::PressKey(VK_RETURN);
}

void PressAltY() {
    zvtest::SendKey(VK_MENU, false);
    zvtest::PressKey('Y');
    zvtest::SendKey(VK_MENU, true);
}

const Answer kCancel = {"a click on Cancel", IDCANCEL, nullptr};
const Answer kNo = {"a click on No", IDNO, nullptr};
const Answer kEndings[] = {
    {"a click on Yes", IDYES, nullptr}, {"Enter", 0, PressEnter}, {"Alt+Y", 0, PressAltY}};

bool IsReportBox(HWND window) {
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    return IsWindowVisible(window) && std::string(name) == "#32770" && window != Customer::FormWindow() &&
           GetDlgItem(window, IDCANCEL);
}

// Customer's form with a Name field holding "Oslo"; the OnActivate of the form or of the field calls
// fail(), which raises in the program.
struct Activation {
    Activation(Failing failing, int formType) : customer(HostKind::Java), failing(failing) {
        customer.host.DefineClass("CUSTOMER")
            .AddField("name", "Ljava/lang/String;")
            .AddMethod("fail", "()V", [this](FakeHost& h, jobject, const jvalue*) {
                ++fails;
                h.Raise("java/lang/IllegalStateException");
                return ZeroCell();
            });
        customer.host.SetFieldValue(customer.object, "name", MakeRef(customer.host.NewString("Oslo")));
        customer.form.SetInt({zvid::Properties, zvid::FormGroup, zvid::Type}, formType);
        zvtest::Widget name = customer.Add(zvkind::EditStr, "", {140, 10, 140, 22})
                                  .Bind(customer.Field("name", "Ljava/lang/String;"));
        (failing == Failing::Form ? customer.form : name)
            .Event(zvid::General, zvid::OnActivate)
            .Call(customer.Calling("fail"));
        customer.Save();
    }

    // The user clicks into the field when it is the one that fails, answers the box that comes, and
    // counts what comes after it for a while; a box that keeps coming back takes the form with it.
    std::vector<hands::Steps::Step> Steps(const Answer& answer) {
        std::vector<hands::Steps::Step> steps;
        if (failing == Failing::Field)
            steps.push_back([] {
                HWND field = Customer::Control(kName);
                if (!field || GetForegroundWindow() != Customer::FormWindow())
                    return false;
                RECT rect;
                GetWindowRect(field, &rect);
                hands::Click(hands::Centre(rect));
                return true;
            });
        steps.push_back([this, &answer] {
            HWND box = zvtest::FindThreadWindow(IsReportBox);
            if (!box || (answer.keys && GetForegroundWindow() != box))
                return false;
            answered = box;
            form = Customer::FormWindow();
            ++boxes;
            if (answer.keys) {
                answer.keys();
                return true;
            }
            RECT rect;
            GetWindowRect(GetDlgItem(box, answer.button), &rect);
            hands::Click(hands::Centre(rect));
            return true;
        });
        steps.push_back([this, quiet = 0]() mutable {
            HWND box = zvtest::FindThreadWindow(
                [this](HWND window) { return window != answered && IsReportBox(window); });
            if (!box)
                return ++quiet > 10;
            quiet = 0;
            if (box != later) {
                later = box;
                if (++laterBoxes >= 3 && IsWindow(form))
                    DestroyWindow(form);
            }
            PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
            return false;
        });
        steps.push_back([this] {
            shownAfter = IsWindowVisible(Customer::FormWindow()) != 0;
            fieldFocused = GetFocus() == Customer::Control(kName);
            zvtest::PressKey(VK_ESCAPE);
            return true;
        });
        return steps;
    }

    // Shows the form with the user's steps; whatever they leave open is closed.
    unsigned char Run(const Answer& answer) {
        std::vector<hands::Steps::Step> rescue = {[] {
            if (HWND box = zvtest::FindThreadWindow(IsReportBox))
                PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
            if (HWND window = Customer::FormWindow())
                DestroyWindow(window);
            return true;
        }};
        hands::Steps steps(Steps(answer), rescue);
        unsigned char result = customer.Display();
        finished = steps.Finished();
        return result;
    }

    Customer customer;
    Failing failing;
    int fails = 0;
    int boxes = 0;
    int laterBoxes = 0;
    HWND answered = nullptr;
    HWND later = nullptr;
    HWND form = nullptr;
    bool shownAfter = false;
    bool fieldFocused = false;
    bool finished = false;
};

struct Shape {
    Failing failing;
    int formType;
    const char* name;
};

const Shape kShapes[] = {{Failing::Form, kDialogForm, "the dialog form's OnActivate"},
                         {Failing::Form, kStoredStyleForm, "the window form's OnActivate"},
                         {Failing::Field, kDialogForm, "a field's OnActivate on a dialog form"},
                         {Failing::Field, kStoredStyleForm, "a field's OnActivate on a window form"}};

} // namespace

// Cancel goes on: the form shows, and neither the form's reactivation as the box closes nor the
// focus coming back to the field runs the action again.
TEST(FailingActivation, CancelShowsTheFormAndTheActionDoesNotRunAgainAsTheBoxCloses) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Activation activation(shape.failing, shape.formType);
        EXPECT_EQ(0, activation.Run(kCancel));
        EXPECT_TRUE(activation.finished) << "the form was left by Escape";
        EXPECT_EQ(1, activation.boxes);
        EXPECT_EQ(0, activation.laterBoxes);
        EXPECT_EQ(1, activation.fails);
        EXPECT_TRUE(activation.shownAfter);
        // A dialog gives the focus back to the widget that had it.
        if (shape.failing == Failing::Field && shape.formType == kDialogForm) {
            EXPECT_TRUE(activation.fieldFocused);
        }
    }
}

// No closes the form at once, before anything else runs.
TEST(FailingActivation, NoClosesTheFormAtOnce) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Activation activation(shape.failing, shape.formType);
        EXPECT_EQ(0, activation.Run(kNo));
        EXPECT_EQ(1, activation.boxes);
        EXPECT_EQ(0, activation.laterBoxes);
        EXPECT_EQ(1, activation.fails);
        EXPECT_FALSE(IsWindow(activation.form));
        EXPECT_FALSE(activation.customer.Get("data_was_accepted"));
    }
}

// Yes, by a click, by Enter or by Alt+Y, ends the program with exit code -1 at once, in a child
// process; a form that came back from the box would end it with 3.
TEST(FailingActivationDeathTest, YesEndsTheProgramAtOnce) {
    for (const Shape& shape : {kShapes[0], kShapes[2]})
        for (const Answer& answer : kEndings) {
            SCOPED_TRACE(std::string(shape.name) + ", " + answer.name);
            EXPECT_EXIT(
                {
                    Activation activation(shape.failing, shape.formType);
                    activation.Run(answer);
                    ExitProcess(3);
                },
                ::testing::ExitedWithCode(-1), "");
        }
}
