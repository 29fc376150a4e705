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
    // The wizard's own name for the new file: the first "New resource <n>", n from that number on,
    // whose path in the folder is not taken.
    void ProposeFileName(int from);
    // Whether the file name is still the wizard's own, not one the user typed.
    bool IsOwnProposal() const;
    // After the folder changed, the wizard's own name becomes the first free one there; a name the
    // user typed stays.
    void FollowFolder();
    BOOL IsJava() const { return m_nProjectType == JavaProject; }
    // The folder joined with the file name, as the new file is registered.
    CString GetPath() const;
    // The path, with or without a resource file's extension, where a file lies or a resource file
    // of the builder is open; empty when there is none.
    CString TakenPath() const;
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
    // 0 while the wizard proposed no name.
    int GetProposedNumber() const { return m_nProposedNumber; }
    int GetSelectedProject() const { return m_nSelectedProject; }
    const std::vector<CString>& GetProjectNames() const { return m_projectNames; }

private:
    BOOL m_bAddToCurrent = FALSE;
    int m_nProjectType = JavaProject;
    CString m_strProjectName;
    CString m_strDirectory;
    CString m_strFileName;
    int m_nProposedNumber = 0;
    int m_nFirstProposal = 0;
    ResourceProjectManager& m_manager;
    int m_nSelectedProject = -1;
    std::vector<CString> m_projectNames;
};
