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

// The file's form shown by the try-out: the text typed into its first edit, then OK. shown names the
// class and form as the command line does, or is empty for the file's first.
std::string TryOut(const std::string& file, const std::string& log, const std::string& typed,
                   std::string* box, const std::string& shown = "") {
    std::string commandLine = "form_tryout.exe \"" + file + "\" \"" + log + "\" " + shown;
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

// A text as the host tells it: a Java machine's in UTF-8, an Eiffel program's in the ANSI code page.
std::string Told(int host, const std::string& utf8) {
    if (host != 0xEFFE)
        return utf8;
    const std::wstring wide = Wide(utf8);
    std::string ansi(wide.size() * 2, '\0');
    ansi.resize(::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), &ansi[0],
                                      static_cast<int>(ansi.size()), nullptr, nullptr));
    return ansi;
}

// A page entry of a tab control or a sub-window, showing the form of that number of the host's class.
stobject* AddPage(Widget& holder, int form) {
    stobject* group = zvf_get_prop(zvf_get_prop(holder.Item(), zvid::Properties), zvid::TabsGroup);
    stobject* entry =
        zvf_add_property(zvf_get_prop(group, zvid::Children), zvid::OrderedTag, zvid::Entry, nullptr);
    itemlayout::AddInt(entry, zvid::FormGroup, form);
    return entry;
}

// The form's only edit lies on a page of its tab control (or sub-window) that binds what the form
// itself does not: a form of the same class, or of the class of an object the form's object holds
// (the page's chain names the attribute). The object has the page's field, an attribute whose
// class the file names holds an object of it, the text typed into the page reaches the page's
// object, and accept tells it back.
TEST(FormTryout, ATabPageThatBindsWhatTheFormDoesNotTakesTypedTextAndAcceptTellsItBack) {
    const struct {
        const char* name;
        int host;
        int kind; // of the widget holding the page
        const char* cls;
        const char* displayable;
        const char* text;      // a text attribute's signature
        const char* pageClass; // the class of the page's form
        const char* holder;    // the attribute holding the page's object, or none
        const char* holderType;
        const char* told;  // how the page's field is told back
        const char* typed; // an Eiffel program's STRING holds the ANSI code page's letters
    } cases[] = {
        {"Java Tabs", 0xCAFE, zvkind::Tabs, "shop/view/OrderForm", "bk/zvlocal/DisplayManager",
         "Ljava/lang/String;", "shop/view/OrderForm", nullptr, nullptr, "zipCode", "Αθήνα 104 31"},
        {"Java SubWindow", 0xCAFE, zvkind::SubWindow, "shop/view/OrderForm", "bk/zvlocal/DisplayManager",
         "Ljava/lang/String;", "shop/view/OrderForm", nullptr, nullptr, "zipCode", "Москва 101000"},
        {"Java Tabs, the held object's page", 0xCAFE, zvkind::Tabs, "shop/view/OrderForm",
         "bk/zvlocal/DisplayManager", "Ljava/lang/String;", "shop/model/Address", "delivery",
         "Lshop/model/Address;", "delivery.zipCode", "東京都 100-0001"},
        {"Eiffel Tabs, the held object's page", 0xEFFE, zvkind::Tabs, "CUSTOMER", "DISPLAYABLE", "STRING",
         "ADDRESS", "delivery", "ADDRESS", "delivery.zipCode", "Zürich 8001"},
    };
    ScratchFolder scratch;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceFixture file(c.host, "tryout");
        Widget form = file.AddForm(c.cls, 1, kTitle, {0, 0, 320, 240});
        Widget pages = form.Add(c.kind, {10, 10, 300, 150}, "");
        stobject* page = AddPage(pages, 2);
        if (c.holder)
            WriteChain(page, Chain{Attribute(c.cls, c.holder, c.holderType)});
        form.Add(zvkind::Button, {100, 180, 75, 23}, "OK")
            .Event(zvid::Mouse, zvid::OnClick)
            .Call(Chain{Procedure(c.displayable, "accept", "()V")});
        file.AddForm(c.pageClass, 2, "Delivery", {0, 0, 280, 100})
            .Add(zvkind::EditStr, {10, 10, 160, 21}, "")
            .Bind(Chain{Attribute(c.pageClass, "zipCode", c.text)});
        const std::string path = scratch.File(std::string(c.name) + ".zvf");
        file.SaveAs(path);
        std::string box;

        const std::string log = TryOut(path, scratch.File(std::string(c.name) + ".log"), c.typed, &box,
                                       std::string(c.cls) + " 1");

        EXPECT_EQ("", box) << "no box of the run time";
        EXPECT_NE(std::string::npos, log.find("accepted: 1")) << log;
        EXPECT_NE(std::string::npos, log.find(std::string(c.told) + ": \"" + Told(c.host, c.typed) + "\""))
            << log;
        EXPECT_EQ(std::string::npos, log.find("not found")) << log;
        EXPECT_EQ(std::string::npos, log.find("host fault")) << log;
    }
}

} // namespace
