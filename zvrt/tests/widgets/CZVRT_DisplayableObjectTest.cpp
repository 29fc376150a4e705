/*
 * Binds a widget to a program object that handles its own window messages, and checks what reaches
 * the object and what the run time does with the rest. Canvas defines such an object in the fake
 * host, with a choice of function signatures and window field, and records the messages it is
 * handed. The tests send messages to the real window and then search that record. They also count
 * the global references that keep the object alive, measure the title painted by default, and try
 * objects that cannot be shown.
 */
#include "CZVRT_DisplayableObject.h"

#include "GaugeModel.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"

#include <algorithm>
#include <string>
#include <vector>

using zvhost::FakeHost;
using zvhost::HostKind;
using zvtest::MessageBoxHook;

namespace {

// The number fields are wide enough for both signatures, so the tests can read one kind of record
// whichever function was called.
struct Message {
    jlong window;
    jint message;
    jlong wparam;
    jlong lparam;
    const char* signature; // of the function that was handed the message
};

constexpr const char* kNarrow = "(IIII)I"; // the manual's
// J is a 64-bit long: the window, wParam and lParam come whole, while the message number stays an
// int.
constexpr const char* kWide = "(JIJJ)I";

// CANVAS: records every message it is handed and leaves each to the run time (answer 1); it has
// internal_handle_message with each signature given, and a window field hWnd of the letter given
// (none without).
struct Canvas {
    Canvas(HostKind kind, const char* windowField, const char* title = "w",
           std::vector<const char*> signatures = {kWide})
        : gauge(kind) {
        // The class gets its field and functions before the object is made from it and bound.
        zvhost::FakeClass& cls = gauge.host.DefineClass("CANVAS");
        if (windowField)
            cls.AddAgreedField("hWnd", windowField);
        for (const char* signature : signatures)
            cls.AddAgreedMethod("internal_handle_message", signature, Recording(signature));
        object = gauge.host.NewObject("CANVAS");
        gauge.SetObject("root", object);
        gauge.Add(zvkind::DisplayableObject, {20, 30, 120, 60}, title).Bind(Gauge::Reference("root"));
    }

    // The body keeps a pointer to this Canvas, so the Canvas must stay where it is for as long as
    // its window can get messages.
    zvhost::MethodBody Recording(const char* signature) {
        // A jvalue is a union, so the arguments must be read through the members that the
        // signature names: i for the narrow one, j for the wide one.
        bool narrow = std::string(signature) == kNarrow;
        return [this, signature, narrow](FakeHost&, jobject, const jvalue* args) {
            if (narrow)
                messages.push_back({args[0].i, args[1].i, args[2].i, args[3].i, signature});
            else
                messages.push_back({args[0].j, args[1].i, args[2].j, args[3].j, signature});
            return zvhost::MakeInt(1);
        };
    }

    // Gives the first record of that message, or null. The pointer leads into the vector and may
    // dangle once another message is recorded.
    const Message* Find(UINT message) const {
        for (const Message& m : messages)
            if (m.message == static_cast<jint>(message))
                return &m;
        return nullptr;
    }

    Gauge gauge;
    jobject object = nullptr;
    std::vector<Message> messages;
};

struct SignatureCase {
    const char* name;
    std::vector<const char*> signatures;
    const char* windowField; // the letter of hWnd, none without the field
    const char* called;      // the signature that is handed the messages
};

// The first three cases pair a field letter with the signatures, and where both functions exist
// the narrow one must get the messages. The last shows that the window field is optional.
const SignatureCase kSignatures[] = {
    {"the manual's function and integer field", {kNarrow}, "I", kNarrow},
    {"the wide function and long field", {kWide}, "J", kWide},
    {"both functions: the manual's is asked", {kWide, kNarrow}, "I", kNarrow},
    {"no window field", {kWide}, nullptr, kWide},
};

} // namespace

// The manual's function gets the low 32 bits of wParam and lParam, the wide one them whole.
TEST(DisplayableObject, TheObjectGetsItsWindowAndEveryMessageThroughEitherSignature) {
    for (const SignatureCase& c : kSignatures) {
        SCOPED_TRACE(c.name);
        Canvas canvas(HostKind::Java, c.windowField, "w", c.signatures);
        MessageBoxHook hook;
        // Answers an unexpected error box, so that the test fails on the check below instead of
        // waiting for a user.
        hook.Answer(IDNO);
        canvas.gauge.Show();
        EXPECT_TRUE(hook.Boxes().empty()) << hook.Texts()[0];
        HWND window = canvas.gauge.Window(0);
        ASSERT_NE(nullptr, window);
        // Goes through INT_PTR, so the handle is widened with its sign, as an int field is when it
        // is compared with it.
        auto handle = static_cast<jlong>(reinterpret_cast<INT_PTR>(window));
        if (c.windowField) {
            jvalue field = canvas.gauge.host.FieldValue(canvas.object, "hWnd");
            EXPECT_EQ(handle, *c.windowField == 'I' ? field.i : field.j);
        }
        // These two messages come from showing the window and carry the client size and position
        // the widget was added with. They are checked before the next message is sent, since that
        // may move the records.
        const Message* size = canvas.Find(WM_SIZE);
        const Message* move = canvas.Find(WM_MOVE);
        ASSERT_TRUE(size && move);
        EXPECT_EQ(handle, size->window);
        EXPECT_EQ(SIZE_RESTORED, size->wparam);
        EXPECT_EQ(MAKELPARAM(120, 60), size->lparam);
        EXPECT_EQ(MAKELPARAM(20, 30), move->lparam);
        // Both values need more than 32 bits. The narrow function must get 0x23456789 and
        // -0x22334455, the wide one the full numbers.
        const WPARAM wide = static_cast<WPARAM>(0x123456789ULL);
        const LPARAM negative = -0x1122334455LL;
        SendMessageA(window, WM_APP + 7, wide, negative);
        const Message* custom = canvas.Find(WM_APP + 7);
        ASSERT_NE(nullptr, custom);
        // Covers the messages sent while the window was being made too, so a switch of signature
        // part way would be found.
        for (const Message& m : canvas.messages)
            EXPECT_STREQ(c.called, m.signature) << "message " << m.message;
        bool narrow = std::string(c.called) == kNarrow;
        EXPECT_EQ(narrow ? jlong(static_cast<jint>(wide)) : static_cast<jlong>(wide), custom->wparam);
        EXPECT_EQ(narrow ? jlong(static_cast<jint>(negative)) : negative, custom->lparam);
    }
}

// The window outlives display's frame, where a Java program's local references end.
TEST(DisplayableObject, AJavaObjectIsHeldByAGlobalReferenceUntilTheWidgetGoes) {
    struct Case {
        HostKind kind;
        int held;
    } cases[] = {{HostKind::Eiffel, 0}, {HostKind::Java, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(KindName(c.kind));
        Canvas canvas(c.kind, nullptr);
        // Counted before Show, so references that the host already holds do not matter.
        int before = canvas.gauge.host.LiveGlobalRefs();
        canvas.gauge.Show();
        EXPECT_EQ(before + c.held, canvas.gauge.host.LiveGlobalRefs());
        // Sent after Show has returned: the object must still be reachable, which for Java needs
        // the global reference.
        SendMessageA(canvas.gauge.Window(0), WM_APP + 3, 0, 0);
        EXPECT_NE(nullptr, canvas.Find(WM_APP + 3));
        // Destroys the form and with it the widget, which must give its reference back.
        canvas.gauge.shown.reset();
        EXPECT_EQ(before, canvas.gauge.host.LiveGlobalRefs());
    }
}

TEST(DisplayableObject, WhatTheObjectLeavesToTheRunTimeShowsTheTitleCentred) {
    Canvas canvas(HostKind::Eiffel, "J", "Drawn");
    canvas.gauge.Show();
    HWND window = canvas.gauge.Window(0);
    // The object was offered WM_PAINT and answered 1, so the painting measured below is the run
    // time's.
    ASSERT_NE(nullptr, canvas.Find(WM_PAINT));
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    COLORREF background = GetSysColor(COLOR_WINDOW);
    // Starts inside out and closes around the pixels that differ from the background. If none do,
    // right stays -1 and the check below reports that nothing was painted.
    RECT ink = {client.right, client.bottom, -1, -1};
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            if (GetPixel(dc, x, y) != background) {
                ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x),
                       std::max<LONG>(ink.bottom, y)};
            }
    ReleaseDC(window, dc);
    ASSERT_LT(ink.left, ink.right) << "nothing was painted";
    EXPECT_NEAR(client.right / 2.0, (ink.left + ink.right) / 2.0, 2.0);
    EXPECT_NEAR(client.bottom / 2.0, (ink.top + ink.bottom) / 2.0, 2.0);
    // A border or a filled area would be centred as well, but it would be wider than half the
    // window.
    EXPECT_LT(ink.right - ink.left, client.right / 2);
}

TEST(DisplayableObject, AVoidObjectOrOneWithoutTheMessageFunctionIsNotShown) {
    struct Case {
        const char* className; // of the bound object; none for Void
        const char* text;
    } cases[] = {
        {nullptr, "Object associated with DisplayableObject widget cannot be Void"},
        {"NODE",
         "Object associated with DisplayableObject widget should function \"internal_handle_message\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Gauge gauge;
        if (c.className)
            gauge.SetObject("root", gauge.host.NewObject(c.className));
        gauge.Add(zvkind::DisplayableObject).Bind(Gauge::Reference("root"));
        MessageBoxHook hook;
        hook.Answer(IDNO);
        // Made here directly, so that the false from Show can be checked.
        WidgetTestForm form(gauge.form.Item(), gauge.object);
        EXPECT_FALSE(form.Show());
        // The first box names the reason and the second reports that the form's properties could
        // not be read.
        ASSERT_EQ(2u, hook.Boxes().size());
        EXPECT_EQ(0u, hook.Texts()[0].find(c.text));
        EXPECT_EQ("Error getting properties", hook.Boxes()[1].caption);
        EXPECT_EQ(nullptr, form.Child(0)->WindowHandle());
    }
}
