// The resource document.
#include "CZVProjDoc.h"

#include "CClassTree.h"
#include "CJavaItem.h"
#include "CMainFrame.h"
#include "CNewFormWizard.h"
#include "CProjBar.h"
#include "CResourceProject.h"
#include "CSelRootDlg.h"
#include "CZVException.h"
#include "CZVWidget.h"
#include "LostCaptions.h"
#include "NewFormWizardIds.h"
#include "CompilerLibrary.h"
#include "IBAppResource.h"
#include "JavaKitPrograms.h"
#include "PreferenceStore.h"
#include "ProgramStart.h"
#include "ResourceProjectManager.h"
#include "SaveFailure.h"
#include "ShownText.h"
#include "Utilities.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CZVProjDoc, CDocument)

BEGIN_MESSAGE_MAP(CZVProjDoc, CDocument)
ON_COMMAND(ID_FILE_SAVE, &CZVProjDoc::OnSave)
ON_COMMAND(ID_FILE_SAVE_AS_RESOURCE, &CZVProjDoc::OnFileSaveAs)
ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
ON_COMMAND(ID_RUN, &CZVProjDoc::OnRun)
ON_UPDATE_COMMAND_UI(ID_RUN, &CZVProjDoc::OnUpdateRun)
ON_COMMAND(ID_SELF_CHECK, &CZVProjDoc::OnSelfCheck)
ON_COMMAND(ID_NEW_FORM, &CZVProjDoc::OnNewForm)
ON_COMMAND(ID_SET_TARGET_EIFFEL_PROJECT, &CZVProjDoc::OnSetTargetEiffelProject)
ON_COMMAND(ID_REPORT, &CZVProjDoc::OnReport)
ON_COMMAND(ID_RECOMPILE_CLASS, &CZVProjDoc::RecompileSelectedClass)
ON_COMMAND(ID_SET_ROOT_CLASS, &CZVProjDoc::OnSetRootClass)
END_MESSAGE_MAP()

namespace {
const int kJavaProject = 0xCAFE;
const char kAssignedQuestion[] = "You assigned another project to the Resource file.\nDo you want to save "
                                 "your resource file to another location?";
const char kReloadOffer[] = "The file\n%s\nhas been changed by another program; this document has no changes "
                            "of its own.\n\nRead the file again?";
const char kNoJavaLauncher[] = "The Java development kit's java was not found: it is the program beside the "
                               "compiler that ZV_JAVAC names, or beside /usr/lib/jvm/*/bin/javac.";
const char kSaveFailed[] = "File save failed.\nPlease check target filename \"%s\"\n(Drive not ready, Access "
                           "denied, etc.)";

// A file that cannot be written in place: read-only, or not on disk yet.
bool NeedsNewName(const CString& path) {
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY);
}

// The box names the file and gives the system's reason below the fixed text.
CString SaveFailedText(LPCSTR path, const std::string& reason) {
    CString text;
    text.Format(kSaveFailed, path);
    return text + "\n\n" + reason.c_str();
}

void UpdateMainTitle() {
    if (g_pMainFrame)
        g_pMainFrame->UpdateTitle();
}

// The environment's class path, or null when it is not set.
const char* ClassPath() {
    const char* value = std::getenv("CLASSPATH");
    return value && *value ? value : nullptr;
}
} // namespace

CZVProjDoc::CZVProjDoc(CResourceProject* pProject, BOOL bAddToRecentFiles) : m_pProject(pProject) {
    if (g_pMainFrame)
        g_pMainFrame->AddDocument(this);
    SetPathName(pProject->GetPath(), bAddToRecentFiles);
}

CZVProjDoc::~CZVProjDoc() {
    if (g_pMainFrame)
        g_pMainFrame->RemoveDocument(this);
}

void CZVProjDoc::SetTitle(LPCSTR lpszTitle) {
    CDocument::SetTitle(m_pProject ? static_cast<LPCSTR>(m_pProject->GetPath()) : lpszTitle);
}

BOOL CZVProjDoc::OnOpenDocument(LPCSTR lpszPathName) {
    CWaitCursor wait;
    m_pProject = g_pResourceProjectManager
                     ? g_pResourceProjectManager->OpenResourceFile(lpszPathName, FALSE, TRUE, FALSE)
                     : nullptr;
    if (!m_pProject)
        return FALSE;
    if (g_pMainFrame)
        g_pMainFrame->AddDocument(this);
    return TRUE;
}

BOOL CZVProjDoc::AskAssignedProjectSave(BOOL* pbSaved) {
    *pbSaved = FALSE;
    const CString former = m_pProject->GetAssignedProjectMark();
    switch (ShowMessage(kAssignedQuestion, "Zorvel Builder", MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        m_pProject->SetAssignedProjectMark("");
        if (DoSave(nullptr)) {
            *pbSaved = TRUE;
            return TRUE;
        }
        m_pProject->SetAssignedProjectMark(former);
        return FALSE;
    case IDNO:
        m_pProject->SetAssignedProjectMark("");
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CZVProjDoc::OnSaveDocument(LPCSTR lpszPathName) {
    if (m_pProject->HasAssignedProjectMark()) {
        BOOL saved = FALSE;
        if (!AskAssignedProjectSave(&saved))
            return FALSE;
        if (saved)
            return TRUE;
    }
    if (!m_pProject->ConfirmReplace(lpszPathName) || !m_pProject->ConfirmDropOpenChanges(lpszPathName))
        return FALSE;
    const std::string reason = SaveTo(lpszPathName);
    if (reason.empty())
        return TRUE;
    ShowMessage(SaveFailedText(lpszPathName, reason), "File save", MB_OK | MB_ICONERROR);
    return FALSE;
}

// The store writes a temporary file beside the target and puts it in place, so a failure leaves
// the old file as it was; the document then stays modified.
std::string CZVProjDoc::SaveTo(LPCSTR lpszPathName) {
    CWaitCursor wait;
    try {
        m_pProject->SaveAs(lpszPathName, zvf_is_text_base(m_pProject->GetBase()));
    } catch (...) {
        return SaveFailureReason();
    }
    SetModifiedFlag(FALSE);
    // A failure of auto-save is told again after any save that worked.
    m_autoSaveFailure.clear();
    return std::string();
}

// Auto-save runs unasked, so it asks for no name: a file that cannot be written where it is
// (read-only, held open by another program) stays modified and is tried again
// next time, and the same failure is shown once until a save succeeds. A new file has only the
// path the wizard proposed, which the user never chose: it waits for the user's own Save.
CZVProjDoc::AutoSaveResult CZVProjDoc::AutoSave() {
    if (m_pProject->IsUnnamed())
        return AutoSaveResult::NotNamed;
    if (m_pProject->ChangedOnDisk())
        return AutoSaveResult::ChangedOutside;
    // Save would ask where the file is to go now; writing it anew would undo another program's
    // delete or move.
    if (m_pProject->GoneFromDisk())
        return AutoSaveResult::GoneOutside;
    if (m_pProject->HasAssignedProjectMark()) {
        Save();
        return IsModified() ? AutoSaveResult::Failed : AutoSaveResult::Saved;
    }
    const std::string reason = SaveTo(GetPathName());
    if (reason.empty()) {
        UpdateMainTitle();
        return AutoSaveResult::Saved;
    }
    if (reason != m_autoSaveFailure)
        ShowMessage(SaveFailedText(GetPathName(), reason), "Auto Save", MB_OK | MB_ICONERROR);
    m_autoSaveFailure = reason;
    return AutoSaveResult::Failed;
}

BOOL CZVProjDoc::SaveModified() {
    if (!m_pProject || !m_pProject->HasAssignedProjectMark())
        return CDocument::SaveModified();
    SetModifiedFlag(TRUE);
    const CString former = m_pProject->GetAssignedProjectMark();
    BOOL saved = FALSE;
    if (!AskAssignedProjectSave(&saved))
        return FALSE;
    if (saved) {
        SetModifiedFlag(FALSE);
        return TRUE;
    }
    if (CDocument::SaveModified())
        return TRUE;
    m_pProject->SetAssignedProjectMark(former);
    return FALSE;
}

void CZVProjDoc::OnCloseDocument() {
    if (m_pProject && m_pProject->HasAssignedProjectMark())
        Save();
    CWaitCursor wait;
    if (g_pMainFrame)
        g_pMainFrame->RemoveDocument(this);
    const std::vector<CWnd*> windows = m_formWindows;
    for (CWnd* window : windows)
        window->SendMessage(WM_CLOSE);
    if (m_pProject)
        m_pProject->Close();
    CDocument::OnCloseDocument();
}

void CZVProjDoc::RemoveFormWindow(CWnd* pWnd) {
    m_formWindows.erase(std::remove(m_formWindows.begin(), m_formWindows.end(), pWnd), m_formWindows.end());
}

void CZVProjDoc::Save() {
    if (m_pProject->IsUnnamed() || NeedsNewName(GetPathName())) {
        OnFileSaveAs();
        return;
    }
    if (!IsModified() && m_pProject->ChangedOnDisk()) {
        OfferReload();
        return;
    }
    if (DoFileSave())
        SetModifiedFlag(FALSE);
    UpdateMainTitle();
}

// The document goes with the reload, so nothing of it is touched afterwards.
void CZVProjDoc::OfferReload() {
    if (ShowMessageFmt(kReloadOffer, GetPathName(), "Zorvel Builder", MB_YESNO | MB_ICONQUESTION) == IDYES &&
        g_pMainFrame)
        g_pMainFrame->ReloadDocument(this);
}

// Closing asks to save through here: a file at the wizard's proposed path is not replaced.
BOOL CZVProjDoc::DoFileSave() {
    if (m_pProject && m_pProject->IsUnnamed())
        return DoSave(nullptr);
    return CDocument::DoFileSave();
}

// A cancelled or failed Save As leaves the document as it was, modified or not.
void CZVProjDoc::OnFileSaveAs() {
    if (!m_pProject->SaveAsDialog())
        return;
    SetModifiedFlag(FALSE);
    UpdateMainTitle();
    SetPathName(m_pProject->GetPath(), TRUE);
}

void CZVProjDoc::DoSaveAs() {
    DoSave(nullptr);
    SetModifiedFlag(FALSE);
    UpdateMainTitle();
}

void CZVProjDoc::CloseAndRefresh() {
    OnFileClose();
    UpdateMainTitle();
}

void CZVProjDoc::OnSave() {
    Save();
}

void CZVProjDoc::OnRun() {
    Run();
}

void CZVProjDoc::OnUpdateRun(CCmdUI*) {}

void CZVProjDoc::Run() {
    PreferenceStore* preferences = PreferenceStore::Get();
    if (preferences && preferences->m_bAutoSaveBeforeRun)
        Save();
    if (m_pProject->GetProjectType() == kJavaProject)
        RunJava();
    else
        RunEiffel();
}

void CZVProjDoc::RunJava() {
    if (m_pProject->GetRootClassName().IsEmpty() &&
        (!SetRootClass() || m_pProject->GetRootClassName().IsEmpty()))
        return;
    const std::string launcher = javavm::FindJavaLauncher();
    const CCommandLine line =
        JavaCommandLine(launcher, !launcher.empty() && javavm::IsLinuxProgram(launcher), g_szJavaHome,
                        g_szBaseDir, ClassPath(), m_pProject->GetRootClassName());
    const char* folder = zvf_get_project_name(m_pProject->GetBase());
    if (!line.Fits() || !StartProgram(line.Text(), folder, true))
        ShowMessage(launcher.empty() ? kNoJavaLauncher : line.Text().c_str(),
                    "Cannot start JAVA (Please check path)", MB_OK | MB_ICONERROR);
}

void CZVProjDoc::RunEiffel() {
    if (!LoadCompilerLibrary(AfxGetMainWnd() ? AfxGetMainWnd()->m_hWnd : nullptr, g_szHvBin, g_szHvDll,
                             CompilerLoadFailure::Fail))
        return;
    std::string folder;
    std::string executable;
    if (hvcall_open_universe()) {
        const int project = hvcall_get_project_id(zvf_get_project_name(m_pProject->GetBase()));
        if (const char* clusterPath = hvcall_get_cluster_path(project))
            folder = clusterPath;
        if (hvcall_open_project(project)) {
            if (const char* path = hvcall_get_project_executable_path())
                executable = path;
            hvcall_close_project();
        }
        hvcall_close_universe();
    }
    // The compiler library gives the whole command line of the built program, its arguments
    // included, so it is started as it stands.
    CCommandLine line;
    line.Plain(executable);
    if (executable.empty() || !line.Fits() ||
        !StartProgram(line.Text(), folder.empty() ? nullptr : folder.c_str(), false))
        ShowMessage(line.Text().c_str(), "Cannot start", MB_OK | MB_ICONERROR);
}

void CZVProjDoc::SelfCheck() {
    CWaitCursor wait;
    const CString path = m_pProject->GetPath();
    try {
        m_pProject->SelfCheck();
        ShowMessageFmt("Resource file \"%s\" is valid", path, "Resource file Validation",
                       MB_OK | MB_ICONINFORMATION);
    } catch (CZVException* error) {
        // The error is shown whole: one that names a class path would not fit a short box text;
        // the classes and features it names keep their letters.
        const std::wstring text =
            WideFromAnsi(("Resource file \"" + std::string(path) + "\" contains error\n\n").c_str()) +
            ShownWideText(error->GetMessage());
        ShowWideMessage(text.c_str(), L"Resource file Validation", MB_OK | MB_ICONERROR);
    }
    if (g_pMainFrame)
        g_pMainFrame->SetMessageText("");
}

void CZVProjDoc::OnSelfCheck() {
    SelfCheck();
}

void CZVProjDoc::OnSetTargetEiffelProject() {}

void CZVProjDoc::WriteReport(CZVDefaultWidget* form) {
    m_pProject->WriteFeaturesReport(form);
}

void CZVProjDoc::OnReport() {
    WriteReport(nullptr);
}

// The document goes with the reload, so nothing of it is touched afterwards.
void CZVProjDoc::RecompileSelectedClass() {
    auto* classItem =
        g_pClassView ? dynamic_cast<CJavaClass*>(g_pClassView->GetSelectedClass(TRUE)) : nullptr;
    if (!classItem)
        return;
    classItem->RequestRecompile();
    if (g_pMainFrame)
        g_pMainFrame->ReloadDocument(this);
}

BOOL CZVProjDoc::SetRootClass() {
    CSelRootDlg dialog(AfxGetMainWnd());
    dialog.m_strRootClass = m_pProject->GetRootClassName();
    if (dialog.DoModal() != IDOK)
        return FALSE;
    m_pProject->SetRootClassName(dialog.m_strRootClass);
    return TRUE;
}

void CZVProjDoc::OnSetRootClass() {
    SetRootClass();
}

void CZVProjDoc::OnNewForm() {
    CJavaItem* selected = g_pClassView ? g_pClassView->GetSelectedClass(FALSE) : nullptr;
    auto* classItem = dynamic_cast<CJavaClass*>(selected);
    if (!classItem) {
        CWnd* frame = AfxGetMainWnd();
        ::MessageBoxA(
            frame ? frame->GetSafeHwnd() : nullptr,
            "To create new form please select some class in the ClassView and choose New Form command.",
            "Information", MB_OK | MB_ICONINFORMATION);
        return;
    }
    CNewFormWizard wizard(AfxGetMainWnd());
    CNewFormState* state = wizard.GetState();
    state->m_pClassItem = classItem;
    state->m_pProject = m_pProject;
    const INT_PTR result = wizard.DoModal();
    if (result != ID_NF_CREATE_BLANK && result != ID_NF_CREATE_NOW)
        return;
    CZVDefaultWidget* form = wizard.CreateForm(result);
    // The wizard placed its widgets before the form had a surface, so none has a window yet: they
    // are made with the editor's, else the new form would open empty.
    form->CreateFormWindow(this, TRUE);
    SetModifiedFlag(TRUE);
    // Once the form is shown, the features whose labels its widgets could not be given are named.
    LostCaptions::Report();
}
