/*
 * Checks radio buttons that share one integer field, each with its own value. A button is checked
 * while the field equals that value, and a click writes the value and lets the form show the
 * choice anew. Own values may be literals or bound fields; a button without one gets no window.
 */
#include "CZVRT_RadioBtnControl.h"

#include "AccountModel.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"

#include <string>
#include <vector>

using namespace zvhost;
using zvtest::Literal;
using zvtest::MessageBoxHook;

namespace {

// Three buttons standing for 1, 2 and 3 in the shared choice.
struct Choice {
    explicit Choice(int held) {
        account.Set("choice", MakeInt(held));
        for (const char* value : {"1", "2", "3"})
            account.Add(zvkind::RadioButton)
                .Bind(Account::Field("choice", "I"))
                .SetValue({zvid::Properties, zvid::RadioGroup, zvid::Action},
                          Literal{zvid::IntegerTag, value});
    }
    // Gives one character per button, so a held 2 reads ".x.". It follows the form pointer, which
    // the test must set after Show.
    std::string Checked() {
        std::string checked;
        for (int i = 0; i < form->ChildCount(); ++i)
            checked +=
                SendMessageA(form->Child(i)->WindowHandle(), BM_GETCHECK, 0, 0) == BST_CHECKED ? 'x' : '.';
        return checked;
    }
    Account account;
    WidgetTestForm* form = nullptr;
};

} // namespace

TEST(RadioButton, TheButtonsOfAChoiceShowAndWriteTheirOwnValues) {
    struct Case {
        int held;
        // 4 belongs to none of the buttons, so all three stay clear.
        const char* checked;
    } cases[] = {{2, ".x."}, {4, "..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        Choice choice(c.held);
        choice.form = &choice.account.Show();
        EXPECT_EQ(c.checked, choice.Checked());
    }
    Choice choice(2);
    WidgetTestForm& form = choice.account.Show();
    choice.form = &form;
    HWND third = form.Child(2)->WindowHandle();
    // The id 102 is 100 plus the index of the third button. No button is checked by hand, so "..x"
    // must come from the field's new value 3.
    form.HandleMessage(WM_COMMAND, MAKEWPARAM(102, BN_CLICKED), reinterpret_cast<LPARAM>(third));
    EXPECT_EQ(3, choice.account.Get("choice").i);
    EXPECT_EQ("..x", choice.Checked());
}

TEST(RadioButton, TheStyleLeavesTheCheckToTheWidget) {
    Choice choice(1);
    WidgetTestForm& form = choice.account.Show();
    // The low four bits hold the button type. An automatic radio button would check itself on a
    // click, before the field had been written.
    EXPECT_EQ(DWORD(BS_RADIOBUTTON), GetWindowLongA(form.Child(0)->WindowHandle(), GWL_STYLE) & 0xF);
}

TEST(RadioButton, ABoundOwnValueIsReadAtEveryRefreshAndALiteralOnlyOnce) {
    Account account;
    account.Set("choice", MakeInt(5));
    account.Set("colour", MakeInt(5));
    account.Add(zvkind::RadioButton)
        .Bind(Account::Field("choice", "I"))
        .SetValue({zvid::Properties, zvid::RadioGroup, zvid::Action}, Account::Field("colour", "I"));
    WidgetTestForm& form = account.Show();
    auto& radio = dynamic_cast<CZVRT_RadioBtnControl&>(*form.Child(0));
    EXPECT_EQ(5, radio.OwnValue());
    // The choice stays at 5 while the button's own value moves to 6, so the refresh has to uncheck
    // it.
    account.Set("colour", MakeInt(6));
    form.Refresh(nullptr, false);
    EXPECT_EQ(6, radio.OwnValue());
    EXPECT_EQ(BST_UNCHECKED, SendMessageA(radio.WindowHandle(), BM_GETCHECK, 0, 0));
}

TEST(RadioButton, WithoutItsOwnValueNoWindowIsMade) {
    Account account;
    account.Add(zvkind::RadioButton).Bind(Account::Field("choice", "I"));
    MessageBoxHook hook;
    hook.Answer(IDNO);
    WidgetTestForm form(account.form.Item(), account.object);
    // Create is called directly because it must fail; the hook has to be in place first, to answer
    // the assertion.
    EXPECT_FALSE(form.Create(nullptr, 0));
    ASSERT_FALSE(hook.Texts().empty());
    EXPECT_EQ(0u, hook.Texts()[0].find("Radio Button value is not set!"));
    EXPECT_EQ(nullptr, form.Child(0)->WindowHandle());
}
