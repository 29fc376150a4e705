// The new-resource wizard's settings.
#include "CNewProjectSettings.h"

#include "CResourceProject.h"
#include "CompilerLibrary.h"
#include "HvcallArrays.h"
#include "ResourceProjectManager.h"
#include "AfxGlobals.h"
#include "CWnd.h"
#include "zvfileio/zvfileio.h"

namespace {

// Turns the answers given on the wizard's pages into the path, project name and type handed to the
// manager. Choosing an Eiffel project or setting a folder gives the directory, joined with the
// file name it gives the path, and TakenPath holds that path against the disk and the open
// projects. ProposeFileName records the numbers that IsOwnProposal and FollowFolder rely on, so
// until it has run no name counts as the wizard's own. Eiffel lookups go through the compiler's
// library, and each universe opened here is closed again.
CResourceProject* OpenCurrentProject(ResourceProjectManager& manager) {
    CResourceProject* project = manager.GetCurrentProject();
    return project && project->IsOpen() ? project : nullptr;
}

// Asking the universe needs the compiler's library, loaded on the first need.
bool CompilerReady() {
    if (IsCompilerLoaded())
        return true;
    CWnd* main = AfxGetMainWnd();
    return LoadCompilerLibrary(main ? main->GetSafeHwnd() : nullptr, g_szHvBin, g_szHvDll,
                               CompilerLoadFailure::Fail);
}

// The folder the library gives for the project: its cluster's path.
CString ProjectFolder(const char* projectName) {
    if (!CompilerReady() || !hvcall_open_universe())
        return CString();
    const char* path = hvcall_get_cluster_path(hvcall_get_cluster_id(projectName));
    // Copied before the universe is closed, so the result does not lean on the library's memory; a
    // null path becomes an empty folder.
    const CString folder = path ? path : "";
    hvcall_close_universe();
    return folder;
}

// The name joins the folder with the separator the folder itself uses last, so that a Windows
// folder given with backslashes does not get a path of both kinds; a folder without any takes the
// forward slash.
CString JoinPath(const CString& directory, const CString& name) {
    // ReverseFind gives -1 for a separator that does not occur: "C:\work" compares 2 with -1 and
    // takes the backslash, "src/app" compares -1 with 3 and takes the slash.
    const char separator = directory.ReverseFind('\\') > directory.ReverseFind('/') ? '\\' : '/';
    const int length = directory.GetLength();
    if (length > 0 && (directory[length - 1] == '\\' || directory[length - 1] == '/'))
        return directory + name;
    return directory + CString(separator) + name;
}

CString ProposedName(int number) {
    CString name;
    name.Format("New resource %d", number);
    return name;
}

// The path as the wizard registers it and as Save As proposes it, in either format.
const char* const kTakenForms[] = {"", ".zvf", ".zvt"};

} // namespace

CNewProjectSettings::CNewProjectSettings(ResourceProjectManager& manager) : m_manager(manager) {
    if (CResourceProject* current = OpenCurrentProject(manager)) {
        SetProjectType(current->GetProjectType(), false);
        m_bAddToCurrent = TRUE;
    }
}

std::vector<CString> CNewProjectSettings::UniverseProjects() {
    std::vector<CString> names;
    if (!IsCompilerLoaded() || !hvcall_open_universe())
        return names;
    hvcall_get_universe_projects();
    const HVCALL_IntArray projects;
    // A project without a name is left out, so an index into the result need not be the project's
    // index in the universe.
    for (int i = 0; i < projects.count(); ++i)
        if (const char* name = hvcall_get_project_name(projects.item(i)))
            names.push_back(CString(name));
    hvcall_close_universe();
    return names;
}

void CNewProjectSettings::SetProjectType(int type, bool listProjects) {
    m_nProjectType = type;
    if (type != EiffelProject || !listProjects)
        return;
    // Cleared before the library is asked, so a failed load leaves no choices rather than old
    // ones.
    m_projectNames.clear();
    if (CompilerReady())
        m_projectNames = UniverseProjects();
}

void CNewProjectSettings::AddToCurrent() {
    m_bAddToCurrent = TRUE;
    CResourceProject* current = OpenCurrentProject(m_manager);
    if (!current)
        return;
    SetProjectType(current->GetProjectType(), false);
    m_strProjectName = zvf_get_project_name(current->GetBase());
    m_nSelectedProject = 0;
    m_projectNames.assign(1, m_strProjectName);
}

void CNewProjectSettings::SelectProject(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_projectNames.size())
        return;
    m_nSelectedProject = index;
    m_strProjectName = m_projectNames[static_cast<size_t>(index)];
    // Only an Eiffel project has its folder looked up; a Java program's folder comes through
    // SetDirectory, where it serves as the project name too.
    if (m_nProjectType == EiffelProject)
        m_strDirectory = ProjectFolder(m_strProjectName);
}

void CNewProjectSettings::SetDirectory(const char* directory) {
    if (IsJava())
        m_strProjectName = directory;
    m_strDirectory = directory;
}

void CNewProjectSettings::ProposeFileName(int from) {
    m_nFirstProposal = from;
    m_nProposedNumber = from;
    m_strFileName = ProposedName(from);
    // TakenPath reads m_strFileName, so each candidate is stored before it is tested. From 3, with
    // "New resource 3.zvf" on disk, the number ends at 4 while m_nFirstProposal stays 3.
    while (!TakenPath().IsEmpty())
        m_strFileName = ProposedName(++m_nProposedNumber);
}

bool CNewProjectSettings::IsOwnProposal() const {
    return m_nProposedNumber > 0 && m_strFileName == ProposedName(m_nProposedNumber);
}

void CNewProjectSettings::FollowFolder() {
    // The search restarts at the first number, not the last one reached, so a folder with free low
    // numbers gets them.
    if (IsOwnProposal())
        ProposeFileName(m_nFirstProposal);
}

CString CNewProjectSettings::GetPath() const {
    return JoinPath(m_strDirectory, m_strFileName);
}

CString CNewProjectSettings::TakenPath() const {
    const CString path = GetPath();
    for (const char* extension : kTakenForms) {
        const CString candidate = path + extension;
        const CResourceProject* known = m_manager.FindProject(candidate);
        // The disk alone is not enough: a new resource that was never saved exists only as an open
        // project. A folder of that name counts as taken too.
        if (::GetFileAttributesA(candidate) != INVALID_FILE_ATTRIBUTES || (known && known->IsOpen()))
            return candidate;
    }
    return CString();
}

void CNewProjectSettings::Create() {
    m_manager.CreateNewResource(GetPath(), m_strProjectName, m_nProjectType);
}
