// The property sheet's page of date-time pickers: the format and options written to every selected
// picker, and the eight parts of the first one's initial date and time.
#pragma once

#include "CStyleActionPage.h"

class CDateTimePropPage : public CStyleActionPage {
    DECLARE_DYNCREATE(CDateTimePropPage)
public:
    CDateTimePropPage();

    void LoadProperties() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void WriteFormat(int index);

    afx_msg void OnTimeFormat();
    afx_msg void OnShortDateFormat();
    afx_msg void OnLongDateFormat();

    CDropEdit m_parts[8];
    // 0 time, 1 short date, 2 long date: the radio buttons in their order.
    int m_nFormat = -1;

    DECLARE_MESSAGE_MAP()
};
