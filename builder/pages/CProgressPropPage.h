// The property sheet's page of progress bars: the border, written to every selected bar, and the
// range of the first one.
#pragma once

#include "CStyleActionPage.h"

class CProgressPropPage : public CStyleActionPage {
    DECLARE_DYNCREATE(CProgressPropPage)
public:
    CProgressPropPage();

protected:
    CDropEdit m_min;
    CDropEdit m_max;
};
