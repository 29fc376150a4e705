#include "AccountModel.h"
#include "BoxTexts.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"

using namespace zvhost;
using zvtest::MessageBoxHook;

TEST(WidgetFocus, TheContainerGivesTheFocusBackToTheInvalidWidget) {
    Account account;
    account.Set("ok", MakeBoolean(false));
    account.Add(zvkind::Checkbox)
        .Bind(Account::Field("active", "Z"))
        .SetBool({zvid::Properties, zvid::Validate, zvid::MessageOn}, true)
        .Event(zvid::State, zvid::IsValid)
        .Call(Account::Valid());
    account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    TestForm& form = account.Show();
    ::SetFocus(form.Child(1)->WindowHandle());
    MessageBoxHook hook;
    EXPECT_FALSE(form.Child(0)->Validate());
    TestForm::Pump();
    EXPECT_EQ(1u, hook.Boxes().size());
    EXPECT_EQ(form.Child(0)->WindowHandle(), GetFocus());
}

TEST(WidgetActions, SetFocusGivesTheFocusToTheNumberedChildOfTheContainer) {
    Account account;
    account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    account.form.Event(zvid::General, zvid::OnEnter).SetFocus(2).SetFocus(3).SetFocus(0);
    TestForm& form = account.Show();
    ::SetFocus(form.Child(0)->WindowHandle());
    EXPECT_EQ(1, form.RunEvent(zvid::General, zvid::OnEnter));
    EXPECT_EQ(form.Child(1)->WindowHandle(), GetFocus());
}
