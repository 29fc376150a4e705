// A shown form's window as the user meets it on the desktop: its menu opened by a click, a
// validation box answered by a click, its caption's maximise button.
#include "FormSteps.h"

#include "zvfileio/zvfileio.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace formsteps;
using namespace zvhost;

namespace {

constexpr int kOk = 1, kCancel = 2, kAge = 3, kWeight = 4, kNotes = 5;

// Customer's form with an Age field that takes 0 to 150, and a Customer menu whose Accept entry
// accepts the form.
void AddAgeAndMenu(Customer& customer) {
    customer.host.DefineClass("CUSTOMER").AddField("age", "I");
    customer.Add(zvkind::EditInt, "", {140, 10, 60, 22})
        .Bind(customer.Field("age", "I"))
        .SetValue({zvid::Properties, zvid::EditIntGroup, zvid::Range, zvid::RangeMax},
                  zvtest::Literal{zvid::IntegerTag, "150"});
    stobject* entry = zvtest::AddMenuEntry(zvtest::FormMenu(customer.form), "&Customer", MF_POPUP);
    zvtest::MenuEntryActions(zvtest::AddMenuEntry(entry, "&Accept")).Call(customer.Calling("ok"));
}

// Where the window's caption shows its maximise button, found by the window's own hit test.
bool MaximiseButton(HWND window, POINT& point) {
    TITLEBARINFO title{};
    title.cbSize = sizeof title;
    if (!GetTitleBarInfo(window, &title))
        return false;
    point.y = (title.rcTitleBar.top + title.rcTitleBar.bottom) / 2;
    for (point.x = title.rcTitleBar.right - 1; point.x > title.rcTitleBar.left; --point.x)
        if (SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)) == HTMAXBUTTON)
            return true;
    return false;
}

// Where a plain program's main window with a menu lies once it is maximised on this screen.
RECT PlainMaximised() {
    WNDCLASSA cls = {};
    cls.lpfnWndProc = DefWindowProcA;
    cls.hInstance = GetModuleHandleA(nullptr);
    cls.lpszClassName = "ZvrtPlainProgram";
    RegisterClassA(&cls);
    HMENU menu = CreateMenu();
    AppendMenuA(menu, MF_STRING, 1, "&Customer");
    HWND window = CreateWindowExA(0, cls.lpszClassName, "Plain", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200,
                                  nullptr, menu, cls.hInstance, nullptr);
    RECT rect{};
    ShowWindow(window, SW_MAXIMIZE);
    GetWindowRect(window, &rect);
    DestroyWindow(window);
    return rect;
}

bool Between(int value, int a, int b) {
    constexpr int kTolerance = 8;
    return value >= std::min(a, b) - kTolerance && value <= std::max(a, b) + kTolerance;
}

// A colour of the active caption, which runs from one colour to the other.
bool OfActiveCaption(COLORREF colour) {
    const COLORREF from = GetSysColor(COLOR_ACTIVECAPTION), to = GetSysColor(COLOR_GRADIENTACTIVECAPTION);
    return colour != CLR_INVALID && Between(GetRValue(colour), GetRValue(from), GetRValue(to)) &&
           Between(GetGValue(colour), GetGValue(from), GetGValue(to)) &&
           Between(GetBValue(colour), GetBValue(from), GetBValue(to));
}

COLORREF ScreenPixel(POINT point) {
    HDC screen = GetDC(nullptr);
    COLORREF colour = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

std::string Describe(const RECT& rect) {
    return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " +
           std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + ")";
}

hands::Steps::Step FocusAge(HWND& age) {
    return FocusField(kAge, age);
}

// Keys pressed with Ctrl held.
void PressWithCtrl(WORD key) {
    zvtest::SendKey(VK_CONTROL, false);
    zvtest::PressKey(key);
    zvtest::SendKey(VK_CONTROL, true);
}

// Once the field shows what was typed, a click on the form's menu bar opens its first menu.
hands::Steps::Step ClickMenuOnceShown(const HWND& field, std::string shown) {
    return [&field, shown] {
        if (TextOf(field) != shown)
            return false;
        HWND form = Customer::FormWindow();
        RECT item;
        GetMenuItemRect(form, GetMenu(form), 0, &item);
        hands::Click(hands::Centre(item));
        return true;
    };
}

// Customer's form with Age and Weight fields that take up to 150 (the object holds 30 and 72.5),
// each running changed() when its value changes, and the menu of AddAgeAndMenu.
struct Measures {
    explicit Measures(Customer& customer) {
        AddAgeAndMenu(customer);
        customer.host.DefineClass("CUSTOMER")
            .AddField("weight", "D")
            .AddMethod("changed", "()V", [this](FakeHost&, jobject, const jvalue*) {
                ++changes;
                return ZeroCell();
            });
        customer.Add(zvkind::EditDouble, "", {210, 10, 70, 22})
            .Bind(customer.Field("weight", "D"))
            .SetValue({zvid::Properties, zvid::EditRealGroup, zvid::Range, zvid::RangeMax},
                      zvtest::Literal{zvid::IntegerTag, "150"});
        stobject* children = zvf_get_prop(customer.form.Item(), zvid::Children);
        for (int field : {kAge, kWeight})
            zvtest::Widget(zvf_item_by_position(children, field + 1))
                .Event(zvid::General, zvid::OnChange)
                .Call(customer.Calling("changed"));
        customer.host.SetFieldValue(customer.object, "age", MakeInt(30));
        customer.host.SetFieldValue(customer.object, "weight", MakeDouble(72.5));
    }
    int changes = 0;
};

} // namespace

// Opening the menu makes the focused field check its value; the user reads the box that refuses it
// and answers it with the mouse, and is back in the field with the menu closed.
TEST(FormWindows, AValueRefusedWhenTheMenuOpensIsReportedInABoxTheMouseAnswers) {
    Customer customer(HostKind::Java);
    AddAgeAndMenu(customer);
    customer.Save();
    HWND age = nullptr, box = nullptr, focusAfter = nullptr;
    bool menuAfter = true;
    DWORD selectionStart = 99, selectionEnd = 99;
    const std::string stuck =
        StuckStep(customer,
                  {"the Age field takes the focus", "typing 200", "a click on the menu", "the box shows",
                   "a click on its OK ends it", "a pause", "the last look"},
                  {FocusAge(age), Typing("200"), ClickMenuOnceShown(age, "200"),
                   [&] {
                       box = ValidationBox();
                       HWND ok = box ? GetDlgItem(box, IDOK) : nullptr;
                       if (!ok || !IsWindowVisible(ok))
                           return false;
                       RECT button;
                       GetWindowRect(ok, &button);
                       hands::Click(hands::Centre(button));
                       return true;
                   },
                   [&] { return !IsWindow(box); }, Pause(6), LastLook([&] {
                       menuAfter = InMenu();
                       focusAfter = GetFocus();
                       SendMessageA(age, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart),
                                    reinterpret_cast<LPARAM>(&selectionEnd));
                   })});
    ASSERT_EQ("", stuck);
    EXPECT_FALSE(menuAfter) << "the menu is closed";
    EXPECT_EQ(age, focusAfter) << "the focus is back in the field";
    EXPECT_EQ(0u, selectionStart);
    EXPECT_EQ(3u, selectionEnd) << "with its text selected";
}

// A value the field takes is written as the menu opens; once the menu is left, the field has its
// caret where the user left it, and the next key goes there.
TEST(FormWindows, AfterAMenuOverAValueTheFieldTakesTheNextKeyGoesWhereTheCaretWas) {
    Customer customer(HostKind::Java);
    AddAgeAndMenu(customer);
    customer.Save();
    HWND age = nullptr, caret = nullptr;
    std::string shown;
    const std::string stuck =
        StuckStep(customer,
                  {"the Age field takes the focus", "typing 30", "a click on the menu", "the menu shows",
                   "Escape leaves it", "typing 5", "the 5 shows", "the last look"},
                  {FocusAge(age), Typing("30"), ClickMenuOnceShown(age, "30"),
                   [] { return hands::ThreadWindow("#32768", nullptr) != nullptr; },
                   [] {
                       zvtest::PressKey(VK_ESCAPE);
                       zvtest::PressKey(VK_ESCAPE);
                       return true;
                   },
                   [] {
                       if (InMenu())
                           return false;
                       zvtest::TypeKeys("5");
                       return true;
                   },
                   [&] { return TextOf(age).size() >= 3; }, LastLook([&] {
                       shown = TextOf(age);
                       GUITHREADINFO info{};
                       info.cbSize = sizeof info;
                       GetGUIThreadInfo(GetCurrentThreadId(), &info);
                       caret = info.hwndCaret;
                   })});
    ASSERT_EQ("", stuck);
    EXPECT_EQ(30, customer.host.FieldValue(customer.object, "age").i) << "written as the menu opened";
    EXPECT_EQ("305", shown);
    EXPECT_EQ(age, caret) << "the field shows its caret";
}

// The maximise button of the caption makes the form fill the screen's work area as a plain
// program's window does, its caption on the screen.
TEST(FormWindows, AMaximisedFormKeepsItsCaptionOnTheScreenAsAPlainProgramDoes) {
    Customer customer(HostKind::Java);
    AddAgeAndMenu(customer);
    customer.Save();
    const RECT plain = PlainMaximised();
    HWND form = nullptr;
    RECT maximised{}, caption{};
    COLORREF shown = CLR_INVALID;
    const std::string stuck = StuckStep(
        customer, {"a click on the maximise button", "the form maximised", "a pause", "the last look"},
        {[&] {
             form = Customer::FormWindow();
             POINT button;
             if (!MaximiseButton(form, button))
                 return false;
             hands::Click(button);
             return true;
         },
         [&] { return IsZoomed(form) != 0; }, Pause(6), LastLook([&] {
             GetWindowRect(form, &maximised);
             TITLEBARINFO title{};
             title.cbSize = sizeof title;
             GetTitleBarInfo(form, &title);
             caption = title.rcTitleBar;
             shown = ScreenPixel(hands::Centre(caption));
         })});
    ASSERT_EQ("", stuck);
    EXPECT_EQ(Describe(plain), Describe(maximised));
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_GE(caption.top, work.top) << "caption " << Describe(caption) << " in the work area "
                                     << Describe(work);
    EXPECT_TRUE(OfActiveCaption(shown)) << "the screen shows 0x" << std::hex << shown << " in the caption";
}

// A value the range refuses never reaches the object, however the focus leaves its field: the box
// says so, the field keeps the value selected for the user to mend, no change action runs, OK
// refuses it again, and a cancel then leaves the object as it was.
TEST(FormWindows, AValueTheRangeRefusesNeverReachesTheObject) {
    struct Leave {
        const char* how;
        std::function<hands::Steps::Step(const HWND&)> step;
    };
    const Leave leaves[] = {
        {"Tab",
         [](const HWND& field) {
             return [&field] {
                 if (TextOf(field) != "200")
                     return false;
                 zvtest::PressKey(VK_TAB);
                 return true;
             };
         }},
        {"a click on OK",
         [](const HWND& field) {
             return [&field] {
                 if (TextOf(field) != "200")
                     return false;
                 ClickControl(kOk);
                 return true;
             };
         }},
        {"the menu opened", [](const HWND& field) { return ClickMenuOnceShown(field, "200"); }},
    };
    struct Cancel {
        const char* how;
        void (*give)();
    };
    const Cancel cancels[] = {{"Escape", [] { zvtest::PressKey(VK_ESCAPE); }},
                              {"a click on Cancel", [] { ClickControl(kCancel); }}};
    struct Field {
        int index;
        const char* message;
    };
    for (Field field :
         {Field{kAge, "Integer value is out of range"}, Field{kWeight, "Real value is out of range"}})
        for (const Leave& leave : leaves)
            for (const Cancel& cancel : cancels) {
                SCOPED_TRACE(std::to_string(field.index) + ", " + leave.how + ", " + cancel.how);
                Customer customer(HostKind::Java);
                Measures measures(customer);
                customer.Save();
                HWND edit = nullptr, focusAfter = nullptr;
                std::vector<std::string> boxes;
                std::string shown;
                DWORD start = 99, end = 99;
                int ageAfter = 0, changesAfter = -1;
                double weightAfter = 0;
                const std::string stuck = StuckStep(
                    customer,
                    {"the field takes the focus", "typing 200", "leaving the field", "the box answered",
                     "the box gone", "a pause", "a look and a click on OK", "the second box answered",
                     "the second box gone", "the cancel"},
                    {FocusField(field.index, edit), Typing("200"), leave.step(edit),
                     AnswerBox("Validation Error", IDOK, boxes), [] { return !ValidationBox(); }, Pause(4),
                     [&] {
                         shown = TextOf(edit);
                         focusAfter = GetFocus();
                         SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                      reinterpret_cast<LPARAM>(&end));
                         ageAfter = customer.host.FieldValue(customer.object, "age").i;
                         weightAfter = customer.host.FieldValue(customer.object, "weight").d;
                         changesAfter = measures.changes;
                         ClickControl(kOk);
                         return true;
                     },
                     AnswerBox("Validation Error", IDOK, boxes), [] { return !ValidationBox(); },
                     [&] {
                         cancel.give();
                         return true;
                     }});
                ASSERT_EQ("", stuck);
                EXPECT_EQ((std::vector<std::string>{field.message, field.message}), boxes);
                EXPECT_EQ("200", shown) << "the refused value stays in the field";
                EXPECT_EQ(edit, focusAfter);
                EXPECT_EQ(0u, start);
                EXPECT_EQ(3u, end) << "selected";
                EXPECT_EQ(30, ageAfter);
                EXPECT_EQ(72.5, weightAfter);
                EXPECT_EQ(0, changesAfter) << "no change action ran";
                EXPECT_EQ(30, customer.host.FieldValue(customer.object, "age").i);
                EXPECT_EQ(72.5, customer.host.FieldValue(customer.object, "weight").d);
                EXPECT_EQ(0, measures.changes);
                EXPECT_FALSE(customer.Get("data_was_accepted"));
            }
}

// An accelerator's action sees what the user typed: the focused field writes and checks it first,
// as for a click on a button, and keeps it; a value the range refuses keeps the action from running.
TEST(FormWindows, AnAcceleratorWritesTheFocusedFieldBeforeItsActionRuns) {
    struct Case {
        int field;
        const char* typed;
        const char* shownAfter;
        int runs;
        WORD end;
        unsigned char result;
    };
    const Case cases[] = {{kNotes, "Typed", "Typed", 1, VK_RETURN, 1},
                          {kWeight, "9.5", "9.500", 1, VK_RETURN, 1},
                          {kAge, "200", "200", 0, VK_ESCAPE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Customer customer(HostKind::Java);
        Measures measures(customer);
        customer.host.DefineClass("CUSTOMER").AddField("notes", "Ljava/lang/String;");
        customer.Add(zvkind::EditStr, "", {10, 40, 200, 22})
            .Bind(customer.Field("notes", "Ljava/lang/String;"));
        customer.host.SetFieldValue(customer.object, "notes", MakeRef(customer.host.NewString("Old")));
        int runs = 0;
        std::string notesSeen;
        double weightSeen = 0;
        customer.host.DefineClass("CUSTOMER")
            .AddMethod("bold", "()V", [&](FakeHost& h, jobject self, const jvalue*) {
                ++runs;
                notesSeen = h.Text(h.FieldValue(self, "notes").l);
                weightSeen = h.FieldValue(self, "weight").d;
                return ZeroCell();
            });
        zvtest::AddAccelerator(customer.form, FVIRTKEY | FCONTROL, 'B').Call(customer.Calling("bold"));
        customer.Save();
        HWND edit = nullptr;
        std::vector<std::string> boxes;
        std::string shown;
        const std::string stuck = StuckStep(
            customer,
            {"the field takes the focus", "typing", "Ctrl+B", "a pause", "boxes answered", "the last key"},
            {FocusField(c.field, edit), Typing(c.typed),
             [&] {
                 if (TextOf(edit) != c.typed)
                     return false;
                 PressWithCtrl('B');
                 return true;
             },
             Pause(6),
             [&, quiet = 0, answered = HWND()]() mutable {
                 HWND box = ValidationBox();
                 if (!box)
                     return ++quiet > 4;
                 quiet = 0;
                 if (box != answered && AnswerBox("Validation Error", IDOK, boxes)())
                     answered = box;
                 return false;
             },
             [&] {
                 shown = TextOf(edit);
                 zvtest::PressKey(c.end);
                 return true;
             }},
            c.result);
        ASSERT_EQ("", stuck);
        EXPECT_EQ(c.shownAfter, shown);
        EXPECT_EQ(c.runs, runs);
        if (c.runs) {
            EXPECT_EQ(c.field == kNotes ? "Typed" : "Old", notesSeen) << "what the action saw";
            EXPECT_EQ(c.field == kWeight ? 9.5 : 72.5, weightSeen);
        }
        EXPECT_EQ(c.field == kNotes ? "Typed" : "Old",
                  customer.host.Text(customer.host.FieldValue(customer.object, "notes").l));
        EXPECT_EQ(c.field == kWeight ? 9.5 : 72.5, customer.host.FieldValue(customer.object, "weight").d);
        EXPECT_EQ(30, customer.host.FieldValue(customer.object, "age").i);
        EXPECT_EQ(c.field == kAge ? std::vector<std::string>{"Integer value is out of range"}
                                  : std::vector<std::string>{},
                  boxes);
    }
}

namespace {

constexpr int kFail = 3;

// Customer's form with a Fail button whose action calls fail(), which leaves an exception pending
// in the program.
void AddFailingButton(Customer& customer) {
    customer.host.DefineClass("CUSTOMER").AddMethod("fail", "()V", [](FakeHost& h, jobject, const jvalue*) {
        h.Raise("java/lang/IllegalStateException");
        return ZeroCell();
    });
    customer.Add(zvkind::Button, "Fail", {190, 100, 80, 24}).Bound().Call(customer.Calling("fail"));
}

// The user clicks Fail and answers the exception box with a click on the button given; every box
// that shows after it is counted and cancelled, and the form, when it is still there, is given
// Escape. A form that brings box after box is taken away, so the test ends.
struct FailedCall {
    std::vector<std::string> answered;
    HWND answeredBox = nullptr;
    int laterBoxes = 0;

    // A box of this thread other than the form (a dialog itself) and the box answered.
    HWND LaterBox() const {
        return zvtest::FindThreadWindow([this](HWND window) {
            char name[16] = "";
            GetClassNameA(window, name, sizeof name);
            return IsWindowVisible(window) && std::string(name) == "#32770" && window != answeredBox &&
                   window != Customer::FormWindow();
        });
    }

    std::vector<hands::Steps::Step> Steps(int answer) {
        return {[] {
                    if (GetForegroundWindow() != Customer::FormWindow())
                        return false;
                    ClickControl(kFail);
                    return true;
                },
                AnswerBox("Button", answer, answered, &answeredBox),
                [this, quiet = 0, closed = std::vector<HWND>()]() mutable {
                    HWND box = LaterBox();
                    if (!box)
                        return ++quiet > 10;
                    quiet = 0;
                    if (std::find(closed.begin(), closed.end(), box) == closed.end()) {
                        closed.push_back(box);
                        if (++laterBoxes >= 3 && Customer::FormWindow())
                            DestroyWindow(Customer::FormWindow());
                    }
                    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
                    return false;
                },
                [] {
                    if (HWND form = Customer::FormWindow())
                        PostMessageA(form, WM_COMMAND, IDCANCEL, 0);
                    return true;
                }};
    }
};

const HostKind kHostKinds[] = {HostKind::Java, HostKind::Eiffel};

} // namespace

// A failed call is reported once: Cancel goes on in the form, No closes it, and nothing brings the
// box back.
TEST(FormWindows, AFailedCallIsReportedOnceAndTheAnswerGoesOnOrClosesTheForm) {
    for (HostKind kind : kHostKinds)
        for (int answer : {IDCANCEL, IDNO}) {
            SCOPED_TRACE(std::string(kind == HostKind::Java ? "Java" : "Eiffel") +
                         (answer == IDNO ? ", No" : ", Cancel"));
            Customer customer(kind);
            AddFailingButton(customer);
            customer.Save();
            FailedCall call;
            std::unique_ptr<hands::Steps> steps;
            customer.script = [&] {
                steps = std::make_unique<hands::Steps>(call.Steps(answer), CancelEverything());
            };
            EXPECT_EQ(0, customer.Display());
            ASSERT_EQ(1u, call.answered.size());
            EXPECT_EQ(0u, call.answered[0].find("Exception (call)\n")) << call.answered[0];
            EXPECT_NE(std::string::npos, call.answered[0].find("fail")) << call.answered[0];
            EXPECT_EQ(0, call.laterBoxes) << "no box came back";
            EXPECT_EQ(answer == IDCANCEL, steps->Finished()) << "No closed the form at once";
        }
}

// Yes ends the program with exit code -1, in a child process; a box that came back would end it
// with 3.
TEST(FormWindowsDeathTest, YesToAFailedCallEndsTheProgram) {
    for (HostKind kind : kHostKinds) {
        SCOPED_TRACE(kind == HostKind::Java ? "Java" : "Eiffel");
        EXPECT_EXIT(
            {
                Customer customer(kind);
                AddFailingButton(customer);
                customer.Save();
                FailedCall call;
                std::vector<hands::Steps::Step> user = call.Steps(IDYES);
                user.insert(user.begin() + 2, [&call] {
                    if (call.LaterBox())
                        ExitProcess(3);
                    return false;
                });
                std::unique_ptr<hands::Steps> steps;
                customer.script = [&] {
                    steps = std::make_unique<hands::Steps>(std::move(user), CancelEverything());
                };
                customer.Display();
                ExitProcess(4);
            },
            ::testing::ExitedWithCode(-1), "");
    }
}
