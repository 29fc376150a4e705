// The application.
#include "CWinApp.h"

#include "AfxMsgMap.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CRecentFileList.h"
#include "CView.h"
#include "TempMap.h"

#include <commctrl.h>
#include <commdlg.h>
#include <cstdlib>
#include <vector>

// Drives the program from one global application object: its message loop, key handling, settings,
// documents and printer choice. Run alternates between idle passes and PumpMessage, which offers a
// message to PreTranslateMessage before dispatching it, and ends in ExitInstance, which saves the
// recent files. The application owns the document templates, and the order of AddDocTemplate calls
// decides ties between them, the type of a new document and the icon numbers. Settings live in an
// INI file that is normally replaced through a copy. LoadStdProfileSettings has to run before
// AddToRecentFileList, which does nothing without a list.
IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace {
CWinApp* g_app = nullptr;
const char kRecentFileSection[] = "Recent File List";
const char kRecentFileEntry[] = "File%d";
// The profile's copies are named after it with this mark and eight hex digits.
const char kProfileCopyMark[] = ".~zv";

// Cuts the folder and the extension from the program's path: "C:\Apps\Draw.exe" becomes "Draw.exe"
// and then "Draw". Without a backslash ReverseFind gives -1, so Mid starts at 0 and keeps the
// whole name. A length of MAX_PATH means the path was cut off, and the fixed name is used instead.
CString ProgramName() {
    char path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    CString name = length > 0 && length < MAX_PATH ? CString(path) : CString("program");
    name = name.Mid(name.ReverseFind('\\') + 1);
    const int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

// Writes the key's default value, creating the key if needed. The stored size counts the
// terminating null, as REG_SZ data should.
BOOL SetClassesValue(const CString& subKey, LPCSTR value) {
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CLASSES_ROOT, subKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return FALSE;
    const LONG result = ::RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                                         static_cast<DWORD>(lstrlenA(value) + 1));
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

CString ClassesValue(const CString& subKey) {
    char value[MAX_PATH] = "";
    LONG size = sizeof(value);
    if (::RegQueryValueA(HKEY_CLASSES_ROOT, subKey, value, &size) != ERROR_SUCCESS)
        return CString();
    // Registry text need not end in a null, so the last byte is forced to one before the buffer is
    // read as a string.
    value[sizeof(value) - 1] = '\0';
    return CString(value);
}
} // namespace

CWinApp* AfxGetApp() {
    return g_app;
}

CWinApp::CWinApp(LPCSTR lpszAppName) : m_hInstance(::GetModuleHandleA(nullptr)) {
    g_app = this;
    m_strExeName = ProgramName();
    // The name comes from the argument, else from the string resource, else from the program's
    // file name, so it is set even without resources.
    if (lpszAppName)
        m_strAppName = lpszAppName;
    else if (!m_strAppName.LoadString(AFX_IDS_APP_TITLE))
        m_strAppName = m_strExeName;
    m_strProfileName = m_strExeName + ".INI";
    // GetProfilePath reads the name through m_pszProfileName, not m_strProfileName, so this is the
    // one that decides where settings go.
    m_pszAppName = m_strAppName;
    m_pszExeName = m_strExeName;
    m_pszProfileName = m_strProfileName;
}

CWinApp::~CWinApp() {
    // Templates passed to AddDocTemplate belong to the application, so they must be made with new
    // and not be deleted elsewhere.
    while (!m_templateList.IsEmpty())
        delete static_cast<CDocTemplate*>(m_templateList.RemoveHead());
    delete m_pRecentFileList;
    if (m_hDevMode)
        ::GlobalFree(m_hDevMode);
    if (m_hDevNames)
        ::GlobalFree(m_hDevNames);
    // Another application object may have taken over the global pointer since, and it must not be
    // cleared for that one.
    if (g_app == this)
        g_app = nullptr;
}

int CWinApp::ExitInstance() {
    SaveStdProfileSettings();
    // After WM_QUIT, wParam holds the exit code given to PostQuitMessage.
    return static_cast<int>(m_msgCur.wParam);
}

int CWinApp::Run() {
    BOOL idle = TRUE;
    LONG idleCount = 0;
    MSG peek;
    for (;;) {
        // While the queue is empty, OnIdle(0) returns TRUE and OnIdle(1) returns FALSE, so there
        // are two passes by default. PumpMessage then waits for a message without using the
        // processor.
        while (idle && !::PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++))
                idle = FALSE;
        }
        do {
            if (!PumpMessage())
                return ExitInstance();
            // The test reads m_msgCur, which PumpMessage has just filled. Resetting the count
            // makes the next empty queue start again at pass 0, where the user interface is
            // updated.
            if (IsIdleMessage(&m_msgCur)) {
                idle = TRUE;
                idleCount = 0;
            }
        } while (::PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinApp::PumpMessage() {
    // GetMessageA returns 0 for WM_QUIT and -1 for an error; both end the loop.
    if (::GetMessageA(&m_msgCur, nullptr, 0, 0) <= 0)
        return FALSE;
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageA(&m_msgCur);
    }
    return TRUE;
}

BOOL CWinApp::IsIdleMessage(MSG* pMsg) {
    // A mouse that did not move and the system's caret timer do not end idle time.
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        // The kind of message counts too: going from the client area to the border at the same
        // point is a change and brings a new idle round.
        const bool same =
            pMsg->message == m_nMsgLast && pMsg->pt.x == m_ptCursorLast.x && pMsg->pt.y == m_ptCursorLast.y;
        m_ptCursorLast = pMsg->pt;
        m_nMsgLast = pMsg->message;
        return !same;
    }
    // Idle updates can themselves cause painting, so a paint that restarted idle work could keep
    // it going round.
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118;
}

BOOL CWinApp::OnIdle(LONG lCount) {
    if (lCount <= 0) {
        for (CFrameWnd* frame : CFrameWnd::AllFrames()) {
            HWND hWnd = frame->m_hWnd;
            // Child frames are skipped here because they are reached as descendants of their
            // top-level frame.
            if (!hWnd || (frame->GetStyle() & WS_CHILD) || !::IsWindowVisible(hWnd))
                continue;
            ::SendMessageA(hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
            // Handling the message may have destroyed the frame. The handle is looked up again and
            // only the pointers are compared, so a frame that is gone is not used.
            if (CWnd::FromHandlePermanent(hWnd) == frame)
                frame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
    } else if (lCount == 1) {
        // Temporary maps are emptied only on this pass, between messages, so an object from them
        // must not be kept for later use.
        zvfw::DeleteTempMaps();
    }
    return lCount < 1;
}

namespace {

bool Held(int key) {
    // The high bit of GetKeyState says that the key is down; the low bit is only its toggle state.
    return (::GetKeyState(key) & 0x8000) != 0;
}

// The keys a control takes for itself before any accelerator of the frame: the dialog's and the
// property sheet's moves between controls and pages, every key of a hot-key field, the arrows of
// a control that wants them, and an edit's keys for the clipboard, undo and deleting.
bool ControlTakesKey(const MSG& msg) {
    const WPARAM key = msg.wParam;
    if (key == VK_TAB || key == VK_PRIOR || key == VK_NEXT)
        return true;
    char className[32] = "";
    ::GetClassNameA(msg.hwnd, className, sizeof className);
    // A hot-key field is there to take whatever key is pressed into it.
    if (lstrcmpiA(className, HOTKEY_CLASSA) == 0)
        return true;
    // The control is asked about this very key, with the message in lParam, since some controls
    // answer differently from key to key.
    const LRESULT code = ::SendMessageA(msg.hwnd, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&msg));
    // The codes VK_LEFT to VK_DOWN are consecutive and cover left, up, right and down.
    if ((code & DLGC_WANTARROWS) && ((key >= VK_LEFT && key <= VK_DOWN) || key == VK_HOME || key == VK_END))
        return true;
    // A tree's label edit answers as its tree does, without the edit's own code.
    if (!(code & DLGC_HASSETSEL) && lstrcmpiA(className, "Edit") != 0)
        return false;
    // AltGr arrives as Ctrl and Alt together, so with Alt held the letters are not treated as
    // clipboard or undo keys.
    const bool control = Held(VK_CONTROL) && !Held(VK_MENU);
    switch (key) {
    case 'A':
    case 'C':
    case 'V':
    case 'X':
    case 'Z':
        return control;
    case VK_INSERT:
        // Ctrl+Insert copies and Shift+Insert pastes in an edit; Insert alone is left to the
        // frame.
        return control || Held(VK_SHIFT);
    case VK_DELETE:
    case VK_BACK:
        return true;
    default:
        return false;
    }
}

// A key typed in a window that the main frame owns (a floating tool frame) and not in the main
// frame itself.
bool IsKeyOfOwnedWindow(HWND main, const MSG& msg) {
    if (!main || !msg.hwnd || (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN))
        return false;
    // GA_ROOT climbs through parents but not owners, so a control in a floating frame leads to
    // that frame. The loop below then follows the owners until it meets the main frame or runs
    // out.
    HWND root = ::GetAncestor(msg.hwnd, GA_ROOT);
    if (!root || root == main)
        return false;
    for (HWND owner = ::GetWindow(root, GW_OWNER); owner; owner = ::GetWindow(owner, GW_OWNER))
        if (owner == main)
            return true;
    return false;
}

// The accelerators of the frame's active child window, then the frame's own, as a key typed in
// that child meets them.
bool TranslateFrameKey(CWnd* main, MSG* pMsg) {
    auto* frame = dynamic_cast<CFrameWnd*>(main);
    if (!frame || ControlTakesKey(*pMsg))
        return false;
    CFrameWnd* active = frame->GetActiveFrame();
    // GetActiveFrame can return the frame itself, which must not be offered the same key twice.
    if (active && active != frame && active->PreTranslateMessage(pMsg))
        return true;
    return frame->PreTranslateMessage(pMsg) != FALSE;
}

} // namespace

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) {
    // An accelerator of Alt and a key took a key that the system's menu handling never saw, so
    // that letting go of Alt afterwards would put the menu bar into its keyboard mode: that Alt is
    // kept from it, as a fresh press of Alt alone is not.
    if (pMsg->message == WM_SYSKEYDOWN && pMsg->wParam == VK_MENU)
        m_bAltTakenByAccelerator = FALSE;
    const bool altLetGo =
        (pMsg->message == WM_SYSKEYUP || pMsg->message == WM_KEYUP) && pMsg->wParam == VK_MENU;
    // Returning TRUE makes PumpMessage drop the release without dispatching it. The mark is
    // cleared first, so only one release is swallowed per accelerator.
    if (altLetGo && m_bAltTakenByAccelerator) {
        m_bAltTakenByAccelerator = FALSE;
        return TRUE;
    }
    const BOOL taken = PreTranslateToWindows(pMsg);
    // For Alt+F taken by an accelerator the message is WM_SYSKEYDOWN with 'F', which sets the
    // mark. Alt's own key-down is excluded, because it begins a new press.
    if (taken && pMsg->message == WM_SYSKEYDOWN && pMsg->wParam != VK_MENU)
        m_bAltTakenByAccelerator = TRUE;
    return taken;
}

BOOL CWinApp::PreTranslateToWindows(MSG* pMsg) {
    HWND main = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    // The frame's keys work from its floating windows as from its own, before the floating
    // window's dialog handling takes every key of its controls.
    if (IsKeyOfOwnedWindow(main, *pMsg) && TranslateFrameKey(m_pMainWnd, pMsg))
        return TRUE;
    if (CWnd::WalkPreTranslateTree(main, pMsg))
        return TRUE;
    // Keys of windows outside the main window (floating frames) still reach its accelerators.
    if (!main || !pMsg->hwnd)
        return FALSE;
    // GetParent leads from a child to its parent and from a popup to its owner. A window whose
    // chain ends at the main window is therefore not offered to it again here.
    HWND top = pMsg->hwnd;
    for (HWND parent = ::GetParent(top); parent; parent = ::GetParent(top))
        top = parent;
    return top != main && m_pMainWnd->PreTranslateMessage(pMsg);
}

void CWinApp::ProcessWndProcException(const char* what, UINT) {
    CString text;
    text.Format("An unexpected error stopped the last operation: %s", what);
    AfxMessageBox(text, MB_ICONSTOP);
}

int CWinApp::DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT) {
    // A box with no icon gets one that suits its buttons: MB_YESNO gets the question mark, MB_OK
    // the exclamation mark.
    if ((nType & MB_ICONMASK) == 0) {
        const UINT buttons = nType & MB_TYPEMASK;
        nType |= buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
    }
    // If a dialog is already open over the main window, it becomes the owner, so the box appears
    // above it and blocks it too.
    HWND owner = m_pMainWnd ? ::GetLastActivePopup(m_pMainWnd->m_hWnd) : ::GetActiveWindow();
    return ::MessageBoxA(owner, lpszPrompt, m_pszAppName, nType);
}

// Counts nested waits: 1 starts one, -1 ends one and 0 only shows the cursor again. With two
// nested waits the count goes 1, 2, 1, 0; the earlier cursor is saved at the first step and put
// back at the last.
void CWinApp::DoWaitCursor(int nCode) {
    m_nWaitCursorCount += nCode;
    if (m_nWaitCursorCount > 0) {
        HCURSOR previous = ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
        // Only the outermost wait saves the cursor; an inner one would save the wait cursor
        // itself.
        if (nCode > 0 && m_nWaitCursorCount == 1)
            m_hcurWaitCursorRestore = previous;
        return;
    }
    // Surplus end calls would make the count negative and keep a later wait from showing, so it is
    // held at 0.
    m_nWaitCursorCount = 0;
    ::SetCursor(m_hcurWaitCursorRestore ? m_hcurWaitCursorRestore : ::LoadCursorA(nullptr, IDC_ARROW));
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    // Argument 0 is the program itself. For "/x file" ParseParam gets "x" as a flag and then
    // "file" as plain text marked as the last one.
    for (int i = 1; i < __argc; ++i) {
        const char* param = __argv[i];
        const BOOL flag = param[0] == '-' || param[0] == '/';
        rCmdInfo.ParseParam(flag ? param + 1 : param, flag, i == __argc - 1);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNothing:
    case CCommandLineInfo::FileDDE:
        return TRUE;
    case CCommandLineInfo::FileNew:
        // The command goes through the normal routing first, so a program's own ID_FILE_NEW
        // handler wins over the default.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr))
            OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    default:
        // Printing from the shell and unregistering are not offered by these programs.
        return FALSE;
    }
}

// Gives a bare name such as "Draw.INI" the Windows folder, where the profile functions look for it
// as well. The file calls in WriteProfileString need this full path, since they would resolve a
// bare name against the current folder.
CString CWinApp::GetProfilePath() const {
    const CString name = m_pszProfileName;
    if (name.FindOneOf("\\/:") >= 0)
        return name;
    char folder[MAX_PATH];
    const UINT length = ::GetWindowsDirectoryA(folder, MAX_PATH);
    return length > 0 && length < MAX_PATH ? CString(folder) + "\\" + name : name;
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault) {
    return ::GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, GetProfilePath());
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault) {
    const CString path = GetProfilePath();
    for (DWORD size = 256;; size *= 4) {
        std::vector<char> buffer(size, '\0');
        const DWORD length = ::GetPrivateProfileStringA(
            lpszSection, lpszEntry, lpszDefault ? lpszDefault : "", buffer.data(), size, path);
        // A return of size - 1 means the text may have been cut. A value of 300 characters gives
        // 255 with the first buffer and is read again with 1024. Growth stops at 65536, where a
        // longer value is returned cut.
        if (length < size - 1 || size >= 65536)
            return CString(buffer.data(), static_cast<int>(length));
    }
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue) {
    CString value;
    value.Format("%d", nValue);
    return WriteProfileString(lpszSection, lpszEntry, value);
}

// The profile is changed in a copy beside it ("<profile>.~zv<digits>.tmp"), which is put in its
// place once written, so a write that is killed leaves the profile whole; each write first removes
// the copies such writes left. A copy that another program's write is making is held open
// meanwhile, and stays.
BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue) {
    const CString path = GetProfilePath();
    // With no profile yet there is nothing to preserve, and the profile function creates the file
    // itself.
    if (::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        return ::WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, path);
    RemoveLeftProfileCopies(path);
    const CString temporary = NewProfileCopy(path);
    if (temporary.IsEmpty())
        return FALSE;
    // The handle shares reading and writing, so the profile function can still change the copy. It
    // does not share deletion, which makes another program's cleanup fail on this file.
    HANDLE held = ::CreateFileA(temporary, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    BOOL written = ::WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, temporary);
    // The handle has to be closed before the move, because it would block the renaming as it
    // blocks deletion.
    if (held != INVALID_HANDLE_VALUE)
        ::CloseHandle(held);
    written = written && ::MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    // A failed write or move leaves the old profile in place, so only the copy is removed.
    if (!written)
        ::DeleteFileA(temporary);
    return written;
}

void CWinApp::RemoveLeftProfileCopies(const CString& path) {
    const int slash = path.ReverseFind('\\');
    // The search returns names without a folder, so the folder is kept with its backslash to be
    // put in front of them.
    const CString folder = slash >= 0 ? path.Left(slash + 1) : CString();
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA(path + kProfileCopyMark + "*.tmp", &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
        ::DeleteFileA(folder + found.cFileName);
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
}

// A copy of the profile under a name no file has yet; empty when none could be made.
CString CWinApp::NewProfileCopy(const CString& path) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        CString temporary;
        temporary.Format("%s%s%08x.tmp", static_cast<LPCSTR>(path), kProfileCopyMark,
                         (::GetCurrentProcessId() << 16) ^ ::GetTickCount() ^ (++counter * 40503u));
        // TRUE makes the copy fail if the name exists, so no file is overwritten. Only that
        // failure is worth another try, as the counter changes the name; other errors would come
        // back.
        if (::CopyFileA(path, temporary, TRUE))
            return temporary;
        if (::GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    return CString();
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    if (nMaxMRU == 0)
        return;
    delete m_pRecentFileList;
    // The limit is 16 because the message map covers only ID_FILE_MRU_FILE1 to ID_FILE_MRU_FILE16.
    const int size = static_cast<int>(nMaxMRU > 16 ? 16 : nMaxMRU);
    m_pRecentFileList = new CRecentFileList(ID_FILE_MRU_FILE1, kRecentFileSection, kRecentFileEntry, size);
    m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
}

void CWinApp::AddToRecentFileList(LPCSTR lpszPathName) {
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    if (pTemplate)
        m_templateList.AddTail(pTemplate);
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& rPosition) const {
    return static_cast<CDocTemplate*>(const_cast<CPtrList&>(m_templateList).GetNext(rPosition));
}

// Asks the templates in turn how well they match the file and opens it with the best one. A
// document that is already open is brought to the front and returned instead of being loaded
// again.
CDocument* CWinApp::OpenDocumentFile(LPCSTR lpszFileName) {
    if (!lpszFileName || !*lpszFileName)
        return nullptr;
    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocument* openDocument = nullptr;
    for (POSITION position = GetFirstDocTemplatePosition(); position && !openDocument;) {
        CDocTemplate* docTemplate = GetNextDocTemplate(position);
        CDocument* match = nullptr;
        const CDocTemplate::Confidence confidence = docTemplate->MatchDocType(lpszFileName, match);
        // The comparison is strict, so on a tie the template added first wins, and the Confidence
        // values must rise with the quality of the match.
        if (confidence > bestMatch) {
            bestMatch = confidence;
            best = docTemplate;
            openDocument = match;
        }
    }
    if (openDocument) {
        POSITION position = openDocument->GetFirstViewPosition();
        CFrameWnd* frame = position ? openDocument->GetNextView(position)->GetParentFrame() : nullptr;
        if (frame)
            frame->ActivateFrame();
        return openDocument;
    }
    return best ? best->OpenDocumentFile(lpszFileName) : nullptr;
}

BOOL CWinApp::SaveAllModified() {
    for (POSITION position = GetFirstDocTemplatePosition(); position;) {
        // The first refusal ends the loop, so later templates are not asked.
        if (!GetNextDocTemplate(position)->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
    for (POSITION position = GetFirstDocTemplatePosition(); position;)
        GetNextDocTemplate(position)->CloseAllDocuments(bEndSession);
}

int CWinApp::GetOpenDocumentCount() const {
    int count = 0;
    for (POSITION position = GetFirstDocTemplatePosition(); position;) {
        CDocTemplate* docTemplate = GetNextDocTemplate(position);
        // GetNextDoc is called only to advance the position; the document it returns is not
        // needed.
        for (POSITION doc = docTemplate->GetFirstDocPosition(); doc; docTemplate->GetNextDoc(doc))
            ++count;
    }
    return count;
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate) {
    std::string filter;
    CString defaultExtension;
    for (POSITION position = GetFirstDocTemplatePosition(); position;) {
        CDocTemplate* docTemplate = GetNextDocTemplate(position);
        if (pTemplate && docTemplate != pTemplate)
            continue;
        CString name, extension;
        if (docTemplate->GetDocString(name, CDocTemplate::filterName) &&
            docTemplate->GetDocString(extension, CDocTemplate::filterExt)) {
            // Each filter is a pair of null-ended strings, such as "Drawings (*.drw)" and "*.drw".
            // A std::string holds them because it can contain null characters.
            filter += name.str() + '\0' + "*" + extension.str() + '\0';
            // The first template listed supplies the default extension, without its dot: ".drw"
            // gives "drw".
            if (defaultExtension.IsEmpty())
                defaultExtension = extension.Mid(extension.Find('.') + 1);
        }
    }
    // An extra null closes the list; the dialog would read past the end without it.
    filter += std::string("All Files (*.*)") + '\0' + "*.*" + '\0' + '\0';
    CString title;
    if (!title.LoadString(nIDSTitle))
        title = bOpenFileDialog ? "Open" : "Save As";
    char path[MAX_PATH] = "";
    lstrcpynA(path, fileName, MAX_PATH);
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrTitle = title;
    dialog.lpstrDefExt = defaultExtension.IsEmpty() ? nullptr : static_cast<LPCSTR>(defaultExtension);
    dialog.Flags = lFlags | OFN_EXPLORER | (bOpenFileDialog ? 0 : OFN_OVERWRITEPROMPT);
    const BOOL chosen = bOpenFileDialog ? ::GetOpenFileNameA(&dialog) : ::GetSaveFileNameA(&dialog);
    // The caller's name changes only when the user confirms, so a cancelled dialog leaves it as it
    // was.
    if (chosen)
        fileName = path;
    return chosen;
}

void CWinApp::RegisterShellFileTypes(BOOL) {
    char program[MAX_PATH];
    const DWORD length = ::GetModuleFileNameA(nullptr, program, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    int iconIndex = 1; // icon 0 is the program's own
    // The step also runs after continue, so a template without a type id still uses up its number:
    // the third template gets icon 3 either way.
    for (POSITION position = GetFirstDocTemplatePosition(); position; ++iconIndex) {
        CDocTemplate* docTemplate = GetNextDocTemplate(position);
        CString typeId, typeName, extension;
        if (!docTemplate->GetDocString(typeId, CDocTemplate::regFileTypeId))
            continue;
        docTemplate->GetDocString(typeName, CDocTemplate::regFileTypeName);
        CString icon, open;
        icon.Format("%s,%d", program, iconIndex);
        // The result reads "C:\Apps\Draw.exe" "%1", with both pairs of quotes, so that paths with
        // spaces stay single arguments.
        open.Format("\"%s\" \"%%1\"", program);
        SetClassesValue(typeId, typeName);
        SetClassesValue(typeId + "\\DefaultIcon", icon);
        SetClassesValue(typeId + "\\shell\\open\\command", open);
        // An extension another program owns is left to it.
        if (docTemplate->GetDocString(extension, CDocTemplate::filterExt)) {
            const CString owner = ClassesValue(extension);
            if (owner.IsEmpty() || owner == typeId)
                SetClassesValue(extension, typeId);
        }
    }
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
    return ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource));
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource));
}

void CWinApp::OnFileNew() {
    POSITION position = GetFirstDocTemplatePosition();
    // A null file name asks the template for a new, empty document.
    if (position)
        GetNextDocTemplate(position)->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    CString fileName;
    if (DoPromptFileName(fileName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr))
        OpenDocumentFile(fileName);
}

void CWinApp::OnFilePrintSetup() {
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.Flags = PD_PRINTSETUP;
    DoPrintDialog(&dialog);
}

// Lends the dialog the stored printer settings and takes back what it returns, so a choice made in
// print setup is offered again when a view prints. Callers must not free these two blocks, which
// belong to the application.
BOOL CWinApp::DoPrintDialog(PRINTDLGA* pPD) {
    pPD->hwndOwner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    pPD->hDevMode = m_hDevMode;
    pPD->hDevNames = m_hDevNames;
    const BOOL chosen = ::PrintDlgA(pPD);
    // The dialog may have replaced the blocks it was given; what it hands back is kept either way.
    m_hDevMode = pPD->hDevMode;
    m_hDevNames = pPD->hDevNames;
    return chosen;
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID) {
    // The third menu entry, ID_FILE_MRU_FILE1 + 2, gives index 2. Returning FALSE for an unusable
    // index reports the command as not handled.
    const int index = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (!m_pRecentFileList || index < 0 || index >= m_pRecentFileList->GetSize())
        return FALSE;
    // The path is copied, so it stays valid if opening the file reorders the list.
    const CString path = (*m_pRecentFileList)[index];
    if (path.IsEmpty())
        return FALSE;
    // A null result for whatever reason drops the entry, yet the command still counts as handled.
    if (!OpenDocumentFile(path))
        m_pRecentFileList->Remove(index);
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    if (m_pRecentFileList)
        m_pRecentFileList->UpdateMenu(pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}
