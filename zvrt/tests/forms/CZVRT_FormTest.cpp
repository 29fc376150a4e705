#include "CustomerModel.h"

#include "CResourceLibrary.h"
#include "MessageBoxHook.h"
#include "zvfileio/zvfileio.h"

#include <gmock/gmock.h>

using namespace zvhost;
using zvtest::MessageBoxHook;

namespace {

struct Closing {
    const char* how;
    WPARAM command; // what the dialog manager sends for Enter and Escape
    bool withEscapeButton;
    unsigned char result;
};

constexpr Closing kClosings[] = {
    {"Enter clicks the default button, which accepts", IDOK, true, 1},
    {"Escape clicks the escape button, which cancels", IDCANCEL, true, 0},
    {"Escape without an escape button cancels the form", IDCANCEL, false, 0},
};

} // namespace

// The whole road of a form for both kinds of program: shown from the resource file, a click writes
// the object at once, and closing sets data_was_accepted before the display answers.
TEST(FormDisplay, ReturnsTheAcceptFlagAfterEnterOrEscapeWithDataWasAcceptedToMatch) {
    for (HostKind kind : {HostKind::Eiffel, HostKind::Java}) {
        for (const Closing& closing : kClosings) {
            SCOPED_TRACE(std::string(KindName(kind)) + ": " + closing.how);
            Customer customer(kind);
            customer.host.SetFieldValue(customer.object, "data_was_accepted", MakeBoolean(!closing.result));
            if (!closing.withEscapeButton) // the Cancel button stays, but is no escape button
                zvtest::Widget(zvf_item_by_position(zvf_get_prop(customer.form.Item(), zvid::Children), 3))
                    .SetBool({zvid::Properties, zvid::ButtonGroup, zvid::InvokeOnEscape}, false);
            customer.Save();
            customer.script = [&] {
                SendMessageA(Customer::Control(0), BM_CLICK, 0, 0);
                PostMessageA(Customer::FormWindow(), WM_COMMAND, closing.command, 0);
            };
            EXPECT_EQ(closing.result, customer.Display());
            EXPECT_EQ(1, customer.entered);
            EXPECT_TRUE(customer.Get("vip")) << "the click was written before the form closed";
            EXPECT_EQ(closing.result != 0, customer.Get("data_was_accepted"));
            EXPECT_EQ(nullptr, CZVRT_Form::TopForm()) << "the modal display deletes its form";
            EXPECT_EQ(nullptr, CZVRT_Form::ActiveForm());
        }
    }
}

// A form shown once per object is not shown again for it: shown again while it is open, it is
// brought forward; shown again from the button of a modal form that keeps it disabled, it is left
// as it is, with no box that could end the program. The display answers 1 both times.
TEST(FormDisplay, AFormShownOncePerObjectIsNotShownAgainAndNoBoxComesWhileAModalFormDisablesIt) {
    Customer customer(HostKind::Java);
    customer.form.SetBool({zvid::Properties, zvid::FormGroup, zvid::DisplayOnce}, true);
    unsigned char fromTheModalForm = 0;
    bool disabled = false;
    std::size_t formsOver = 99;
    customer.host.DefineClass("CUSTOMER")
        .AddMethod("again", "()V",
                   [&](FakeHost&, jobject self, const jvalue*) {
                       disabled = !IsWindowEnabled(CZVRT_Form::TopForm()->WindowHandle());
                       char name[] = "CUSTOMER";
                       fromTheModalForm = zvrt_display_form(self, name, 1);
                       return ZeroCell();
                   })
        .AddMethod("child_entered", "()V", [](FakeHost&, jobject, const jvalue*) {
            HWND modal = CZVRT_Form::TopForm()->ChildForms().at(0)->WindowHandle();
            SendMessageA(GetDlgItem(modal, 100), BM_CLICK, 0, 0);
            PostMessageA(modal, WM_COMMAND, IDCANCEL, 0);
            return ZeroCell();
        });
    zvtest::Widget child = customer.fixture.AddForm("CUSTOMER", 2, "Child", {40, 40, 200, 100});
    child.Add(zvkind::Button, {10, 10, 80, 24}, "Again").Bound().Call(customer.Calling("again"));
    child.Event(zvid::General, zvid::OnEnter).Call(customer.Calling("child_entered"));
    customer.Save();
    MessageBoxHook hook;
    for (int i = 0; i < 2; ++i)
        hook.Answer(IDNO);
    unsigned char whileOpen = 0;
    customer.script = [&] {
        whileOpen = customer.Display(1);
        formsOver = CZVRT_Form::TopForm()->ChildForms().size();
        customer.Display(2);
        PostMessageA(Customer::FormWindow(), WM_COMMAND, IDCANCEL, 0);
    };
    EXPECT_EQ(0, customer.Display());
    EXPECT_EQ(1, whileOpen);
    EXPECT_EQ(0u, formsOver) << "no second form";
    EXPECT_TRUE(disabled) << "the modal form disabled the first";
    EXPECT_EQ(1, fromTheModalForm);
    EXPECT_THAT(hook.Texts(), ::testing::IsEmpty());
}

// A quit request ends the inner loop and every loop around it, up to the program's own.
TEST(FormDisplay, AQuitMetInsideTheLoopIsPostedAgainAndTheFormIsDeleted) {
    Customer customer(HostKind::Java);
    customer.Save();
    HWND window = nullptr;
    customer.script = [&] {
        window = Customer::FormWindow();
        PostQuitMessage(5);
    };
    EXPECT_EQ(0, customer.Display()) << "no close, no accept";
    MSG quit;
    ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(5u, quit.wParam);
    EXPECT_EQ(nullptr, CZVRT_Form::TopForm());
    EXPECT_NE(nullptr, window);
    EXPECT_FALSE(IsWindow(window)) << "the window went with its form";
}

// A refused validation keeps the form open; the result is the flag of the last close.
TEST(FormDisplay, AnInvalidFormStaysOpenAndTheLastCloseDecides) {
    Customer customer(HostKind::Eiffel);
    customer.form.Event(zvid::State, zvid::IsValid).Call(customer.Valid());
    customer.form.SetBool({zvid::Properties, zvid::Validate, zvid::MessageOn}, false);
    customer.Save();
    MessageBoxHook hook;
    int refused = -1;
    customer.script = [&] {
        CZVRT_Form* form = CZVRT_Form::TopForm();
        refused = form->Close(true);
        SendMessageA(Customer::Control(0), BM_CLICK, 0, 0);
        PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(1, customer.Display());
    EXPECT_EQ(0, refused);
    EXPECT_TRUE(customer.Get("data_was_accepted"));
}

// The form's OnClose accepts, as an Accept button's action does: the close it asks for joins the
// close under way, so OnClose runs once, the form closes once and the display answers what the
// user's OK or Cancel decided. (The program stops asking after a few rounds, so that a close that
// starts again inside itself fails the test instead of overflowing the stack.)
TEST(FormDisplay, AnAcceptInOnCloseJoinsTheCloseUnderWay) {
    struct Case {
        const char* how;
        int button;
        unsigned char result;
    };
    const Case cases[] = {{"a click on OK", 1, 1}, {"a click on Cancel", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Customer customer(HostKind::Java);
        int closings = 0;
        customer.host.DefineClass("CUSTOMER")
            .AddMethod("closing", "()V", [&closings](FakeHost&, jobject self, const jvalue*) {
                if (++closings <= 3)
                    zvrt_close_form(self, 1);
                return ZeroCell();
            });
        customer.form.Event(zvid::General, zvid::OnClose).Call(customer.Calling("closing"));
        customer.Save();
        // The button clicks itself, as the user's click on it ends: two posted mouse messages could
        // be lost to other tests' windows in between, and then the form never closed.
        customer.script = [&] { PostMessageA(Customer::Control(c.button), BM_CLICK, 0, 0); };
        EXPECT_EQ(c.result, customer.Display());
        EXPECT_EQ(1, closings);
        EXPECT_EQ(c.result != 0, customer.Get("data_was_accepted"));
        EXPECT_EQ(nullptr, CZVRT_Form::TopForm());
    }
}

// The program's object is held by a global reference for as long as a form that outlives its
// display shows it; closing the form releases the reference and the form.
TEST(FormDisplay, AnIndependentJavaFormHoldsAGlobalReferenceUntilItIsClosed) {
    Customer customer(HostKind::Java);
    customer.Save();
    std::string name = customer.name;
    EXPECT_EQ(0, zvrt_independed_display_form(customer.object, name.data(), 1));
    CZVRT_Form* form = CZVRT_Form::TopForm();
    ASSERT_NE(nullptr, form);
    EXPECT_EQ(1, customer.host.LiveGlobalRefs());
    EXPECT_EQ(customer.object, customer.host.LocalOf(form->HostObject()));
    EXPECT_NE(customer.object, form->HostObject());
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    EXPECT_EQ(1, customer.entered);
    EXPECT_EQ(1, form->Close(true)) << "the independent display leaves the active form as it was";
    EXPECT_TRUE(customer.Get("data_was_accepted"));
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    EXPECT_EQ(0, customer.host.LiveGlobalRefs());
    EXPECT_EQ(nullptr, CZVRT_Form::TopForm()) << "the deleted form is no longer the top form";
    EXPECT_EQ(nullptr, CZVRT_Form::ActiveForm());
}

// The file leaves the list at once but stays open under the shown form, whose items still serve.
TEST(FormDisplay, RemovingTheFileOfAShownFormWaitsUntilTheFormHasGone) {
    Customer customer(HostKind::Eiffel);
    std::string path = customer.Save();
    MessageBoxHook hook;
    customer.script = [&] {
        zvrt_remove_res_file(path.c_str());
        SendMessageA(Customer::Control(0), BM_CLICK, 0, 0);
        PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(1, customer.Display());
    EXPECT_TRUE(customer.Get("vip"));
    EXPECT_TRUE(hook.Boxes().empty());
    EXPECT_EQ(nullptr, zvrt_resource_library().Find(path.c_str()));
}

TEST(FormDisplay, RequestsWithoutAFormAreAssertions) {
    RegisteredHost host(HostKind::Eiffel);
    MessageBoxHook hook;
    for (int i = 0; i < 3; ++i)
        hook.Answer(IDNO);
    jobject object = host.NewObject("CUSTOMER");
    EXPECT_EQ(0, zvrt_close_form(object, 1));
    zvrt_update_widget(object, 0);
    EXPECT_EQ(1, zvrt_validate_widget(object, 1, 0));
    ASSERT_EQ(3u, hook.Texts().size());
    EXPECT_EQ(0u, hook.Texts()[0].find("Nothing to close."));
    EXPECT_EQ(0u, hook.Texts()[1].find("No form active"));
    EXPECT_EQ(0u, hook.Texts()[2].find("No form active"));
}

// A window whose paint handler never validates would be handed WM_PAINT for ever.
TEST(PeekMessages, PaintsEachWaitingWindowOnceAndReturns) {
    static int paints = 0;
    WNDCLASSA cls = {};
    cls.lpfnWndProc = [](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> LRESULT {
        if (message == WM_PAINT) {
            ++paints;
            return 0;
        }
        return DefWindowProcA(window, message, wparam, lparam);
    };
    cls.hInstance = GetModuleHandleA(nullptr);
    cls.lpszClassName = "ZvrtNeverValidates";
    ASSERT_TRUE(RegisterClassA(&cls));
    HWND window = CreateWindowExA(0, cls.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                  nullptr, cls.hInstance, nullptr);
    ASSERT_NE(nullptr, window);
    InvalidateRect(window, nullptr, FALSE);
    EXPECT_EQ(0, zvrt_peek_messages());
    EXPECT_EQ(1, paints);
    DestroyWindow(window);
}

// Each form type makes its own kind of window; every class registered takes the next number.
TEST(FormDisplay, EachFormTypeMakesItsKindOfWindow) {
    struct Case {
        int type;
        const char* classPrefix;
        DWORD styleBits;
    };
    const Case cases[] = {
        {kDialogForm, "#32770", WS_POPUP | WS_SYSMENU},
        {kPopupForm, "ZVFormClass", WS_POPUP},
        {kStoredStyleForm, "ZVFormClass", WS_CAPTION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Customer customer(HostKind::Eiffel);
        customer.form.SetInt({zvid::Properties, zvid::FormGroup, zvid::Type}, c.type);
        customer.Save();
        char cls[64] = "";
        DWORD style = 0;
        customer.script = [&] {
            GetClassNameA(Customer::FormWindow(), cls, sizeof cls);
            style = static_cast<DWORD>(GetWindowLongA(Customer::FormWindow(), GWL_STYLE));
            PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0);
        };
        EXPECT_EQ(1, customer.Display());
        EXPECT_EQ(0, std::string(cls).find(c.classPrefix)) << cls;
        EXPECT_EQ(c.styleBits, style & c.styleBits);
    }
}
