/*
 * Checks where the keyboard focus ends up when a widget fails validation or an action names a
 * child. The tests build an Account, show its form and set a known starting focus before acting.
 * Where a click is needed, WM_COMMAND goes straight to HandleMessage, with 100 plus the child's
 * index as control id.
 */
#include "AccountModel.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"

using namespace zvhost;
using zvtest::MessageBoxHook;

TEST(WidgetFocus, TheContainerGivesTheFocusBackToTheInvalidWidget) {
    Account account;
    account.AddInvalidCheckbox(true);
    account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    WidgetTestForm& form = account.Show();
    ::SetFocus(form.Child(1)->WindowHandle());
    MessageBoxHook hook;
    EXPECT_FALSE(form.Child(0)->Validate());
    // The focus is read after pumping, so a return of it that waits in the message queue counts
    // too.
    WidgetTestForm::Pump();
    EXPECT_EQ(1u, hook.Boxes().size());
    EXPECT_EQ(form.Child(0)->WindowHandle(), GetFocus());
}

TEST(WidgetActions, SetFocusGivesTheFocusToTheNumberedChildOfTheContainer) {
    Account account;
    account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    // SetFocus numbers children from 1 while Child() counts from 0: 2 is Child(1), and 3 and 0
    // name no child here, so they must leave the focus there.
    account.form.Event(zvid::General, zvid::OnEnter).SetFocus(2).SetFocus(3).SetFocus(0);
    WidgetTestForm& form = account.Show();
    ::SetFocus(form.Child(0)->WindowHandle());
    EXPECT_EQ(1, form.RunEvent(zvid::General, zvid::OnEnter));
    EXPECT_EQ(form.Child(1)->WindowHandle(), GetFocus());
}

TEST(WidgetFocus, APressWhileTheFocusedWidgetIsInvalidIsSwallowedExceptByACancelButton) {
    Account account;
    account.AddInvalidCheckbox(false);
    account.Add(zvkind::Button).Bound().Call(Account::Calling("tick"));
    zvtest::Widget cancel = account.Add(zvkind::Button);
    cancel.SetBool({zvid::Properties, zvid::ButtonGroup, zvid::InvokeOnEscape}, true);
    cancel.Bound().Call(Account::Calling("click"));
    WidgetTestForm& form = account.Show();
    for (int index : {1, 2}) {
        ::SetFocus(form.Child(0)->WindowHandle());
        // The press only proves something if it starts with the invalid box focused.
        ASSERT_EQ(form.Child(0)->WindowHandle(), GetFocus());
        HWND button = form.Child(index)->WindowHandle();
        form.HandleMessage(WM_COMMAND, MAKEWPARAM(100 + index, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        WidgetTestForm::Pump();
    }
    EXPECT_EQ(0, account.ticks);
    EXPECT_EQ(std::vector<std::string>{"click"}, account.calls);
}

TEST(WidgetFocus, AnInvalidCheckBoxKeepsTheFocusAfterItsClick) {
    Account account;
    account.AddInvalidCheckbox(false);
    account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    WidgetTestForm& form = account.Show();
    HWND box = form.Child(0)->WindowHandle();
    ::SetFocus(form.Child(1)->WindowHandle());
    form.HandleMessage(WM_COMMAND, MAKEWPARAM(100, BN_CLICKED), reinterpret_cast<LPARAM>(box));
    // Checked before and after pumping, so queued messages may not move the focus away either.
    EXPECT_EQ(box, GetFocus());
    WidgetTestForm::Pump();
    EXPECT_EQ(box, GetFocus());
}
