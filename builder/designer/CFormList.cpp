// The forms list.
#include "CFormList.h"
#include "AfxMsgMap.h"

#include "CJavaAttribute.h"
#include "AfxGlobals.h"
#include "CWinApp.h"

IMPLEMENT_DYNAMIC(CFormList, CListCtrl)

BEGIN_MESSAGE_MAP(CFormList, CListCtrl)
END_MESSAGE_MAP()

CFormList* g_pFormList = nullptr;

namespace {

constexpr UINT kFirstIcon = 150;
constexpr UINT kIconCount = 25;

struct ColumnLayout {
    const char* title;
    int width;
};
const ColumnLayout kColumns[] = {{"Form Name", 164}, {"Num", 35}, {"File", 164}};

} // namespace

CFormList::CFormList() {
    g_pFormList = this;
}

CFormList::~CFormList() {
    if (g_pFormList == this)
        g_pFormList = nullptr;
}

BOOL CFormList::PreCreateWindow(CREATESTRUCTA& cs) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return CListCtrl::PreCreateWindow(cs);
}

void CFormList::Initialize() {
    m_largeImages.Create(32, 32, ILC_COLOR | ILC_MASK, 25, 4);
    m_smallImages.Create(20, 16, ILC_COLOR | ILC_MASK, 25, 4);
    for (UINT icon = kFirstIcon; icon < kFirstIcon + kIconCount; ++icon) {
        m_largeImages.Add(AfxGetApp()->LoadIcon(icon));
        m_smallImages.Add(AfxGetApp()->LoadIcon(icon));
    }
    SetImageList(&m_largeImages, LVSIL_NORMAL);
    SetImageList(&m_smallImages, LVSIL_SMALL);
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i)
        InsertColumn(i, kColumns[i].title, LVCFMT_LEFT, kColumns[i].width);
}

void CFormList::Empty() {
    if (GetSafeHwnd())
        DeleteAllItems();
    m_pCurrentForm = nullptr;
    m_pFeature = nullptr;
    m_pCurrentItem = nullptr;
}

void CFormList::Forget(CJavaItem* item) {
    CFormList* list = g_pFormList;
    if (!list || !item)
        return;
    if (item == list->m_pFeature || item == list->m_pCurrentItem)
        list->Empty();
}

void CFormList::Fill(CJavaItem* item, CResourceProject*, int mode) {
    Empty();
    m_nMode = mode;
    m_pFeature = dynamic_cast<CJavaAttribute*>(item);
    m_pCurrentItem = dynamic_cast<CJavaCurrent*>(item);
}
