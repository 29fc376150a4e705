// The used-features report of a resource project: the form parts of its definitions in one text
// file, which Notepad then shows.
#include "CResourceProject.h"

#include "CZVException.h"
#include "CZVWidget.h"
#include "ProgramStart.h"
#include "Utilities.h"
#include "AfxGlobals.h"
#include "CFileDialog.h"
#include "CFrameWnd.h"
#include "CWaitCursor.h"

#include <fstream>

namespace {

// Does nothing when the main window is absent or not a frame, so a report can be written without a
// status line.
void ShowStatus(const CString& text) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        frame->SetMessageText(text);
}

void ShowInNotepad(const char* path) {
    // A command line that doesn't fit is never started; it ends in the same message as a failed
    // start.
    const CCommandLine line = NotepadCommandLine(path);
    if (!line.Fits() || !StartProgram(line.Text(), nullptr, true))
        ShowMessage(line.Text().c_str(), "Cannot start application (Application executable does not exists?)",
                    MB_OK | MB_ICONERROR);
}

} // namespace

void CResourceProject::WriteFeaturesReport(CZVDefaultWidget* form) {
    CFileDialog dialog(FALSE, "txt", WithExtension(m_strPath, ".txt"),
                       OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                       "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", AfxGetMainWnd());
    dialog.m_ofn.lpstrTitle = "Save Used Features List As";
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    bool written = false;
    {
        // The block ends the wait cursor before a message box or Notepad appears.
        CWaitCursor wait;
        written = WriteReportFile(path, form);
    }
    if (!written) {
        ShowMessage("Error writing report file.", nullptr, MB_OK | MB_ICONERROR);
        return;
    }
    ShowInNotepad(path);
}

bool CResourceProject::WriteReportFile(const char* path, CZVDefaultWidget* form) {
    // The file is emptied on opening, so a report that fails later leaves an incomplete file in
    // place of the old one.
    std::ofstream out(path, std::ios::trunc);
    if (!out)
        return false;
    try {
        if (form) {
            form->WriteReport(out);
        } else {
            out << "List of all features in \"" << static_cast<LPCSTR>(m_strPath) << "\" resource file.\n";
            for (auto& entry : m_definitions) {
                // Shown before the definition is written, so the status line names the one in
                // progress.
                ShowStatus(CString("Report ") + entry.second->GetName());
                entry.second->WriteReport(out);
            }
        }
        out << "\nEnd of report.\n";
    } catch (CZVException*) {
        return false;
    }
    // Closing writes out what is still buffered, so a full disk may show only now. The fail state
    // also keeps any earlier write error, which is why one test at the end is enough.
    out.close();
    return !out.fail();
}
