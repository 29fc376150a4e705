// The close-or-assign question names the current project and ends with the answer's result.
#include "CDlgCloseOrAssign.h"

#include "ModalScript.h"
#include "ProjectOwnerDialogsIds.h"

#include <gtest/gtest.h>

#include <string>

// Runs the question modally once per button, with a script that acts while DoModal is waiting: it
// copies the shown text, then clicks the button. The text has to be taken at that point, because
// the dialog's window is gone once DoModal returns.
TEST(CloseOrAssign, TheQuestionNamesTheProjectAndEachButtonGivesItsResult) {
    const struct {
        int button;
        INT_PTR result;
    } cases[] = {{IDOK, IDOK}, {CDlgCloseOrAssign::Assign, 7}, {IDCANCEL, IDCANCEL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        CDlgCloseOrAssign dialog("shop_system");
        std::string text;
        ModalScript script(dialog, [&] {
            CString shown;
            dialog.GetDlgItemText(IDC_CLOSE_OR_ASSIGN_TEXT, shown);
            text = static_cast<LPCSTR>(shown);
            // BM_CLICK makes the button notify the dialog as a mouse click would, so the result
            // comes from the dialog's own handling.
            HWND button = ::GetDlgItem(dialog.GetSafeHwnd(), c.button);
            ::SendMessageA(button, BM_CLICK, 0, 0);
        });
        EXPECT_EQ(c.result, dialog.DoModal());
        EXPECT_EQ(
            "The resource file you want to open is assigned to another project.\n Zorvel will either close "
            "all resource files for shop_system or assign your resource file to the current project.",
            text);
    }
}
