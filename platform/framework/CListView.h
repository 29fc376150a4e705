// A view that is a list-view control, reached through GetListCtrl.
#pragma once

#include "CListCtrl.h"
#include "CView.h"

class CListView : public CView {
    DECLARE_DYNCREATE(CListView)
public:
    CListView() = default;
    // The control is this view's own window; the wrapper shares its handle.
    CListCtrl& GetListCtrl() const;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    void OnDraw(CDC*) override {}

protected:
    afx_msg void OnPaint();

    mutable CListCtrl m_listCtrl;

    DECLARE_MESSAGE_MAP()
};
