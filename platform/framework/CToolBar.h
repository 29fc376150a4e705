// The frame's tool bar: a row of buttons from a tool-bar resource and its bitmap, over the
// tool-bar control, which sends its commands and notifications (clicks, button drags) to the
// frame. It lies in one row docked on the top or bottom, in one column on a side, and wraps into
// rows when it floats.
#pragma once

#include "CControlBar.h"
#include "CToolBarCtrl.h"

#ifndef RT_TOOLBAR
#define RT_TOOLBAR MAKEINTRESOURCEA(241)
#endif

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                UINT nID = AFX_IDW_TOOLBAR);
    // The buttons and image size of a tool-bar resource (type 241), and the bitmap of that name.
    BOOL LoadToolBar(LPCSTR lpszResourceName);
    BOOL LoadToolBar(UINT nIDResource) { return LoadToolBar(MAKEINTRESOURCEA(nIDResource)); }
    // The buttons' images, side by side in one bitmap, its greys mapped to the system's colours.
    BOOL LoadBitmap(LPCSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCEA(nIDResource)); }
    // A button per id, ID_SEPARATOR for a gap; the buttons take the images in order.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);

    int CommandToIndex(UINT nIDFind) const { return GetToolBarCtrl().CommandToIndex(nIDFind); }
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    int GetCount() const override { return GetToolBarCtrl().GetButtonCount(); }
    // The bar's own window as the control.
    CToolBarCtrl& GetToolBarCtrl() const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Fills the tip of the button pHeader names from the owner's answer, while the bar wants tips.
    void AskOwnerForTip(NMHDR* pHeader);

private:
    // Lets the control break the buttons into rows no wider than nWidth (-1: one row, 0: one
    // column) and returns the bar's size then.
    CSize WrapButtons(int nWidth);
    // The narrowest layout no higher than nHeight, else one row.
    CSize WrapToHeight(int nHeight);
    CSize LaidOutSize() const;
    // The bar's images from now on: added, or in place of the bitmap before.
    BOOL SetImageWell(HBITMAP hBitmap, int nImages);
    // The width of the buttons in one row.
    int RowWidth() const;

    int m_nMRUWidth = 32767; // the width the bar had when it last floated
    CSize m_sizeImage{16, 15};
    HBITMAP m_hbmImageWell = nullptr;
    mutable CToolBarCtrl m_toolBarCtrl; // over the bar's window, outside the handle map
};
