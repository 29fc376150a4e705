// The new-resource wizard and its pages.
#include "CNewResourceWizard.h"
#include "AfxMsgMap.h"

#include "CBrowseDirectory.h"
#include "CNewResourceWizardIds.h"
#include "ResourceProjectManager.h"
#include "Utilities.h"

#include <algorithm>

// Runs the wizard as three pages over one shared CNewProjectSettings: the first takes the file
// name and the kind of program, the Java or Eiffel page then supplies the folder or project, and
// Finish there creates the file. OnWizardNext and OnWizardBack return the dialog id of the page to
// show, which lets both kinds branch from the first page and return to it. The later pages refer
// to the first and call its FollowFolder when the folder changes, so a name the wizard proposed is
// made free there. Joining the current project skips the second step and ends the dialog with
// ID_WIZNEXT, without creating the file here.
BEGIN_MESSAGE_MAP(CNewResourcePage1, CPropertyPage)
ON_BN_CLICKED(IDC_NEW_RESOURCE_NEW_PROJECT, &CNewResourcePage1::OnNewProject)
ON_BN_CLICKED(IDC_NEW_RESOURCE_ADD_TO_CURRENT, &CNewResourcePage1::OnAddToCurrent)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CNewResourcePage3e, CPropertyPage)
ON_LBN_SELCHANGE(IDC_NEW_RESOURCE_PROJECTS, &CNewResourcePage3e::OnProjectChosen)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CNewResourcePage3j, CPropertyPage)
ON_BN_CLICKED(IDC_NEW_RESOURCE_BROWSE, &CNewResourcePage3j::OnBrowse)
ON_EN_CHANGE(IDC_NEW_RESOURCE_DIRECTORY, &CNewResourcePage3j::OnDirectoryChanged)
END_MESSAGE_MAP()

int CNewResourcePage1::s_nNextResourceNumber = 1;

namespace {

// Returned from OnWizardNext, -1 keeps the sheet on the page it shows.
constexpr LRESULT kStay = -1;

CString ItemText(const CDialog& page, int id) {
    CString text;
    page.GetDlgItemText(id, text);
    return text;
}

void SetWizardButtons(CPropertyPage& page, DWORD buttons) {
    if (CPropertySheet* sheet = page.GetSheet())
        sheet->SetWizardButtons(buttons);
}

bool HasCurrentProject() {
    return g_pResourceProjectManager && g_pResourceProjectManager->GetCurrentProject();
}

void Refuse(const CWnd& page, const char* text) {
    ::MessageBoxA(page.GetSafeHwnd(), text, nullptr, MB_OK | MB_ICONERROR);
}

// The new file is registered only at a path where no file lies, so that no save can replace one;
// it takes the name the first page shows, and the next wizard proposes a later one.
BOOL CreateAtFreePath(const CWnd& page, CNewProjectSettings& settings) {
    // Asked again at Finish, because FollowFolder moves only the wizard's own names: one the user
    // typed has not been tested against the folder until now.
    if (!settings.TakenPath().IsEmpty()) {
        CString text;
        text.Format("The file \"%s\" already exists.\nPlease go back and give the new resource file another "
                    "name.",
                    static_cast<LPCSTR>(settings.TakenPath()));
        Refuse(page, text);
        return FALSE;
    }
    int& next = CNewResourcePage1::s_nNextResourceNumber;
    // The counter only grows. If the page opened with 1 the counter is already 2, and a proposal
    // that ended at 4 lifts it to 5, while one that stayed at 1 leaves it at 2. A typed name does
    // not touch it.
    if (settings.IsOwnProposal())
        next = std::max(next, settings.GetProposedNumber() + 1);
    settings.Create();
    return TRUE;
}

} // namespace

CNewResourcePage1::CNewResourcePage1(CNewProjectSettings& settings)
    : CPropertyPage(IDD_NEW_RESOURCE_STEP1), m_settings(settings) {}

BOOL CNewResourcePage1::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The counter moves on as soon as the page is made, so a cancelled wizard uses up its number
    // as well. The folder may change later, and FollowFolder then repeats the search from this
    // same number.
    m_settings.ProposeFileName(s_nNextResourceNumber++);
    ShowFileName();
    return TRUE;
}

void CNewResourcePage1::ShowFileName() {
    if (m_hWnd)
        SetDlgItemText(IDC_NEW_RESOURCE_FILE_NAME, m_settings.GetFileName());
}

void CNewResourcePage1::FollowFolder() {
    const CString before = m_settings.GetFileName();
    m_settings.FollowFolder();
    // The field is rewritten only for a new name, so a name the user typed is not disturbed.
    if (m_settings.GetFileName() != before)
        ShowFileName();
}

BOOL CNewResourcePage1::IsChecked(int id) const {
    return IsDlgButtonChecked(id) == BST_CHECKED;
}

// A kind that is not installed stays disabled even when enable is TRUE, so the two click handlers
// need not check for it.
void CNewResourcePage1::EnableProgramKinds(BOOL enable) {
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_NEW_RESOURCE_JAVA), enable && g_bJavaInstalled);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_NEW_RESOURCE_EIFFEL), enable && g_bHalvernInstalled);
}

BOOL CNewResourcePage1::OnSetActive() {
    CPropertyPage::OnSetActive();
    // Without Java installed the Eiffel button is checked even while the settings still say Java;
    // OnWizardNext brings the settings in line with the buttons.
    const bool java = m_settings.IsJava() && g_bJavaInstalled;
    CheckRadioButton(IDC_NEW_RESOURCE_JAVA, IDC_NEW_RESOURCE_EIFFEL,
                     java ? IDC_NEW_RESOURCE_JAVA : IDC_NEW_RESOURCE_EIFFEL);
    const bool current = HasCurrentProject();
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_NEW_RESOURCE_ADD_TO_CURRENT), current);
    const bool addToCurrent = m_settings.IsAddToCurrent() && current;
    CheckRadioButton(IDC_NEW_RESOURCE_ADD_TO_CURRENT, IDC_NEW_RESOURCE_NEW_PROJECT,
                     addToCurrent ? IDC_NEW_RESOURCE_ADD_TO_CURRENT : IDC_NEW_RESOURCE_NEW_PROJECT);
    // CheckRadioButton sends no click, so OnNewProject and OnAddToCurrent do not run and the
    // buttons must be enabled or disabled here.
    EnableProgramKinds(!addToCurrent);
    SetWizardButtons(*this, PSWIZB_BACK | PSWIZB_NEXT);
    return TRUE;
}

void CNewResourcePage1::OnNewProject() {
    EnableProgramKinds(TRUE);
}

void CNewResourcePage1::OnAddToCurrent() {
    EnableProgramKinds(FALSE);
}

LRESULT CNewResourcePage1::OnWizardNext() {
    const CString name = ItemText(*this, IDC_NEW_RESOURCE_FILE_NAME);
    if (name.IsEmpty()) {
        Refuse(*this, "You need to specify resource file name");
        return kStay;
    }
    m_settings.SetFileName(name);
    if (IsChecked(IDC_NEW_RESOURCE_ADD_TO_CURRENT)) {
        m_settings.AddToCurrent();
        EndDialog(ID_WIZNEXT);
        // The dialog is already ending, so no further page may be shown.
        return kStay;
    }
    m_settings.ClearAddToCurrent();
    if (IsChecked(IDC_NEW_RESOURCE_JAVA)) {
        m_settings.SetProjectType(CNewProjectSettings::JavaProject, false);
        return IDD_NEW_RESOURCE_JAVA;
    }
    // The projects are listed before the Eiffel page is shown, since its OnSetActive fills the
    // list box from them.
    m_settings.SetProjectType(CNewProjectSettings::EiffelProject, true);
    return IDD_NEW_RESOURCE_EIFFEL;
}

CNewResourcePage3e::CNewResourcePage3e(CNewProjectSettings& settings, CNewResourcePage1& namePage)
    : CPropertyPage(IDD_NEW_RESOURCE_EIFFEL), m_settings(settings), m_namePage(namePage) {}

BOOL CNewResourcePage3e::OnSetActive() {
    CPropertyPage::OnSetActive();
    HWND list = ::GetDlgItem(m_hWnd, IDC_NEW_RESOURCE_PROJECTS);
    ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
    const std::vector<CString>& names = m_settings.GetProjectNames();
    for (const CString& name : names)
        ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(name)));
    // The list's caret stands on the first project, which a person then takes for chosen: with
    // none chosen yet, the first one is.
    const int chosen = m_settings.GetSelectedProject();
    // The earlier choice may not fit a list read anew: index 3 with two names falls back to 0.
    const bool known = chosen >= 0 && static_cast<size_t>(chosen) < names.size();
    if (!names.empty())
        ::SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(known ? chosen : 0), 0);
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the handler is called directly; otherwise the
    // settings would lack the folder of the project that is highlighted.
    OnProjectChosen();
    SetWizardButtons(*this, PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

// The project's folder is where the file goes: the wizard's name is made free there.
void CNewResourcePage3e::OnProjectChosen() {
    if (Selection() < 0)
        return;
    m_settings.SelectProject(Selection());
    m_namePage.FollowFolder();
}

int CNewResourcePage3e::Selection() const {
    return static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_NEW_RESOURCE_PROJECTS, LB_GETCURSEL, 0, 0));
}

LRESULT CNewResourcePage3e::OnWizardBack() {
    // With nothing selected LB_GETCURSEL gives -1, which SelectProject ignores, so an earlier
    // choice is kept.
    m_settings.SelectProject(Selection());
    return IDD_NEW_RESOURCE_STEP1;
}

BOOL CNewResourcePage3e::OnWizardFinish() {
    // A file must belong to a project: without one it could not be opened again.
    if (Selection() < 0) {
        Refuse(*this, "You need to select project");
        return FALSE;
    }
    m_settings.SelectProject(Selection());
    return CreateAtFreePath(*this, m_settings);
}

CNewResourcePage3j::CNewResourcePage3j(CNewProjectSettings& settings, CNewResourcePage1& namePage)
    : CPropertyPage(IDD_NEW_RESOURCE_JAVA), m_settings(settings), m_namePage(namePage) {}

BOOL CNewResourcePage3j::OnSetActive() {
    CPropertyPage::OnSetActive();
    if (!m_settings.GetDirectory().IsEmpty())
        SetDlgItemText(IDC_NEW_RESOURCE_DIRECTORY, m_settings.GetDirectory());
    SetWizardButtons(*this, PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

CString CNewResourcePage3j::Directory() const {
    return ItemText(*this, IDC_NEW_RESOURCE_DIRECTORY);
}

void CNewResourcePage3j::OnBrowse() {
    CBrowseDirectory browse(this);
    if (browse.DoModal() != IDOK)
        return;
    const CString chosen = browse.GetPathName();
    const int cut = chosen.ReverseFind('\\');
    // The last part of the path is cut off: "C:\work\a.txt" leaves "C:\work", and a text without a
    // backslash stays whole. Setting the field raises EN_CHANGE, so OnDirectoryChanged passes the
    // folder to the settings.
    SetDlgItemText(IDC_NEW_RESOURCE_DIRECTORY, cut >= 0 ? chosen.Left(cut) : chosen);
}

void CNewResourcePage3j::OnDirectoryChanged() {
    // Runs at each change of the text, so the folder in the settings is up to date before
    // FollowFolder looks for a free name in it.
    m_settings.SetDirectory(Directory());
    m_namePage.FollowFolder();
}

LRESULT CNewResourcePage3j::OnWizardBack() {
    const CString directory = Directory();
    if (!directory.IsEmpty())
        m_settings.SetDirectory(directory);
    return IDD_NEW_RESOURCE_STEP1;
}

BOOL CNewResourcePage3j::OnWizardFinish() {
    const CString directory = Directory();
    if (directory.IsEmpty()) {
        Refuse(*this, "You need to specify project directory");
        return FALSE;
    }
    m_settings.SetDirectory(directory);
    return CreateAtFreePath(*this, m_settings);
}

CNewResourceWizard::CNewResourceWizard(ResourceProjectManager& manager, CWnd* pParentWnd)
    : CPropertySheet(IDS_WIZARD, pParentWnd), m_settings(manager) {
    // The pages hold references to m_settings, and the later two also to m_page1, so those members
    // must stay declared in that order in the class.
    AddPage(&m_page1);
    AddPage(&m_pageEiffel);
    AddPage(&m_pageJava);
    SetWizardMode();
}
