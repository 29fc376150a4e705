// The child frame of a resource document: a narrow frame around the list of its forms.
#pragma once

#include "Framework.h"

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

    static constexpr int kWidth = 316;
};
