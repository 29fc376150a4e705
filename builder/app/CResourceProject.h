// One resource file known to the builder: its path, its open store handle (none while closed),
// its displayable classes and the widget definitions of its forms, and the file-level work on
// them: expanding into the project tree, adding and deleting forms, saving, the features report
// and the self-check.
#pragma once

#include "CZVPropItem.h"
#include "FileStamp.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CDisplayableClass;
class CDocument;
class CView;
class CZVDefaultWidget;
class CZVWidget;
class ClassEntry;
class zvbase;

class CResourceProject : public CZVPropItem {
public:
    // Images of the project's tree item.
    enum { ImageClosed = 19, ImageCurrent = 21, ImageOpen = 12 };

    // A project from the history has no handle: it is known but closed.
    CResourceProject(const char* path, zvbase* base);
    ~CResourceProject() override;

    void Expand() override;
    CString GetText() override { return m_strPath; }
    int GetImage() override;
    int GetChildCount() override;
    // Takes the project's classes and their forms out of the tree with it.
    void RemoveFromTree(BOOL clearParentMark) override;
    void Delete() override;
    void Open() override;

    // Closes the file and drops its classes and widget definitions; the project stays known.
    void Close();
    // A closed project takes an open handle of its file.
    void Attach(zvbase* base);
    // Saves with the anchors and references expanded; the store's exceptions pass to the caller
    // and the path then stays what it was.
    int SaveAs(const char* path, BOOL asText);
    // TRUE when the developer chose a file and it was saved there.
    BOOL SaveAsDialog();
    // Whether another program has changed the project's file since the project read or last
    // wrote it.
    bool ChangedOnDisk() const;
    // Whether the file the project read or last wrote is no longer at its path: another program
    // deleted or moved it, or its folder.
    bool GoneFromDisk() const;
    // Asked before a save writes to the path: the project's own file, changed by another program
    // since, is replaced only when the user says so; FALSE leaves it as it is.
    BOOL ConfirmReplace(const char* path) const;
    // Asked before a save writes to the file of another open document with unsaved changes, which
    // the save closes: FALSE leaves both documents and both files as they are.
    BOOL ConfirmDropOpenChanges(const char* path) const;
    // What the Save As dialog's choice saves to: the path as chosen, with ".zvf" (first filter) or
    // ".zvt" (second filter, text) added when it holds no "." at all.
    static CString SaveAsTarget(const char* chosenPath, int filterIndex, BOOL& asText);
    // The path with the file name's extension (if any) replaced.
    static CString WithExtension(const char* path, const char* extension);
    void MakeCurrent();
    // The class of that name in the repository of the project's kind, or null.
    ClassEntry* FindRepositoryClass(const char* name);

    int AddClass(const char* name, CDisplayableClass* cls);
    void RemoveClass(const char* name);
    CDisplayableClass* FindDisplayableClass(const char* name);
    CDisplayableClass* GetOrCreateDisplayableClass(ClassEntry* cls);

    int AddWidgetDefinition(int sign, CZVDefaultWidget* definition);
    int RemoveWidgetDefinition(int sign);
    CZVDefaultWidget* FindWidgetBySign(int sign);
    const std::map<int, CZVDefaultWidget*>& GetWidgetDefinitions() const { return m_definitions; }

    // A new form stands at left 0, top 0 with this size, and its editor window opens so.
    static constexpr int NewFormWidth = 400;
    static constexpr int NewFormHeight = 250;
    CZVDefaultWidget* AddForm(ClassEntry* cls, int formNumber, const char* title);
    int DeleteForm(CZVDefaultWidget* form, BOOL withoutQuestion);

    CView* GetView();
    CDocument* GetDocument();
    CZVWidget* GetActiveForm();
    // Asks for the report's file, writes the report of the form (null: of every definition) and
    // shows it in Notepad.
    void WriteFeaturesReport(CZVDefaultWidget* form);
    // False when the file could not be written whole.
    bool WriteReportFile(const char* path, CZVDefaultWidget* form);
    // Throws CZVException* at the first problem.
    void SelfCheck();
    void AskCorrectConstantValue(const char* format, const char* a, const char* b, const char* c,
                                 const char* d, stobject* valueItem);

    const CString& GetPath() const { return m_strPath; }
    zvbase* GetBase() const { return m_pBase; }
    BOOL IsOpen() const { return m_pBase != nullptr; }
    stobject* GetFormRoot() const { return m_pFormRoot; }
    BOOL IsCurrent() const { return m_bCurrent; }
    void SetCurrentMark(BOOL current) { m_bCurrent = current; }
    const CString& GetRootClassName() const { return m_strRootClass; }
    void SetRootClassName(const char* name) { m_strRootClass = name; }
    int GetProjectType() const;
    CDisplayableClass* GetStaticControls() const { return m_pStaticControls; }
    const std::map<std::string, CDisplayableClass*>& GetClasses() const { return m_classes; }
    // The project name the file had before it was assigned to the current project; empty when
    // it was not assigned.
    const CString& GetAssignedProjectMark() const { return m_strAssignedFrom; }
    void SetAssignedProjectMark(const char* formerProject) { m_strAssignedFrom = formerProject; }
    BOOL HasAssignedProjectMark() const { return !m_strAssignedFrom.IsEmpty(); }
    // A file the new-resource wizard made has a path the user has not chosen: nothing is written
    // there until a save under a name the user gave, which clears the mark.
    BOOL IsUnnamed() const { return m_bUnnamed; }
    void SetUnnamed(BOOL unnamed) { m_bUnnamed = unnamed; }

private:
    void NameClassesInFull();
    void LoadFileClasses();
    void LoadLibraryClasses();
    void AddToTree(CDisplayableClass* cls);
    void DeleteClasses();
    void SaveExpanded(const char* path, BOOL asText);

    CString m_strPath;
    zvbase* m_pBase;
    stobject* m_pFormRoot = nullptr;
    BOOL m_bCurrent = FALSE;
    CString m_strRootClass;
    std::map<std::string, CDisplayableClass*> m_classes; // owned
    CDisplayableClass* m_pStaticControls = nullptr;      // one of the classes
    // The library's classes that the repository does not know: unlisted, but their widgets are
    // the definitions of the widgets a file may hold.
    std::vector<std::unique_ptr<CDisplayableClass>> m_unlistedLibraryClasses;
    std::map<int, CZVDefaultWidget*> m_definitions; // owned by their classes, by sign
    CString m_strAssignedFrom;
    BOOL m_bUnnamed = FALSE;
    FileStamp m_fileStamp; // of the file as last read or written here
};
