// The resource document's view.
#include "CZVProjView.h"

#include "CMainFrame.h"
#include "CProjBar.h"
#include "CResourceProject.h"
#include "CZVWidget.h"
#include "CZVProjDoc.h"
#include "IBAppResource.h"
#include "ProjectImages.h"
#include "ResourceProjectManager.h"
#include "zvfileio/zvfileio.h"

IMPLEMENT_DYNCREATE(CZVProjView, CListView)

BEGIN_MESSAGE_MAP(CZVProjView, CListView)
ON_WM_DESTROY()
ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, &CZVProjView::OnColumnClick)
ON_NOTIFY_REFLECT(NM_DBLCLK, &CZVProjView::OnDoubleClick)
ON_NOTIFY_REFLECT(LVN_KEYDOWN, &CZVProjView::OnKeyDownRow)
END_MESSAGE_MAP()

namespace {
struct Column {
    UINT title;
    int width;
};
const Column kColumns[] = {
    {IDS_COLUMN_FORM_TITLE, 128}, {IDS_COLUMN_CLASS_NAME, 128}, {IDS_COLUMN_FORM_NUMBER, 48}};
} // namespace

CZVProjView::CZVProjView() {
    if (g_pMainFrame)
        g_pMainFrame->AddView(this);
}

CZVProjView::~CZVProjView() {
    if (g_pMainFrame)
        g_pMainFrame->RemoveView(this);
}

CResourceProject* CZVProjView::GetProject() const {
    auto* document = static_cast<CZVProjDoc*>(GetDocument());
    return document ? document->GetProject() : nullptr;
}

BOOL CZVProjView::PreCreateWindow(CREATESTRUCTA& cs) {
    cs.style |= LVS_REPORT;
    return CListView::PreCreateWindow(cs);
}

void CZVProjView::OnInitialUpdate() {
    ModifyStyle(LVS_TYPEMASK, LVS_REPORT);
    MakeImageLists();
    InsertColumns();
    CListView::OnInitialUpdate();
    FillRows();
    GetListCtrl().SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
}

void CZVProjView::MakeImageLists() {
    CopyProjectImages(m_largeImages, 32, 32, IDI_PROJECT_COUNT);
    CopyProjectImages(m_smallImages, 20, 16, IDI_PROJECT_COUNT);
    GetListCtrl().SetImageList(&m_largeImages, LVSIL_NORMAL);
    GetListCtrl().SetImageList(&m_smallImages, LVSIL_SMALL);
}

void CZVProjView::InsertColumns() {
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
        CString title;
        title.LoadString(kColumns[i].title);
        GetListCtrl().InsertColumn(i, title, LVCFMT_LEFT, kColumns[i].width);
    }
}

void CZVProjView::CollectRows() {
    m_rows.clear();
    CResourceProject* project = GetProject();
    zvbase* base = project ? project->GetBase() : nullptr;
    if (!base)
        return;
    for (int c = zvf_get_first_class(base); c; c = zvf_get_next_class(base, c)) {
        class_forms* forms = zvf_class_item(base, c);
        const char* className = zvf_class_item_name(forms);
        for (int f = zvf_get_first_class_form(forms); f; f = zvf_get_next_class_form(forms, f)) {
            IdSign* form = zvf_class_form_item(forms, f);
            const int sign = zvf_class_form_item_sign(form);
            if (sign < kFirstFormSign)
                continue;
            const char* title = zvf_class_form_item_alias(form);
            m_rows.push_back(
                {title ? title : "", className ? className : "", zvf_class_form_item_id(form), sign});
        }
    }
}

// The list is refilled with its drawing off: otherwise every row inserted redraws the list and its
// scroll bar, which for a project of many forms costs far more than the rows themselves. A row
// comes with its data, as setting the data afterwards is a change of the row, told to the view twice.
void CZVProjView::FillRows() {
    CListCtrl& list = GetListCtrl();
    list.SetRedraw(FALSE);
    list.DeleteAllItems();
    CollectRows();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows[i];
        const int item = list.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, static_cast<int>(i),
                                         row.title.c_str(), 0, 0, kFormImage, reinterpret_cast<LPARAM>(&row));
        list.SetItemText(item, 1, row.className.substr(0, 255).c_str());
        CString number;
        number.Format("%d", row.number);
        list.SetItemText(item, 2, number);
    }
    SortRows(m_nSortColumn);
    list.SetRedraw(TRUE);
    list.Invalidate();
}

const CZVProjView::Row* CZVProjView::RowAt(int nItem) const {
    return reinterpret_cast<const Row*>(GetListCtrl().GetItemData(nItem));
}

int CALLBACK CZVProjView::CompareRows(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort) {
    const auto* a = reinterpret_cast<const Row*>(lParam1);
    const auto* b = reinterpret_cast<const Row*>(lParam2);
    switch (lParamSort) {
    case 0:
        return lstrcmpiA(a->title.c_str(), b->title.c_str());
    case 1:
        return lstrcmpiA(a->className.c_str(), b->className.c_str());
    default:
        return a->number < b->number ? -1 : a->number > b->number ? 1 : 0;
    }
}

void CZVProjView::SortRows(int nColumn) {
    m_nSortColumn = nColumn;
    GetListCtrl().SortItems(&CZVProjView::CompareRows, static_cast<DWORD_PTR>(nColumn));
}

void CZVProjView::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    SortRows(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem);
    *pResult = 0;
}

void CZVProjView::OpenSelectedForm() {
    const int item = GetListCtrl().GetNextItem(-1, LVNI_SELECTED);
    const Row* row = item >= 0 ? RowAt(item) : nullptr;
    CResourceProject* project = GetProject();
    if (!row || !project)
        return;
    project->Expand();
    if (CZVDefaultWidget* form = project->FindWidgetBySign(row->sign))
        form->Open();
}

void CZVProjView::OnDoubleClick(NMHDR*, LRESULT* pResult) {
    OpenSelectedForm();
    *pResult = 0;
}

void CZVProjView::OnKeyDownRow(NMHDR* pNMHDR, LRESULT* pResult) {
    if (reinterpret_cast<NMLVKEYDOWN*>(pNMHDR)->wVKey == VK_RETURN)
        OpenSelectedForm();
    *pResult = 0;
}

void CZVProjView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    CListView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (!bActivate || !g_pResourceProjectManager)
        return;
    g_pResourceProjectManager->SetCurrentProject(GetProject());
    if (g_pMainFrame)
        g_pMainFrame->UpdateTitle();
}

void CZVProjView::OnDestroy() {
    m_largeImages.DeleteImageList();
    m_smallImages.DeleteImageList();
    if (g_pProjBar)
        g_pProjBar->ViewDestroyed();
    CListView::OnDestroy();
}
