// The design surface: painting, the modes, keys, mouse and the editing commands.
#include "CFormPanelWnd.h"

#include "CClassTree.h"
#include "CControlPropSheet.h"
#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CMainFrame.h"
#include "CMenuBar.h"
#include "CProjBar.h"
#include "CPropSheetFrame.h"
#include "CResourceProject.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "FormEditorIds.h"
#include "IBAppResource.h"
#include "PreferenceStore.h"
#include "PropertyIds.h"
#include "ShownText.h"
#include "WidgetColours.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>

#include <algorithm>

using namespace zvid;

// Lets the user edit one form on a child window. Commands, keys and clicks arrive here, act on the
// form directly or through m_pSelection, and mark the document modified when they change it. Test
// mode and tab order mode each change what clicks and painting do, so handlers check them before
// touching the selection. The selection exists from CreateSurface until WM_DESTROY, and code that
// can run outside that span tests it for null. The property sheet and the status bar are refreshed
// from the selection as it stands.
BEGIN_MESSAGE_MAP(CFormPanelWnd, CFrameWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_SETCURSOR()
ON_WM_CONTEXTMENU()
ON_COMMAND(ID_EDIT_SELECT_ALL, &CFormPanelWnd::SelectAll)
ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, &CFormPanelWnd::OnUpdateSelectAll)
ON_COMMAND(ID_SHOW_GRID, &CFormPanelWnd::ToggleGrid)
ON_UPDATE_COMMAND_UI(ID_SHOW_GRID, &CFormPanelWnd::OnUpdateShowGrid)
ON_COMMAND(ID_TEST_FORM, &CFormPanelWnd::ToggleTestMode)
ON_UPDATE_COMMAND_UI(ID_TEST_FORM, &CFormPanelWnd::OnUpdateTestForm)
ON_COMMAND(ID_EDIT_TAB_ORDER, &CFormPanelWnd::ToggleTabOrderMode)
ON_UPDATE_COMMAND_UI(ID_EDIT_TAB_ORDER, &CFormPanelWnd::OnUpdateTabOrder)
ON_COMMAND_RANGE(ID_ALIGN_LEFT, ID_SAME_SIZE, &CFormPanelWnd::RunLayoutCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_ALIGN_LEFT, ID_SAME_SIZE, &CFormPanelWnd::OnUpdateLayoutCommand)
ON_COMMAND(ID_DELETE_WIDGET, &CFormPanelWnd::DeleteSelection)
ON_UPDATE_COMMAND_UI(ID_DELETE_WIDGET, &CFormPanelWnd::OnUpdateNeedsSelection)
ON_COMMAND(ID_PROPERTIES, &CFormPanelWnd::ToggleProperties)
ON_UPDATE_COMMAND_UI(ID_PROPERTIES, &CFormPanelWnd::OnUpdateProperties)
ON_COMMAND(ID_UPDATE_WIDGET, &CFormPanelWnd::UpdateWidgets)
ON_COMMAND(ID_MAKE_SELECTION, &CFormPanelWnd::MakeSelection)
ON_COMMAND_RANGE(ID_ADD_LABEL, ID_ADD_SPLITTED_WINDOW, &CFormPanelWnd::AddLibraryWidget)
ON_COMMAND(ID_EDIT_COPY, &CFormPanelWnd::CopyToClipboard)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &CFormPanelWnd::OnUpdateNeedsSelection)
ON_COMMAND(ID_EDIT_CUT, &CFormPanelWnd::Cut)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &CFormPanelWnd::OnUpdateNeedsSelection)
ON_COMMAND(ID_EDIT_PASTE, &CFormPanelWnd::PasteFromClipboard)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &CFormPanelWnd::OnUpdatePaste)
ON_COMMAND(ID_DUPLICATE, &CFormPanelWnd::Duplicate)
ON_UPDATE_COMMAND_UI(ID_DUPLICATE, &CFormPanelWnd::OnUpdateNeedsSelection)
ON_COMMAND(ID_BRING_TO_FRONT, &CFormPanelWnd::BringToFront)
ON_UPDATE_COMMAND_UI(ID_BRING_TO_FRONT, &CFormPanelWnd::OnUpdateRestack)
ON_COMMAND(ID_SEND_TO_BACK, &CFormPanelWnd::SendToBack)
ON_UPDATE_COMMAND_UI(ID_SEND_TO_BACK, &CFormPanelWnd::OnUpdateRestack)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_SUMMARY, &CFormPanelWnd::OnUpdateSelectionPanes)
END_MESSAGE_MAP()

namespace {

constexpr const char* kSurfaceClass = "ZvFormPanel";
constexpr COLORREF kConfirmedTabColour = RGB(0, 0, 0);
constexpr COLORREF kPendingTabColour = 0x800000;
constexpr int kTabNumberOffset = 3;
constexpr int kTabNumberBox = 20;
// The widget library's definitions that the insert commands place, in the commands' order.
constexpr int kInsertedWidgets[] = {2, 3, 4, 5, 6, 8};
// The ANSI and Unicode forms of the header's end-of-drag notice; WindowProc accepts both, since
// the header control decides which one it sends.
constexpr int kEndTrackA = -307;
constexpr int kEndTrackW = -327;

const PreferenceStore* Preferences() {
    return PreferenceStore::Get();
}

// A hidden sheet counts as none, so its pages are not refreshed while nobody sees them, and
// ToggleProperties knows to show it.
CPropSheetFrame* VisiblePropertySheet() {
    CPropSheetFrame* frame = g_pMainFrame ? g_pMainFrame->GetPropSheetFrame() : nullptr;
    return frame && frame->IsWindowVisible() ? frame : nullptr;
}

// The high bit means the key is down; the low bit is the toggle state and must be masked off.
// GetKeyState answers for the moment of the message being handled, not for the present instant.
bool KeyHeld(int key) {
    return (::GetKeyState(key) & 0x8000) != 0;
}

struct LayoutCommand {
    UINT id;
    int minimum;
    void (CWidgetSelection::*run)();
};

// The number is the smallest selection the command makes sense for: centring works on one widget,
// aligning needs a second to align with, and even spacing needs three, because two widgets have a
// single gap.
constexpr LayoutCommand kLayoutCommands[] = {
    {ID_ALIGN_LEFT, 2, &CWidgetSelection::AlignLeft},
    {ID_ALIGN_RIGHT, 2, &CWidgetSelection::AlignRight},
    {ID_ALIGN_TOP, 2, &CWidgetSelection::AlignTop},
    {ID_ALIGN_BOTTOM, 2, &CWidgetSelection::AlignBottom},
    {ID_CENTER_VERTICAL, 1, &CWidgetSelection::CenterVertically},
    {ID_CENTER_HORIZONTAL, 1, &CWidgetSelection::CenterHorizontally},
    {ID_SPACE_DOWN, 3, &CWidgetSelection::SpaceEvenlyDown},
    {ID_SPACE_ACROSS, 3, &CWidgetSelection::SpaceEvenlyAcross},
    {ID_SAME_WIDTH, 2, &CWidgetSelection::MakeSameWidth},
    {ID_SAME_HEIGHT, 2, &CWidgetSelection::MakeSameHeight},
    {ID_SAME_SIZE, 2, &CWidgetSelection::MakeSameSize},
};

const LayoutCommand* FindLayoutCommand(UINT id) {
    for (const LayoutCommand& command : kLayoutCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

// Moves and sizes by key: the offset of the widget and the growth of its width and height.
struct KeyNudge {
    UINT key;
    int dx, dy;
};

// The y axis points down, so VK_PRIOR with (1, -1) moves right and up. The four keys of the second
// row move diagonally.
constexpr KeyNudge kKeyMoves[] = {
    {VK_LEFT, -1, 0},  {VK_RIGHT, 1, 0},  {VK_UP, 0, -1},  {VK_DOWN, 0, 1},
    {VK_HOME, -1, -1}, {VK_PRIOR, 1, -1}, {VK_END, -1, 1}, {VK_NEXT, 1, 1},
};

} // namespace

// The window itself is made later, by CreateSurface. The surface owns the features tree whether or
// not there is a project bar; the bar is emptied of the previous form's trees before it gets this
// one.
CFormPanelWnd::CFormPanelWnd(CZVProjDoc* document, CFormEditWnd* editor, CZVDefaultWidget* form)
    : CDropTarget(0, 0), m_pDocument(document), m_pForm(form), m_pEditor(editor) {
    m_featuresTrees.push_back(new CClassTree(form));
    if (!g_pProjBar)
        return;
    g_pProjBar->SetFormPanel(this);
    g_pProjBar->ClearFeaturesTrees();
    g_pProjBar->CreateFeaturesTree(m_featuresTrees.front());
    g_pProjBar->FormShowsFeatures();
}

// The bar lets go of the trees before they go.
CFormPanelWnd::~CFormPanelWnd() {
    if (g_pProjBar) {
        g_pProjBar->FormPanelGoes(this);
        g_pProjBar->ReleaseFeaturesTrees();
    }
    for (CClassTree* tree : m_featuresTrees)
        delete tree;
    m_featuresTrees.clear();
}

// Deletes the tree if this surface owns it. A pointer that is not in the list is ignored, so a
// second call for the same tree does nothing.
void CFormPanelWnd::RemoveFeaturesTree(CClassTree* tree) {
    auto found = std::find(m_featuresTrees.begin(), m_featuresTrees.end(), tree);
    if (found == m_featuresTrees.end())
        return;
    m_featuresTrees.erase(found);
    delete tree;
}

BOOL CFormPanelWnd::CreateSurface(HWND parent) {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    WNDCLASSA existing;
    if (!::GetClassInfoA(instance, kSurfaceClass, &existing)) {
        WNDCLASSA surfaceClass{};
        // CS_DBLCLKS is what makes Windows send double-clicks, which OnLButtonDblClk relies on.
        // The two redraw styles repaint the whole surface when its width or height changes.
        surfaceClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        surfaceClass.lpfnWndProc = ::DefWindowProcA;
        surfaceClass.hInstance = instance;
        surfaceClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
        surfaceClass.lpszClassName = kSurfaceClass;
        ::RegisterClassA(&surfaceClass);
    }
    if (!CreateEx(0, kSurfaceClass, "FormPanel", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 10, 10,
                  parent, nullptr, nullptr))
        return FALSE;
    // The selection needs the window handle, so it can't be made earlier. Messages sent during
    // CreateEx, such as the first WM_SIZE, therefore find it null, which is why UpdateStatusBar
    // tests for it.
    m_pSelection = std::make_unique<CWidgetSelection>(this, m_pForm, m_hWnd);
    m_pForm->SetWindow(m_hWnd);
    return TRUE;
}

void CFormPanelWnd::Activate(bool on) {
    if (!on) {
        if (g_pMainFrame)
            g_pMainFrame->HidePropertySheet();
        if (g_pProjBar)
            g_pProjBar->ShowFeaturesTree(nullptr);
        return;
    }
    // Qualified, because this class has a BringToFront of its own, which handles the
    // ID_BRING_TO_FRONT command.
    CDropTarget::BringToFront();
    RefreshPropertySheet();
    if (g_pMainFrame)
        g_pMainFrame->UpdateTitle();
    if (g_pProjBar) {
        g_pProjBar->SetFormPanel(this);
        g_pProjBar->ShowFeaturesTrees(m_featuresTrees);
    }
}

void CFormPanelWnd::MarkModified() {
    if (m_pDocument)
        m_pDocument->SetModifiedFlag(TRUE);
}

void CFormPanelWnd::RefreshPropertySheet() {
    // The status bar is brought up to date even when the sheet is hidden or missing.
    UpdateStatusBar();
    CPropSheetFrame* frame = VisiblePropertySheet();
    if (frame && m_pEditor)
        frame->GetSheet()->UpdatePages(m_pEditor);
}

void CFormPanelWnd::UpdateStatusBar() {
    if (!m_hWnd || !g_pMainFrame || !m_pSelection)
        return;
    const int count = m_pSelection->GetCount();
    CString name;
    CString kind;
    CRect shown;
    // An empty selection describes the form itself, a single widget is described by its feature
    // and definition, and several by their count and the rectangle around them all.
    if (count == 0) {
        name.Format("Form %d", m_pForm->GetNumber());
        kind = m_pForm->GetClass() ? static_cast<const char*>(m_pForm->GetClass()->GetName()) : "";
        shown = m_pForm->GetRect();
    } else if (count == 1) {
        CZVUsedWidget* widget = m_pSelection->GetFirstWidget();
        name = widget->GetFeatureText();
        kind = widget->GetDefinition()->GetName();
        shown = widget->GetRect();
    } else {
        name.Format("Selected %d widget(s)", count);
        kind = "Multiple Selection";
        shown = m_pSelection->GetBoundingRect();
    }
    g_pMainFrame->EnableStatusPanes();
    // A form's class and a widget's feature are the program's names, shown in their own letters.
    g_pMainFrame->ShowIndicatorText(ID_INDICATOR_SUMMARY, ShownWideText(name).c_str());
    g_pMainFrame->ShowIndicatorText(ID_INDICATOR_NAME, ShownWideText(kind).c_str());
    g_pMainFrame->ShowPosition(shown.left, shown.top);
    g_pMainFrame->ShowSize(shown.Width(), shown.Height());
}

void CFormPanelWnd::ToggleTestMode() {
    m_bTestMode = !m_bTestMode;
    m_pSelection->RemoveAll(true);
    // One exchange lets the controls work as at run time, the next gives the designer the mouse back.
    for (CZVUsedWidget* child : m_pForm->GetChildren()) {
        HWND window = child->GetWindow();
        if (!window || !child->m_pSavedWindowProc)
            continue;
        // Swaps the installed procedure with the saved one. If the window runs D and C is saved,
        // the first call leaves C running and D saved, and the second call puts D back; the same
        // code thus enters and leaves the mode. A child without a window or a saved procedure is
        // skipped.
        auto installed = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(window, GWLP_WNDPROC));
        ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(child->m_pSavedWindowProc));
        child->m_pSavedWindowProc = installed;
    }
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
    // A control may have taken the focus during the test; the surface needs it back to receive
    // keys in OnKeyDown.
    if (!m_bTestMode)
        SetFocus();
}

void CFormPanelWnd::ToggleTabOrderMode() {
    SetFocus();
    if (m_bTabOrderMode) {
        m_bTabOrderMode = 0;
        if (g_pMainFrame)
            g_pMainFrame->SetMessageText("New Tab order is set.");
    } else {
        m_bTabOrderMode = 1;
        if (g_pMainFrame)
            g_pMainFrame->SetMessageText("Press ESC key to exit Tab order mode.");
        // Counts the tab positions confirmed so far, so numbering starts afresh each time the mode
        // is entered.
        m_nTabCounter = 0;
    }
    Invalidate();
    UpdateWindow();
}

void CFormPanelWnd::AssignTabPosition(CPoint point) {
    if (g_pMainFrame)
        g_pMainFrame->SetMessageText("Press ESC key to exit Tab order mode.");
    MarkModified();
    CZVUsedWidget* widget = m_pForm->HitTest(point.x, point.y);
    // A click beside the widgets ends the mode.
    if (!widget) {
        ToggleTabOrderMode();
        return;
    }
    MoveTabPosition(widget);
    Invalidate();
    UpdateWindow();
}

// Gives the clicked widget the next tab position. With A, B, C at 1, 2, 3 and the counter at 0, a
// click on C raises the counter to 1 and yields C, A, B; a click on B then raises it to 2 and
// yields C, B, A. A click on C now, at position 1, leaves the counter at 2 and moves C there: B,
// C, A.
void CFormPanelWnd::MoveTabPosition(CZVUsedWidget* widget) {
    stobject* item = widget->GetNode();
    // The parent is read while the node is still attached, because the insertion below needs it
    // after the removal.
    stobject* parentItem = zvf_get_parent_prop(item);
    const int position = zvf_find_item_position(parentItem, item);
    if (m_nTabCounter < position)
        ++m_nTabCounter;
    if (position == m_nTabCounter)
        return;
    zvf_remove_property(item);
    zvf_insert_at_position(parentItem, item, m_nTabCounter);
    // Node positions count from one and the form's children from zero. Both orders have to change
    // together, since painting and Tab go by the children.
    m_pForm->MoveChild(widget, m_nTabCounter - 1);
}

// The sheet is told once, for the whole selection: retargeting it for each widget of a large form
// took seconds.
void CFormPanelWnd::SelectAll() {
    m_pSelection->AddAll(m_pForm->GetChildren());
    RefreshPropertySheet();
}

void CFormPanelWnd::ToggleGrid() {
    auto* preferences = PreferenceStore::Get();
    if (!preferences)
        return;
    preferences->m_bShowGrid = !preferences->m_bShowGrid;
    // Aligning follows the grid's visibility, whatever its setting was before.
    preferences->m_bAlignToGrid = preferences->m_bShowGrid;
    Invalidate();
}

void CFormPanelWnd::DeleteSelection() {
    if (!IsEditable()) {
        ::MessageBeep(MB_OK);
        return;
    }
    m_pSelection->DeleteSelected();
    MarkModified();
}

void CFormPanelWnd::UpdateWidgets() {
    m_pSelection->RefreshAll();
}

void CFormPanelWnd::MakeSelection() {
    m_pSelection->SelectInside(m_pSelection->GetMarker(), KeyHeld(VK_SHIFT));
}

void CFormPanelWnd::AddLibraryWidget(UINT id) {
    CDisplayableClass* staticControls =
        m_pForm->GetProject() ? m_pForm->GetProject()->GetStaticControls() : nullptr;
    // The command's distance from ID_ADD_LABEL is the index into kInsertedWidgets, so the command
    // ids must stay consecutive and in the table's order. The third command, at distance 2, places
    // definition 4.
    CZVDefaultWidget* definition =
        staticControls ? staticControls->FindFormById(kInsertedWidgets[id - ID_ADD_LABEL]) : nullptr;
    // The marker supplies the new widget's place and size, so without a drawn rectangle nothing is
    // inserted.
    CRect marker = m_pSelection->GetMarker();
    if (!definition || marker.IsRectEmpty())
        return;
    CZVUsedWidget* widget = m_pForm->AddUsedWidget(definition, nullptr, marker);
    if (widget) {
        // The user drew the widget's rectangle: it is not sized to its caption.
        widget->SetRect(marker);
        m_pSelection->Add(widget, true, true);
    }
    MarkModified();
    Invalidate();
}

void CFormPanelWnd::ToggleProperties() {
    if (!g_pMainFrame)
        return;
    if (VisiblePropertySheet())
        g_pMainFrame->HidePropertySheet();
    else
        g_pMainFrame->ShowPropertySheet(m_pEditor);
}

// Checks the same condition that greys the command, so one that arrives with too few widgets
// selected changes nothing and leaves the document unmarked.
void CFormPanelWnd::RunLayoutCommand(UINT id) {
    const LayoutCommand* command = FindLayoutCommand(id);
    if (!command || !CanRunLayoutCommand(id))
        return;
    (m_pSelection.get()->*command->run)();
    MarkModified();
}

bool CFormPanelWnd::CanRunLayoutCommand(UINT id) const {
    const LayoutCommand* command = FindLayoutCommand(id);
    return command && IsEditable() && m_pSelection && m_pSelection->GetCount() >= command->minimum;
}

void CFormPanelWnd::OnUpdateSelectAll(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_pForm->GetChildren().empty() && IsEditable());
}

void CFormPanelWnd::OnUpdateShowGrid(CCmdUI* pCmdUI) {
    const PreferenceStore* preferences = Preferences();
    pCmdUI->Enable(!m_bTestMode);
    pCmdUI->SetCheck(preferences && preferences->m_bShowGrid);
}

void CFormPanelWnd::OnUpdateTestForm(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_bTestMode);
}

void CFormPanelWnd::OnUpdateTabOrder(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pForm->GetChildren().size() > 1);
}

void CFormPanelWnd::OnUpdateLayoutCommand(CCmdUI* pCmdUI) {
    pCmdUI->Enable(CanRunLayoutCommand(pCmdUI->m_nID));
}

void CFormPanelWnd::OnUpdateNeedsSelection(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsEditable() && !m_pSelection->IsEmpty());
}

// The status bar's idle update reaches the active editor's surface with its first selection pane,
// and the surface writes all four: they show the selection as it stands, whatever changed it since
// (a key, a page of the property sheet, a command).
void CFormPanelWnd::OnUpdateSelectionPanes(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    UpdateStatusBar();
}

void CFormPanelWnd::OnUpdateProperties(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(VisiblePropertySheet() != nullptr);
}

BOOL CFormPanelWnd::OnEraseBkgnd(CDC* pDC) {
    PaintBackground(pDC->GetSafeHdc());
    // TRUE tells Windows that the background is done, so it does no erasing of its own.
    return TRUE;
}

void CFormPanelWnd::PaintBackground(HDC dc) {
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    HDC memory = ::CreateCompatibleDC(dc);
    HBITMAP bitmap = ::CreateCompatibleBitmap(dc, client.right, client.bottom);
    // The background is composed off screen and copied in one step, so the grid doesn't flicker.
    // The previous bitmap is kept because this one must be selected out of the context before it
    // can be deleted.
    HGDIOBJ previous = ::SelectObject(memory, bitmap);
    stobject* colour = PropertyServer::GetProp3(m_pForm->GetNode(), Properties, Window, Color);
    HBRUSH brush = ::CreateSolidBrush(ToColorRef(colour ? zvf_get_prop_int(colour) : 0x40000000));
    ::FillRect(memory, &client, brush);
    ::DeleteObject(brush);
    const PreferenceStore* preferences = Preferences();
    // Both steps must be positive, or the loops would not advance. The dots start one step in: a
    // width of 10 on a surface 35 wide gives columns at 10, 20 and 30.
    if (!m_bTestMode && preferences && preferences->m_bShowGrid && preferences->m_nGridWidth > 0 &&
        preferences->m_nGridHeight > 0)
        for (int x = preferences->m_nGridWidth; x < client.right; x += preferences->m_nGridWidth)
            for (int y = preferences->m_nGridHeight; y < client.bottom; y += preferences->m_nGridHeight)
                ::SetPixel(memory, x, y, RGB(0, 0, 0));
    ::BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, previous);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
}

void CFormPanelWnd::PaintTabNumbers(HDC dc) {
    ::SetTextColor(dc, RGB(255, 255, 255));
    ::SetBkColor(dc, kConfirmedTabColour);
    ::SetBkMode(dc, OPAQUE);
    int number = 0;
    for (CZVUsedWidget* child : m_pForm->GetChildren()) {
        ++number;
        // The control paints first; a paint still waiting would later cover the number drawn over
        // it.
        if (child->GetWindow())
            ::UpdateWindow(child->GetWindow());
        // The colour switches once and stays for the rest. With the counter at 2 and four widgets,
        // 1 and 2 appear as confirmed, 3 and 4 as pending.
        if (number == m_nTabCounter + 1)
            ::SetBkColor(dc, kPendingTabColour);
        const CRect& rect = child->GetRect();
        RECT box{rect.left + kTabNumberOffset, rect.top + kTabNumberOffset,
                 rect.left + kTabNumberOffset + kTabNumberBox, rect.top + kTabNumberOffset + kTabNumberBox};
        // Room for the longest int, eleven characters with its sign, and the terminator.
        char text[16];
        wsprintfA(text, "%d", number);
        ::DrawTextA(dc, text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void CFormPanelWnd::OnPaint() {
    PAINTSTRUCT paint;
    // BeginPaint and EndPaint run in test mode too, though nothing is drawn then: they validate
    // the window, and without them WM_PAINT would keep coming.
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    if (m_bTabOrderMode)
        PaintTabNumbers(dc);
    else if (!m_bTestMode)
        m_pSelection->Draw(dc);
    ::EndPaint(m_hWnd, &paint);
}

void CFormPanelWnd::OnSize(UINT nType, int cx, int cy) {
    CFrameWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_RESTORED)
        UpdateStatusBar();
}

// Claims Tab, the arrows and the other keys for the surface, so that dialog-style key handling
// doesn't take them before OnKeyDown.
UINT CFormPanelWnd::OnGetDlgCode() {
    return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTTAB;
}

void CFormPanelWnd::CycleSelection(bool backwards) {
    const std::vector<CZVUsedWidget*>& children = m_pForm->GetChildren();
    if (children.empty()) {
        ::MessageBeep(MB_OK);
        return;
    }
    CZVUsedWidget* next = backwards ? children.back() : children.front();
    if (CZVUsedWidget* current = m_pSelection->GetFirstWidget()) {
        const auto at = std::find(children.begin(), children.end(), current);
        const size_t index = at == children.end() ? 0 : static_cast<size_t>(at - children.begin());
        const size_t count = children.size();
        // Wraps round at both ends. Of three children, index 2 goes forwards to (2 + 1) % 3 = 0,
        // and index 0 backwards to (0 + 3 - 1) % 3 = 2. Adding the count first keeps the unsigned
        // index from dropping below zero.
        next = children[backwards ? (index + count - 1) % count : (index + 1) % count];
    }
    m_pSelection->Add(next, true, true);
    UpdateWindow();
    m_pSelection->Redraw();
}

void CFormPanelWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    const bool shift = KeyHeld(VK_SHIFT);
    const bool ctrl = KeyHeld(VK_CONTROL);
    for (const KeyNudge& move : kKeyMoves)
        if (move.key == nChar && IsEditable()) {
            m_pSelection->Nudge(move.dx, move.dy);
            MarkModified();
        }
    switch (nChar) {
    case VK_TAB:
        CycleSelection(shift);
        break;
    case VK_ESCAPE:
        // The modes are tested one after the other, so a single Escape leaves both if both are on.
        if (m_bTabOrderMode)
            ToggleTabOrderMode();
        if (m_bTestMode)
            ToggleTestMode();
        break;
    case VK_DELETE:
        if (IsEditable() && !m_pSelection->IsEmpty())
            DeleteSelection();
        else
            ::MessageBeep(MB_OK);
        break;
    case VK_ADD:
    case VK_SUBTRACT:
        if (IsEditable()) {
            const int step = nChar == VK_ADD ? 1 : -1;
            const int horizontal = shift ? 0 : step;
            const int vertical = ctrl ? 0 : step;
            // Moving the corner by one and growing by two keeps the centre in place: a widget from
            // 10 to 50 comes to span 9 to 51. Shift holds the width and Ctrl the height, so plus
            // with Shift passes (0, -1, 0, 2).
            m_pSelection->NudgeBounds(-horizontal, -vertical, 2 * horizontal, 2 * vertical);
            MarkModified();
        }
        break;
    default:
        break;
    }
    CFrameWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CFormPanelWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    // An entry left selected in the strip would keep the Menu page editing it.
    if (CMenuBar* strip = m_pEditor ? m_pEditor->GetMenuBar() : nullptr)
        strip->CloseAll();
    if (m_bTestMode)
        return;
    if (m_bTabOrderMode) {
        AssignTabPosition(point);
        SetFocus();
        return;
    }
    SetFocus();
    m_pSelection->OnLButtonDown(point, (nFlags & MK_SHIFT) != 0, (nFlags & MK_CONTROL) != 0);
}

void CFormPanelWnd::OnLButtonDblClk(UINT, CPoint point) {
    if (m_bTestMode)
        return;
    if (m_bTabOrderMode) {
        // Restarts the numbering at the widget clicked twice: from 0 the counter goes up to 1, and
        // the widget takes the first position.
        m_nTabCounter = 0;
        AssignTabPosition(point);
        return;
    }
    if (g_pMainFrame)
        g_pMainFrame->ShowPropertySheet(m_pEditor);
}

BOOL CFormPanelWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    // The resize cursors belong to a single selected widget and to the bare surface. With several
    // selected, or the mouse over a child window, the default handling picks the cursor.
    if (IsEditable() && m_pSelection && pWnd == this)
        if (CSelectionFrame* frame = m_pSelection->GetHeadFrame())
            if (m_pSelection->GetCount() == 1 && frame->m_tracker.SetCursor(this, nHitTest))
                return TRUE;
    return CFrameWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CFormPanelWnd::ShowContextMenu(CPoint screen) {
    CMenu menu;
    if (!menu.LoadMenu(IDR_SURFACE_MENU))
        return;
    // The top-level frame owns the menu, so its commands take the frame's usual routing, as those
    // of the main menu do. The point is in screen coordinates.
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y,
                                       GetTopLevelFrame());
}

void CFormPanelWnd::OnContextMenu(CWnd*, CPoint point) {
    ShowContextMenu(point);
}

BOOL CFormPanelWnd::PreTranslateMessage(MSG* pMsg) {
    // Windows sends F10 as a system key, so both messages are accepted. Returning TRUE stops the
    // message here, before F10 can activate the menu bar.
    const bool f10 =
        (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) && pMsg->wParam == VK_F10;
    if (f10 && KeyHeld(VK_SHIFT)) {
        CPoint corner(5, 5);
        ClientToScreen(&corner);
        ShowContextMenu(corner);
        return TRUE;
    }
    return CFrameWnd::PreTranslateMessage(pMsg);
}

LRESULT CFormPanelWnd::OnControlColour(HDC dc, HWND control) {
    auto* widget = CZVUsedWidget::FromWindow(control);
    if (!widget || !widget->GetNode())
        return Default();
    // The default handling gives the control the system's text colour, so the widget's own colours
    // go over what it set and not the other way round.
    const LRESULT systemBrush = Default();
    ::SetBkMode(dc, TRANSPARENT);
    stobject* fontColour = PropertyServer::GetProp4(widget->GetNode(), Properties, Window, Font, Color);
    if (fontColour && !IsDefaultColour(zvf_get_prop_int(fontColour)))
        ::SetTextColor(dc, ToColorRef(zvf_get_prop_int(fontColour), COLOR_WINDOWTEXT));
    // A widget without a background brush keeps the one from the default handling.
    HBRUSH brush = widget->GetBackgroundBrush();
    return brush ? reinterpret_cast<LRESULT>(brush) : systemBrush;
}

void CFormPanelWnd::OnHeaderEndTrack(NMHDR* header) {
    // The notice comes from the header, whose parent is the list that the form knows as a child's
    // window.
    CZVUsedWidget* widget = m_pForm->FindChildByWindow(::GetParent(header->hwndFrom));
    const auto* change = reinterpret_cast<const NMHEADERA*>(header);
    if (!widget || !change->pitem || !(change->pitem->mask & HDI_WIDTH))
        return;
    // The notice counts columns from zero and the widget is given a number counted from one, so
    // the first column is passed as 1. The width is valid because the mask was tested for
    // HDI_WIDTH above.
    widget->SetColumnWidth(change->iItem + 1, change->pitem->cxy);
    MarkModified();
}

LRESULT CFormPanelWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        return OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM: {
        auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        auto* widget = CZVUsedWidget::FromWindow(draw->hwndItem);
        if (widget && draw->CtlType == ODT_BUTTON)
            widget->DrawButton(draw);
        break;
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        // The code field is unsigned while the two notice codes are negative, hence the cast
        // before comparing.
        const int code = static_cast<int>(header->code);
        if (code == kEndTrackA || code == kEndTrackW)
            OnHeaderEndTrack(header);
        break;
    }
    case WM_DESTROY:
        // The controls get the designer's procedure back, which lets them go with their widgets.
        if (m_bTestMode)
            ToggleTestMode();
        // ToggleTestMode above still uses the selection, so it goes after that call. It was given
        // this window's handle, so it also has to go while the window exists; the form then drops
        // the handle as well.
        m_pSelection.reset();
        m_pForm->SetWindow(nullptr);
        break;
    default:
        break;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
}
