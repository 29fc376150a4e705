// The resource-project manager: the installation read from the registry, the widget library kept
// open, the history of resource files, and the opening, registering and assigning of projects.
#include "ResourceProjectManager.h"

#include "CAssignEiffelProjectDialog.h"
#include "CDlgCloseOrAssign.h"
#include "CNewResourceWizard.h"
#include "CRegistryKey.h"
#include "CWidgetKinds.h"
#include "CResourceProject.h"
#include "CompilerLibrary.h"
#include "ConvertOldResourceFile.h"
#include "EiffelProject.h"
#include "JavaMachine.h"
#include "ProjectDocuments.h"
#include "Utilities.h"
#include "AfxGlobals.h"
#include "CDocument.h"
#include "CTreeCtrl.h"
#include "CWaitCursor.h"
#include "CWnd.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

char g_szBaseDir[InstallationPathSize] = "";
char g_szJavaHome[InstallationPathSize] = "";
char g_szHvBin[InstallationPathSize] = "";
char g_szHvDll[InstallationPathSize] = "";
BOOL g_bJavaInstalled = FALSE;
BOOL g_bHalvernInstalled = FALSE;
ResourceProjectManager* g_pResourceProjectManager = nullptr;
CWidgetKinds* g_pWidgetKinds = nullptr;

namespace {

constexpr int CurrentResourceVersion = 30;
constexpr int JavaProjectType = 0xCAFE;
constexpr int EiffelProjectType = 0xEFFE;
const char* const BuilderKey = "SOFTWARE\\Brannock\\zvbuilder";
const char* const JavaKitKey = "SOFTWARE\\JavaSoft\\Java Development Kit";
const char* const JavaRuntimeKey = "SOFTWARE\\JavaSoft\\Java Runtime Environment\\1.2";
const char* const HalvernKey = "SOFTWARE\\Tarrow\\Halvern";
const char* const DefaultBaseDir = "C:\\zvbuilder";
const char* const DefaultLibraryName = "hv30.dll";
const char* const HistoryHeader = "* Zorvel Resource files (please do not edit) *";

void CopySetting(char* target, const char* value) {
    std::snprintf(target, InstallationPathSize, "%s", value ? value : "");
}

// The value, or a CRegistryException* thrown by the key.
void ReadSetting(const char* key, const char* value, char* target) {
    CRegistryKey registryKey(key);
    CopySetting(target, registryKey.QueryValue(value));
}

void ReadJavaKit() {
    char version[InstallationPathSize];
    ReadSetting(JavaKitKey, "CurrentVersion", version);
    char versionKey[InstallationPathSize + 64];
    std::snprintf(versionKey, sizeof versionKey, "%s\\%s", JavaKitKey, version);
    ReadSetting(versionKey, "JavaHome", g_szJavaHome);
    char runtimeLib[InstallationPathSize];
    ReadSetting(JavaRuntimeKey, "RuntimeLib", runtimeLib);
}

HWND MainWindow() {
    CWnd* main = AfxGetMainWnd();
    return main ? main->GetSafeHwnd() : nullptr;
}

std::string Upper(const char* text) {
    std::string upper = text ? text : "";
    if (!upper.empty())
        CharUpperBuffA(&upper[0], static_cast<DWORD>(upper.size()));
    return upper;
}

// The box of a file that did not open, with why when the store's open failed: the system's error
// for a file it could not read, the line and word of a text file that stopped it. The store's
// reason begins with the path, which the box names already.
void ShowCannotLoad(const char* path) {
    std::string reason = zvf_get_open_failure();
    const std::string named = std::string(path) + ": ";
    if (reason.rfind(named, 0) == 0)
        reason.erase(0, named.size());
    if (!reason.empty())
        reason.insert(0, "\n");
    ShowMessageFmt2("Cannot load resource file:\n%.72s\n(file not exist or corrupted).%s", path,
                    reason.c_str(), "Error opening resource file", MB_OK | MB_ICONERROR);
}

int ResourceVersion(zvbase* base) {
    return zvf_get_resource_version(base) & 0xFFFF;
}

// A line of the history without its line end; false at the end of the file.
bool ReadHistoryLine(std::ifstream& in, std::string& line) {
    if (!std::getline(in, line))
        return false;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return true;
}

bool ReplaceFile(const std::string& temporary, const std::string& target) {
    return MoveFileExA(temporary.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

} // namespace

ResourceProjectManager::ResourceProjectManager() {
    g_pResourceProjectManager = this;
    g_pWidgetKinds = new CWidgetKinds;
}

ResourceProjectManager::~ResourceProjectManager() {
    WriteHistory();
    for (CResourceProject* project : m_projects)
        delete project;
    if (m_pWidgetLibrary)
        zvf_close_base(m_pWidgetLibrary);
    delete g_pWidgetKinds;
    g_pWidgetKinds = nullptr;
    if (g_pResourceProjectManager == this)
        g_pResourceProjectManager = nullptr;
}

void ResourceProjectManager::ReadInstallation() {
    try {
        ReadSetting(BuilderKey, "BASEDIR", g_szBaseDir);
    } catch (CRegistryException*) {
        ShowMessage("zvbuilder Registry variable HKLM\\SOFTWARE\\Brannock\\zvbuilder\\BASEDIR does not set.\n"
                    "Please reinstall product.",
                    nullptr, MB_OK);
        CopySetting(g_szBaseDir, DefaultBaseDir);
    }
    // The product's own Java classes, the compiler's among them, are found through the folder.
    JavaMachine::SetInstallFolder(g_szBaseDir);
    try {
        ReadJavaKit();
        g_bJavaInstalled = TRUE;
    } catch (CRegistryException*) {
        g_bJavaInstalled = FALSE;
    }
    try {
        ReadSetting(HalvernKey, "HV_Bin", g_szHvBin);
        g_bHalvernInstalled = TRUE;
    } catch (CRegistryException*) {
        g_bHalvernInstalled = FALSE;
    }
    try {
        ReadSetting(HalvernKey, "HV_Dll", g_szHvDll);
    } catch (CRegistryException*) {
        CopySetting(g_szHvDll, DefaultLibraryName);
    }
}

// The history is the user's own data: it lives in the user's application data folder, so that
// the installation may be read-only and shared by several users. Empty where the system names no
// such folder, and the installation folder then holds it.
std::string ResourceProjectManager::UserDataFolder() {
    char folder[InstallationPathSize];
    const DWORD length = GetEnvironmentVariableA("APPDATA", folder, sizeof folder);
    if (length == 0 || length >= sizeof folder - sizeof "\\Zorvel\\Projects.ZVJ")
        return std::string();
    return std::string(folder, length) + "\\Zorvel";
}

int ResourceProjectManager::Init() {
    ReadInstallation();
    if (!g_bJavaInstalled && !g_bHalvernInstalled) {
        MessageBoxA(nullptr, "No any known compilers installed(JDK or Halvern).", nullptr,
                    MB_OK | MB_ICONERROR);
        ExitProcess(1);
    }
    char libraryPath[InstallationPathSize];
    std::snprintf(libraryPath, sizeof libraryPath, "%s\\ZVLIB.zvl", g_szBaseDir);
    std::snprintf(m_szFormerHistoryPath, sizeof m_szFormerHistoryPath, "%s\\Projects.ZVJ", g_szBaseDir);
    const std::string userFolder = UserDataFolder();
    if (userFolder.empty())
        CopySetting(m_szHistoryPath, m_szFormerHistoryPath);
    else
        std::snprintf(m_szHistoryPath, sizeof m_szHistoryPath, "%s\\Projects.ZVJ", userFolder.c_str());
    m_pWidgetLibrary = zvf_open_base(libraryPath);
    if (!m_pWidgetLibrary) {
        MessageBoxA(MainWindow(), libraryPath, "Cannot open widgets library", MB_OK | MB_ICONERROR);
        return 0;
    }
    // Opening made the library the store's current file; projects make their own current.
    zvf_set_current_base(nullptr);
    ReadHistory();
    if (g_bJavaInstalled)
        m_typeMap = {{"INTEGER", "I"},
                     {"BOOLEAN", "Z"},
                     {"STRING", "java/lang/String"},
                     {"DOUBLE", "D"},
                     {"DISPLAYABLE", "bk/zvlocal/DisplayManager"}};
    return 1;
}

const char* ResourceProjectManager::MapJavaType(const char* name) const {
    auto found = m_typeMap.find(name ? name : "");
    return found == m_typeMap.end() ? name : found->second.c_str();
}

CResourceProject* ResourceProjectManager::RunNewResourceWizard() {
    CNewResourceWizard wizard(*this, AfxGetMainWnd());
    wizard.DoModal();
    return m_pCurrentProject;
}

CResourceProject* ResourceProjectManager::CreateNewResource(const char* path, const char* projectName,
                                                            int projectType) {
    zvbase* base = zvf_new_base(projectName, projectType);
    CResourceProject* project = RegisterProject(path, base, FALSE, TRUE, TRUE, FALSE);
    if (project && project->GetBase() == base)
        project->SetUnnamed(TRUE);
    return project;
}

// Until the user's folder holds a history, the one an earlier designer kept in its installation
// folder is read, so that no user's list is lost; it is left there as it was.
void ResourceProjectManager::ReadHistory() {
    const char* path = FileExists(m_szHistoryPath) ? m_szHistoryPath : m_szFormerHistoryPath;
    if (!FileExists(path))
        return;
    std::ifstream in(path);
    std::string line;
    if (!in || !ReadHistoryLine(in, line)) {
        ShowMessageFmt("Error reading history file %s.", path, "Loading", MB_OK | MB_ICONINFORMATION);
        return;
    }
    while (ReadHistoryLine(in, line)) {
        // Existence is asked of the file system itself, so long paths stay in the history.
        const DWORD attributes = GetFileAttributesA(line.c_str());
        if (line.empty() || attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        RegisterProject(line.c_str(), nullptr, FALSE, FALSE, FALSE, FALSE);
    }
}

void ResourceProjectManager::WriteHistory() {
    if (!m_szHistoryPath[0])
        return;
    // The user's folder is made on the first write; written beside the history and put in its
    // place only once complete.
    const std::string target = m_szHistoryPath;
    CreateDirectoryA(target.substr(0, target.find_last_of('\\')).c_str(), nullptr);
    const std::string temporary = target + ".tmp";
    if (WriteHistoryTo(temporary) && ReplaceFile(temporary, target))
        return;
    DeleteFileA(temporary.c_str());
}

bool ResourceProjectManager::WriteHistoryTo(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << HistoryHeader << '\n';
    for (CResourceProject* project : m_projects)
        out << static_cast<LPCSTR>(project->GetPath()) << '\n';
    out.close();
    return !out.fail();
}

CResourceProject* ResourceProjectManager::FindProject(const char* path) {
    const std::string wanted = Upper(path);
    for (CResourceProject* project : m_projects)
        if (Upper(project->GetPath()) == wanted)
            return project;
    return nullptr;
}

void ResourceProjectManager::RestoreStoreCurrent() {
    zvf_set_current_base(m_pCurrentProject ? m_pCurrentProject->GetBase() : nullptr);
}

CResourceProject* ResourceProjectManager::OpenResourceFile(const char* path, BOOL withDocument,
                                                           BOOL showClassView, BOOL clearEiffelRepository) {
    CWaitCursor wait;
    zvbase* base = zvf_open_base(path);
    if (!base) {
        RestoreStoreCurrent();
        ShowCannotLoad(path);
        return nullptr;
    }
    try {
        if (ResourceVersion(base) < CurrentResourceVersion) {
            zvf_close_base(base);
            RestoreStoreCurrent();
            base = ConvertAndReopen(path);
            if (!base)
                return nullptr;
        }
        return OpenCurrentVersion(path, base, withDocument, showClassView, clearEiffelRepository);
    } catch (...) {
        RestoreStoreCurrent();
        ShowCannotLoad(path);
        return nullptr;
    }
}

zvbase* ResourceProjectManager::ConvertAndReopen(const char* path) {
    const int answer =
        ShowMessageFmt("Resource file\n%s\nhas old format and ZV can not work with it.\n"
                       "You should convert the file into the new format in order to work with it.\n\n"
                       "Convert now?\n",
                       path, "Convert?", MB_YESNO | MB_ICONQUESTION);
    if (answer != IDYES)
        return nullptr;
    ConvertOldResourceFile(path);
    zvbase* base = zvf_open_base(path);
    if (base && ResourceVersion(base) >= CurrentResourceVersion)
        return base;
    if (base)
        zvf_close_base(base);
    RestoreStoreCurrent();
    ShowMessageFmt("Cannot convert resource file %s", path, "Cannot convert", MB_OK | MB_ICONERROR);
    return nullptr;
}

CResourceProject* ResourceProjectManager::OpenCurrentVersion(const char* path, zvbase* base,
                                                             BOOL withDocument, BOOL showClassView,
                                                             BOOL clearEiffelRepository) {
    CResourceProject* project =
        RegisterProject(path, base, TRUE, withDocument, showClassView, clearEiffelRepository);
    // A refused file, or one already open under its own handle, leaves the new handle unused.
    if (!project || project->GetBase() != base) {
        zvf_close_base(base);
        RestoreStoreCurrent();
    }
    return project;
}

CResourceProject* ResourceProjectManager::RegisterProject(const char* path, zvbase* base,
                                                          BOOL addToRecentFiles, BOOL withDocument,
                                                          BOOL showClassView, BOOL clearEiffelRepository) {
    if (CheckProjectOwner(base))
        return nullptr;
    CResourceProject* project = FindProject(path);
    bool alreadyOpen = false;
    if (!project) {
        project = new CResourceProject(path, base);
        m_projects.push_back(project);
        project->InsertIntoTree(TVI_ROOT);
    } else if (project->IsOpen() && base) {
        ShowMessageFmt("Resource project %s is already opened.", path, "Warning", MB_OK | MB_ICONINFORMATION);
        alreadyOpen = true;
    } else if (base) {
        project->Attach(base);
    }
    if (!base)
        return project;
    SetCurrentProject(project);
    if (alreadyOpen)
        return project;
    if (m_bFormerProjectPending) {
        project->SetAssignedProjectMark(m_strFormerProject.c_str());
        m_bFormerProjectPending = false;
    }
    zvf_collapse_anchors_references();
    RefreshOpened(project, showClassView, clearEiffelRepository);
    CProjectDocuments* documents = GetProjectDocuments();
    if (withDocument && documents)
        documents->OpenDocument(project, addToRecentFiles);
    return project;
}

void ResourceProjectManager::RefreshOpened(CResourceProject* project, BOOL showClassView,
                                           BOOL clearEiffelRepository) {
    if (clearEiffelRepository)
        CloseEiffelProject();
    CProjectDocuments* documents = GetProjectDocuments();
    if (showClassView && documents)
        documents->ReloadClassView();
    project->Expand();
    project->RefreshInTree();
    if (g_pProjTree && project->GetTreeItem())
        g_pProjTree->SelectItem(project->GetTreeItem());
}

bool ResourceProjectManager::CheckProjectOwner(zvbase* base) {
    m_bFormerProjectPending = false;
    m_strFormerProject.clear();
    if (!base)
        return false;
    if (CheckCompiler(base))
        return true;
    if (m_pCurrentProject && m_pCurrentProject->IsOpen())
        return CheckAgainstCurrent(base);
    if (zvf_get_project_type(base) != EiffelProjectType)
        return false;
    return CheckEiffelProject(base);
}

bool ResourceProjectManager::CheckCompiler(zvbase* base) {
    const int type = zvf_get_project_type(base);
    if (type == JavaProjectType && !g_bJavaInstalled) {
        MessageBoxA(nullptr, "Can't open resource files for Java applications\nuntil JDK not installed",
                    "Error", MB_OK | MB_ICONERROR);
        return true;
    }
    if (type == EiffelProjectType && !g_bHalvernInstalled) {
        MessageBoxA(nullptr, "Can't open resource files for Eiffel applications\nuntil Halvern not installed",
                    "Error", MB_OK | MB_ICONERROR);
        return true;
    }
    return false;
}

void ResourceProjectManager::SetCurrentProject(CResourceProject* project) {
    if (m_pCurrentProject == project)
        return;
    if (m_pCurrentProject) {
        m_pCurrentProject->SetCurrentMark(FALSE);
        zvf_set_current_base(nullptr);
        m_pCurrentProject->RefreshInTree();
    }
    m_pCurrentProject = project;
    if (!project)
        return;
    project->SetCurrentMark(TRUE);
    zvf_set_current_base(project->GetBase());
    project->RefreshInTree();
}

void ResourceProjectManager::RemoveProject(CResourceProject* project) {
    CProjectDocuments* documents = GetProjectDocuments();
    CDocument* document = documents ? documents->FindDocument(project) : nullptr;
    if (document)
        document->OnCloseDocument();
    project->RemoveFromTree(FALSE);
    m_projects.erase(std::remove(m_projects.begin(), m_projects.end(), project), m_projects.end());
    if (m_pCurrentProject == project)
        m_pCurrentProject = nullptr;
}

bool ResourceProjectManager::CheckAgainstCurrent(zvbase* base) {
    zvbase* current = m_pCurrentProject->GetBase();
    const std::string currentName = zvf_get_project_name(current);
    if (currentName == zvf_get_project_name(base) &&
        zvf_get_project_type(current) == zvf_get_project_type(base))
        return false;
    CDlgCloseOrAssign dialog(currentName.c_str(), AfxGetMainWnd());
    const INT_PTR result = dialog.DoModal();
    if (result == IDOK)
        return !CloseAllDocuments();
    if (result != CDlgCloseOrAssign::Assign)
        return true;
    m_strFormerProject = zvf_get_project_name(base);
    m_bFormerProjectPending = true;
    zvf_set_project_name(base, currentName.c_str());
    return false;
}

bool ResourceProjectManager::CloseAllDocuments() {
    CProjectDocuments* documents = GetProjectDocuments();
    if (!documents)
        return true;
    for (CDocument* document : documents->GetDocuments()) {
        if (!document->SaveModified())
            return false;
        document->OnCloseDocument();
    }
    return documents->GetDocuments().empty();
}

bool ResourceProjectManager::CheckEiffelProject(zvbase* base) {
    // Loaded only now: an installation without the compiler's library still opens Java files.
    if (!LoadCompilerLibrary(MainWindow(), g_szHvBin, g_szHvDll, CompilerLoadFailure::Fail))
        return true;
    hvcall_open_universe();
    const int id = hvcall_get_project_id(zvf_get_project_name(base));
    hvcall_close_universe();
    if (id >= 1)
        return false;
    const int answer = MessageBoxA(
        MainWindow(),
        "Eiffel project cannot be open.\nDo you want to assign your resource file to another project?",
        nullptr, MB_YESNO | MB_ICONQUESTION);
    if (answer != IDYES)
        return false;
    CAssignEiffelProjectDialog dialog(AfxGetMainWnd());
    if (dialog.DoModal() == IDOK)
        zvf_set_project_name(base, dialog.m_strProject);
    return false;
}
