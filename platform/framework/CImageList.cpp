// Image lists over the common controls' image-list functions.
#include "CImageList.h"

#include "AfxGlobals.h"
#include "CDC.h"
#include "CGdiObject.h"
#include "CWnd.h"
#include "TempMap.h"

// Owns one image list handle and passes work on it to the common controls' functions. The creation
// calls hand their new list to Attach, which destroys the old list only when the new one exists.
// The drag calls form a sequence: BeginDrag, DragEnter, DragMove as the mouse moves, DragLeave,
// then EndDrag. BeginDrag and SetDragCursorImage take their picture from this list; the other drag
// calls act on the shared drag image and do not use m_hImageList.
IMPLEMENT_DYNAMIC(CImageList, CObject)

namespace {
// A null bitmap becomes a null handle, which lets Add and Replace go without a mask.
HBITMAP BitmapOf(const CBitmap* bitmap) {
    return bitmap ? static_cast<HBITMAP>(bitmap->m_hObject) : nullptr;
}
} // namespace

CImageList::~CImageList() {
    DeleteImageList();
}

CImageList* CImageList::FromHandle(HIMAGELIST hImageList) {
    return zvfw::TempMap<CImageList, HIMAGELIST, &CImageList::m_hImageList>::Get(hImageList);
}

BOOL CImageList::Attach(HIMAGELIST hImageList) {
    if (!hImageList)
        return FALSE;
    DeleteImageList();
    m_hImageList = hImageList;
    return TRUE;
}

HIMAGELIST CImageList::Detach() {
    HIMAGELIST hImageList = m_hImageList;
    m_hImageList = nullptr;
    return hImageList;
}

// Detach empties the field before the list is destroyed, so a later call or the destructor finds
// nothing left to do.
BOOL CImageList::DeleteImageList() {
    return m_hImageList ? ImageList_Destroy(Detach()) : FALSE;
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
    return Create(MAKEINTRESOURCEA(nBitmapID), cx, nGrow, crMask);
}

// The number of images follows from the bitmap's width: 64 pixels with cx 16 give 4 images.
BOOL CImageList::Create(LPCSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask) {
    return Attach(ImageList_LoadImageA(AfxGetResourceHandle(), lpszBitmapID, cx, nGrow, crMask, IMAGE_BITMAP,
                                       LR_CREATEDIBSECTION));
}

// The pictures are copied into the list, so the caller keeps both bitmaps and frees them.
int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask) {
    return ImageList_Add(m_hImageList, BitmapOf(pbmImage), BitmapOf(pbmMask));
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask) {
    return ImageList_AddMasked(m_hImageList, BitmapOf(pbmImage), crMask);
}

int CImageList::Add(HICON hIcon) {
    // Index -1 appends the icon instead of replacing an image.
    return ImageList_ReplaceIcon(m_hImageList, -1, hIcon);
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask) {
    return ImageList_Replace(m_hImageList, nImage, BitmapOf(pbmImage), BitmapOf(pbmMask));
}

int CImageList::Replace(int nImage, HICON hIcon) {
    return ImageList_ReplaceIcon(m_hImageList, nImage, hIcon);
}

// Later images move down by one, so stored indexes above nImage change; -1 removes all images.
BOOL CImageList::Remove(int nImage) {
    return ImageList_Remove(m_hImageList, nImage);
}

int CImageList::GetImageCount() const {
    return ImageList_GetImageCount(m_hImageList);
}

BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const {
    return ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
}

BOOL CImageList::GetIconSize(int& cx, int& cy) const {
    return ImageList_GetIconSize(m_hImageList, &cx, &cy);
}

COLORREF CImageList::SetBkColor(COLORREF cr) {
    return ImageList_SetBkColor(m_hImageList, cr);
}

COLORREF CImageList::GetBkColor() const {
    return ImageList_GetBkColor(m_hImageList);
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
    return pDC && ImageList_Draw(m_hImageList, nImage, pDC->m_hDC, pt.x, pt.y, nStyle);
}

// Makes a new icon, which the caller must free with DestroyIcon.
HICON CImageList::ExtractIcon(int nImage) {
    return ImageList_GetIcon(m_hImageList, nImage, ILD_NORMAL);
}

BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot) {
    return ImageList_BeginDrag(m_hImageList, nImage, ptHotSpot.x, ptHotSpot.y);
}

BOOL CImageList::SetDragCursorImage(int nDrag, CPoint ptHotSpot) {
    return ImageList_SetDragCursorImage(m_hImageList, nDrag, ptHotSpot.x, ptHotSpot.y);
}

void CImageList::EndDrag() {
    ImageList_EndDrag();
}

// point counts from the window's top-left corner, not from its client area. Updates to the window
// stay locked until DragLeave, which must name the same window.
BOOL CImageList::DragEnter(CWnd* pWndLock, CPoint point) {
    return ImageList_DragEnter(pWndLock ? pWndLock->GetSafeHwnd() : nullptr, point.x, point.y);
}

BOOL CImageList::DragLeave(CWnd* pWndLock) {
    return ImageList_DragLeave(pWndLock ? pWndLock->GetSafeHwnd() : nullptr);
}

BOOL CImageList::DragMove(CPoint pt) {
    return ImageList_DragMove(pt.x, pt.y);
}

// Hide the image before drawing in the window during a drag and show it again afterwards, or the
// two spoil each other on the screen.
BOOL CImageList::DragShowNolock(BOOL bShow) {
    return ImageList_DragShowNolock(bShow);
}

CImageList* CImageList::GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot) {
    return FromHandle(ImageList_GetDragImage(lpPoint, lpPointHotSpot));
}
