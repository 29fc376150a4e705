// The project bar: the dialog bar on the left of the main frame. It holds the class view of the
// current project above the forms list of the selected class, the features trees of the active
// form, the tabs between them, two splitters, and the hidden project tree with the resource-project
// model. Creating it creates the resource-project manager, which it deletes with itself.
#pragma once

#include "CDialogBar.h"
#include "CFormList.h"
#include "CProjTabs.h"
#include "CProjTree.h"
#include "CSplitWnd.h"

#include <memory>
#include <vector>

class CClassTree;
class CFormPanelWnd;
class ResourceProjectManager;

class CProjBar : public CDialogBar {
    DECLARE_DYNAMIC(CProjBar)
public:
    // Becomes the process-wide project bar.
    CProjBar();
    ~CProjBar() override;

    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    // Places the children in a client area of that size.
    void DoLayout(int width, int height);
    void LayOutClient();

    // A features tree made for a form gets its window in the bar and a Features tab of its own.
    void CreateFeaturesTree(CClassTree* tree);
    // Shows one features tree as tab 1, the bar's own when tree is null.
    void ShowFeaturesTree(CClassTree* tree);
    // Shows a form's features trees as tabs 1 to n; an empty list first gets the bar's own tree.
    void ShowFeaturesTrees(std::vector<CClassTree*>& trees);
    // One more form shows features, or one fewer; when none is left the Classes tab comes back.
    void FormShowsFeatures() { ++m_nFormsShowingFeatures; }
    void ReleaseFeaturesTrees();
    // No features tree is shown any more: only the Classes tab stays.
    void ClearFeaturesTrees();
    // The form panel whose features trees Add Tab and Hide Tab extend and shorten; a panel that
    // goes takes its trees out of the bar first.
    void SetFormPanel(CFormPanelWnd* panel) { m_pFormPanel = panel; }
    CFormPanelWnd* GetFormPanel() const { return m_pFormPanel; }
    void FormPanelGoes(CFormPanelWnd* panel);
    // Builds the class view anew for the manager's current project.
    void ReloadClassView(ResourceProjectManager* manager);
    // A resource view is gone: with the last one the class view and the forms list are emptied.
    void ViewDestroyed();

    // What the splitters change: the bar's width, and the line between the upper tree and the
    // forms list (a point on the screen).
    void GrowWidth(int distance);
    void MoveFormListSplitter(CPoint screenPoint);
    CRect TabsScreenRect() const;
    // The frame the bar belongs to, whose client area it lies along.
    CWnd* MainFrame() const;

    CSplitWnd& GetSplitter(CSplitWnd::Mode mode) {
        return mode == CSplitWnd::VerticalSplit ? m_wndVerticalSplit : m_wndHorizontalSplit;
    }
    CFormList& GetFormList() { return m_wndFormList; }
    CProjTabs& GetTabs() { return m_wndTabs; }
    CProjTree& GetProjectTree() { return m_wndProjTree; }
    CClassTree& GetOwnFeaturesTree() { return *m_pFeaturesTree; }
    const std::vector<CClassTree*>& GetFeaturesTrees() const { return m_featuresTrees; }
    int GetCurrentTab() const { return m_nCurrentTab; }
    CSize GetBarSize() const { return m_size; }
    int GetSplitterPosition() const { return m_nSplitterPosition; }
    // The tab's tree: the class view for tab 0, features tree n - 1 for tab n.
    CClassTree* TreeOfTab(int tab) const;

    // The class views built since the start, less the resource views destroyed since.
    static int s_nClassViewLoads;

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnTabChanging(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnTabChanged(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnTabTip(UINT id, NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnSortByName();
    afx_msg void OnSortByType();
    afx_msg void OnFilter(UINT nID);
    afx_msg void OnAddTab();
    afx_msg void OnHideTab();
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateChildren();
    // A class tree window of the bar; reports its failure with the box of that text.
    BOOL CreateClassTree(CClassTree& tree, const CRect& rect, UINT nID, const char* failure);
    void CreateManager();
    void SortClassView(BOOL byType);
    void ShowTab(int tab, BOOL show);
    // The form list shows what the tree's selection offers, or nothing.
    void ShowSelectionOf(CClassTree* tree);
    void SelectTab(int tab);
    // Leaves the features list with its first tree only, in the place of tree.
    void DropFeaturesTreesFor(CClassTree* tree);
    void ShowFeaturesList();
    void OpenContextMenu();
    BOOL IsDockedLeft() const;

    CSize m_size{250, 1024};
    CProjTree m_wndProjTree;
    std::unique_ptr<CClassTree> m_pFeaturesTree;
    CFormList m_wndFormList;
    CProjTabs m_wndTabs;
    CSplitWnd m_wndVerticalSplit{*this, CSplitWnd::VerticalSplit};
    CSplitWnd m_wndHorizontalSplit{*this, CSplitWnd::HorizontalSplit};
    int m_nSplitterPosition = 350;
    std::vector<CClassTree*> m_featuresTrees; // not owned: the bar's own tree or a form's trees
    BOOL m_bListOfForm = FALSE;
    int m_nFormsShowingFeatures = 0;
    int m_nCurrentTab = CProjTabs::ClassesTab;
    std::unique_ptr<ResourceProjectManager> m_pManager;
    CFormPanelWnd* m_pFormPanel = nullptr;
};

// The project bar, set while it exists.
extern CProjBar* g_pProjBar;
// The class view of the current project, rebuilt for every project; null before the first.
extern CClassTree* g_pClassView;
