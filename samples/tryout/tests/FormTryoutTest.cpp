// The try-out host behind `tools/run --manual FILE`, run as a person runs it on a file: the form
// shows for an object of the file's own host kind, the text typed into an edit reaches the object,
// OK (a button calling accept, which the form's class inherits from bk/zvlocal/DisplayManager or
// DISPLAYABLE) closes it accepted, and the object's attributes are told, those that only another
// form of the file binds included; a static field is read as one, and no host fault is told.
#include "FormFixture.h"
#include "PropertyIds.h"
#include "ScratchFolder.h"
#include "WidgetKind.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace zvtest;

const char kTitle[] = "Try";

struct Found {
    DWORD process;
    HWND window;
};

BOOL CALLBACK FindTopWindow(HWND window, LPARAM data) {
    auto* found = reinterpret_cast<Found*>(data);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process != found->process || !::IsWindowVisible(window))
        return TRUE;
    found->window = window;
    return FALSE;
}

HWND ChildOfClass(HWND parent, const char* cls) {
    return ::FindWindowExA(parent, nullptr, cls, nullptr);
}

std::string TextOf(HWND window) {
    char text[512] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

// The file's form shown by the try-out: the text typed into its first edit, then OK.
std::string TryOut(const std::string& file, const std::string& log, const std::string& typed,
                   std::string* box) {
    std::string commandLine = "form_tryout.exe \"" + file + "\" \"" + log + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return "not started";
    Found found{process.dwProcessId, nullptr};
    for (int i = 0; i < 200 && !found.window; ++i) {
        ::Sleep(50);
        ::EnumWindows(FindTopWindow, reinterpret_cast<LPARAM>(&found));
    }
    // The form is a dialog window too; a box has a caption of its own.
    if (found.window && TextOf(found.window) != kTitle) {
        for (HWND part = ::FindWindowExA(found.window, nullptr, "Static", nullptr); part;
             part = ::FindWindowExA(found.window, part, "Static", nullptr))
            *box += TextOf(part) + " ";
        ::PostMessageA(found.window, WM_CLOSE, 0, 0);
    } else if (found.window) {

        if (HWND edit = ChildOfClass(found.window, "Edit"))
            for (char c : typed)
                ::PostMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
        ::Sleep(300);
        HWND ok = ::FindWindowExA(found.window, nullptr, "Button", "OK");
        // The button's click, as the mouse gives it.
        if (ok) {
            ::PostMessageA(ok, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
            ::PostMessageA(ok, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        }
    }
    if (::WaitForSingleObject(process.hProcess, 15000) != WAIT_OBJECT_0)
        ::TerminateProcess(process.hProcess, 9);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Link Static(Link link) {
    link.isStatic = true;
    return link;
}

TEST(FormTryout, AFormOfEitherHostKindTakesTypedTextAndClosesWithTheInheritedAccept) {
    const struct {
        const char* name;
        int host;
        const char* cls;
        const char* displayable;
        const char* text;     // a text attribute's signature
        const char* constant; // a static field bound by the form, or none
    } cases[] = {
        {"Java", 0xCAFE, "shop/view/OrderForm", "bk/zvlocal/DisplayManager", "Ljava/lang/String;", "MAX_AGE"},
        {"Eiffel built by code", 0xEFFE, "CUSTOMER", "DISPLAYABLE", "Ljava/lang/String;", nullptr},
        {"Eiffel from the designer", 0xEFFE, "CUSTOMER", "DISPLAYABLE", "STRING", nullptr},
    };
    ScratchFolder scratch;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceFixture file(c.host, "tryout");
        Widget form = file.AddForm(c.cls, 1, kTitle, {0, 0, 320, 200});
        form.Add(zvkind::EditStr, {100, 10, 180, 21}, "").Bind(Chain{Attribute(c.cls, "note", c.text)});
        form.Add(zvkind::Checkbox, {100, 40, 120, 17}, "Gift").Bind(Chain{Attribute(c.cls, "gift", "Z")});
        if (c.constant)
            form.Add(zvkind::EditInt, {100, 70, 60, 21}, "")
                .Bind(Chain{Static(Attribute(c.cls, c.constant, "I"))});
        ActionList onClick =
            form.Add(zvkind::Button, {100, 130, 75, 23}, "OK").Event(zvid::Mouse, zvid::OnClick);
        // A Java routine's arguments as the designer stores them: the classes by their slash-separated
        // names, the values as literals.
        if (c.host == 0xCAFE)
            onClick.Call(Chain{Procedure(
                c.cls, "recompute", "(ILjava/lang/String;)V",
                {Arg{"times", "I", Literal{10, "3"}}, Arg{"why", "java/lang/String", Literal{11, "gift"}}})});
        onClick.Call(Chain{Procedure(c.displayable, "accept", "()V")});
        // A page of the form binds what the form itself does not.
        file.AddForm(c.cls, 2, "Delivery")
            .Add(zvkind::EditStr, {10, 10, 120, 21}, "")
            .Bind(Chain{Attribute(c.cls, "zipCode", c.text)});
        const std::string path = scratch.File(std::string(c.name) + ".zvf");
        file.SaveAs(path);
        std::string box;

        const std::string log = TryOut(path, scratch.File(std::string(c.name) + ".log"), "Ann", &box);

        EXPECT_EQ("", box) << "no box of the run time";
        EXPECT_NE(std::string::npos, log.find("accepted: 1")) << log;
        EXPECT_NE(std::string::npos, log.find("note: \"Ann\"")) << log;
        EXPECT_NE(std::string::npos, log.find("zipCode: ")) << log;
        EXPECT_EQ(std::string::npos, log.find("host fault")) << log;
        if (c.host == 0xCAFE)
            EXPECT_NE(std::string::npos, log.find("call shop/view/OrderForm.recompute")) << log;
    }
}

} // namespace
