// The folder chooser.
#include "CBrowseDirectory.h"

#include <dlgs.h>

namespace {
// A name no file has, so the list stays empty and OK takes the folder shown.
const char kNoFile[] = "-.-";
const char kNoFileFilter[] = "-|-.-||";
} // namespace

CBrowseDirectory::CBrowseDirectory(CWnd* pParentWnd)
    // No flag checks the name or keeps the folder, so OK takes the folder shown with the name "-.-".
    : CFileDialog(TRUE, nullptr, kNoFile, OFN_HIDEREADONLY, kNoFileFilter, pParentWnd) {}

void CBrowseDirectory::OnInitDone() {
    // Newer explorer dialogs type the name into a combo box, older ones into an edit.
    for (int id : {stc3, edt1, cmb13, stc2, cmb1, chx1})
        HideControl(id);
}
