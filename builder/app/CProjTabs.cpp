// The project bar's tabs.
#include "CProjTabs.h"
#include "AfxMsgMap.h"

#include "CProjBarIds.h"
#include "CProjTreeItem.h"
#include "CTreeCtrl.h"
#include "CGdiObject.h"

// Manages a tab control in which the Classes tab comes first and Features tabs are only appended
// or cut off at the end, so tab 0 stays the class view. Initialize must run before AddFeaturesTab,
// because it loads the pictures that both kinds of tab refer to by index.
BEGIN_MESSAGE_MAP(CProjTabs, CTabCtrl)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {
constexpr COLORREF kTransparent = RGB(0, 255, 0);
enum { ClassesImage = 0, FeaturesImage = 1 };

CString TabText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

BOOL AddPicture(CImageList& images, UINT bitmapId) {
    CBitmap bitmap;
    return bitmap.LoadBitmap(bitmapId) && images.Add(&bitmap, kTransparent) >= 0;
}
} // namespace

BOOL CProjTabs::Initialize() {
    // The pictures must be added in the order of the enum above, since InsertItem gets only their
    // index.
    if (!m_images.Create(18, 16, ILC_COLOR24 | ILC_MASK, 2, 0) || !AddPicture(m_images, IDB_TAB_CLASSES) ||
        !AddPicture(m_images, IDB_TAB_FEATURES))
        return FALSE;
    SetImageList(&m_images);
    return InsertItem(TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM, ClassesTab, TabText(IDS_TAB_CLASSES), ClassesImage,
                      0) == ClassesTab;
}

int CProjTabs::AddFeaturesTab() {
    return InsertItem(TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM, GetItemCount(), TabText(IDS_TAB_FEATURES),
                      FeaturesImage, 1);
}

void CProjTabs::KeepTabs(int count) {
    // Deleting from the end keeps the remaining indexes valid: with four tabs and count 1, tabs 3,
    // 2 and 1 go.
    for (int tab = GetItemCount() - 1; tab >= count; --tab)
        DeleteItem(tab);
}

CString CProjTabs::TipText(int tab) {
    return TabText(tab == ClassesTab ? IDS_TAB_CLASSES : IDS_TAB_FEATURES);
}

void CProjTabs::OnSetFocus(CWnd*) {
    if (g_pProjTree && g_pProjTree->GetSafeHwnd())
        g_pProjTree->SetFocus();
}
