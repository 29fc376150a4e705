// A shown form's window as the user meets it on the desktop: its menu opened by a click, a
// validation box answered by a click, its caption's maximise button.
#include "CustomerModel.h"

#include "InputQueue.h"
#include "UserHands.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zvhost;

namespace {

constexpr int kAge = 3;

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

std::string TextOf(HWND window) {
    char text[64] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// A menu of the thread is being tracked or shows its pop-up.
bool InMenu() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetCurrentThreadId(), &info);
    return (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE)) != 0 ||
           hands::ThreadWindow("#32768", nullptr) != nullptr;
}

HWND ValidationBox() {
    return hands::ThreadWindow("#32770", "Validation Error");
}

// A step that lets the thread's loop run for that many ticks.
hands::Steps::Step Pause(int ticks) {
    return [ticks, waited = 0]() mutable { return ++waited > ticks; };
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

// The user clicks into the Age field, which is then the focused window of the active form.
hands::Steps::Step FocusAge(HWND& age) {
    return [&age] {
        age = Customer::Control(kAge);
        ::SetFocus(age);
        return GetForegroundWindow() == Customer::FormWindow() && GetFocus() == age;
    };
}

hands::Steps::Step Typing(const char* text) {
    return [text] {
        zvtest::TypeKeys(text);
        return true;
    };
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

// Whatever the form left open is closed, and the form cancelled.
std::vector<hands::Steps::Step> CancelEverything() {
    return {[] {
                EndMenu();
                if (HWND box = ValidationBox())
                    PostMessageA(box, WM_COMMAND, IDOK, 0);
                return true;
            },
            [] {
                if (ValidationBox() || InMenu())
                    return false;
                PostMessageA(Customer::FormWindow(), WM_COMMAND, IDCANCEL, 0);
                return true;
            }};
}

// A last look at the form, after which the user cancels it.
hands::Steps::Step LastLook(std::function<void()> look) {
    return [look] {
        look();
        PostMessageA(Customer::FormWindow(), WM_COMMAND, IDCANCEL, 0);
        return true;
    };
}

// Shows the customer's form, the user's steps run from its loop, and tells which step did not
// finish in time (empty when all did); whatever they leave open is closed, the form cancelled.
std::string StuckStep(Customer& customer, const std::vector<std::string>& names,
                      std::vector<hands::Steps::Step> user) {
    std::unique_ptr<hands::Steps> steps;
    customer.script = [&] { steps = std::make_unique<hands::Steps>(std::move(user), CancelEverything()); };
    EXPECT_EQ(0, customer.Display());
    if (!steps)
        return "the form's first step";
    return steps->Finished() ? "" : names.at(std::min(steps->Stuck(), names.size() - 1));
}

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
