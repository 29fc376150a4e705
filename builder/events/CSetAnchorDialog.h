// The dialogs of the event trees' anchor commands: one names a new anchor, the other picks the
// anchor that a new reference names from the anchors of the current resource file.
#pragma once

#include "Framework.h"

class CSetAnchorDialog : public CDialog {
public:
    explicit CSetAnchorDialog(CWnd* parent = nullptr);
    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CSetReferenceDialog : public CDialog {
public:
    explicit CSetReferenceDialog(CWnd* parent = nullptr);
    CString m_strName;

protected:
    BOOL OnInitDialog() override;
    // A reference needs an anchor: OK without a choice says so and keeps the dialog.
    void OnOK() override;
};
