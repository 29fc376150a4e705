// The builder's main frame.
#include "CMainFrame.h"

#include "CAssignEiffelProjectDialog.h"
#include "CClassTree.h"
#include "CCompileEiffelDlg.h"
#include "CCompileJavaDlg.h"
#include "CDisplayableClass.h"
#include "CDragData.h"
#include "CDragDropOperation.h"
#include "CPopUpItem.h"
#include "CProjBarIds.h"
#include "CSplashWnd.h"
#include "CResourceProject.h"
#include "CTipDlg.h"
#include "COptionsSheet.h"
#include "CControlPropSheet.h"
#include "CFormEditWnd.h"
#include "CPropSheetFrame.h"
#include "CZVProjDoc.h"
#include "CZVProjView.h"
#include "CompilerLibrary.h"
#include "Exceptions.h"
#include "CZVWidget.h"
#include "IBAppResource.h"
#include "PreferenceStore.h"
#include "ResourceProjectManager.h"
#include "Utilities.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>
#include <cstdio>
#include <string>

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

namespace {
// The system's Window menu lists nine windows by number; a tenth entry opens a list of them all.
constexpr UINT kListedWindows = 9;
} // namespace

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_TIMER()
ON_WM_ACTIVATE()
ON_COMMAND(ID_FILE_NEW_RESOURCE, &CMainFrame::OnFileNewResource)
ON_COMMAND(ID_OPEN_FORM, &CMainFrame::OnOpenForm)
ON_UPDATE_COMMAND_UI(ID_OPEN_FORM, &CMainFrame::OnUpdateOpenForm)
ON_COMMAND(ID_FILE_OPEN_RESOURCE, &CMainFrame::OnFileOpenResource)
ON_COMMAND(ID_PREFERENCES, &CMainFrame::OnPreferences)
ON_COMMAND(ID_TIP_OF_THE_DAY, &CMainFrame::OnTipOfTheDay)
ON_COMMAND(ID_WEB_PAGE, &CMainFrame::OnWebPage)
ON_COMMAND(ID_PROPERTIES_BAR, &CMainFrame::OnPropertiesBar)
ON_UPDATE_COMMAND_UI(ID_PROPERTIES_BAR, &CMainFrame::OnUpdatePropertiesBar)
ON_COMMAND(ID_ASSIGN_EIFFEL_PROJECT, &CMainFrame::OnAssignEiffelProject)
ON_UPDATE_COMMAND_UI(ID_ASSIGN_EIFFEL_PROJECT, &CMainFrame::OnUpdateAssignEiffelProject)
ON_NOTIFY(TBN_BEGINDRAG, AFX_IDW_TOOLBAR, &CMainFrame::OnToolBarBeginDrag)
ON_COMMAND_RANGE(ID_INSTRUCTION_IF, ID_INSTRUCTION_SET_FOCUS, &CMainFrame::OnInstruction)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_SUMMARY, &CMainFrame::OnUpdateIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_NAME, &CMainFrame::OnUpdateIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_POSITION, &CMainFrame::OnUpdateIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_SIZE, &CMainFrame::OnUpdateIndicator)
ON_COMMAND(CompilerOutputCommand, &CMainFrame::OnStringReady)
ON_COMMAND(ID_RECOMPILE_CLASS, &CMainFrame::OnRecompileClass)
ON_UPDATE_COMMAND_UI(ID_RECOMPILE_CLASS, &CMainFrame::OnUpdateRecompileClass)
ON_UPDATE_COMMAND_UI(ID_SET_ROOT_CLASS, &CMainFrame::OnUpdateSetRootClass)
ON_UPDATE_COMMAND_UI_RANGE(AFX_IDM_FIRST_MDICHILD, AFX_IDM_FIRST_MDICHILD + kListedWindows - 1,
                           &CMainFrame::OnUpdateWindowEntry)
END_MESSAGE_MAP()

CMainFrame* g_pMainFrame = nullptr;
const char* CMainFrame::s_lpszWatchEventName = "Halvern project context saved";

namespace {
const char kSettings[] = "Settings";
const char kWindowPos[] = "WindowPos";
const char kPlacementFormat[] = "%u,%u,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld";
const char kAppTitle[] = "Zorvel Builder";
const int kEiffelProject = 0xEFFE;
const char kWebPage[] = "https://www.brannock.example/zorvel";

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_SUMMARY, ID_INDICATOR_NAME, ID_INDICATOR_POSITION,
                            ID_INDICATOR_SIZE};
// The position and size panes are at least as wide as the widest text they show for a window,
// whose places and sizes reach from -32768 to 32767.
struct PaneLayout {
    UINT style;
    int width;
    const char* widest;
};
const PaneLayout kPaneLayouts[] = {{SBPS_NORMAL, 150, ""},
                                   {SBPS_NORMAL, 150, ""},
                                   {SBPS_NORMAL, 50, "-32768, -32768"},
                                   {SBPS_POPOUT, 50, "32767 x 32767"}};

// Exactly ten numbers, as the frame writes them; anything else leaves the frame maximized.
BOOL ParsePlacement(const CString& text, WINDOWPLACEMENT& placement) {
    char tail = '\0';
    const int fields = std::sscanf(
        text, "%u,%u,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld%c", &placement.flags, &placement.showCmd,
        &placement.ptMinPosition.x, &placement.ptMinPosition.y, &placement.ptMaxPosition.x,
        &placement.ptMaxPosition.y, &placement.rcNormalPosition.left, &placement.rcNormalPosition.top,
        &placement.rcNormalPosition.right, &placement.rcNormalPosition.bottom, &tail);
    return fields == 10;
}

PreferenceStore& Preferences() {
    return *PreferenceStore::Get();
}

// The first file of each outcome of a round of auto-save, and how many it saved.
struct AutoSaveRound {
    CString failed;
    CString changed;
    CString gone;
    CString unnamed;
    CString saved;
    int savedCount = 0;

    void Note(CZVProjDoc::AutoSaveResult result, const CString& path) {
        using Result = CZVProjDoc::AutoSaveResult;
        savedCount += result == Result::Saved;
        CString* named = result == Result::Failed           ? &failed
                         : result == Result::ChangedOutside ? &changed
                         : result == Result::GoneOutside    ? &gone
                         : result == Result::NotNamed       ? &unnamed
                                                            : &saved;
        if (named->IsEmpty())
            *named = path;
    }
};

// One line for the whole round: a failure matters most, then a file that another program changed,
// deleted or moved, then a file left for the user to name.
CString AutoSaveStatus(const AutoSaveRound& round) {
    if (!round.failed.IsEmpty())
        return "Auto Save failed: \"" + round.failed + "\"";
    if (!round.changed.IsEmpty())
        return "Auto Save left \"" + round.changed + "\" as it is: another program has changed it.";
    if (!round.gone.IsEmpty())
        return "Auto Save left \"" + round.gone + "\" as it is: another program has deleted or moved it.";
    if (!round.unnamed.IsEmpty())
        return "Auto Save skipped \"" + round.unnamed + "\": it has no file name yet.";
    // What was written, so that a round that found nothing changed does not read as a save.
    if (round.savedCount == 0)
        return "Auto Save: nothing to save.";
    if (round.savedCount == 1)
        return "Auto Save OK: saved \"" + round.saved + "\".";
    CString more;
    more.Format("%d", round.savedCount - 1);
    return "Auto Save OK: saved \"" + round.saved + "\" and " + more + " more.";
}

struct InstructionButton {
    UINT command;
    UINT icon;
    int kind;
};
const InstructionButton kInstructionButtons[] = {
    {ID_INSTRUCTION_IF, IDI_INSTRUCTION_IF, CLogicalInstructionDragData::If},
    {ID_INSTRUCTION_LOOP, IDI_INSTRUCTION_LOOP, CLogicalInstructionDragData::Loop},
    {ID_INSTRUCTION_RESCUE, IDI_INSTRUCTION_RESCUE, CLogicalInstructionDragData::Rescue},
    {ID_INSTRUCTION_RETRY, IDI_INSTRUCTION_RETRY, CLogicalInstructionDragData::Retry},
    {ID_INSTRUCTION_COMMENT, IDI_INSTRUCTION_COMMENT, CLogicalInstructionDragData::Comment},
    {ID_INSTRUCTION_SET_FOCUS, IDI_INSTRUCTION_SET_FOCUS, CLogicalInstructionDragData::SetFocus},
};

// A folder that a function of the system fills: the size asked for first, so no path is cut.
template <typename Query> std::string SystemFolder(Query query) {
    const UINT size = query(nullptr, 0);
    std::string folder(size, '\0');
    const UINT length = size ? query(&folder[0], size) : 0;
    folder.resize(length < size ? length : 0);
    return folder;
}

// The shown windows that the owner owns, from the window given down the desktop's order.
std::vector<HWND> OwnedShownWindows(HWND owner, HWND from) {
    std::vector<HWND> owned;
    for (HWND window = from; window; window = ::GetWindow(window, GW_HWNDNEXT))
        if (::GetWindow(window, GW_OWNER) == owner && ::IsWindowVisible(window))
            owned.push_back(window);
    return owned;
}

// The current project when it is an open resource file of an Eiffel project.
CResourceProject* CurrentEiffelProject() {
    CResourceProject* project =
        g_pResourceProjectManager ? g_pResourceProjectManager->GetCurrentProject() : nullptr;
    return project && project->IsOpen() && project->GetProjectType() == kEiffelProject ? project : nullptr;
}
// The current resource file, open, of a project that is not an Eiffel one.
CResourceProject* CurrentJavaProject() {
    CResourceProject* project =
        g_pResourceProjectManager ? g_pResourceProjectManager->GetCurrentProject() : nullptr;
    return project && project->IsOpen() && project->GetProjectType() != kEiffelProject ? project : nullptr;
}
} // namespace

CMainFrame::CMainFrame() {
    g_pMainFrame = this;
}

CMainFrame::~CMainFrame() {
    if (PreferenceStore* preferences = PreferenceStore::Get()) {
        preferences->Save();
        delete preferences;
    }
    delete m_pInstructionsBar;
    if (m_hWatchThread)
        ::CloseHandle(m_hWatchThread);
    if (g_pMainFrame == this)
        g_pMainFrame = nullptr;
}

int CMainFrame::OnCreate(LPCREATESTRUCTA lpCreateStruct) {
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    RestoreWindowPlacement();
    CSplashWnd::ShowSplashScreen(this);
    new PreferenceStore;
    if (!CreateMainToolBar() || !CreateStatusBar())
        return -1;
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    m_wndToolBar.SetWindowText("Main toolbar");
    if (!CreateProjectBar())
        return -1;
    StartAutoSaveTimer();
    m_hWatchThread = ::CreateThread(nullptr, 4096, &CMainFrame::ProjectWatchThread, m_hWnd,
                                    STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    return m_hWatchThread ? 0 : -1;
}

BOOL CMainFrame::CreateMainToolBar() {
    return m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) &&
           m_wndToolBar.LoadToolBar(IDR_MAINFRAME);
}

BOOL CMainFrame::CreateStatusBar() {
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
        return FALSE;
    for (int i = 0; i < static_cast<int>(std::size(kPaneLayouts)); ++i) {
        const PaneLayout& layout = kPaneLayouts[i];
        const int width = std::max(layout.width, StatusTextWidth(layout.widest));
        m_wndStatusBar.SetPaneInfo(i + 1, kIndicators[i + 1], layout.style, width);
    }
    return TRUE;
}

int CMainFrame::StatusTextWidth(const CString& text) {
    HDC dc = ::GetDC(m_wndStatusBar.m_hWnd);
    if (!dc)
        return 0;
    auto font = reinterpret_cast<HFONT>(m_wndStatusBar.SendMessage(WM_GETFONT));
    HGDIOBJ old = ::SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE extent{};
    ::GetTextExtentPoint32A(dc, text, text.GetLength(), &extent);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_wndStatusBar.m_hWnd, dc);
    return extent.cx;
}

// A pane widens for a text wider than itself (the rectangle of a form read from a file may lie
// past a window's), so that no text it shows is cut.
void CMainFrame::ShowPaneText(UINT indicator, const CString& text) {
    const int pane = m_wndStatusBar.CommandToIndex(indicator);
    UINT id = 0, style = 0;
    int width = 0;
    m_wndStatusBar.GetPaneInfo(pane, id, style, width);
    const int needed = StatusTextWidth(text);
    if (needed > width)
        m_wndStatusBar.SetPaneInfo(pane, id, style, needed);
    m_wndStatusBar.SetPaneText(pane, text);
}

void CMainFrame::RestoreWindowPlacement() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (ParsePlacement(AfxGetApp()->GetProfileString(kSettings, kWindowPos, ""), placement))
        SetWindowPlacement(&placement);
    else
        ShowWindow(SW_SHOWMAXIMIZED);
}

void CMainFrame::SaveWindowPlacement() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(&placement))
        return;
    placement.flags = IsZoomed() ? WPF_RESTORETOMAXIMIZED : 0;
    CString text;
    text.Format(kPlacementFormat, placement.flags, placement.showCmd, placement.ptMinPosition.x,
                placement.ptMinPosition.y, placement.ptMaxPosition.x, placement.ptMaxPosition.y,
                placement.rcNormalPosition.left, placement.rcNormalPosition.top,
                placement.rcNormalPosition.right, placement.rcNormalPosition.bottom);
    AfxGetApp()->WriteProfileString(kSettings, kWindowPos, text);
}

void CMainFrame::StartAutoSaveTimer() {
    SetTimer(kAutoSaveTimer, static_cast<UINT>(ValidAutoSaveTime(Preferences().m_nAutoSaveTime)) * 60000u);
}

DWORD WINAPI CMainFrame::ProjectWatchThread(LPVOID pMainWnd) {
    HWND main = static_cast<HWND>(pMainWnd);
    HANDLE event = ::CreateEventA(nullptr, TRUE, FALSE, s_lpszWatchEventName);
    if (!event)
        return static_cast<DWORD>(-1);
    // The workbench sets the event and may leave it set: the watcher resets it, so each save is
    // told once instead of flooding the frame while the event stays set.
    while (::WaitForSingleObject(event, INFINITE) == WAIT_OBJECT_0) {
        ::ResetEvent(event);
        ::PostMessageA(main, WM_PROJECT_CHANGED, 0, 0);
    }
    ::CloseHandle(event);
    return 0;
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PROJECT_CHANGED:
        m_bReloadDue = TRUE;
        return 0;
    case WM_COMPILE_JAVA:
        CompileJavaClass(wParam, lParam);
        return 0;
    case WM_COMPILE_EIFFEL:
        CompileEiffelProject(wParam);
        return 0;
    default:
        return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
}

void CMainFrame::CompileJavaClass(WPARAM wParam, LPARAM lParam) {
    try {
        CCompileJavaDlg dialog(reinterpret_cast<JavaClassEntry*>(wParam), reinterpret_cast<LPCSTR>(lParam),
                               this);
        RunCompileDialog(&dialog);
    } catch (const ClassNotFoundException& missing) {
        ShowMessageFmt("Class %s not found.", missing.GetMessage().c_str(), kAppTitle, MB_OK | MB_ICONERROR);
        SetMessageText("Compilation failed.");
    }
}

void CMainFrame::CompileEiffelProject(WPARAM wParam) {
    m_bEiffelCompileRunning = TRUE;
    CCompileEiffelDlg dialog(reinterpret_cast<EiffelProject*>(wParam), this);
    RunCompileDialog(&dialog);
    m_bEiffelCompileRunning = FALSE;
}

void CMainFrame::RunCompileDialog(CCompStatusDlg* pDialog) {
    CWaitCursor wait;
    m_pCompileDialog = pDialog;
    pDialog->DoModal();
    m_pCompileDialog = nullptr;
    if (pDialog->Succeeded()) {
        SetMessageText("Compilation finished successfully.");
        return;
    }
    if (m_bEiffelCompileRunning && ShowMessage("Would you like to see compilation diagnostic?",
                                               "Compilation failed", MB_YESNO | MB_ICONWARNING) == IDYES)
        ShowCompilerDiagnostic();
    SetMessageText("Compilation failed.");
}

void CMainFrame::OnStringReady() {
    if (!m_bEiffelCompileRunning)
        return;
    const char* output = hvcall_get_output_string();
    const std::string text = output ? output : "";
    if (m_pCompileDialog)
        m_pCompileDialog->AddLine(text.c_str());
    else
        SetMessageText(text.c_str());
}

CString CMainFrame::DiagnosticCommandLine(LPCSTR lpszWindowsFolder, LPCSTR lpszCurrentFolder) {
    CString commandLine;
    commandLine.Format("\"%s\\NOTEPAD.EXE\" \"%s\\RESULT.OUT\"", lpszWindowsFolder, lpszCurrentFolder);
    return commandLine;
}

// Notepad is started itself, with the paths quoted, so no folder name is read as a command.
void CMainFrame::ShowCompilerDiagnostic() {
    const std::string windows =
        SystemFolder([](LPSTR buffer, UINT size) { return ::GetWindowsDirectoryA(buffer, size); });
    const std::string current = SystemFolder(
        [](LPSTR buffer, UINT size) { return static_cast<UINT>(::GetCurrentDirectoryA(size, buffer)); });
    const std::string notepad = windows + "\\NOTEPAD.EXE";
    CString commandLine = DiagnosticCommandLine(windows.c_str(), current.c_str());
    std::string arguments(static_cast<LPCSTR>(commandLine));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA(notepad.c_str(), &arguments[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process)) {
        ShowMessageFmt("Cannot start %s.", notepad.c_str(), kAppTitle, MB_OK | MB_ICONERROR);
        return;
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kOwnedOrderTimer) {
        RaiseOwnedWindows();
        if (--m_nOwnedOrderChecks <= 0)
            KillTimer(kOwnedOrderTimer);
        return;
    }
    // A save in the middle of a menu entry's drag would store the entry wherever the drag has it.
    if (nIDEvent == kAutoSaveTimer && Preferences().m_bAutoSave && CPopUpItem::IsNoDrag())
        m_bAutoSaveDue = TRUE;
    CMDIFrameWnd::OnTimer(nIDEvent);
}

// The floating property sheet and tool bars are owned by the frame and belong above it. Wine
// raises a frame that a click activates above the windows it owns, a while after the click and
// without a message, so for a moment after each activation the frame puts them back.
void CMainFrame::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CMDIFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    if (nState == WA_INACTIVE)
        return;
    RestackOwnedWindows();
    m_nOwnedOrderChecks = kOwnedOrderChecks;
    SetTimer(kOwnedOrderTimer, kOwnedOrderCheckMilliseconds, nullptr);
}

// Taking the keyboard focus, which the activation gave it, Wine raises the frame on the display
// alone, leaving the order of the windows as the system keeps it: the windows it owns still lie
// above it there, so no check would restack them. Each is put below the frame, as the display shows
// it, and brought back to the top, lowest first; this happens before a menu that the click opens
// lies above them all, which would keep Wine from restacking them until it closes.
void CMainFrame::RestackOwnedWindows() {
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    const std::vector<HWND> owned = OwnedShownWindows(m_hWnd, ::GetWindow(m_hWnd, GW_HWNDFIRST));
    for (auto window = owned.rbegin(); window != owned.rend(); ++window) {
        // Below the frame a window loses its place among the topmost ones, which it takes back.
        const bool topmost = (::GetWindowLongPtrA(*window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        ::SetWindowPos(*window, m_hWnd, 0, 0, 0, 0, flags);
        ::SetWindowPos(*window, topmost ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0, flags);
    }
}

// When a shown window that the frame owns lies below it, each of them is brought to the top, the
// lowest first, so that they keep their order above the frame. Only a window brought to the top is
// restacked on the display by Wine, not one put below another.
void CMainFrame::RaiseOwnedWindows() {
    if (OwnedShownWindows(m_hWnd, ::GetWindow(m_hWnd, GW_HWNDNEXT)).empty())
        return;
    const std::vector<HWND> owned = OwnedShownWindows(m_hWnd, ::GetWindow(m_hWnd, GW_HWNDFIRST));
    for (auto window = owned.rbegin(); window != owned.rend(); ++window)
        ::SetWindowPos(*window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CMainFrame::OnIdleWork() {
    // A restack later than the checks after an activation is answered at the next input.
    RaiseOwnedWindows();
    if (m_bAutoSaveDue)
        AutoSaveAll();
    if (m_bReloadDue)
        ReloadChangedProjects();
}

void CMainFrame::AutoSaveAll() {
    if (!m_bAutoSaveDue)
        return;
    m_bAutoSaveDue = FALSE;
    SetMessageText("Auto Save ...");
    // A file nobody changed is not written again.
    const std::vector<CZVProjDoc*> documents = m_documents;
    AutoSaveRound round;
    for (CZVProjDoc* document : documents)
        if (document->IsModified())
            round.Note(document->AutoSave(), document->GetPathName());
    SetMessageText(AutoSaveStatus(round));
    m_bAutoSaveDue = FALSE;
}

void CMainFrame::ReloadChangedProjects() {
    m_bReloadDue = FALSE;
    if (m_documents.empty())
        return;
    ShowMessage("Some projects have been changed outside of ZV and will be reloaded now.", kAppTitle, MB_OK);
    ReloadAllDocuments();
}

// Each document is asked once: one whose close the user cancelled stays open as it is and is not
// opened again, while the others are.
void CMainFrame::ReloadAllDocuments() {
    std::vector<CString> closed;
    const std::vector<CZVProjDoc*> documents = m_documents;
    for (CZVProjDoc* document : documents) {
        const CString path = document->GetPathName();
        if (CloseForReload(document))
            closed.push_back(path);
    }
    for (const CString& path : closed)
        Reopen(path);
}

void CMainFrame::ReloadDocument(CZVProjDoc* pDoc) {
    const CString path = pDoc->GetPathName();
    if (CloseForReload(pDoc))
        Reopen(path);
}

// A file the user has not named, or one no longer on disk, cannot be read again: its document
// stays open as it is. A document with unsaved changes asks first, as on closing.
bool CMainFrame::CloseForReload(CZVProjDoc* pDoc) {
    if (pDoc->GetProject()->IsUnnamed() ||
        ::GetFileAttributesA(pDoc->GetPathName()) == INVALID_FILE_ATTRIBUTES)
        return false;
    pDoc->CloseAndRefresh();
    return std::find(m_documents.begin(), m_documents.end(), pDoc) == m_documents.end();
}

void CMainFrame::Reopen(const CString& path) {
    if (g_pResourceProjectManager)
        g_pResourceProjectManager->OpenResourceFile(path, TRUE, TRUE, TRUE);
}

void CMainFrame::AddDocument(CZVProjDoc* pDoc) {
    if (std::find(m_documents.begin(), m_documents.end(), pDoc) == m_documents.end())
        m_documents.push_back(pDoc);
}

void CMainFrame::RemoveDocument(CZVProjDoc* pDoc) {
    m_documents.erase(std::remove(m_documents.begin(), m_documents.end(), pDoc), m_documents.end());
}

void CMainFrame::AddView(CZVProjView* pView) {
    m_views.push_back(pView);
}

void CMainFrame::RemoveView(CZVProjView* pView) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
}

// The caption follows the framework's idle and activation updates, so that it names what is active
// whatever opened, activated or closed it.
void CMainFrame::OnUpdateFrameTitle(BOOL) {
    UpdateTitle();
}

void CMainFrame::UpdateTitle() {
    if (!m_hWnd)
        return;
    CString title = kAppTitle;
    CResourceProject* project =
        g_pResourceProjectManager ? g_pResourceProjectManager->GetCurrentProject() : nullptr;
    if (!project || !project->IsOpen())
        ClearSelectionPanes();
    else if (const CZVDefaultWidget* form = ActiveFormOfKnownClass())
        title.Format("Zorvel Builder - %.64s - [Form:%.64s]", static_cast<LPCSTR>(project->GetPath()),
                     static_cast<LPCSTR>(form->m_strWindowTitle));
    else
        title.Format("Zorvel Builder - %.255s", static_cast<LPCSTR>(project->GetPath()));
    CString shown;
    GetWindowText(shown);
    if (shown != title)
        SetWindowText(title);
}

CZVDefaultWidget* CMainFrame::ActiveFormOfKnownClass() const {
    auto* editor = dynamic_cast<CFormEditWnd*>(MDIGetActive());
    CZVDefaultWidget* form = editor ? editor->GetForm() : nullptr;
    return form && form->GetClass() && form->GetClass()->GetRepositoryClass() ? form : nullptr;
}

// With no resource file open there is no form nor selection for the designer's panes to show.
void CMainFrame::ClearSelectionPanes() {
    for (int pane = 1; pane < static_cast<int>(std::size(kIndicators)); ++pane)
        if (!m_wndStatusBar.GetPaneText(pane).IsEmpty())
            m_wndStatusBar.SetPaneText(pane, "");
}

void CMainFrame::ShowPosition(int x, int y) {
    CString text;
    text.Format("%d, %d", x, y);
    ShowPaneText(ID_INDICATOR_POSITION, text);
}

void CMainFrame::ShowSize(int cx, int cy) {
    CString text;
    text.Format("%d x %d", cx, cy);
    ShowPaneText(ID_INDICATOR_SIZE, text);
}

void CMainFrame::ShowIndicatorText(UINT nIndicator, LPCSTR text) {
    m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex(nIndicator), text);
}

void CMainFrame::ShowIndicatorText(UINT nIndicator, LPCWSTR text) {
    m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex(nIndicator), text);
}

// The active form editor's surface keeps the selection panes; without one nothing is selected,
// and a closed form's last widget is not shown as if it still were.
void CMainFrame::OnUpdateIndicator(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bStatusPanesEnabled);
    if (!dynamic_cast<CFormEditWnd*>(MDIGetActive()))
        pCmdUI->SetText("");
}

BOOL CMainFrame::CreatePropSheetFrame() {
    CString caption;
    caption.LoadString(IDS_PROPERTIES);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    const CRect place(cursor.x + 15, cursor.y + 15, cursor.x + 16, cursor.y + 16);
    auto* frame = new CPropSheetFrame;
    // A frame whose creation fails deletes itself as its window goes.
    if (!frame->Create(nullptr, caption, WS_POPUPWINDOW | WS_DLGFRAME, place, this))
        return FALSE;
    KeepWindowOnScreen(frame);
    m_pPropSheetFrame = frame;
    return TRUE;
}

void CMainFrame::ShowPropertySheet(CFormEditWnd* pFormWnd) {
    if (!m_pPropSheetFrame && !CreatePropSheetFrame())
        return;
    // Showing the sheet changes nothing in the file: only the pages' writes mark the document.
    m_pPropSheetFrame->GetSheet()->UpdatePages(pFormWnd);
    // Shown again while it is shown already, it comes up above the frame's other windows.
    m_pPropSheetFrame->SetWindowPos(&wndTop, 0, 0, 0, 0,
                                    SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (Preferences().m_bShowPropertiesToolbar)
        ShowInstructionsToolbar();
}

void CMainFrame::HidePropertySheet() {
    if (m_pPropSheetFrame)
        m_pPropSheetFrame->ShowWindow(SW_HIDE);
    HideInstructionsToolbar();
}

BOOL CMainFrame::CreateInstructionsToolbar() {
    auto bar = std::make_unique<CZVLogicalInstructionsToolBar>();
    if (!bar->Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
        !bar->LoadToolBar(IDR_INSTRUCTIONS))
        return FALSE;
    bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    bar->EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(bar.get());
    bar->SetWindowText("Properties bar");
    FloatControlBar(bar.get(), CPoint(400, 100), CBRS_ALIGN_TOP);
    m_pInstructionsBar = bar.release();
    return TRUE;
}

void CMainFrame::ShowInstructionsToolbar() {
    if (!m_pInstructionsBar) {
        CreateInstructionsToolbar();
        return;
    }
    ShowControlBar(m_pInstructionsBar, TRUE, FALSE);
}

void CMainFrame::HideInstructionsToolbar() {
    if (m_pInstructionsBar)
        ShowControlBar(m_pInstructionsBar, FALSE, FALSE);
}

void CMainFrame::OnPropertiesBar() {
    PreferenceStore& preferences = Preferences();
    preferences.m_bShowPropertiesToolbar = !preferences.m_bShowPropertiesToolbar;
    if (preferences.m_bShowPropertiesToolbar)
        ShowInstructionsToolbar();
    else
        HideInstructionsToolbar();
}

void CMainFrame::OnUpdatePropertiesBar(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(Preferences().m_bShowPropertiesToolbar ? 1 : 0);
}

void CMainFrame::OnInstruction(UINT) {}

void CMainFrame::OnToolBarBeginDrag(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = 0;
    const auto* notify = reinterpret_cast<NMTOOLBARA*>(pNotifyStruct);
    if (!m_pInstructionsBar || notify->hdr.hwndFrom != m_pInstructionsBar->m_hWnd)
        return;
    for (const InstructionButton& button : kInstructionButtons) {
        if (button.command != static_cast<UINT>(notify->iItem))
            continue;
        auto images = std::make_unique<CImageList>();
        images->Create(16, 15, ILC_COLOR24 | ILC_MASK, 6, 4);
        images->Add(AfxGetApp()->LoadIcon(button.icon));
        CDragDropOperationTreeView drag(std::make_unique<CLogicalInstructionDragData>(button.kind),
                                        m_pInstructionsBar, std::move(images));
        m_pInstructionsBar->GetToolBarCtrl().PressButton(button.command, FALSE);
        return;
    }
}

BOOL CMainFrame::CreateProjectBar() {
    const UINT style =
        CBRS_LEFT | CBRS_BORDER_RIGHT | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_HIDE_INPLACE | CBRS_SIZE_DYNAMIC;
    if (!m_wndProjBar.Create(this, IDD_PROJECT_BAR, style, ID_PROJECT_BAR))
        return FALSE;
    m_wndProjBar.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndProjBar);
    return TRUE;
}

// The project tree is never shown, so Open Form opens the form that the user selected in the active
// document's form list, whether the list or one of the document's form editors is active.
CZVProjView* CMainFrame::ActiveFormList() {
    CDocument* document = GetActiveDocument();
    for (CZVProjView* view : m_views)
        if (document && view->GetDocument() == document)
            return view;
    return nullptr;
}

void CMainFrame::OnOpenForm() {
    if (CZVProjView* list = ActiveFormList())
        list->OpenSelectedForm();
}

void CMainFrame::OnUpdateOpenForm(CCmdUI* pCmdUI) {
    CZVProjView* list = ActiveFormList();
    pCmdUI->Enable(list && list->GetListCtrl().GetNextItem(-1, LVNI_SELECTED) >= 0);
}

void CMainFrame::OnFileNewResource() {
    if (g_pResourceProjectManager)
        g_pResourceProjectManager->RunNewResourceWizard();
}

void CMainFrame::OnFileOpenResource() {
    CString filter;
    filter.LoadString(IDS_OPEN_FILTER);
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, filter, this);
    dialog.m_ofn.lpstrTitle = "Open resource file";
    if (dialog.DoModal() == IDOK)
        g_pResourceProjectManager->OpenResourceFile(dialog.GetPathName(), TRUE, TRUE, FALSE);
}

void CMainFrame::OnPreferences() {
    COptionsSheet sheet(this);
    sheet.LoadFromPreferences();
    if (sheet.DoModal() != IDOK)
        return;
    sheet.StoreToPreferences();
    // The page switches may have changed.
    if (m_pPropSheetFrame && m_pPropSheetFrame->IsWindowVisible())
        m_pPropSheetFrame->GetSheet()->UpdatePages(nullptr);
    for (CZVProjDoc* document : m_documents)
        for (CWnd* window : document->FormWindows())
            window->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    KillTimer(kAutoSaveTimer);
    StartAutoSaveTimer();
}

void CMainFrame::OnAssignEiffelProject() {
    CResourceProject* current = CurrentEiffelProject();
    if (!current)
        return;
    CAssignEiffelProjectDialog dialog(this);
    if (dialog.DoModal() != IDOK || dialog.m_strProject == zvf_get_project_name(current->GetBase()))
        return;
    if (ShowMessage("Do you wnat to save changes to all open projects?", kAppTitle,
                    MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
        ShowMessage("Assign operation has been canceled.", kAppTitle, MB_OK | MB_ICONINFORMATION);
        return;
    }
    zvf_set_project_name(current->GetBase(), dialog.m_strProject);
    const std::vector<CZVProjDoc*> documents = m_documents;
    for (CZVProjDoc* document : documents) {
        zvf_set_project_name(document->GetProject()->GetBase(), dialog.m_strProject);
        document->SetModifiedFlag(TRUE);
        document->Save();
    }
    ReloadAllDocuments();
}

void CMainFrame::OnUpdateAssignEiffelProject(CCmdUI* pCmdUI) {
    pCmdUI->Enable(CurrentEiffelProject() != nullptr);
}

void CMainFrame::OnTipOfTheDay() {
    CTipDlg dialog(this);
    dialog.DoModal();
}

void CMainFrame::OnWebPage() {
    ::ShellExecuteA(m_hWnd, "open", kWebPage, nullptr, nullptr, SW_SHOWMAXIMIZED);
}

void CMainFrame::OnClose() {
    KillTimer(kAutoSaveTimer);
    SaveWindowPlacement();
    AfxGetApp()->SaveStdProfileSettings();
    const HWND self = m_hWnd;
    try {
        CMDIFrameWnd::OnClose();
    } catch (...) {
        // The frame must be able to end whatever a document's close threw.
        ::OutputDebugStringA("Zorvel Builder: an error while closing the main frame was ignored\n");
    }
    // A close the user cancelled leaves the frame, which keeps saving automatically.
    if (::IsWindow(self))
        StartAutoSaveTimer();
}

void CMainFrame::OnSize(UINT nType, int cx, int cy) {
    CMDIFrameWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

// With a document active, the document takes the command first and reloads its file afterwards.
void CMainFrame::OnRecompileClass() {
    if (auto* classItem =
            g_pClassView ? dynamic_cast<CJavaClass*>(g_pClassView->GetSelectedClass(FALSE)) : nullptr)
        classItem->RequestRecompile();
}

void CMainFrame::OnUpdateRecompileClass(CCmdUI* pCmdUI) {
    pCmdUI->Enable(g_pClassView && CurrentJavaProject() && g_pClassView->GetSelectedClass(FALSE));
}

void CMainFrame::OnUpdateSetRootClass(CCmdUI* pCmdUI) {
    pCmdUI->Enable(CurrentJavaProject() != nullptr);
}

// The system lists the windows by their titles alone, so two files' forms of one title could not
// be told apart: a form's entry names its file too, as the file's own entry does.
void CMainFrame::OnUpdateWindowEntry(CCmdUI* pCmdUI) {
    const CWnd* child =
        CWnd::FromHandlePermanent(::GetDlgItem(m_hWndMDIClient, static_cast<int>(pCmdUI->m_nID)));
    auto* editor = dynamic_cast<const CFormEditWnd*>(child);
    if (!editor || !editor->GetForm() || !editor->GetProjectDocument())
        return;
    CString entry;
    entry.Format("&%u %s - %s", pCmdUI->m_nID - AFX_IDM_FIRST_MDICHILD + 1,
                 static_cast<LPCSTR>(editor->GetForm()->m_strWindowTitle),
                 static_cast<LPCSTR>(editor->GetProjectDocument()->GetPathName()));
    pCmdUI->SetText(entry);
}
