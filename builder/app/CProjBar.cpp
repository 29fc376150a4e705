// The project bar.
#include "CProjBar.h"

#include "CFormPanelWnd.h"
#include "AfxMsgMap.h"

#include "CClassTree.h"
#include "CMainFrame.h"
#include "CProjBarIds.h"
#include "CResourceProject.h"
#include "PreferenceStore.h"
#include "ResourceProjectManager.h"
#include "zvfileio/zvfileio.h"
#include "CMenu.h"

#include <algorithm>

// Hosts the project tree, the class view, the features trees, the form list and the tabs that
// switch between them. Tab 0 stands for the class view in g_pClassView and tab n for
// m_featuresTrees[n - 1], so tabs and vector have to change together. Switching goes through
// ShowTab, which shows or hides the tree with the splitter and the form list, and refills the list
// from the tree's selection. The vector only borrows its trees, while the bar owns the class view,
// one features tree of its own and the manager. CalcDynamicLayout settles the bar's size and
// DoLayout places the children within it.
IMPLEMENT_DYNAMIC(CProjBar, CDialogBar)

BEGIN_MESSAGE_MAP(CProjBar, CDialogBar)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CONTEXTMENU()
ON_NOTIFY(TCN_SELCHANGING, IDC_PROJECT_TABS, &CProjBar::OnTabChanging)
ON_NOTIFY(TCN_SELCHANGE, IDC_PROJECT_TABS, &CProjBar::OnTabChanged)
ON_NOTIFY_RANGE(TTN_GETDISPINFOA, 0, 0xFFFF, &CProjBar::OnTabTip)
ON_COMMAND(ID_SORT_BY_NAME, &CProjBar::OnSortByName)
ON_COMMAND(ID_SORT_BY_TYPE, &CProjBar::OnSortByType)
ON_COMMAND_RANGE(ID_FILTER_PROCEDURES, ID_FILTER_CONSTANTS, &CProjBar::OnFilter)
ON_COMMAND(ID_ADD_FEATURES_TAB, &CProjBar::OnAddTab)
ON_COMMAND(ID_HIDE_FEATURES_TAB, &CProjBar::OnHideTab)
END_MESSAGE_MAP()

CProjBar* g_pProjBar = nullptr;
// Owned by the bar, though global: made in CreateChildren or ReloadClassView, deleted in
// ReloadClassView and the destructor. It is null when the tree could not be created, so users test
// it first.
CClassTree* g_pClassView = nullptr;
// Loads of the class view not yet matched by a ViewDestroyed call.
int CProjBar::s_nClassViewLoads = 0;

namespace {

constexpr DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | WS_HSCROLL |
                             TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
const CRect kNewTreeRect(10, 10, 90, 90);
const char kFatalError[] = "Fatal Error";
const char kClassViewFailure[] = "Failed to create ClassView Tree";
const char kFeaturesTreeFailure[] = "Failed to create FeaturesView Tree";

constexpr int kMaximumLength = 1024;
constexpr int kMinimumFloatingHeight = 300;
constexpr int kDockedLeftDistance = 10;

// The filter commands in the order of the class trees' filter numbers (1 to 4).
const UINT kFilterCommands[] = {ID_FILTER_PROCEDURES, ID_FILTER_FUNCTIONS, ID_FILTER_ATTRIBUTES,
                                ID_FILTER_CONSTANTS};

// Gives the filter number, which is the command's index plus one: ID_FILTER_ATTRIBUTES at index 2
// gives 3. 0 means the command is no filter.
int FilterOfCommand(UINT command) {
    for (int i = 0; i < static_cast<int>(std::size(kFilterCommands)); ++i)
        if (kFilterCommands[i] == command)
            return i + 1;
    return 0;
}

void ShowWindowOf(CWnd* window, BOOL show) {
    if (window && window->GetSafeHwnd())
        window->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Changes only the stacking order: the zeros for place and size are ignored because of the flags,
// and the focus stays where it is.
void PlaceOnTop(CWnd& window) {
    window.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void EnableStatusPanes() {
    if (g_pMainFrame)
        g_pMainFrame->EnableStatusPanes();
}

} // namespace

CProjBar::CProjBar() : m_pFeaturesTree(std::make_unique<CClassTree>()) {
    g_pProjBar = this;
}

CProjBar::~CProjBar() {
    // The manager goes first: its projects leave the project tree as they are deleted.
    m_pManager.reset();
    delete g_pClassView;
    g_pClassView = nullptr;
    // Another bar may have registered itself since, and its pointer must not be wiped.
    if (g_pProjBar == this)
        g_pProjBar = nullptr;
}

int CProjBar::OnCreate(LPCREATESTRUCTA lpCreateStruct) {
    if (CDialogBar::OnCreate(lpCreateStruct) == -1 || !CreateChildren())
        return -1;
    m_wndTabs.SetFont(m_wndProjTree.GetFont());
    SetWindowText("Project View");
    m_pManager = std::make_unique<ResourceProjectManager>();
    // The children exist by now, so the manager starts with a project tree in place. If Init
    // fails, the manager is dropped before -1 makes the creation of the bar fail.
    if (!m_pManager->Init()) {
        m_pManager.reset();
        return -1;
    }
    if (g_pClassView)
        PlaceOnTop(*g_pClassView);
    return 0;
}

BOOL CProjBar::CreateClassTree(CClassTree& tree, const CRect& rect, UINT nID, const char* failure) {
    if (tree.Create(kTreeStyle, rect, this, nID))
        return TRUE;
    ::MessageBoxA(m_hWnd, failure, kFatalError, MB_OK | MB_ICONERROR);
    return FALSE;
}

BOOL CProjBar::CreateChildren() {
    const DWORD projectTreeStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER | WS_HSCROLL | TVS_HASBUTTONS |
                                   TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP;
    if (!m_wndProjTree.Create(projectTreeStyle, CRect(0, 0, 150, 300), this, IDC_PROJECT_TREE))
        return FALSE;
    // The pointer becomes global only once the window exists; on failure the object is deleted
    // here, the user has been told, and the bar goes on without a class view.
    auto classView = std::make_unique<CClassTree>();
    if (CreateClassTree(*classView, CRect(), IDC_CLASS_VIEW, kClassViewFailure))
        g_pClassView = classView.release();
    CreateClassTree(*m_pFeaturesTree, CRect(), IDC_FEATURES_TREE, kFeaturesTreeFailure);
    // The rows are never edited in place: a list that edits labels takes a press on the chosen row
    // for the start of an edit, and the drag of that row never starts.
    const DWORD listStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | LVS_REPORT | LVS_SINGLESEL;
    if (!m_wndFormList.Create(listStyle, CRect(), this, IDC_FORM_LIST))
        return FALSE;
    m_wndFormList.Initialize();
    const DWORD tabsStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TCS_TOOLTIPS | TCS_FOCUSNEVER;
    if (!m_wndTabs.Create(tabsStyle, CRect(), this, IDC_PROJECT_TABS) || !m_wndTabs.Initialize())
        return FALSE;
    return m_wndVerticalSplit.Create(this, IDC_SPLIT_VERTICAL) &&
           m_wndHorizontalSplit.Create(this, IDC_SPLIT_HORIZONTAL);
}

CWnd* CProjBar::MainFrame() const {
    // While the frame is being made it is not the application's main window yet.
    CWnd* frame = GetDockingFrame();
    return frame ? frame : AfxGetMainWnd();
}

BOOL CProjBar::IsDockedLeft() const {
    CWnd* main = MainFrame();
    if (!main)
        return TRUE;
    CRect client;
    main->GetClientRect(&client);
    main->ClientToScreen(&client);
    CRect bar;
    GetWindowRect(&bar);
    // The bar counts as left when its left edge lies less than 10 pixels from that of the frame's
    // client area. Both are in screen coordinates: at 100 for the client, a bar at 104 is left and
    // one at 900 is not.
    return bar.left - client.left < kDockedLeftDistance;
}

void CProjBar::DoLayout(int width, int height) {
    // A size message can arrive while the bar is still being created, before the tabs exist.
    if (!m_wndTabs.GetSafeHwnd())
        return;
    CRect rect;
    if (IsFloating()) {
        rect.SetRect(3, 6, width - 3, height - 3);
        m_wndVerticalSplit.ShowWindow(SW_HIDE);
    } else {
        rect.SetRect(8, 6, width - 8, height - 3);
        const BOOL dockedLeft = IsDockedLeft();
        m_wndVerticalSplit.SetGrowRight(dockedLeft);
        // The splitter lies on the edge that faces the rest of the frame: the right edge for a bar
        // docked left, the left edge otherwise.
        m_wndVerticalSplit.MoveWindow(dockedLeft ? width - 8 : 0, 0, 9, height);
        m_wndVerticalSplit.ShowWindow(SW_SHOWNA);
    }
    m_wndTabs.MoveWindow(&rect);
    // Turns the tabs' window rectangle into the area inside them, where the trees and the list go.
    m_wndTabs.AdjustRect(FALSE, &rect);
    rect.InflateRect(2, 1);
    // In a bar 200 high a splitter position of 300 is drawn at 195. The stored position is not
    // changed, so the trees get their height back when the bar grows.
    const int splitLine = std::min(height - 5, m_nSplitterPosition);
    const CRect upper(rect.left, rect.top, rect.right, splitLine);
    const CRect lower(rect.left, splitLine + 2, rect.right, rect.bottom);
    m_wndProjTree.MoveWindow(rect.left, rect.top, rect.Width(), rect.Height() + 1);
    if (g_pClassView && g_pClassView->GetSafeHwnd())
        g_pClassView->MoveWindow(&upper);
    m_wndHorizontalSplit.MoveWindow(rect.left, m_nSplitterPosition - 1, rect.Width(), 4);
    m_wndFormList.MoveWindow(&lower);
    if (m_pFeaturesTree->GetSafeHwnd())
        m_pFeaturesTree->MoveWindow(&upper);
    for (CClassTree* tree : m_featuresTrees)
        if (tree->GetSafeHwnd())
            tree->MoveWindow(&upper);
}

void CProjBar::LayOutClient() {
    // The frame cuts the bar to the room of its side, so the children go where the bar is; a
    // change of its size lays them out again.
    CRect client;
    GetClientRect(&client);
    DoLayout(client.Width(), client.Height());
}

void CProjBar::OnSize(UINT, int cx, int cy) {
    DoLayout(cx, cy);
}

CSize CProjBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
    if (dwMode & LM_VERTDOCK) {
        if (nLength == 0)
            return m_size;
        CRect client;
        if (CWnd* main = MainFrame())
            main->GetClientRect(&client);
        // Docked at a side, the bar takes its height from the frame and keeps the width in m_size,
        // which GrowWidth changes.
        m_size.cy = client.Height() + 4;
        LayOutClient();
        return m_size;
    }
    if (dwMode & LM_MRUWIDTH) {
        LayOutClient();
        return m_size;
    }
    if (dwMode & LM_LENGTHY) {
        // A floating height is kept between 300 and 1024: 200 becomes 300, and 2000 becomes 1024.
        m_size.cy = std::max(kMinimumFloatingHeight, std::min(nLength, kMaximumLength));
        return m_size;
    }
    if (dwMode & LM_HORZ) {
        m_size.cx = std::min(nLength, kMaximumLength);
        return m_size;
    }
    return m_size;
}

CRect CProjBar::TabsScreenRect() const {
    CRect rect;
    if (m_wndTabs.GetSafeHwnd())
        m_wndTabs.GetWindowRect(&rect);
    return rect;
}

void CProjBar::GrowWidth(int distance) {
    m_size.cx += distance;
    // The frame asks for the bar's size again during the layout, and that is how the new width
    // takes effect; a negative distance makes the bar narrower.
    if (CFrameWnd* frame = GetDockingFrame())
        frame->RecalcLayout();
}

void CProjBar::MoveFormListSplitter(CPoint screenPoint) {
    // The position is kept in client coordinates, as DoLayout uses it.
    ScreenToClient(&screenPoint);
    m_nSplitterPosition = screenPoint.y;
    LayOutClient();
}

CClassTree* CProjBar::TreeOfTab(int tab) const {
    if (tab == CProjTabs::ClassesTab)
        return g_pClassView;
    const size_t index = static_cast<size_t>(tab - 1);
    // For tab 0 or below, the subtraction gives a meaningless index, so tab > 0 is tested before
    // the index is used. Tab 2 gives m_featuresTrees[1], and a tab without a tree gives null.
    return tab > 0 && index < m_featuresTrees.size() ? m_featuresTrees[index] : nullptr;
}

// Without a selection the list is emptied, so that it does not go on showing the rows of another
// tree.
void CProjBar::ShowSelectionOf(CClassTree* tree) {
    if (tree && tree->GetSelectedItem())
        tree->ShowFeatures();
    else
        m_wndFormList.Empty();
}

void CProjBar::ShowTab(int tab, BOOL show) {
    // Leaving a Features tab hides each features tree, not just the tab's own.
    if (tab != CProjTabs::ClassesTab && !show)
        for (CClassTree* tree : m_featuresTrees)
            ShowWindowOf(tree, FALSE);
    CClassTree* tree = TreeOfTab(tab);
    ShowWindowOf(tree, show);
    ShowWindowOf(&m_wndHorizontalSplit, show);
    ShowWindowOf(&m_wndFormList, show);
    if (show)
        ShowSelectionOf(tree);
}

void CProjBar::SelectTab(int tab) {
    // The old tab is hidden before the new one is shown, because both share the splitter and the
    // form list; the other order would leave those hidden.
    if (m_nCurrentTab != tab)
        ShowTab(m_nCurrentTab, FALSE);
    m_wndTabs.SetCurSel(tab);
    // Selecting a tab from code sends no TCN_SELCHANGE, so the current tab is recorded and shown
    // here.
    m_nCurrentTab = tab;
    ShowTab(tab, TRUE);
}

void CProjBar::OnTabChanging(NMHDR*, LRESULT* pResult) {
    // The notification comes before the change, so m_nCurrentTab still names the tab being left; a
    // result of 0 lets the change go ahead.
    ShowTab(m_nCurrentTab, FALSE);
    m_wndFormList.Empty();
    *pResult = 0;
}

void CProjBar::OnTabChanged(NMHDR*, LRESULT* pResult) {
    // GetCurSel gives -1 when no tab is selected, which is taken as the Classes tab.
    m_nCurrentTab = std::max(0, m_wndTabs.GetCurSel());
    ShowTab(m_nCurrentTab, TRUE);
    *pResult = 0;
}

void CProjBar::OnTabTip(UINT, NMHDR* pNotify, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(pNotify);
    CToolTipCtrl* tips = m_wndTabs.GetSafeHwnd() ? m_wndTabs.GetToolTips() : nullptr;
    *pResult = 0;
    // The message map accepts this notification for any id, so tips from other tooltip controls
    // are turned away here.
    if (!tips || pNotify->hwndFrom != tips->GetSafeHwnd())
        return;
    const CString text = CProjTabs::TipText(static_cast<int>(pNotify->idFrom));
    // The text is a local string, so it is copied into the notification's own buffer, and cut to
    // fit, before the pointer is set.
    lstrcpynA(info->szText, text, static_cast<int>(sizeof info->szText));
    info->lpszText = info->szText;
}

void CProjBar::CreateFeaturesTree(CClassTree* tree) {
    // Only a first tree is added here. A caller with a further tree must put it into the vector
    // beforehand, as OnAddTab does, or its tab would find no tree.
    if (m_featuresTrees.empty())
        m_featuresTrees.push_back(tree);
    if (!CreateClassTree(*tree, kNewTreeRect, IDC_FORM_FEATURES_TREE, kFeaturesTreeFailure))
        return;
    LayOutClient();
    PlaceOnTop(*tree);
    EnableStatusPanes();
    const int tab = m_wndTabs.AddFeaturesTab();
    if (tab > 0)
        SelectTab(tab);
}

void CProjBar::DropFeaturesTreesFor(CClassTree* tree) {
    if (m_featuresTrees.empty() || m_featuresTrees.front() == tree)
        return;
    CClassTree* first = m_featuresTrees.front();
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    // The new first tree takes over the place of the old one.
    if (first->GetSafeHwnd() && tree->GetSafeHwnd() && first->GetWindowPlacement(&placement))
        tree->SetWindowPlacement(&placement);
    m_wndTabs.KeepTabs(2);
    // Has to come before the vector shrinks: ShowTab hides the trees it finds there, and one
    // already removed would stay on the screen.
    ShowTab(1, FALSE);
    m_featuresTrees.resize(1);
    if (m_bListOfForm) {
        m_featuresTrees.clear();
        m_bListOfForm = FALSE;
    }
}

void CProjBar::ShowFeaturesList() {
    // A Features tab per tree, whatever the tabs were before.
    m_wndTabs.KeepTabs(1);
    // At least one Features tab is made, even when there is no tree for it.
    for (size_t i = 0; i < std::max<size_t>(m_featuresTrees.size(), 1); ++i)
        m_wndTabs.AddFeaturesTab();
    SelectTab(1);
    // SelectTab hides only the tab that was current, so the class view is hidden explicitly.
    ShowWindowOf(g_pClassView, FALSE);
    ShowWindowOf(&m_wndHorizontalSplit, TRUE);
    ShowWindowOf(&m_wndFormList, TRUE);
}

void CProjBar::ShowFeaturesTree(CClassTree* tree) {
    if (!tree)
        tree = m_pFeaturesTree.get();
    // Runs while the vector still holds the former trees, since it compares with the first of them
    // and hides them.
    DropFeaturesTreesFor(tree);
    m_featuresTrees.assign(1, tree);
    ShowFeaturesList();
}

void CProjBar::ShowFeaturesTrees(std::vector<CClassTree*>& trees) {
    // The caller's own vector is changed: an empty one receives the bar's features tree.
    if (trees.empty())
        trees.push_back(m_pFeaturesTree.get());
    DropFeaturesTreesFor(trees.front());
    m_featuresTrees = trees;
    // Set after DropFeaturesTreesFor, which can reset the flag for the trees shown before.
    m_bListOfForm = TRUE;
    LayOutClient();
    ShowFeaturesList();
}

void CProjBar::ReleaseFeaturesTrees() {
    if (m_nFormsShowingFeatures > 0)
        --m_nFormsShowingFeatures;
    // The trees stay until the last form lets go: a count of 2 drops to 1 and nothing is cleared,
    // the next call reaches 0 and clears.
    if (m_nFormsShowingFeatures > 0)
        return;
    ClearFeaturesTrees();
}

void CProjBar::ClearFeaturesTrees() {
    m_bListOfForm = FALSE;
    for (CClassTree* tree : m_featuresTrees)
        ShowWindowOf(tree, FALSE);
    m_featuresTrees.clear();
    m_wndTabs.KeepTabs(1);
    m_wndTabs.SetCurSel(CProjTabs::ClassesTab);
    m_nCurrentTab = CProjTabs::ClassesTab;
    ShowTab(CProjTabs::ClassesTab, TRUE);
}

void CProjBar::ReloadClassView(ResourceProjectManager* manager) {
    m_wndFormList.Empty();
    delete g_pClassView;
    // Stays null if the new tree cannot be created, so the rest of the bar does not meet a deleted
    // one.
    g_pClassView = nullptr;
    auto classView = std::make_unique<CClassTree>();
    if (!CreateClassTree(*classView, kNewTreeRect, IDC_CLASS_VIEW, kClassViewFailure))
        return;
    g_pClassView = classView.release();
    LayOutClient();
    PlaceOnTop(*g_pClassView);
    EnableStatusPanes();
    g_pClassView->DeleteAllItems();
    CResourceProject* project = manager ? manager->GetCurrentProject() : nullptr;
    if (project && project->IsOpen()) {
        g_pClassView->CreateRepository(zvf_get_project_name(project->GetBase()), project->GetProjectType());
        g_pClassView->ExpandRepository();
    }
    ++s_nClassViewLoads;
    // The tree is created visible, so it is hidden again when a Features tab is the current one.
    if (m_nCurrentTab != CProjTabs::ClassesTab)
        g_pClassView->ShowWindow(SW_HIDE);
}

void CProjBar::ViewDestroyed() {
    if (s_nClassViewLoads <= 0)
        return;
    // Only the step from 1 to 0 empties the class view; from 2 the count just falls to 1.
    if (s_nClassViewLoads-- != 1)
        return;
    m_wndFormList.Empty();
    if (g_pClassView && g_pClassView->GetSafeHwnd())
        g_pClassView->DeleteAllItems();
}

void CProjBar::SortClassView(BOOL byType) {
    // SortAll is not told the order, so the preference is set before the call.
    if (PreferenceStore* preferences = PreferenceStore::Get())
        preferences->m_bSortByType = byType;
    if (g_pClassView && g_pClassView->GetSafeHwnd())
        g_pClassView->SortAll();
}

void CProjBar::OnSortByName() {
    SortClassView(FALSE);
}

void CProjBar::OnSortByType() {
    SortClassView(TRUE);
}

void CProjBar::OnFilter(UINT nID) {
    CClassTree* tree = m_nCurrentTab != CProjTabs::ClassesTab ? TreeOfTab(m_nCurrentTab) : nullptr;
    const int filter = FilterOfCommand(nID);
    if (!tree || !filter)
        return;
    // Choosing a filter command flips that filter in the current features tree; the class view has
    // none to flip, as the Classes tab gives no tree here.
    tree->SetFilter(filter, tree->GetFilter(filter) ? 0 : 1);
    m_wndFormList.Empty();
}

BOOL CProjBar::PreTranslateMessage(MSG* pMsg) {
    const bool key = pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN;
    // F10 normally arrives as a system key, so both messages are looked at. Returning TRUE ends
    // the key's handling, so that it does not also lead to a second context menu.
    if (key && pMsg->wParam == VK_F10 && (::GetKeyState(VK_SHIFT) & 0x8000)) {
        OpenContextMenu();
        return TRUE;
    }
    return CDialogBar::PreTranslateMessage(pMsg);
}

void CProjBar::OnContextMenu(CWnd* pWnd, CPoint) {
    if (pWnd && pWnd->GetSafeHwnd() == m_wndFormList.GetSafeHwnd())
        return;
    OpenContextMenu();
}

void CProjBar::OpenContextMenu() {
    CClassTree* tree = m_nCurrentTab != CProjTabs::ClassesTab ? TreeOfTab(m_nCurrentTab) : nullptr;
    if (!tree)
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_FEATURES_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    for (int filter = 1; filter <= static_cast<int>(std::size(kFilterCommands)); ++filter)
        popup->CheckMenuItem(kFilterCommands[filter - 1],
                             MF_BYCOMMAND | (tree->GetFilter(filter) ? MF_CHECKED : MF_UNCHECKED));
    CRect bar;
    GetWindowRect(&bar);
    // The menu opens near the bar's upper left corner, wherever the click was, and its commands
    // come back to this bar's message map.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, bar.left + 5, bar.top + 5, this);
}

void CProjBar::FormPanelGoes(CFormPanelWnd* panel) {
    if (m_pFormPanel == panel)
        m_pFormPanel = nullptr;
    const std::vector<CClassTree*>& trees = panel->GetFeaturesTrees();
    for (CClassTree* tree : m_featuresTrees)
        if (std::find(trees.begin(), trees.end(), tree) != trees.end()) {
            ShowFeaturesTree(nullptr);
            // ShowFeaturesTree replaces the contents of m_featuresTrees, so the loop over it must
            // not go on.
            return;
        }
}

// A further tree of the first tree's widget, with every filter on, for the form panel shown.
void CProjBar::OnAddTab() {
    CClassTree* first = m_featuresTrees.empty() ? nullptr : m_featuresTrees.front();
    if (!first || !first->GetWidget() || !m_pFormPanel)
        return;
    auto* tree = new CClassTree(first->GetWidget());
    // The tree joins both the bar's and the panel's list before its window is made:
    // CreateFeaturesTree does not add it, and FormPanelGoes recognises a panel's trees by the
    // panel's list.
    m_featuresTrees.push_back(tree);
    m_pFormPanel->GetFeaturesTrees().push_back(tree);
    CreateFeaturesTree(tree);
}

// The Classes tab and one Features tab always stay.
void CProjBar::OnHideTab() {
    CClassTree* tree = m_nCurrentTab > CProjTabs::ClassesTab ? TreeOfTab(m_nCurrentTab) : nullptr;
    if (m_wndTabs.GetItemCount() <= 2 || !tree || !m_pFormPanel)
        return;
    ShowWindowOf(tree, FALSE);
    // The tree leaves the bar's vector before the panel is told to remove it, so the bar holds no
    // pointer to a tree the panel has let go. Tree and tab go together: hiding tab 2 of 3 moves
    // the third tab's tree to index 1, and its tab to 2.
    m_featuresTrees.erase(std::find(m_featuresTrees.begin(), m_featuresTrees.end(), tree));
    m_wndTabs.DeleteItem(m_nCurrentTab);
    m_pFormPanel->RemoveFeaturesTree(tree);
    m_nCurrentTab = 1;
    m_wndTabs.SetCurSel(1);
    ShowTab(1, TRUE);
}
