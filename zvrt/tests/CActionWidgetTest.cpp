/*
 * Checks what a widget shows when one of its actions fails, with and without an exception handler
 * on its item. Each test builds a fresh Scene, installs the message-box hook, runs the action and
 * then compares the recorded boxes. The hook has to be in place before RunAction, which does not
 * return while a box is open. Captions tell who spoke: "Edit" is the widget's own failure box,
 * "Accounts" the handler's message, captioned by the form's title.
 */
#include "CActionWidget.h"

#include "BankModel.h"
#include "BoxTexts.h"
#include "MessageBoxHook.h"
#include "WidgetKind.h"

#include <string>
#include <vector>

using namespace zvhost;
using zvtest::MessageBoxHook;
using zvtest::Procedure;

namespace {

// A form titled "Accounts" with an edit window.
struct Windows {
    Windows()
        : form(CreateWindowExA(0, "STATIC", "Accounts", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                               nullptr, nullptr)),
          edit(CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 50, 20, form, nullptr, nullptr, nullptr)) {}
    // A handler may have destroyed the form during the test, so it is checked first; destroying it
    // takes the edit window along.
    ~Windows() {
        if (IsWindow(form))
            DestroyWindow(form);
    }
    // The form is declared first because members are initialised in this order and the edit window
    // needs it as its parent.
    HWND form, edit;
};

// The name "Edit" handed to the base is the caption that the tests expect on the failure box.
struct EditWidget : CActionWidget {
    EditWidget(Bank& bank, stobject* item, HWND edit) : CActionWidget(item, edit, bank.account, "Edit") {}
    void FocusChild(unsigned) override {}
};

// The edit widget over the bank's ACCOUNT, whose fail procedure always fails, and an action that
// calls it.
struct Scene {
    Scene()
        : bank(HostKind::Java), item(zvf_create_property(zvid::SortedTag, zvkind::EditStr, nullptr)),
          widget(bank, item.get(), windows.edit),
          action(zvf_create_property(zvid::OrderedTag, zvid::OnClick, nullptr)) {
        zvtest::ActionList(action.get()).Call({Procedure("ACCOUNT", "fail", "()V")});
    }
    zvtest::Widget Item() { return zvtest::Widget(item.get()); }

    // The order matters: the widget is built from the bank, the edit window and the item, and is
    // destroyed before them.
    Bank bank;
    Windows windows;
    OwnedItem item;
    EditWidget widget;
    OwnedItem action;
};

// The kind of failure, the procedure that failed and the question, as the box shows them when no
// handler steps in.
const char* const kFailedBox = "Exception (call)\nACCOUNT.fail\n\nTerminate application?";

} // namespace

TEST(CActionWidget, AFailedCallWithoutHandlerShowsTheBoxCaptionedByTheClassName) {
    Scene scene;
    MessageBoxHook hook;
    BoxTexts texts;
    hook.Answer(IDCANCEL);
    EXPECT_EQ(0, scene.widget.RunAction(scene.action.get()));
    ASSERT_EQ(1u, hook.Boxes().size());
    EXPECT_EQ("Edit", hook.Boxes()[0].caption);
    EXPECT_EQ(std::vector<std::string>{kFailedBox}, texts.Texts());
    // The failed call's exception must not stay pending after the action has ended.
    EXPECT_FALSE(zvrt_exception_pending());
}

TEST(CActionWidget, TheHandlerShowsItsMessageAndEndsAsItsFinallyModeSays) {
    // Mode 3 leaves the form standing, mode 2 destroys it; the message is the same in both.
    for (int mode : {3, 2}) {
        SCOPED_TRACE(mode);
        Scene scene;
        scene.Item().Rescue(mode, true);
        scene.Item().SetValue({zvid::OnException, zvid::RescueMessage},
                              zvtest::Literal{zvid::StringTag, "Sorry"});
        MessageBoxHook hook;
        BoxTexts texts;
        scene.widget.RunAction(scene.action.get());
        ASSERT_EQ(1u, hook.Boxes().size());
        EXPECT_EQ("Accounts", hook.Boxes()[0].caption);
        EXPECT_EQ(std::vector<std::string>{"Sorry"}, texts.Texts());
        EXPECT_EQ(mode == 3, bool(IsWindow(scene.windows.form)));
    }
}

// The handler is enabled but has no message, so the failure box still comes, with an empty line
// where "ACCOUNT.fail" would stand.
TEST(CActionWidget, AnEnabledHandlerThatDoesNothingLeavesTheBoxWithoutDescription) {
    Scene scene;
    scene.Item().Rescue(3, true);
    MessageBoxHook hook;
    BoxTexts texts;
    hook.Answer(IDCANCEL);
    scene.widget.RunAction(scene.action.get());
    EXPECT_EQ(std::vector<std::string>{"Exception (call)\n\n\nTerminate application?"}, texts.Texts());
}

TEST(CActionWidget, WhatIsNotACallFailureSkipsTheHandler) {
    Scene scene;
    scene.Item().Rescue(3, true);
    scene.Item().SetValue({zvid::OnException, zvid::RescueMessage},
                          zvtest::Literal{zvid::StringTag, "Sorry"});
    // ACCOUNT defines no procedure of this name, so the action fails without the program's code
    // raising anything. The handler would show "Sorry" under the caption "Accounts"; the single
    // box captioned "Edit" proves that it was passed over.
    OwnedItem missing(zvf_create_property(zvid::OrderedTag, zvid::OnClick, nullptr));
    zvtest::ActionList(missing.get()).Call({Procedure("ACCOUNT", "missing", "()V")});
    MessageBoxHook hook;
    hook.Answer(IDCANCEL);
    scene.widget.RunAction(missing.get());
    ASSERT_EQ(1u, hook.Boxes().size());
    EXPECT_EQ("Edit", hook.Boxes()[0].caption);
}
