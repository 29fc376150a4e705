// Image lists: images of one size, masked or not, added from bitmaps and icons and drawn by index,
// and the one drag image of the thread that follows the mouse over a window.
#pragma once

#include "CObject.h"
#include "CRect.h"

#include <commctrl.h>
// Declares the ExtractIcon macro first, so the member has one name wherever this is included.
#include <shellapi.h>

class CBitmap;
class CDC;
class CWnd;

class CImageList : public CObject {
    DECLARE_DYNAMIC(CImageList)
public:
    CImageList() = default;
    ~CImageList() override;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // A temporary wrapper that never deletes the list.
    static CImageList* FromHandle(HIMAGELIST hImageList);
    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();
    BOOL DeleteImageList();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // Images cx wide cut from a bitmap resource, crMask the transparent colour.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL Create(LPCSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask);

    // Each returns the index of the first image added, -1 on failure.
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    int Add(CBitmap* pbmImage, COLORREF crMask);
    int Add(HICON hIcon);
    BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask);
    int Replace(int nImage, HICON hIcon);
    BOOL Remove(int nImage);
    int GetImageCount() const;
    BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;
    BOOL GetIconSize(int& cx, int& cy) const;
    COLORREF SetBkColor(COLORREF cr);
    COLORREF GetBkColor() const;
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
    HICON ExtractIcon(int nImage);

    // The drag image: one per thread, begun from an image of a list; the position functions are
    // in the coordinates of the window that DragEnter locked (the screen for none).
    BOOL BeginDrag(int nImage, CPoint ptHotSpot);
    BOOL SetDragCursorImage(int nDrag, CPoint ptHotSpot);
    static void PASCAL EndDrag();
    static BOOL PASCAL DragEnter(CWnd* pWndLock, CPoint point);
    static BOOL PASCAL DragLeave(CWnd* pWndLock);
    static BOOL PASCAL DragMove(CPoint pt);
    static BOOL PASCAL DragShowNolock(BOOL bShow);
    // The list that holds the drag image now (a temporary wrapper), with its position and hot spot.
    static CImageList* PASCAL GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot);

    HIMAGELIST m_hImageList = nullptr;
};
