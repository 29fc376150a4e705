// The view of a resource document: a report list of the file's forms with their class and
// number, sorted by the clicked column.
#pragma once

#include "Framework.h"

#include <string>
#include <vector>

class CResourceProject;

class CZVProjView : public CListView {
    DECLARE_DYNCREATE(CZVProjView)
public:
    CZVProjView();
    ~CZVProjView() override;

    CResourceProject* GetProject() const;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

    // The rows follow the file's form table: every form that is not a predefined widget.
    void FillRows();
    void SortRows(int nColumn);
    int GetSortColumn() const { return m_nSortColumn; }

    // One row: the form's title, its class, its number and its item sign.
    struct Row {
        std::string title;
        std::string className;
        int number;
        int sign;
    };
    const Row* RowAt(int nItem) const;
    // Opens the form of the selected row in its editor window.
    void OpenSelectedForm();

    // Signs below this one are the predefined widgets of the library.
    static constexpr int kFirstFormSign = 10001;
    static constexpr int kFormImage = 4;

protected:
    void MakeImageLists();
    void InsertColumns();
    void CollectRows();
    static int CALLBACK CompareRows(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

    afx_msg void OnDestroy();
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnKeyDownRow(NMHDR* pNMHDR, LRESULT* pResult);

    CImageList m_largeImages;
    CImageList m_smallImages;
    int m_nSortColumn = 0;
    std::vector<Row> m_rows;

    DECLARE_MESSAGE_MAP()
};
