// The one object that knows the builder's installation, the widget library, the history of
// resource files and every resource project, and which of them is current. The project bar makes
// it and deletes it; g_pResourceProjectManager gives every other part access to it.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class CResourceProject;
class zvbase;

// The installation, read by Init: folders of the builder (BASEDIR), of the Java Development Kit
// (JavaHome) and of the Halvern compiler (HV_Bin), and the compiler library's file name (HV_Dll).
constexpr int InstallationPathSize = 261;
extern char g_szBaseDir[InstallationPathSize];
extern char g_szJavaHome[InstallationPathSize];
extern char g_szHvBin[InstallationPathSize];
extern char g_szHvDll[InstallationPathSize];
extern BOOL g_bJavaInstalled;
extern BOOL g_bHalvernInstalled;

class ResourceProjectManager;
extern ResourceProjectManager* g_pResourceProjectManager;

// The registry of widget kinds, made by the manager for its life.
class CWidgetKinds;
extern CWidgetKinds* g_pWidgetKinds;

class ResourceProjectManager {
public:
    // Makes the registry of widget kinds.
    ResourceProjectManager();
    // Writes the history and deletes every project and the registry of widget kinds.
    ~ResourceProjectManager();
    ResourceProjectManager(const ResourceProjectManager&) = delete;
    ResourceProjectManager& operator=(const ResourceProjectManager&) = delete;

    // 1 when the widget library is open, 0 when start-up must end; without any compiler the
    // program ends (exit code 1).
    int Init();

    CResourceProject* OpenResourceFile(const char* path, BOOL withDocument, BOOL showClassView,
                                       BOOL clearEiffelRepository);
    // base null: the file becomes known as a closed project.
    CResourceProject* RegisterProject(const char* path, zvbase* base, BOOL addToRecentFiles,
                                      BOOL withDocument, BOOL showClassView, BOOL clearEiffelRepository);
    // True when the file must not be opened.
    bool CheckProjectOwner(zvbase* base);

    CResourceProject* FindProject(const char* path);
    // The caller deletes the project.
    void RemoveProject(CResourceProject* project);
    CResourceProject* GetCurrentProject() const { return m_pCurrentProject; }
    void SetCurrentProject(CResourceProject* project);
    int GetProjectCount() const { return static_cast<int>(m_projects.size()); }
    CResourceProject* GetProject(int index) const { return m_projects.at(static_cast<size_t>(index)); }

    const char* MapJavaType(const char* name) const;

    // The new-resource wizard, shown modally; the current project afterwards.
    CResourceProject* RunNewResourceWizard();
    // A new, empty resource file of that project in memory, registered as the current project with
    // a document; it is not on the recent-file list until it is saved.
    CResourceProject* CreateNewResource(const char* path, const char* projectName, int projectType);

    void ReadHistory();
    void WriteHistory();

    zvbase* GetWidgetLibrary() const { return m_pWidgetLibrary; }
    const char* GetHistoryPath() const { return m_szHistoryPath; }

private:
    void ReadInstallation();
    bool WriteHistoryTo(const std::string& path) const;
    static std::string UserDataFolder();
    void RefreshOpened(CResourceProject* project, BOOL showClassView, BOOL clearEiffelRepository);
    CResourceProject* OpenCurrentVersion(const char* path, zvbase* base, BOOL withDocument,
                                         BOOL showClassView, BOOL clearEiffelRepository);
    zvbase* ConvertAndReopen(const char* path);
    bool CheckCompiler(zvbase* base);
    bool CheckAgainstCurrent(zvbase* base);
    bool CheckEiffelProject(zvbase* base);
    bool CloseAllDocuments();
    // Makes the store's current file the current project's again.
    void RestoreStoreCurrent();

    zvbase* m_pWidgetLibrary = nullptr;
    char m_szHistoryPath[InstallationPathSize] = "";
    char m_szFormerHistoryPath[InstallationPathSize] = ""; // where earlier designers kept it
    std::vector<CResourceProject*> m_projects; // owned, in the order they became known
    CResourceProject* m_pCurrentProject = nullptr;
    std::string m_strFormerProject; // set by the owner check, taken by the next registration
    bool m_bFormerProjectPending = false;
    std::map<std::string, std::string> m_typeMap;
};
