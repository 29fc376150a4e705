// An integer field limited on the integer Edit page, saved and then shown by the run time's library
// for an object of a program: a value outside the range typed on the page is refused with the
// page's message, one inside it is accepted.
#include "StylePageFixture.h"
#include "zvrt/zvrt30.h"

#include "CWidgetSelection.h"
#include "FakeHost.h"
#include "FormFixture.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "ScratchFolder.h"
#include "WidgetKind.h"

#include <gtest/gtest.h>

#include <string>

using pagestest::StylePageTest;
using namespace zvhost;

namespace {

bool IsShown(HWND window) {
    return window && ::IsWindow(window) && ::IsWindowVisible(window);
}

struct EditSearch {
    std::string text;
    HWND found;
};

BOOL CALLBACK VisitChild(HWND child, LPARAM data) {
    auto* search = reinterpret_cast<EditSearch*>(data);
    char shown[64] = "";
    char kind[16] = "";
    ::GetWindowTextA(child, shown, sizeof shown);
    ::GetClassNameA(child, kind, sizeof kind);
    if (search->text == shown && _stricmp(kind, "Edit") == 0)
        search->found = child;
    return search->found ? FALSE : TRUE;
}

BOOL CALLBACK VisitTop(HWND top, LPARAM data) {
    ::EnumChildWindows(top, &VisitChild, data);
    return reinterpret_cast<EditSearch*>(data)->found ? FALSE : TRUE;
}

// The edit window of this thread that shows the text.
HWND FindEdit(const std::string& text) {
    EditSearch search{text, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), &VisitTop, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST_F(StylePageTest, AFieldLimitedOnThePageRefusesAValueOutsideItsRange) {
    Open(zvkind::EditInt, 14);
    for (CZVUsedWidget* widget : {first, second})
        zvtest::WriteChain(widget->GetProp(widget->GetNode(), zvid::Action),
                           {zvtest::Attribute("CUSTOMER", "count", "I")});
    const struct {
        int code;
        const char* text;
    } typed[] = {{34, "5"}, {35, "10"}, {38, "Pick 5 to 10"}};
    for (const auto& row : typed)
        EditLabel(Tree(), TreePage().FindItemByCode(row.code), row.text);
    // The page writes the limits into the selected fields. The surface lies at the screen's top
    // left, where the builder's windows stand: a click that another test gave through the display
    // there (such tests run alone) lands on the surface's empty area, which clears the selection,
    // so the page writes the limits into the form and the run time's fields take any value.
    ASSERT_EQ(2, Selection().GetCount()) << "the fields stay selected while their limits are typed";
    zvtest::ScratchFolder scratch;
    const std::string path = scratch.File("range.zvf");
    form.File().SaveAs(path);

    FakeHost host(HostKind::Eiffel);
    host.DefineClass("CUSTOMER")
        .AddField("count", "I")
        .AddField("data_was_accepted", "Z")
        .AddField("sys_id", "I");
    jobject customer = host.NewObject("CUSTOMER");
    set_ni_table(host.Env());
    zvrt_add_res_file(path.c_str());
    std::string className = "CUSTOMER";
    for (int count : {50, 7}) {
        SCOPED_TRACE(count);
        host.SetFieldValue(customer, "count", MakeInt(count));
        zvtest::MessageBoxHook boxes;
        zvrt_independed_display_form(customer, className.data(), 1);
        Pump();
        HWND edit = FindEdit(std::to_string(count));
        ASSERT_NE(nullptr, edit) << "the run time shows the object's value";
        HWND shown = ::GetAncestor(edit, GA_ROOT);
        // The form the program closes is the active one; other tests' windows, and the box
        // that refuses the value, may take the desktop's activation.
        auto close = [&](unsigned char accept) {
            ::SendMessageA(shown, WM_ACTIVATE, WA_ACTIVE, 0);
            zvrt_close_form(customer, accept);
            Pump();
        };
        close(1);
        if (count == 50) {
            ASSERT_EQ(1u, boxes.Boxes().size()) << "the range refuses the value";
            EXPECT_EQ("Pick 5 to 10", boxes.Boxes()[0].text);
            EXPECT_TRUE(IsShown(shown)) << "and the form stays open";
            close(0);
            EXPECT_EQ(1u, boxes.Boxes().size()) << boxes.Texts().back();
        } else {
            EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Texts().front();
        }
        EXPECT_FALSE(IsShown(shown));
    }
    zvrt_remove_res_file(path.c_str());
    set_ni_table(nullptr);
    EXPECT_TRUE(host.Faults().empty()) << host.Faults().front();
}

} // namespace
