// The run time's boxes that carry a text of the program, each met as a user meets it on a shown
// form, and read back as the system shows them.
#include "CodePageText.h"
#include "CustomerModel.h"
#include "MessageBoxHook.h"
#include "UserInput.h"

#include <algorithm>

using namespace zvhost;
using zvtest::MessageBoxHook;

namespace {

constexpr int kEdit = 3, kGreet = 4;

// The program's text as one word, as a feature of a Java class may be named.
template <typename Text> Text AsName(Text text) {
    using Char = typename Text::value_type;
    std::replace(text.begin(), text.end(), Char(' '), Char('_'));
    return text;
}

// CUSTOMER's name and greeting are the program's text; refuse() refuses every value, and the
// procedure named after the text fails in the program.
void DefineTexts(Customer& customer, const std::string& kept) {
    customer.host.DefineClass("CUSTOMER")
        .AddField("name", "Ljava/lang/String;")
        .AddField("greeting", "Ljava/lang/String;")
        .AddMethod("refuse", "()Z", [](FakeHost&, jobject, const jvalue*) { return MakeBoolean(false); })
        .AddMethod(AsName(kept), "()V", [](FakeHost& h, jobject, const jvalue*) {
            h.Raise("java/lang/IllegalStateException");
            return ZeroCell();
        });
    jstring text = customer.host.NewString(kept);
    customer.host.SetFieldValue(customer.object, "name", MakeRef(text));
    customer.host.SetFieldValue(customer.object, "greeting", MakeRef(text));
}

// The form's title and an edit show the name; a Greet button calls the failing procedure.
zvtest::Widget AddGreeting(Customer& customer, const std::string& kept) {
    zvtest::Chain name = customer.Field("name", "Ljava/lang/String;");
    customer.form.BindProperty(zvid::binding::Title, name);
    customer.Add(zvkind::EditStr, "", {140, 10, 140, 22}).Bind(name);
    zvtest::Widget greet = customer.Add(zvkind::Button, "Greet", {190, 100, 80, 24});
    greet.Bound().Call({zvtest::Procedure("CUSTOMER", AsName(kept), "()V")});
    return greet;
}

// A message box, which the form's dialog window is not, has its text in a static of this id.
constexpr int kBoxTextId = 0xFFFF;

bool BoxIsUp() {
    bool up = false;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            char name[16] = "";
            GetClassNameA(window, name, sizeof name);
            if (std::string(name) == "#32770" && GetDlgItem(window, kBoxTextId) && IsWindowVisible(window))
                *reinterpret_cast<bool*>(found) = true;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&up));
    return up;
}

// The user cancels the form once the box has gone, and the form is active again; a box's own loop
// runs the steps posted while it is up.
void CancelOnceNoBoxIsUp() {
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR timer, DWORD) {
        if (BoxIsUp())
            return;
        KillTimer(nullptr, timer);
        HWND form = Customer::FormWindow();
        SetForegroundWindow(form);
        SetActiveWindow(form);
        PostMessageA(form, WM_COMMAND, IDCANCEL, 0);
    });
}

struct Box {
    std::wstring caption;
    std::wstring text;
};

struct Meeting {
    const char* what;
    int answer; // the button the user gives the box
    // Writes the form's part and gives what the user does on the shown form.
    std::vector<std::function<void()>> (*prepare)(Customer& customer, zvtest::Widget greet);
    Box (*expected)(const std::wstring& shown);
};

} // namespace

// Each box that shows a text of the program shows it whole as the program holds it: a Java
// program's characters of several scripts, and an Eiffel program's bytes of the code page as before.
TEST(HostTextBoxes, EveryBoxShowsTheProgramsTextWhole) {
    const Meeting meetings[] = {
        {"a refused value's message", IDOK,
         [](Customer& customer, zvtest::Widget) -> std::vector<std::function<void()>> {
             customer.checkBox.Event(zvid::State, zvid::IsValid)
                 .Call({zvtest::Function(customer.name, "refuse", "()Z")});
             customer.checkBox.SetValue({zvid::Properties, zvid::Validate, zvid::RescueMessage},
                                        customer.Field("greeting", "Ljava/lang/String;"));
             return {[] { PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0); }};
         },
         [](const std::wstring& shown) {
             return Box{L"Validation Error", shown};
         }},
        {"a string that cannot be set", IDCANCEL,
         [](Customer& customer, zvtest::Widget) -> std::vector<std::function<void()>> {
             return {[] {
                         HWND edit = Customer::Control(kEdit);
                         ::SetFocus(edit);
                         zvinput::Press(edit, VK_END);
                         zvinput::Type(edit, "!");
                     },
                     [&customer] {
                         customer.host.FailNext(167);
                         ::SetFocus(Customer::Control(0));
                     }};
         },
         [](const std::wstring& shown) {
             return Box{L"Edit", L"Edit String Control Exception (update - set value)\nCan't set string " +
                                     shown + L"!\n\nTerminate application?"};
         }},
        {"an action whose call fails", IDCANCEL,
         [](Customer&, zvtest::Widget) -> std::vector<std::function<void()>> {
             return {[] { zvinput::Click(Customer::Control(kGreet)); }};
         },
         [](const std::wstring& shown) {
             return Box{L"Button",
                        L"Exception (call)\nCUSTOMER." + AsName(shown) + L"\n\nTerminate application?"};
         }},
        {"a failed action's rescue message", IDOK,
         [](Customer& customer, zvtest::Widget greet) -> std::vector<std::function<void()>> {
             greet.Rescue(3, true);
             greet.SetValue({zvid::OnException, zvid::RescueMessage},
                            customer.Field("greeting", "Ljava/lang/String;"));
             return {[] { zvinput::Click(Customer::Control(kGreet)); }};
         },
         [](const std::wstring& shown) {
             return Box{shown, shown};
         }},
    };
    struct Program {
        HostKind kind;
        std::string kept;   // the text as the program keeps it
        std::wstring shown; // and as it reads
    };
    std::vector<Program> programs = {{HostKind::Java, kWorldTextUtf8, kWorldText}};
    if (!InCodePage(kForeignText).empty())
        programs.push_back({HostKind::Eiffel, InCodePage(kForeignText), kForeignText});
    for (const Program& program : programs)
        for (const Meeting& meeting : meetings) {
            SCOPED_TRACE(std::string(KindName(program.kind)) + ": " + meeting.what);
            Customer customer(program.kind);
            DefineTexts(customer, program.kept);
            zvtest::Widget greet = AddGreeting(customer, program.kept);
            std::vector<std::function<void()>> user = meeting.prepare(customer, greet);
            customer.Save();
            user.push_back(CancelOnceNoBoxIsUp);
            zvinput::Steps steps(user);
            customer.script = [&] { steps.Start(); };
            MessageBoxHook hook;
            hook.Answer(meeting.answer);
            customer.Display();
            ASSERT_EQ(1u, hook.Boxes().size());
            const Box expected = meeting.expected(program.shown);
            EXPECT_TRUE(expected.caption == hook.Boxes()[0].wideCaption) << "the caption";
            EXPECT_TRUE(expected.text == hook.Boxes()[0].wideText) << "the text";
        }
}
