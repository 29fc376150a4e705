// A resource project: a resource file as the builder shows and edits it. Its classes come from
// the file's class table and from the widget library; saving expands the anchors and references
// of the file for the save and collapses them again.
#include "CResourceProject.h"

#include "CDisplayableClass.h"
#include "CZVFileSaveAsDialog.h"
#include "CFormList.h"
#include "CZVException.h"
#include "ClassEntry.h"
#include "CJavaItem.h"
#include "EiffelProject.h"
#include "JavaPackageList.h"
#include "CFormEditWnd.h"
#include "CWidgetKinds.h"
#include "CZVWidget.h"
#include "ProjectDocuments.h"
#include "ReleaseAnchors.h"
#include "RemoveSpaces.h"
#include "ResourceProjectManager.h"
#include "SaveFailure.h"
#include "Utilities.h"
#include "AfxGlobals.h"
#include "CFileDialog.h"
#include "CFrameWnd.h"
#include "CTreeCtrl.h"
#include "CDocument.h"
#include "CView.h"
#include "CWaitCursor.h"
#include "zvfileio/zvfileio.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Ties one resource file to its store handle, its tree item and the objects built from its classes
// and forms. A project may be known without a handle; Attach gives it one, and the next Expand
// fills m_classes from the file first and from the widget library after it. Classes are found by
// their repository name, widget definitions by the sign of their store item. Adding or deleting a
// form keeps the store, the definitions, the tree and the open view in step. A save asks
// ConfirmReplace and ConfirmDropOpenChanges first, then SaveAs writes and takes a new file stamp
// for later comparisons with the disk.
const char* const LibraryClassOfStaticControls = "?";

// The store's anchors and references work on its current file: the saved file is made current
// for the save, and the current file of the builder is restored afterwards, however it ends.
class ExpandedForSave {
public:
    explicit ExpandedForSave(zvbase* base) {
        // Expanding takes no file argument, so the base must be made current before it.
        zvf_set_current_base(base);
        zvf_expand_anchors_referenceses();
    }
    ~ExpandedForSave() {
        // Collapsing must come before the switch below, or it would work on another project's
        // file.
        zvf_collapse_anchors_references();
        // The project to go back to is asked for now, not remembered from the start; with no
        // manager or no current project the store is left without a current file.
        CResourceProject* current =
            g_pResourceProjectManager ? g_pResourceProjectManager->GetCurrentProject() : nullptr;
        zvf_set_current_base(current ? current->GetBase() : nullptr);
    }
    ExpandedForSave(const ExpandedForSave&) = delete;
    ExpandedForSave& operator=(const ExpandedForSave&) = delete;
};

const char kChangedOutsideQuestion[] = "The file\n%s\nhas been changed by another program since it was "
                                       "read or saved here.\n\nReplace it with this document?";
const char kOpenWithChangesQuestion[] = "The file\n%s\nis open in another window with unsaved changes, which "
                                        "are lost when this document replaces it.\n\nReplace it with this "
                                        "document?";

// Gives the position of the dot that starts the extension, or npos. A dot before the last
// separator belongs to a folder: in "C:\v1.2\menu" the dot is at 5 and the separator at 7, so the
// name has no extension.
std::string::size_type ExtensionStart(const std::string& path) {
    const std::string::size_type nameStart = path.find_last_of("\\/:");
    const std::string::size_type dot = path.rfind('.');
    if (dot == std::string::npos || (nameStart != std::string::npos && dot < nameStart))
        return std::string::npos;
    return dot;
}

} // namespace

CResourceProject::CResourceProject(const char* path, zvbase* base)
    : CZVPropItem(nullptr), m_strPath(path), m_pBase(base),
      m_pFormRoot(base ? zvf_get_form_root(base) : nullptr) {
    // A closed project keeps an empty stamp; Attach takes the real one when the file is opened.
    if (base)
        m_fileStamp = FileStamp::Of(path);
}

CResourceProject::~CResourceProject() {
    DeleteClasses();
    if (m_pBase)
        zvf_close_base(m_pBase);
}

int CResourceProject::GetProjectType() const {
    return m_pBase ? zvf_get_project_type(m_pBase) : 0;
}

int CResourceProject::GetImage() {
    if (!m_pBase)
        return ImageClosed;
    return m_bCurrent ? ImageCurrent : ImageOpen;
}

int CResourceProject::GetChildCount() {
    // A closed file cannot be counted, so it reports one child and its tree item can still be
    // expanded, which is what opens it.
    return m_pBase ? zvf_get_class_count(m_pBase) : 1;
}

void CResourceProject::Attach(zvbase* base) {
    m_pBase = base;
    m_pFormRoot = base ? zvf_get_form_root(base) : nullptr;
    // The stamp must match the moment the file was opened, as ChangedOnDisk measures later changes
    // from it.
    if (base)
        m_fileStamp = FileStamp::Of(m_strPath);
}

// The project type alone picks the repository: the class path for a Java project, the Eiffel
// project for any other.
ClassEntry* CResourceProject::FindRepositoryClass(const char* name) {
    if (GetProjectType() == JavaProjectType)
        return JavaPackageList::Process().FindClass(name);
    return TheEiffelProject().FindClass(name);
}

void CResourceProject::Expand() {
    // Expanding a closed project opens its file first; the handle is tested again below before
    // anything is loaded.
    if (!m_pBase && !g_pResourceProjectManager->OpenResourceFile(m_strPath, FALSE, TRUE, FALSE))
        return;
    if (m_bLoaded || !m_pBase)
        return;
    // Set before loading, so that an Expand reached while the classes are being added returns at
    // once. Close resets it.
    m_bLoaded = TRUE;
    // The file goes first: LoadLibraryClasses lists a library class only when its name is not yet
    // in m_classes.
    LoadFileClasses();
    LoadLibraryClasses();
}

void CResourceProject::AddToTree(CDisplayableClass* cls) {
    // From here on the map owns the class, and DeleteClasses deletes it.
    m_classes[static_cast<LPCSTR>(cls->GetName())] = cls;
    cls->InsertIntoTree(m_hTreeItem ? m_hTreeItem : TVI_ROOT);
    cls->Expand();
}

// A Java class is known to the file by its full name ("shop/model/Customer"), which the run time
// asks for. A file that names a packaged class by its simple name alone gets the full name of the
// one class of the class path so named; the file on disk keeps its text until it is saved.
void CResourceProject::NameClassesInFull() {
    std::vector<std::pair<std::string, std::string>> renames;
    // A position of 0 ends the walk, here and in the other walks over a class table.
    for (int pos = zvf_get_first_class(m_pBase); pos; pos = zvf_get_next_class(m_pBase, pos)) {
        const char* stored = zvf_class_item_name(zvf_class_item(m_pBase, pos));
        ClassEntry* listed = FindRepositoryClass(g_pResourceProjectManager->MapJavaType(stored));
        // A class that is found and has a package is already stored under a name that leads to it.
        if (listed && listed->GetPackage())
            continue;
        ClassEntry* packaged = JavaPackageList::Process().FindOnlyClassNamed(stored);
        const std::string full = packaged ? FullNameOf(packaged) : std::string();
        // A rename is dropped when no single packaged class has the name, when the name is already
        // full, or when the file has an entry under the full name, which the rename would collide
        // with. So "Customer" becomes "shop/model/Customer" only while the file has no
        // "shop/model/Customer" of its own.
        if (!full.empty() && full != stored && !zvf_get_class_forms(m_pBase, full.c_str()))
            renames.emplace_back(stored, full);
    }
    // Renaming reorders the table, so it waits until the walk is done.
    for (const auto& rename : renames)
        zvf_set_new_class_name(m_pBase, rename.first.c_str(), rename.second.c_str());
}

void CResourceProject::LoadFileClasses() {
    const bool java = GetProjectType() == JavaProjectType;
    // The names must be completed before the walk below, which looks each class up by its stored
    // name.
    if (java)
        NameClassesInFull();
    for (int pos = zvf_get_first_class(m_pBase); pos; pos = zvf_get_next_class(m_pBase, pos)) {
        class_forms* item = zvf_class_item(m_pBase, pos);
        const char* stored = zvf_class_item_name(item);
        const char* name = java ? g_pResourceProjectManager->MapJavaType(stored) : stored;
        ClassEntry* cls = FindRepositoryClass(name);
        // An unknown class is reported but still added, with a null repository class, so its entry
        // in the file stays visible in the tree.
        if (!cls)
            ShowMessage(name, "Warning - Unknown Class:", MB_OK | MB_ICONINFORMATION);
        AddToTree(new CDisplayableClass(item, this, name, cls, FALSE));
    }
}

void CResourceProject::LoadLibraryClasses() {
    zvbase* library = g_pResourceProjectManager->GetWidgetLibrary();
    if (!library)
        return;
    const bool java = GetProjectType() == JavaProjectType;
    for (int pos = zvf_get_first_class(library); pos; pos = zvf_get_next_class(library, pos)) {
        class_forms* item = zvf_class_item(library, pos);
        // A copy, because RemoveSpaces edits the text in place and the library's own name must
        // stay as it is.
        std::string stored = zvf_class_item_name(item);
        RemoveSpaces(&stored[0]);
        // The edit may leave the text shorter than the string's length, so the string is cut at
        // the new terminator; otherwise the comparison below would include the leftover
        // characters.
        stored.resize(std::strlen(stored.c_str()));
        if (stored == LibraryClassOfStaticControls) {
            // This entry stands for no program class, so it skips the repository lookup and is
            // listed in every project that loads the library.
            m_pStaticControls =
                new CDisplayableClass(item, this, CDisplayableClass::StaticControlsName, nullptr, TRUE);
            AddToTree(m_pStaticControls);
            continue;
        }
        const char* name = java ? g_pResourceProjectManager->MapJavaType(stored.c_str()) : stored.c_str();
        ClassEntry* cls = FindRepositoryClass(name);
        // A class that the file already lists keeps its place; the library's one of the same name
        // then goes to the unlisted ones.
        if (cls && m_classes.find(name) == m_classes.end()) {
            AddToTree(new CDisplayableClass(item, this, name, cls, TRUE));
            continue;
        }
        // A file of a program without that class may still hold the class's widgets (a list box
        // in a program that has no ARRAY): they keep their definitions, unlisted.
        m_unlistedLibraryClasses.push_back(
            std::make_unique<CDisplayableClass>(item, this, name, nullptr, TRUE));
        // Expanded although it has no tree item, since its widgets' definitions are needed all the
        // same.
        m_unlistedLibraryClasses.back()->Expand();
    }
}

void CResourceProject::RemoveFromTree(BOOL clearParentMark) {
    // The classes go before the project's own item and leave its mark alone, because that item is
    // removed right after them.
    for (auto& entry : m_classes)
        entry.second->RemoveFromTree(FALSE);
    CZVPropItem::RemoveFromTree(clearParentMark);
}

// Leaves the project without classes, as Close needs before the file can be loaded again. The
// definitions belong to the classes and m_pStaticControls is one of them, so these pointers are
// dropped here and not deleted.
void CResourceProject::DeleteClasses() {
    for (auto& entry : m_classes) {
        entry.second->RemoveFromTree(FALSE);
        delete entry.second;
    }
    m_classes.clear();
    m_unlistedLibraryClasses.clear();
    m_definitions.clear();
    m_pStaticControls = nullptr;
}

void CResourceProject::Open() {
    // An open project just has its window brought to the front, if it has one; the file is not
    // read again.
    if (m_pBase) {
        CView* view = GetView();
        if (view && view->GetParentFrame())
            view->GetParentFrame()->ActivateFrame();
    } else {
        g_pResourceProjectManager->OpenResourceFile(m_strPath, TRUE, TRUE, FALSE);
    }
    // Opening can fail, so the handle is tested again and a project that stayed closed does not
    // become current.
    if (m_pBase)
        g_pResourceProjectManager->SetCurrentProject(this);
}

void CResourceProject::MakeCurrent() {
    g_pResourceProjectManager->SetCurrentProject(this);
}

void CResourceProject::Delete() {
    const int answer = ShowMessageFmt("Are you sure to delete resource file\n\"%s\" ?", m_strPath, "Delete",
                                      MB_YESNO | MB_ICONQUESTION);
    if (answer != IDYES)
        return;
    // The manager must let go of the project before it is deleted. Nothing may use the object
    // after this method returns from a confirmed question.
    g_pResourceProjectManager->RemoveProject(this);
    delete this;
}

void CResourceProject::Close() {
    if (m_pBase)
        zvf_close_base(m_pBase);
    m_pBase = nullptr;
    m_pFormRoot = nullptr;
    DeleteClasses();
    // Lets the next Expand load the classes afresh from a newly attached handle.
    m_bLoaded = FALSE;
    if (m_hTreeItem && g_pProjTree && g_pProjTree->GetSafeHwnd()) {
        // TVE_COLLAPSERESET also removes the child items, and the tree would then drop the expand
        // button; the child count of 1 set next keeps it, so the user can open the file again from
        // the tree.
        g_pProjTree->Expand(m_hTreeItem, TVE_COLLAPSE | TVE_COLLAPSERESET);
        g_pProjTree->SetItemChildren(m_hTreeItem, 1);
    }
    RefreshInTree();
    CProjectDocuments* documents = GetProjectDocuments();
    CResourceProject* active = documents ? documents->GetActiveProject() : nullptr;
    // The active document's project becomes current, unless it is the one being closed; then there
    // is none.
    if (g_pResourceProjectManager)
        g_pResourceProjectManager->SetCurrentProject(active != this ? active : nullptr);
}

// The store refuses to replace a read-only file, so such a save fails as any other does.
void CResourceProject::SaveExpanded(const char* path, BOOL asText) {
    ExpandedForSave expanded(m_pBase);
    if (asText)
        zvf_saveastext_base(m_pBase, path);
    else
        zvf_saveas_base(m_pBase, path);
}

// Writes the file and makes the path the project's own. Path, stamp and unnamed mark change after
// the write, so an exception from the store leaves them as they were. It asks nothing itself:
// callers put the questions first, as SaveAsDialog does.
int CResourceProject::SaveAs(const char* path, BOOL asText) {
    CResourceProject* other =
        g_pResourceProjectManager ? g_pResourceProjectManager->FindProject(path) : nullptr;
    // Two projects must not stand for one file, so another project known under this path is
    // removed and deleted before the write.
    if (other && other != this) {
        ShowMessageFmt("Some resource file already has the same name\n\"%s\"\nThis file will be removed from "
                       "the ProjView.",
                       path, "Note", MB_OK | MB_ICONINFORMATION);
        g_pResourceProjectManager->RemoveProject(other);
        delete other;
    }
    SaveExpanded(path, asText);
    m_strPath = path;
    // Taken after the write, so that this save does not count as a change by another program.
    m_fileStamp = FileStamp::Of(path);
    m_bUnnamed = FALSE;
    RefreshInTree();
    return 1;
}

CString CResourceProject::WithExtension(const char* path, const char* extension) {
    const std::string text = path ? path : "";
    const std::string::size_type dot = ExtensionStart(text);
    // "menu.zvf" with ".zvt" gives "menu.zvt". A path without an extension gets one appended:
    // "C:\v1.2\menu" becomes "C:\v1.2\menu.zvt". A null path yields the extension alone.
    return CString((dot == std::string::npos ? text : text.substr(0, dot)) + extension);
}

CString CResourceProject::SaveAsTarget(const char* chosenPath, int filterIndex, BOOL& asText) {
    // The filter decides the format, not the extension: "menu.txt" chosen with the second filter
    // keeps its name and is written as text, while "menu" becomes "menu.zvt".
    asText = filterIndex == 2;
    CString path = chosenPath;
    const bool hasDot = path.Find('.') >= 0;
    if (!hasDot && (filterIndex == 1 || filterIndex == 2))
        path += asText ? ".zvt" : ".zvf";
    return path;
}

// The dialog proposes the file's own format, so that Enter keeps a text file a text file.
BOOL CResourceProject::SaveAsDialog() {
    const bool text = m_pBase && zvf_is_text_base(m_pBase);
    CZVFileSaveAsDialog dialog(FALSE, text ? "zvt" : "zvf", WithExtension(m_strPath, text ? ".zvt" : ".zvf"),
                               OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                               "ZV Resource Files (*.zvf)|*.zvf|ZV Text Resource Files (*.zvt)|*.zvt||",
                               AfxGetMainWnd());
    dialog.m_ofn.lpstrTitle = "Save ZV Resource file As";
    // Filter indexes count from 1, in the order of the filter string above.
    dialog.m_ofn.nFilterIndex = text ? 2 : 1;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    CWaitCursor wait;
    BOOL asText = FALSE;
    // The final path is settled before the questions below, since they must be about the file that
    // is really written.
    const CString path =
        SaveAsTarget(dialog.GetPathName(), static_cast<int>(dialog.m_ofn.nFilterIndex), asText);
    // Both questions come before SaveAs, which removes the other project without asking. A refusal
    // ends the method with nothing written.
    if (!ConfirmReplace(path) || !ConfirmDropOpenChanges(path))
        return FALSE;
    try {
        SaveAs(path, asText);
    } catch (...) {
        // The reason is fetched inside the handler, while the exception is still being handled.
        const std::string reason = SaveFailureReason();
        ShowMessage("Error writing ZV Resource file.\n\"" + path + "\"\n\n" + reason.c_str(), nullptr,
                    MB_OK | MB_ICONERROR);
        return FALSE;
    }
    return TRUE;
}

// A file that is gone is not a changed file: Save asks a name for it, auto-save leaves it alone.
bool CResourceProject::ChangedOnDisk() const {
    // An unnamed project has a path the user did not choose, and a closed one has nothing to save,
    // so neither counts as changed.
    if (m_bUnnamed || !m_pBase)
        return false;
    const FileStamp now = FileStamp::Of(m_strPath);
    return now.Exists() && now != m_fileStamp;
}

bool CResourceProject::GoneFromDisk() const {
    // The stamp must show that the file existed when it was last read or written; a file that was
    // never there is not gone.
    return !m_bUnnamed && m_pBase && m_fileStamp.Exists() && !FileStamp::Of(m_strPath).Exists();
}

BOOL CResourceProject::ConfirmReplace(const char* path) const {
    // Only the project's own path is asked about, compared without regard to case as Windows does.
    // The null test must come first, and the disk is looked at last, when the path matches.
    if (!path || ::lstrcmpiA(path, m_strPath) != 0 || !ChangedOnDisk())
        return TRUE;
    return ShowMessageFmt(kChangedOutsideQuestion, m_strPath, "Zorvel Builder", MB_YESNO | MB_ICONWARNING) ==
           IDYES;
}

// Saving over another known project closes its document, so its unsaved changes would go unasked.
BOOL CResourceProject::ConfirmDropOpenChanges(const char* path) const {
    CResourceProject* other =
        g_pResourceProjectManager ? g_pResourceProjectManager->FindProject(path) : nullptr;
    CProjectDocuments* documents = GetProjectDocuments();
    // A document is looked up just for another known project, so past the test below the other
    // project is never null.
    CDocument* document = other && other != this && documents ? documents->FindDocument(other) : nullptr;
    if (!document || !document->IsModified())
        return TRUE;
    return ShowMessageFmt(kOpenWithChangesQuestion, other->GetPath(), "Zorvel Builder",
                          MB_YESNO | MB_ICONWARNING) == IDYES;
}

int CResourceProject::AddClass(const char* name, CDisplayableClass* cls) {
    // An existing entry is kept: a second class under the same name returns 0 and is not stored,
    // so it stays the caller's to delete.
    return m_classes.emplace(name, cls).second ? 1 : 0;
}

void CResourceProject::RemoveClass(const char* name) {
    auto found = m_classes.find(name);
    if (found == m_classes.end())
        return;
    // GetStaticControls must not hand out a class that has left the map. The class itself is not
    // deleted here.
    if (found->second == m_pStaticControls)
        m_pStaticControls = nullptr;
    m_classes.erase(found);
}

// Finds the class whose widgets stand for the named one. Its own entry wins; then an array type
// falls back to ARRAY, and any other class to the first ancestor, depth first in listed order,
// that leads to an entry. If CUSTOMER has no entry but its ancestor PERSON has, PERSON's is
// returned.
CDisplayableClass* CResourceProject::FindDisplayableClass(const char* name) {
    auto found = m_classes.find(name ? name : "");
    if (found != m_classes.end())
        return found->second;
    ClassEntry* cls = name ? FindRepositoryClass(name) : nullptr;
    if (!cls)
        return nullptr;
    // When ARRAY itself has no entry the search stops here; looking it up again would recurse
    // without end.
    if (cls->IsArray())
        return std::string(name) == "ARRAY" ? nullptr : FindDisplayableClass("ARRAY");
    MyList<ClassEntry*>& ancestors = cls->GetAncestors();
    for (int i = 0; i < ancestors.GetCount(); ++i) {
        ClassEntry* ancestor = ancestors[i];
        CDisplayableClass* found = ancestor ? FindDisplayableClass(ancestor->GetFullName().c_str()) : nullptr;
        if (found)
            return found;
    }
    return nullptr;
}

// A form belongs to its own class in the file: never to an ancestor's class, nor to a class of the
// widget library (which DISPLAYABLE and ARRAY are), whose forms are not saved with the file.
CDisplayableClass* CResourceProject::GetOrCreateDisplayableClass(ClassEntry* cls) {
    // A class is filed under the name the repository knows it by: a Java class by its full name.
    const std::string fullName = FullNameOf(cls);
    const char* name = fullName.c_str();
    auto found = m_classes.find(name);
    // A library entry of the same name does not count, so the file gets a class of its own.
    if (found != m_classes.end() && !found->second->IsFromLibrary())
        return found->second;
    class_forms* item = zvf_get_class_handle(m_pBase, name);
    CDisplayableClass* created = new CDisplayableClass(item, this, name, cls, FALSE);
    m_classes[static_cast<LPCSTR>(created->GetName())] = created;
    created->InsertIntoTree(m_hTreeItem ? m_hTreeItem : TVI_ROOT);
    // Marked as loaded instead of expanded as in AddToTree: AddForm puts the new form into its
    // list itself.
    created->SetLoaded(TRUE);
    return created;
}

int CResourceProject::AddWidgetDefinition(int sign, CZVDefaultWidget* definition) {
    // The first definition of a sign is kept; a second one returns 0. The map does not own what it
    // holds.
    return m_definitions.emplace(sign, definition).second ? 1 : 0;
}

int CResourceProject::RemoveWidgetDefinition(int sign) {
    return m_definitions.erase(sign) ? 1 : 0;
}

CZVDefaultWidget* CResourceProject::FindWidgetBySign(int sign) {
    auto found = m_definitions.find(sign);
    return found == m_definitions.end() ? nullptr : found->second;
}

// Creates the form in the store first, because the sign of the new store item is needed to look up
// its widget kind and to register its definition. The class is fetched after that and takes the
// form into its list.
CZVDefaultWidget* CResourceProject::AddForm(ClassEntry* cls, int formNumber, const char* title) {
    stobject* item = zvf_add_form(m_pBase, FullNameOf(cls), formNumber, title);
    const int sign = zvf_get_item_sign(item);
    CDisplayableClass* owner = GetOrCreateDisplayableClass(cls);
    auto* form = new CZVDefaultWidget(item, owner, this, g_pWidgetKinds->Lookup(sign), title, formNumber, 0,
                                      0, NewFormWidth, NewFormHeight);
    AddWidgetDefinition(sign, form);
    owner->AddFormToList(form);
    // The new form is selected when it really got a tree item.
    if (form->InsertIntoTree(owner->GetTreeItem()) && g_pProjTree)
        g_pProjTree->SelectItem(form->GetTreeItem());
    CProjectDocuments* documents = GetProjectDocuments();
    // A view can be found only through the documents, so a non-null view means that documents is
    // not null either.
    if (CView* view = GetView())
        documents->AddFormRow(view, form);
    return form;
}

// Takes the form out of each place that refers to it and deletes it last. Returns 0 when the user
// declines, with nothing changed.
int CResourceProject::DeleteForm(CZVDefaultWidget* form, BOOL withoutQuestion) {
    if (!withoutQuestion && ShowMessageFmt("Are you sure to delete the form\n\"%s\" ?", form->GetText(),
                                           "Delete form", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    CDisplayableClass* owner = form->GetClass();
    RemoveWidgetDefinition(form->GetItemSign());
    owner->RemoveFormFromList(form);
    // The anchors must be released while the form's node is still in the store; the next call
    // removes it.
    ReleaseAnchors(form->GetNode(), m_pBase, m_pFormRoot);
    zvf_remove_form(m_pBase, form->GetNode());
    // The list was shortened above, so an empty list means that this was the class's last form and
    // the parent's mark is cleared too.
    form->RemoveFromTree(owner->GetForms().empty());
    // SendMessage returns after the editor has handled the close, so the window is not left to a
    // later message when the form is already deleted.
    if (CFormEditWnd* editor = form->FindFormWindow())
        editor->SendMessage(WM_CLOSE);
    if (CView* view = GetView())
        GetProjectDocuments()->RemoveFormRow(view, form);
    CFormList::Forget(form);
    delete form;
    return 1;
}

CView* CResourceProject::GetView() {
    CProjectDocuments* documents = GetProjectDocuments();
    return documents ? documents->FindView(this) : nullptr;
}

CDocument* CResourceProject::GetDocument() {
    CProjectDocuments* documents = GetProjectDocuments();
    return documents ? documents->FindDocument(this) : nullptr;
}

CZVWidget* CResourceProject::GetActiveForm() {
    CProjectDocuments* documents = GetProjectDocuments();
    return documents ? documents->FindActiveForm(this) : nullptr;
}

void CResourceProject::SelfCheck() {
    for (auto& entry : m_classes)
        entry.second->SelfCheck();
    // Progress goes to the status bar; if the main window is not a frame, the checks run without
    // it.
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    for (auto& entry : m_definitions) {
        if (frame)
            frame->SetMessageText(CString("Check ") + entry.second->GetName());
        entry.second->SelfCheck();
    }
}

// Shows the problem and, on Yes, writes the text d to the constant. So d has two roles: the fourth
// argument of the message and the new value.
void CResourceProject::AskCorrectConstantValue(const char* format, const char* a, const char* b,
                                               const char* c, const char* d, stobject* valueItem) {
    char text[1024];
    // Null arguments print as empty text, and a message longer than 1023 characters is cut off.
    std::snprintf(text, sizeof text, format, a ? a : "", b ? b : "", c ? c : "", d ? d : "");
    CString question = CString(text) + "\nCorrect this problem?";
    if (MessageBoxA(nullptr, question, "Constant value error", MB_YESNO | MB_ICONERROR) != IDYES)
        return;
    // When the store does not take the value, the user is told to change it by hand.
    if (!zvf_set_simple_item_value(valueItem, d))
        MessageBoxA(nullptr, "Please, change constant value by hand.", "Constant value error",
                    MB_OK | MB_ICONERROR);
}
