/*
 * Clicks check boxes on a form built from an Account and follows the state from the window to the
 * bound field and back. A click is expected to write the field, run the change list and read the
 * form again, which a second box bound to the same field makes visible. The other tests cover a
 * state that validation refuses and a field that cannot be read.
 */
#include "CZVRT_CheckboxControl.h"

#include "AccountModel.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"

using namespace zvhost;
using zvtest::Literal;
using zvtest::MessageBoxHook;

namespace {

// What the control does on a click: toggle, then tell its parent.
void Click(WidgetTestForm& form, int index) {
    HWND box = form.Child(index)->WindowHandle();
    bool checked = SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
    // BM_SETCHECK sends no notice to the parent, so the WM_COMMAND below is the only one the form
    // gets.
    SendMessageA(box, BM_SETCHECK, checked ? BST_UNCHECKED : BST_CHECKED, 0);
    form.HandleMessage(WM_COMMAND, MAKEWPARAM(100 + index, BN_CLICKED), reinterpret_cast<LPARAM>(box));
}

LRESULT Check(WidgetTestForm& form, int index) {
    return SendMessageA(form.Child(index)->WindowHandle(), BM_GETCHECK, 0, 0);
}

} // namespace

TEST(Checkbox, AClickWritesTheFieldRunsTheChangeListAndReadsTheFormAgain) {
    Account account;
    account.Add(zvkind::Checkbox)
        .Bind(Account::Field("active", "Z"))
        .Event(zvid::General, zvid::OnChange)
        .Call(Account::Calling("tick"));
    account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    WidgetTestForm& form = account.Show();
    // Both boxes show the one field, so this box can become checked only through a new read, as it
    // is never clicked.
    EXPECT_EQ(BST_UNCHECKED, Check(form, 1));
    Click(form, 0);
    EXPECT_TRUE(account.Get("active").z);
    EXPECT_EQ(1, account.ticks);
    EXPECT_EQ(BST_CHECKED, Check(form, 1));
}

// The check reads the state from the object, so it is written first; refused, it gives way to what
// the object held, which the check box shows again.
TEST(Checkbox, AnInvalidStateIsTakenBackAndMarkedAndTheFormIsNotRead) {
    Account account;
    account.AddInvalidCheckbox(false);
    account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    WidgetTestForm& form = account.Show();
    Click(form, 0);
    EXPECT_FALSE(account.Get("active").z);
    EXPECT_EQ(BST_UNCHECKED, Check(form, 0));
    EXPECT_EQ(form.Child(0), form.InvalidWidget());
    EXPECT_EQ(BST_UNCHECKED, Check(form, 1));
    // The mark lasts only until the waiting messages are handled, so it has to be looked at before
    // the pump.
    WidgetTestForm::Pump();
    EXPECT_EQ(nullptr, form.InvalidWidget());
}

TEST(Checkbox, AFailedReadShowsUncheckedAndIsReported) {
    Account account;
    account.Add(zvkind::Checkbox).Bind(Account::Field("missing", "Z"));
    MessageBoxHook hook;
    // Set before Show, because the failing read happens while the form is being shown.
    hook.Answer(IDCANCEL);
    WidgetTestForm& form = account.Show();
    EXPECT_EQ(BST_UNCHECKED, Check(form, 0));
    ASSERT_EQ(1u, hook.Texts().size());
    EXPECT_EQ(0u, hook.Texts()[0].find("Check Box Control Exception (update - Value)\n"));
}
