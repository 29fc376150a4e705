#include "CustomerModel.h"

#include "MessageBoxHook.h"
#include "zvfileio/zvfileio.h"

#include <gmock/gmock.h>

using namespace zvhost;
using zvtest::MessageBoxHook;

// What the user typed reaches the object when the focus leaves the edit, here when Enter clicks
// the default button, before the form is accepted.
TEST(FormFocus, AValueTypedIntoAnEditIsWrittenWhenTheFocusLeavesIt) {
    Customer customer(HostKind::Java);
    customer.host.DefineClass("CUSTOMER").AddField("name", "Ljava/lang/String;");
    customer.Add(zvkind::EditStr, "", {140, 10, 140, 22}).Bind(customer.Field("name", "Ljava/lang/String;"));
    customer.Save();
    std::string written = "?";
    std::string shown;
    bool focused = false;
    customer.script = [&] {
        HWND edit = Customer::Control(3);
        ::SetFocus(edit);
        for (const char* c = "Ada"; *c; ++c)
            SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(*c), 0);
        focused = GetFocus() == edit;
        char text[16] = "";
        GetWindowTextA(edit, text, sizeof text);
        shown = text;
        jvalue before = customer.host.FieldValue(customer.object, "name");
        written = before.l ? customer.host.Text(before.l) : "";
        PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(1, customer.Display());
    EXPECT_TRUE(focused);
    EXPECT_EQ("Ada", shown);
    EXPECT_EQ("", written) << "nothing is written while the edit holds the focus";
    jvalue name = customer.host.FieldValue(customer.object, "name");
    ASSERT_NE(nullptr, name.l);
    EXPECT_EQ("Ada", customer.host.Text(name.l));
}

// A display from an action becomes a child form of the active form, disables its window for the
// time of its loop and gives it back afterwards.
TEST(FormFocus, ANestedModalFormDisablesItsParentUntilItCloses) {
    Customer customer(HostKind::Eiffel);
    zvtest::Widget inner = customer.fixture.AddForm("CUSTOMER", 2, "Details", {40, 40, 200, 100});
    customer.AddOk(inner, {10, 10, 80, 24});
    inner.Event(zvid::General, zvid::OnEnter).Call(customer.Calling("enter"));
    customer.Save();
    jobject details = customer.host.NewObject("CUSTOMER");
    HWND outer = nullptr;
    bool outerEnabledInside = true;
    CZVRT_Form* innerParent = nullptr;
    unsigned char innerResult = 9;
    customer.script = [&] {
        if (customer.entered == 1) {
            outer = Customer::FormWindow();
            innerResult = customer.Display(2, details);
            EXPECT_TRUE(IsWindowEnabled(outer));
            EXPECT_TRUE(CZVRT_Form::TopForm()->ChildForms().empty()) << "the inner form is gone";
            PostMessageA(outer, WM_COMMAND, IDOK, 0);
            return;
        }
        outerEnabledInside = IsWindowEnabled(outer) != 0;
        innerParent = CZVRT_Form::ActiveForm() ? CZVRT_Form::ActiveForm()->ParentForm() : nullptr;
        PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(1, customer.Display());
    EXPECT_EQ(2, customer.entered);
    EXPECT_FALSE(outerEnabledInside);
    EXPECT_NE(nullptr, innerParent);
    EXPECT_EQ(1, innerResult);
}

// An MDI child form stays open in the frame's client after its display returns, and goes with
// the frame.
TEST(FormFocus, AnMdiChildStaysOpenInsideTheFrame) {
    Customer customer(HostKind::Eiffel);
    customer.form.SetInt({zvid::Properties, zvid::FormGroup, zvid::Type}, kMdiFrameForm);
    stobject* menu = zvf_add_property(customer.form.Item(), zvid::OrderedTag, zvid::Menu, nullptr);
    stobject* entries = zvf_add_property(menu, zvid::OrderedTag, zvid::Children, nullptr);
    stobject* window = zvf_add_property(entries, zvid::OrderedTag, zvid::Entry, nullptr);
    itemlayout::AddInt(window, zvid::Style, MF_POPUP);
    zvtest::Widget(window).SetValue({zvid::Title}, zvtest::Literal{zvid::StringTag, "&Window"});
    zvf_add_property(window, zvid::OrderedTag, zvid::Actions, nullptr);
    zvtest::Widget child = customer.fixture.AddForm("CUSTOMER", 2, "Child", {0, 0, 200, 100});
    child.SetInt({zvid::Properties, zvid::FormGroup, zvid::Type}, kMdiChildForm);
    customer.Save();
    jobject other = customer.host.NewObject("CUSTOMER");
    MessageBoxHook hook;
    for (int i = 0; i < 5; ++i)
        hook.Answer(IDNO);
    unsigned char childResult = 9;
    HWND childWindow = nullptr;
    customer.script = [&] {
        childResult = customer.Display(2, other);
        CZVRT_Form* frame = CZVRT_Form::MdiFrame();
        ASSERT_NE(nullptr, frame);
        ASSERT_EQ(1u, frame->ChildForms().size());
        childWindow = frame->ChildForms()[0]->WindowHandle();
        EXPECT_EQ(CZVRT_Form::MdiClient(), GetParent(childWindow));
        frame->Close(true);
    };
    EXPECT_EQ(1, customer.Display());
    EXPECT_THAT(hook.Texts(), ::testing::IsEmpty());
    EXPECT_EQ(1, childResult);
    EXPECT_FALSE(IsWindow(childWindow));
    EXPECT_EQ(nullptr, CZVRT_Form::MdiFrame());
    EXPECT_TRUE(customer.host.FieldValue(other, "data_was_accepted").z)
        << "the child was closed with the frame";
}
