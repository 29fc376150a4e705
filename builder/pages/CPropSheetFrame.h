// The small tool frame that floats the property sheet over the main frame. Closing it only hides
// it (through the main frame, which hides the instruction tool bar with it).
#pragma once

#include "CMiniFrameWnd.h"

class CControlPropSheet;

class CPropSheetFrame : public CMiniFrameWnd {
public:
    CPropSheetFrame();
    ~CPropSheetFrame() override;

    // Null when the sheet's window could not be made.
    CControlPropSheet* GetSheet() const { return m_pSheet; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);

    // The sheet's window is the frame's child and deletes its object when it goes.
    CControlPropSheet* m_pSheet = nullptr;

    DECLARE_MESSAGE_MAP()
};
