// The view of a resource document: a report list of the file's forms with their class and
// number, sorted by the clicked column.
#pragma once

#include "Framework.h"

class CResourceProject;
class CZVDefaultWidget;

class CZVProjView : public CListView {
    DECLARE_DYNCREATE(CZVProjView)
public:
    CZVProjView();
    ~CZVProjView() override;

    CResourceProject* GetProject() const;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // The rows as the list shows them, a line each below the column titles, as many pages as they
    // take.
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

    // One row per form of the project that is not a predefined widget: its caption, its class and
    // its number, the form as the row's data.
    void FillRows();
    void AddFormRow(CZVDefaultWidget* form);
    // Marks the document modified: the form left the file.
    void RemoveFormRow(CZVDefaultWidget* form);
    // The form's row shows its caption and number as they are now, in the list's order.
    void RelabelFormRow(CZVDefaultWidget* form);
    void SortRows(int nColumn);
    int GetSortColumn() const { return m_nSortColumn; }
    CZVDefaultWidget* FormAt(int nItem) const;
    // The form of the selected row opens in its editor window.
    void OpenSelectedForm();
    // The form of the selected row leaves the file once the user has said yes to the question that
    // names it: a stray Delete key loses no form unasked.
    void DeleteSelectedForm();

protected:
    void MakeImageLists();
    void InsertColumns();
    int FindFormRow(CZVDefaultWidget* form) const;
    void InsertFormRow(int nItem, CZVDefaultWidget* form);
    void SetNumberText(int nItem, CZVDefaultWidget* form);
    // One printed line of the texts of a row (or, for -1, of the column titles) at the height.
    void PrintLine(CDC* pDC, const CRect& page, int nItem, int y);
    static int CALLBACK CompareRows(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

    afx_msg void OnDestroy();
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnKeyDownRow(NMHDR* pNMHDR, LRESULT* pResult);

    CImageList m_largeImages;
    CImageList m_smallImages;
    int m_nSortColumn = 0;

    DECLARE_MESSAGE_MAP()
};
