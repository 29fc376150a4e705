// The system's open and save dialogs in their explorer form, with filters written as
// "Text|*.txt|All|*.*||", and the explorer dialog's notifications as virtual functions.
#pragma once

#include "CCommonDialog.h"

#include <string>
#include <vector>

class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override;

    // The chosen file: while the dialog is up, what the dialog holds now.
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }

    // Calls on the explorer dialog's own controls (stc3, edt1, cmb1, chx1, IDOK, ...) while it is up.
    void SetControlText(int nID, LPCSTR lpsz);
    void HideControl(int nID);
    void SetDefExt(LPCSTR lpsz);

    OPENFILENAMEA m_ofn{};

protected:
    virtual void OnInitDone() {}
    virtual void OnTypeChange() {}
    virtual void OnFileNameChange() {}
    virtual void OnFolderChange() {}
    // TRUE refuses the name and keeps the dialog up.
    virtual BOOL OnFileNameOK() { return FALSE; }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    HWND ExplorerDialog() const { return ::GetParent(m_hWnd); }
    CString AskExplorer(UINT message) const;

    BOOL m_bOpenFileDialog;
    std::string m_strFilter;
    CString m_strDefExt;
    std::vector<char> m_fileName;
    std::vector<char> m_fileTitle;
};
