// What the pages of the new-resource wizard settle between them: the file's name, whether it
// joins the current project, the kind of program (Java or Eiffel), and the program's folder or
// Halvern project; and the making of the new resource file from them.
#pragma once

#include "CString.h"

#include <vector>

class ResourceProjectManager;

class CNewProjectSettings {
public:
    enum { JavaProject = 0xCAFE, EiffelProject = 0xEFFE };

    // Takes the type of the manager's current project when it is open, and marks that the new file
    // may join it.
    explicit CNewProjectSettings(ResourceProjectManager& manager);

    // listProjects: for an Eiffel project, the universe's projects become the choices.
    void SetProjectType(int type, bool listProjects);
    // The new file joins the current project: its type and project name become the only choice.
    void AddToCurrent();
    void ClearAddToCurrent() { m_bAddToCurrent = FALSE; }
    // A negative index is no choice.
    void SelectProject(int index);
    void SetDirectory(const char* directory);
    void SetFileName(const char* name) { m_strFileName = name; }
    BOOL IsJava() const { return m_nProjectType == JavaProject; }
    // The new resource file, registered as the current project with a document; it is written
    // only when the document is saved.
    void Create();

    // The names of the Halvern universe's projects in its order; none when the compiler's library
    // is not loaded or its universe cannot be opened.
    static std::vector<CString> UniverseProjects();

    BOOL IsAddToCurrent() const { return m_bAddToCurrent; }
    int GetProjectType() const { return m_nProjectType; }
    const CString& GetProjectName() const { return m_strProjectName; }
    const CString& GetDirectory() const { return m_strDirectory; }
    const CString& GetFileName() const { return m_strFileName; }
    int GetSelectedProject() const { return m_nSelectedProject; }
    const std::vector<CString>& GetProjectNames() const { return m_projectNames; }

private:
    BOOL m_bAddToCurrent = FALSE;
    int m_nProjectType = JavaProject;
    CString m_strProjectName;
    CString m_strDirectory;
    CString m_strFileName;
    ResourceProjectManager& m_manager;
    int m_nSelectedProject = -1;
    std::vector<CString> m_projectNames;
};
