// The try-out host behind `tools/run --manual FILE`, run as a person runs it on a file: the form
// shows for an object of the file's own host kind, the text typed into an edit reaches the object,
// OK (a button calling accept, which the form's class inherits from bk/zvlocal/DisplayManager or
// DISPLAYABLE) closes it accepted, and the object's attributes are told, those that only another
// form of the file binds included, a page of its tab control or sub-window among them; a static
// field is read as one, and no host fault is told. Text is typed as the keyboard gives it, in
// the user's own letters.
#include "FormFixture.h"
#include "FormLayout.h"
#include "PropertyIds.h"
#include "ScratchFolder.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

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

BOOL CALLBACK FindEdit(HWND window, LPARAM data) {
    char cls[16] = "";
    ::GetClassNameA(window, cls, sizeof cls);
    if (::lstrcmpiA(cls, "Edit") != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(data) = window;
    return FALSE;
}

// The first edit of the form, a page's inside a tab control included.
HWND FirstEdit(HWND form) {
    HWND edit = nullptr;
    ::EnumChildWindows(form, FindEdit, reinterpret_cast<LPARAM>(&edit));
    return edit;
}

std::string TextOf(HWND window) {
    char text[512] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

std::wstring Wide(const std::string& utf8) {
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &wide[0],
                                      static_cast<int>(wide.size())));
    return wide;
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

        if (HWND edit = FirstEdit(found.window))
            for (wchar_t c : Wide(typed))
                ::PostMessageW(edit, WM_CHAR, c, 1);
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

// A page entry of a tab control or a sub-window, showing the form of that number of the host's class.
void AddPage(Widget& holder, int form) {
    stobject* group = zvf_get_prop(zvf_get_prop(holder.Item(), zvid::Properties), zvid::TabsGroup);
    stobject* entry =
        zvf_add_property(zvf_get_prop(group, zvid::Children), zvid::OrderedTag, zvid::Entry, nullptr);
    itemlayout::AddInt(entry, zvid::FormGroup, form);
}

// The form's only edit lies on a page of its tab control (or sub-window), a form of the same class
// that binds what the form itself does not: the object has the page's field, the text typed into
// it reaches the object, and accept tells it back.
TEST(FormTryout, ATabPageThatBindsWhatTheFormDoesNotTakesTypedTextAndAcceptTellsItBack) {
    const struct {
        const char* name;
        int kind;
    } cases[] = {{"Tabs", zvkind::Tabs}, {"SubWindow", zvkind::SubWindow}};
    const char kClass[] = "shop/view/OrderForm";
    const std::string typed = "Αθήνα 104 31";
    ScratchFolder scratch;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceFixture file(0xCAFE, "tryout");
        Widget form = file.AddForm(kClass, 1, kTitle, {0, 0, 320, 240});
        Widget pages = form.Add(c.kind, {10, 10, 300, 150}, "");
        AddPage(pages, 2);
        form.Add(zvkind::Button, {100, 180, 75, 23}, "OK")
            .Event(zvid::Mouse, zvid::OnClick)
            .Call(Chain{Procedure("bk/zvlocal/DisplayManager", "accept", "()V")});
        file.AddForm(kClass, 2, "Delivery", {0, 0, 280, 100})
            .Add(zvkind::EditStr, {10, 10, 160, 21}, "")
            .Bind(Chain{Attribute(kClass, "zipCode", "Ljava/lang/String;")});
        const std::string path = scratch.File(std::string(c.name) + ".zvf");
        file.SaveAs(path);
        std::string box;

        const std::string log = TryOut(path, scratch.File(std::string(c.name) + ".log"), typed, &box);

        EXPECT_EQ("", box) << "no box of the run time";
        EXPECT_NE(std::string::npos, log.find("accepted: 1")) << log;
        EXPECT_NE(std::string::npos, log.find("zipCode: \"" + typed + "\"")) << log;
        EXPECT_EQ(std::string::npos, log.find("not found")) << log;
        EXPECT_EQ(std::string::npos, log.find("host fault")) << log;
    }
}

} // namespace
