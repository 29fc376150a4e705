// The resource document's view.
#include "CZVProjView.h"

#include "CDisplayableClass.h"
#include "CMainFrame.h"
#include "CProjBar.h"
#include "CResourceProject.h"
#include "CZVWidget.h"
#include "CZVProjDoc.h"
#include "IBAppResource.h"
#include "ProjectImages.h"
#include "ResourceProjectManager.h"

#include <algorithm>

// The class name lets the framework create the view by its runtime class, so the class needs the
// constructor without arguments.
IMPLEMENT_DYNCREATE(CZVProjView, CListView)

BEGIN_MESSAGE_MAP(CZVProjView, CListView)
ON_WM_DESTROY()
ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, &CZVProjView::OnColumnClick)
ON_NOTIFY_REFLECT(NM_DBLCLK, &CZVProjView::OnDoubleClick)
ON_NOTIFY_REFLECT(LVN_KEYDOWN, &CZVProjView::OnKeyDownRow)
END_MESSAGE_MAP()

namespace {
// Cuts only the text shown in the row; sorting by class compares the whole names.
constexpr int kMaxClassNameShown = 255;

struct Column {
    UINT title;
    int width;
};
// A column's place in this table is its number everywhere: InsertFormRow and SetNumberText write
// texts 1 and 2, and CompareRows switches on the same numbers. A change of the order here has to
// be made there too.
const Column kColumns[] = {
    {IDS_COLUMN_FORM_TITLE, 128}, {IDS_COLUMN_CLASS_NAME, 128}, {IDS_COLUMN_FORM_NUMBER, 48}};
} // namespace

// The view is registered from construction to destruction rather than with its window, so the
// destructor takes back what the constructor added even if no window was ever made.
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

// The columns must exist before FillRows, which sets texts in columns 1 and 2, and the image lists
// come before the rows that refer to their images by index.
void CZVProjView::OnInitialUpdate() {
    ModifyStyle(LVS_TYPEMASK, LVS_REPORT);
    MakeImageLists();
    InsertColumns();
    CListView::OnInitialUpdate();
    FillRows();
    GetListCtrl().SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
}

// The control receives only the handles, so the lists are members and live until OnDestroy.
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

// The row's data is the bare form pointer, which sorting and FormAt use later. A form's row
// therefore has to go before the form itself is freed.
void CZVProjView::InsertFormRow(int nItem, CZVDefaultWidget* form) {
    CListCtrl& list = GetListCtrl();
    // The index returned is the one to use for the other texts, as it tells where the row was
    // really put.
    const int item = list.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, nItem, form->GetCaptionText(), 0, 0,
                                     form->GetImage(), reinterpret_cast<LPARAM>(form));
    list.SetItemText(item, 1, form->GetClass()->GetName().Left(kMaxClassNameShown));
    SetNumberText(item, form);
}

void CZVProjView::SetNumberText(int nItem, CZVDefaultWidget* form) {
    CString number;
    number.Format("%d", form->GetNumber());
    GetListCtrl().SetItemText(nItem, 2, number);
}

// The list is refilled with its drawing off: otherwise every row inserted redraws the list and its
// scroll bar, which for a project of many forms costs far more than the rows themselves. A row
// comes with its data, as setting the data afterwards is a change of the row, told to the view twice.
void CZVProjView::FillRows() {
    CListCtrl& list = GetListCtrl();
    list.SetRedraw(FALSE);
    list.DeleteAllItems();
    // Without a project the list just stays empty.
    if (CResourceProject* project = GetProject())
        for (const auto& entry : project->GetWidgetDefinitions())
            if (!entry.second->IsPredefined())
                InsertFormRow(list.GetItemCount(), entry.second);
    // One sort after all rows are in, instead of one for each row.
    SortRows(m_nSortColumn);
    list.SetRedraw(TRUE);
    // Nothing was painted while drawing was off, so the whole list has to be painted now.
    list.Invalidate();
}

// The row is appended and then sorted into place, so its index may change before this returns.
void CZVProjView::AddFormRow(CZVDefaultWidget* form) {
    InsertFormRow(GetListCtrl().GetItemCount(), form);
    SortRows(m_nSortColumn);
}

void CZVProjView::RemoveFormRow(CZVDefaultWidget* form) {
    const int item = FindFormRow(form);
    if (item >= 0)
        GetListCtrl().DeleteItem(item);
    // The flag is set even when no row was found for the form.
    if (CDocument* document = GetDocument())
        document->SetModifiedFlag(TRUE);
}

void CZVProjView::RelabelFormRow(CZVDefaultWidget* form) {
    const int item = FindFormRow(form);
    if (item < 0)
        return;
    GetListCtrl().SetItemText(item, 0, form->GetCaptionText());
    SetNumberText(item, form);
    SortRows(m_nSortColumn);
}

// Compares the row data as a plain value and never looks into the form. The search starts at the
// first row (-1 means before it) and gives -1 when no row holds the form.
int CZVProjView::FindFormRow(CZVDefaultWidget* form) const {
    LVFINDINFOA find{};
    find.flags = LVFI_PARAM;
    find.lParam = reinterpret_cast<LPARAM>(form);
    return static_cast<int>(
        GetListCtrl().SendMessage(LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
}

// The index must be that of an existing row; callers test for -1 first.
CZVDefaultWidget* CZVProjView::FormAt(int nItem) const {
    return reinterpret_cast<CZVDefaultWidget*>(GetListCtrl().GetItemData(nItem));
}

// The title column sorts by the caption the row shows: a form that never had its editor open has
// no window title yet.
int CALLBACK CZVProjView::CompareRows(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort) {
    auto* a = reinterpret_cast<CZVDefaultWidget*>(lParam1);
    auto* b = reinterpret_cast<CZVDefaultWidget*>(lParam2);
    switch (lParamSort) {
    case 0:
        return lstrcmpiA(a->GetCaptionText(), b->GetCaptionText());
    case 1:
        return lstrcmpiA(a->GetClass()->GetName(), b->GetClass()->GetName());
    default:
        return a->GetNumber() < b->GetNumber() ? -1 : a->GetNumber() > b->GetNumber() ? 1 : 0;
    }
}

// The column is remembered so that refilling, adding or relabelling a row keeps the order the user
// chose. The order is ascending, also when the same column is clicked again.
void CZVProjView::SortRows(int nColumn) {
    m_nSortColumn = nColumn;
    GetListCtrl().SortItems(&CZVProjView::CompareRows, static_cast<DWORD_PTR>(nColumn));
}

void CZVProjView::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    // This is the column's number in kColumns, not its place on the screen, so sorting stays right
    // after the user drags the headers into another order.
    SortRows(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem);
    *pResult = 0;
}

void CZVProjView::OpenSelectedForm() {
    // Finds the first selected row from the top; with several selected, only that one opens.
    const int item = GetListCtrl().GetNextItem(-1, LVNI_SELECTED);
    if (item >= 0)
        FormAt(item)->Open();
}

void CZVProjView::DeleteSelectedForm() {
    const int item = GetListCtrl().GetNextItem(-1, LVNI_SELECTED);
    CResourceProject* project = GetProject();
    if (item >= 0 && project)
        project->DeleteForm(FormAt(item), FALSE);
}

// The row the double click was given on, which with Shift or Ctrl held is not always the first
// selected one; a double click beside the rows opens nothing.
void CZVProjView::OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult) {
    const int item = GetListCtrl().HitTest(reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->ptAction);
    if (item >= 0)
        FormAt(item)->Open();
    *pResult = 0;
}

void CZVProjView::OnKeyDownRow(NMHDR* pNMHDR, LRESULT* pResult) {
    switch (reinterpret_cast<NMLVKEYDOWN*>(pNMHDR)->wVKey) {
    case VK_RETURN:
        OpenSelectedForm();
        break;
    case VK_DELETE:
        DeleteSelectedForm();
        break;
    default:
        break;
    }
    *pResult = 0;
}

// The columns share the page's width as they share the list's.
void CZVProjView::PrintLine(CDC* pDC, const CRect& page, int nItem, int y) {
    CListCtrl& list = GetListCtrl();
    int listWidth = 0;
    for (const Column& column : kColumns)
        listWidth += column.width;
    int x = page.left;
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
        CString text;
        if (nItem >= 0)
            text = list.GetItemText(nItem, i);
        else
            text.LoadString(kColumns[i].title);
        const int width = MulDiv(page.Width(), kColumns[i].width, listWidth);
        CRect cell(x, y, x + width, y + page.Height());
        // DT_NOPREFIX prints an ampersand in a caption as it is instead of underlining the next
        // letter.
        pDC->DrawText(text, text.GetLength(), &cell, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        x += width;
    }
}

// Every page repeats the titles, which cost one line. With a page height of 1000 and a line height
// of 48, 20 lines fit, so 19 rows are printed: page 2 starts at row 19 and ends before row 38. An
// empty list gives one page with titles only.
void CZVProjView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(*pDC, &metrics);
    // The metrics stay zero if they can't be read; the minimum of 1 keeps the division below from
    // dividing by zero.
    const int lineHeight = std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
    const CRect& page = pInfo->m_rectDraw;
    // At least one row a page, or a very low page would never get to the end of the list.
    const int rowsPerPage = std::max(1, page.Height() / lineHeight - 1);
    const int count = GetListCtrl().GetItemCount();
    const int first = static_cast<int>(pInfo->m_nCurPage - 1) * rowsPerPage;
    const int end = std::min(count, first + rowsPerPage);
    PrintLine(pDC, page, -1, page.top);
    for (int item = first; item < end; ++item)
        PrintLine(pDC, page, item, page.top + (item - first + 1) * lineHeight);
    pInfo->m_bContinuePrinting = end < count;
}

void CZVProjView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    CListView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    // Losing the activation changes nothing, so this project stays the current one until another
    // view is activated.
    if (!bActivate || !g_pResourceProjectManager)
        return;
    g_pResourceProjectManager->SetCurrentProject(GetProject());
    if (g_pMainFrame)
        g_pMainFrame->UpdateTitle();
}

// The view of a file that failed to open never had a class view loaded for it: counting it down
// would empty the class view of the files that are open.
void CZVProjView::OnDestroy() {
    m_largeImages.DeleteImageList();
    m_smallImages.DeleteImageList();
    if (g_pProjBar && GetProject())
        g_pProjBar->ViewDestroyed();
    CListView::OnDestroy();
}
