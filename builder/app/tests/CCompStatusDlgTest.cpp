// The compile status dialog: the rules of its lines, and a dialog that waits for its worker before
// anything may end it.
#include "CCompStatusDlg.h"

#include "CompileDialogWatch.h"
#include "CompileDialogsIds.h"

#include <gtest/gtest.h>

namespace {

// A status dialog whose worker is the test: Done is what a worker does last.
class ScriptedStatusDlg : public CCompStatusDlg {
public:
    // Makes the base class's Finish callable from the test; the flag passed here is what Succeeded
    // reports afterwards.
    void Done(BOOL bSuccess) { Finish(bSuccess); }
};

} // namespace

TEST(CCompStatusDlg, ATextAfterACarriageReturnReplacesTheLastLine) {
    struct Case {
        const char* what;
        std::vector<const char*> texts;
        std::vector<std::string> lines;
    };
    // A leading carriage return is removed and the rest replaces the last line, if there is one.
    // "Start", "Degree 6", "\rDegree 5", "\rDegree 4" thus ends as "Start", "Degree 4", since each
    // rewrite hits the line the previous one left.
    const Case cases[] = {
        {"plain texts are lines", {"Degree 6", "Done."}, {"Degree 6", "Done."}},
        {"a rewrite replaces the line before", {"Degree 6", "\rDegree 5"}, {"Degree 5"}},
        {"rewrites in a row leave the last",
         {"Start", "Degree 6", "\rDegree 5", "\rDegree 4"},
         {"Start", "Degree 4"}},
        {"a rewrite of an empty list is its first line", {"\rDegree 6"}, {"Degree 6"}},
        {"a rewrite may leave an empty line", {"Degree 6", "\r"}, {""}},
        {"only the first carriage return rewrites", {"a", "\r\rb"}, {"\rb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedStatusDlg dialog;
        // The dialog is created modeless, so lines can be added and read back directly without a
        // message loop or a worker. A new one per case keeps lines from carrying over.
        ASSERT_TRUE(dialog.Create(IDD_COMPILE_STATUS));
        for (const char* text : c.texts)
            dialog.AddLine(text);
        EXPECT_EQ(c.lines, CompileDialogWatch::OutputLines(dialog));
        dialog.DestroyWindow();
    }
}

// Each case tries to close the dialog too early, lets the worker finish, and then closes it in its
// own way. The watch drives these steps while DoModal blocks.
TEST(CCompStatusDlg, EnterEscapeAndTheCloseBoxWaitUntilTheWorkerIsDone) {
    struct Case {
        const char* what;
        UINT command; // sent once the worker is done
        INT_PTR result;
    };
    const Case cases[] = {
        {"Close", IDC_COMPILE_CLOSE, IDOK},
        {"Escape", IDCANCEL, IDCANCEL},
        {"Enter", IDOK, IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedStatusDlg dialog;
        int ticks = 0;
        bool upAfterKeys = false;
        bool waitShown = false;
        bool closeEnabled = true;
        CompileDialogWatch watch([&dialog] { return &dialog; }, c.command);
        watch.WhileRunning([&](CCompStatusDlg& running) {
            // The first tick sends every closing command while the worker is still busy and
            // returns. Getting a second tick is the proof that the dialog outlived them, which
            // upAfterKeys records.
            if (ticks++ == 0) {
                for (int command : {IDOK, IDCANCEL, IDC_COMPILE_CLOSE})
                    running.SendMessage(WM_COMMAND, static_cast<WPARAM>(command));
                running.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
                return;
            }
            upAfterKeys = true;
            // Both states have to be read before Done, because finishing hides the waiting text
            // and enables the Close button, as the expectations on the watch check.
            waitShown = ::IsWindowVisible(::GetDlgItem(running.m_hWnd, IDC_COMPILE_PLEASE_WAIT)) != FALSE;
            closeEnabled = ::IsWindowEnabled(::GetDlgItem(running.m_hWnd, IDC_COMPILE_CLOSE)) != FALSE;
            dialog.Done(TRUE);
        });
        // The Close button ends the dialog with IDOK, not with its own id. Escape gives IDCANCEL
        // although the work succeeded, so callers learn the outcome from Succeeded and not from
        // this result.
        EXPECT_EQ(c.result, dialog.DoModal());
        EXPECT_TRUE(upAfterKeys);
        EXPECT_TRUE(waitShown);
        EXPECT_FALSE(closeEnabled);
        EXPECT_TRUE(watch.SawFinishedDialog());
        EXPECT_FALSE(watch.PleaseWaitVisible());
        EXPECT_TRUE(watch.CloseEnabled());
        EXPECT_TRUE(dialog.Succeeded());
    }
}
