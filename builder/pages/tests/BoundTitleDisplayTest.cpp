// A title bound on the Basic page to a feature of the form's class, saved and then shown by the run
// time's library for an object of a program: the button's title is the object's value.
#include "BasicPageFixture.h"

#include "BindingMap.h"
#include "CDragData.h"
#include "CJavaAttribute.h"
#include "CurrentRepository.h"
#include "FakeHost.h"
#include "MessageBoxHook.h"
#include "ScratchFolder.h"
#include "ShopRepositories.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

extern "C" {
__declspec(dllimport) JNIEnv* set_ni_table(JNIEnv* env);
__declspec(dllimport) unsigned char zvrt_independed_display_form(jobject object, char* className,
                                                                 int formNumber);
__declspec(dllimport) void zvrt_add_res_file(const char* name);
}

using pagestest::BasicPageTest;
using namespace zvhost;

namespace {

std::vector<HWND> g_windows;
std::vector<std::string> g_texts;

BOOL CALLBACK KeepWindow(HWND window, LPARAM) {
    g_windows.push_back(window);
    return TRUE;
}

// This thread's top-level windows.
std::vector<HWND> TopWindows() {
    g_windows.clear();
    ::EnumThreadWindows(::GetCurrentThreadId(), &KeepWindow, 0);
    return g_windows;
}

BOOL CALLBACK KeepText(HWND window, LPARAM) {
    char text[128] = "";
    ::GetWindowTextA(window, text, sizeof text);
    g_texts.push_back(text);
    return TRUE;
}

// The texts of the windows inside the top-level ones that were not there before.
std::vector<std::string> TextsOfNewWindows(const std::vector<HWND>& before, std::vector<HWND>& shown) {
    g_texts.clear();
    for (HWND window : TopWindows())
        if (std::find(before.begin(), before.end(), window) == before.end()) {
            shown.push_back(window);
            ::EnumChildWindows(window, &KeepText, 0);
        }
    return g_texts;
}

bool Shows(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& shown : texts)
        if (shown == text)
            return true;
    return false;
}

TEST_F(BasicPageTest, ATitleBoundToAFeatureIsWhatTheRunTimeShows) {
    zvtest::MessageBoxHook boxes(true);
    shoptest::OpenEiffelShop();
    CJavaField name(shoptest::FeatureNamed(shoptest::ClassNamed("CUSTOMER"), "name"), 0);
    SelectCode(*page, 41);
    ClickDefinedChange();
    CAttributeDragData dragged(&name, 0);
    ASSERT_EQ(1, page->BindingTree().Drop(0, 0, &dragged));
    stobject* title = FindBindingNode(first->GetNode(), 211);
    EXPECT_TRUE(IsBindingInForce(title)) << "the first feature puts the binding in force";
    EXPECT_EQ("name", std::string(page->BindingTree().GetItemText(page->BindingTree().GetRootItem())));
    zvtest::ScratchFolder scratch;
    const std::string path = scratch.File("bound.zvf");
    form.File().SaveAs(path);
    SetCurrentRepository(nullptr);

    FakeHost host(HostKind::Eiffel);
    host.DefineClass("CUSTOMER")
        .AddField("name", "Ljava/lang/String;")
        .AddField("data_was_accepted", "Z")
        .AddField("sys_id", "I");
    jobject customer = host.NewObject("CUSTOMER");
    host.SetFieldValue(customer, "name", MakeRef(host.NewString("Ada Lovelace")));
    set_ni_table(host.Env());
    zvrt_add_res_file(path.c_str());
    std::string className = "CUSTOMER";
    const std::vector<HWND> before = TopWindows();
    zvrt_independed_display_form(customer, className.data(), 1);
    Pump();
    std::vector<HWND> shown;
    const std::vector<std::string> texts = TextsOfNewWindows(before, shown);
    ASSERT_FALSE(shown.empty()) << "the run time shows the form";
    EXPECT_TRUE(Shows(texts, "Ada Lovelace")) << "the button takes its title from the object";
    EXPECT_FALSE(Shows(texts, "First")) << "the literal title is not in force";
    EXPECT_TRUE(Shows(texts, "Second")) << "an unbound title stays as designed";
    for (HWND window : shown)
        ::SendMessageA(window, WM_CLOSE, 0, 0);
    Pump();
    set_ni_table(nullptr);
    EXPECT_TRUE(host.Faults().empty()) << host.Faults().front();
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Texts().front();
}

} // namespace
