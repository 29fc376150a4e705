// The resource files' save dialog.
#include "CZVFileSaveAsDialog.h"

#include <dlgs.h>

IMPLEMENT_DYNAMIC(CZVFileSaveAsDialog, CFileDialog)

namespace {
const int kTextType = 2;
const char* const kResourceExtensions[] = {".zvf", ".zvt"};

// The explorer dialog keeps the typed name in a combo box, older templates in an edit field.
int NameBoxId(HWND explorer) {
    return ::GetDlgItem(explorer, cmb13) ? cmb13 : edt1;
}
} // namespace

CString CZVFileSaveAsDialog::WithoutResourceExtension(const CString& name) {
    const int length = name.GetLength();
    for (const char* extension : kResourceExtensions) {
        const int cut = lstrlenA(extension);
        if (length >= cut && name.Right(cut).CompareNoCase(extension) == 0)
            return name.Left(length - cut);
    }
    return name;
}

void CZVFileSaveAsDialog::OnTypeChange() {
    HWND explorer = ::GetParent(m_hWnd);
    const int type = static_cast<int>(::SendDlgItemMessageA(explorer, cmb1, CB_GETCURSEL, 0, 0)) + 1;
    const int box = NameBoxId(explorer);
    char name[MAX_PATH] = "";
    ::GetDlgItemTextA(explorer, box, name, sizeof name);
    SetDefExt(type == kTextType ? "zvt" : "zvf");
    SetControlText(box, WithoutResourceExtension(name));
}
