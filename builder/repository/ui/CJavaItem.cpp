/*
 * Supplies the items behind the rows of the class trees: repository, packages and classes, with
 * the expansion, reload and description steps that feature items share. An item inserts its
 * children only when it is expanded, and it does so once until a reload clears the mark. Inserted
 * items belong to the tree, which holds them through lParam, and each keeps a link to its parent.
 * Following those links upward turns a selected feature into a nested chain of property nodes.
 * Class entries belong to the repository, so opening another one or reloading a class has to be
 * announced to the holders of entries first.
 */
#include "CJavaItem.h"

#include "CDisplayableClass.h"
#include "CJavaAttribute.h"
#include "CResourceProject.h"
#include "CZVWidget.h"
#include "ClassEntry.h"
#include "CompilerLibrary.h"
#include "CurrentRepository.h"
#include "EiffelClassEntry.h"
#include "EiffelProject.h"
#include "Exceptions.h"
#include "JavaClassEntry.h"
#include "JavaPackageList.h"
#include "Modifiers.h"
#include "PackageEntry.h"
#include "PropertyIds.h"
#include "ResourceProjectManager.h"
#include "ShownText.h"
#include "Utilities.h"
#include "zvfileio/zvfileio.h"

#include "AfxGlobals.h"
#include "CFrameWnd.h"
#include "CWnd.h"

#include <cstring>
#include <string>

namespace {

// A Java class that cannot be loaded throws once; the item then shows what the entry holds.
void EnsureLoaded(ClassEntry* classEntry) {
    try {
        classEntry->EnsureLoaded();
    } catch (const Exceptions&) {
        return;
    }
}

bool IsStaticFeature(AttributeEntry* feature) {
    return (feature->GetModifiers() & ModifierStatic) != 0;
}

// Counts features without regard to the filters, so an item can have a count above zero and still
// show no features when expanded. With staticOnly, a class of five features, two of them static,
// counts 2.
int CountFeatures(ClassEntry* classEntry, bool staticOnly) {
    EnsureLoaded(classEntry);
    if (!staticOnly)
        return classEntry->GetCount();
    int count = 0;
    for (int i = 0; i < classEntry->GetCount(); ++i)
        count += IsStaticFeature(classEntry->ItemAt(i)) ? 1 : 0;
    return count;
}

// Decides which classes a package lists; a null entry is simply not shown.
bool IsShownClass(ClassEntry* classEntry) {
    return classEntry && classEntry->IsPublic() && classEntry->IsFormClass();
}

// The filter that decides whether a feature is shown.
FeatureFilter FilterOf(AttributeEntry* feature) {
    if (feature->IsField())
        return static_cast<FieldEntry*>(feature)->IsConstant() ? ConstantsFilter : AttributesFilter;
    return static_cast<MethodEntry*>(feature)->IsFunction() ? FunctionsFilter : ProceduresFilter;
}

HWND MainWindow() {
    CWnd* main = AfxGetMainWnd();
    return main ? main->GetSafeHwnd() : nullptr;
}

const char* InstallationJavaHome() {
    return g_szJavaHome;
}

const char* InstallationCompilerFolder() {
    return g_szHvBin;
}

// No format read yet leaves the compiler library's own default name.
const char* InstallationCompilerFormat() {
    return g_szHvDll[0] ? g_szHvDll : nullptr;
}

// An archive of the class path that cannot be read is named on the status line; the rest of the
// class path is listed without it.
void ReportUnreadableArchives() {
    std::string names;
    // The separator goes before each name but the first, giving "a.jar; b.jar".
    for (const std::string& name : TakeUnreadableArchives())
        names += (names.empty() ? "" : "; ") + name;
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (!names.empty() && frame)
        frame->SetMessageText(("Cannot read the class path's archive " + names + ".").c_str());
}

// An empty repository is reported but still returned, so the caller publishes it like a filled
// one.
PackageList* OpenJava(const char* projectName) {
    JavaPackageList* repository = OpenJavaRepository(projectName, InstallationJavaHome());
    ReportUnreadableArchives();
    if (repository->IsEmpty())
        ShowMessage("There is no Java packages found.\nPlease ckeck the JDKPATH environment variable.",
                    "Error", MB_OK | MB_ICONERROR);
    return repository;
}

PackageList* OpenEiffel(const char* projectName) {
    // The compiler library is loaded before the project is opened, and only if no earlier call has
    // loaded it.
    if (!IsCompilerLoaded())
        LoadCompilerLibrary(MainWindow(), InstallationCompilerFolder(), InstallationCompilerFormat(),
                            CompilerLoadFailure::Fail);
    EiffelProject* repository = OpenEiffelRepository(projectName, InstallationCompilerFolder());
    if (repository->IsEmpty())
        ShowMessageFmt("Eiffel project %s not found.", projectName, "Error", MB_OK | MB_ICONERROR);
    return repository;
}

// Opens and publishes the project's repository. Reading it for another project frees every
// entry of the last one, so the holders of entries are told around the opening.
PackageList* OpenProjectRepository(const char* projectName, int projectType) {
    // This must come before the opening, while the old entries still exist and holders can let go
    // of them. RepositoryChanged comes after SetCurrentRepository, so that holders looking up
    // their classes again find the new repository. An unknown project type publishes null.
    const bool changes = RepositoryWillChange(projectType, projectName);
    PackageList* repository = nullptr;
    if (projectType == JavaProjectType)
        repository = OpenJava(projectName);
    else if (projectType == EiffelProjectType)
        repository = OpenEiffel(projectName);
    else
        ShowMessage("Invalid Resource file format.", "Error", MB_OK | MB_ICONERROR);
    SetCurrentRepository(repository);
    if (changes)
        RepositoryChanged();
    return repository;
}

} // namespace

// All four filters start switched on. The handle starts as TVI_ROOT, so an item that is never
// inserted itself, such as the root class of the features tree, puts its children at the top
// level.
CJavaItem::CJavaItem(int index)
    : filters_{1, 1, 1, 1}, parent_(nullptr), index_(index), handle_(TVI_ROOT), expanded_(0), tree_(nullptr) {
}

// Returns null when the tree refuses the item; the caller then still owns it. The text is a local
// copy that has to live until InsertItem returns.
HTREEITEM CJavaItem::InsertIntoTree(CTreeCtrl* tree, HTREEITEM parent) {
    std::wstring text = GetShownText();
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN | TVIF_PARAM;
    insert.item.pszText = &text[0];
    insert.item.iImage = GetImage();
    // Pictures come in pairs: the one for the selected state directly follows the plain one.
    insert.item.iSelectedImage = GetImage() + 1;
    // Only the expansion mark is set here; the children themselves are inserted when the item is
    // first expanded.
    insert.item.cChildren = HasChildren() ? 1 : 0;
    insert.item.lParam = reinterpret_cast<LPARAM>(this);
    handle_ = tree->InsertItem(&insert);
    tree_ = tree;
    return handle_;
}

void CJavaItem::CopyFilters(const int filters[FilterCount]) {
    for (int i = 0; i < FilterCount; ++i)
        filters_[i] = filters[i];
}

// Gives true on the first call only, so expanding a row again does not insert its children twice.
// EmptyForReload clears the mark.
bool CJavaItem::BeginExpansion() {
    if (expanded_)
        return false;
    expanded_ = 1;
    return true;
}

void CJavaItem::InsertChild(CTreeCtrl* tree, CJavaItem* child) {
    child->SetParent(this);
    if (!child->InsertIntoTree(tree, handle_))
        delete child; // the tree did not take it, so nothing else will free it
}

// An ancestor is inserted with staticOnly 0, so it shows its instance features and its own
// ancestors in turn when expanded. The entry must not be null.
void CJavaItem::InsertAncestors(CTreeCtrl* tree, ClassEntry* classEntry) {
    EnsureLoaded(classEntry);
    MyList<ClassEntry*>& ancestors = classEntry->GetAncestors();
    for (int i = 0; i < ancestors.GetCount(); ++i)
        InsertChild(tree, new CJavaClass(ancestors[i], AncestorIndex, 0));
}

// Each item's index is the feature's position in the class, not its row: if feature 0 is filtered
// out, the first row has index 1. Filters are read here, so a later change does not affect rows
// already inserted.
void CJavaItem::InsertFeatures(CTreeCtrl* tree, ClassEntry* classEntry, bool staticOnly) {
    EnsureLoaded(classEntry);
    for (int i = 0; i < classEntry->GetCount(); ++i) {
        AttributeEntry* feature = classEntry->ItemAt(i);
        if (staticOnly && !IsStaticFeature(feature))
            continue;
        const FeatureFilter filter = FilterOf(feature);
        if (!filters_[filter])
            continue;
        if (feature->IsField())
            InsertChild(tree, new CJavaField(feature, i));
        else
            InsertChild(tree, new CJavaMethod(feature, i));
    }
}

// Walks from this item up to its ancestors in the tree, putting each step's node inside the node
// of the step above. For b under a under root class X, the holder receives X containing a
// containing b; if X is the form's class, it receives a containing b. Returns the outermost node,
// or null with the holder untouched when this item is itself the form's class.
stobject* CJavaItem::BuildQualifierChain(ClassEntry* formClass, stobject* holder) {
    stobject* previous = nullptr;
    for (CJavaItem* item = this; item; item = item->parent_) {
        auto* classItem = dynamic_cast<CJavaClass*>(item);
        if (classItem && formClass && classItem->IsSameClass(formClass))
            break;
        stobject* node = zvf_create_property(zvid::OrderedTag, zvid::Callback, nullptr);
        const bool ends = item->Describe(node);
        if (previous)
            zvf_add_prop(node, previous);
        previous = node;
        // A step whose Describe returns true, such as a static feature or Current, needs no
        // qualifier above it, so the walk ends there. The root class is described and then ends it
        // too.
        if (ends || item->index_ == RootClassIndex)
            break;
    }
    if (previous)
        zvf_add_prop(holder, previous);
    return previous;
}

// Without a current project, active form or form class, the chain is built with no class to stop
// at and runs up to a step that ends it or to the topmost item.
stobject* CJavaItem::DescribeQualified(stobject* holder) {
    CResourceProject* project =
        g_pResourceProjectManager ? g_pResourceProjectManager->GetCurrentProject() : nullptr;
    CZVWidget* form = project ? project->GetActiveForm() : nullptr;
    CDisplayableClass* formClass = form ? form->GetForm()->GetClass() : nullptr;
    return BuildQualifierChain(formClass ? formClass->GetRepositoryClass() : nullptr, holder);
}

// Subpackages are listed unconditionally, classes only if IsShownClass accepts them. These classes
// are made static-only, so they expand to static features without ancestors. The index is the
// position in the package, counting skipped elements.
void CJavaItem::InsertElements(CTreeCtrl* tree, PackageEntry* package) {
    for (int i = 0; i < package->GetCount(); ++i) {
        PackageEntryElement* element = package->ItemAt(i);
        if (!element->IsClass())
            InsertChild(tree, new CJavaPackage(element->GetPackage(), i));
        else if (IsShownClass(element->GetClass()))
            InsertChild(tree, new CJavaClass(element->GetClass(), i, 1));
    }
}

// Constructing the item opens and publishes the repository, with any message boxes that brings.
// The pointer stays null for an unknown project type, and the methods below then treat it as
// empty.
CJavaRepository::CJavaRepository(const char* projectName, int projectType)
    : CJavaItem(0), repository_(OpenProjectRepository(projectName, projectType)) {}

void CJavaRepository::Expand(CTreeCtrl* tree) {
    if (BeginExpansion() && repository_)
        InsertElements(tree, repository_);
}

int CJavaRepository::GetChildCount() {
    return repository_ ? repository_->GetCount() : 0;
}

// Marks a package that has classes but none to show, so that its child count becomes 0. One shown
// class ends the search without a mark, and a package holding only subpackages is not marked
// either.
CJavaPackage::CJavaPackage(PackageEntry* package, int index) : CJavaItem(index), package_(package), open_(0) {
    bool hasClasses = false;
    for (int i = 0; i < package->GetCount(); ++i) {
        PackageEntryElement* element = package->ItemAt(i);
        if (!element->IsClass())
            continue;
        hasClasses = true;
        if (IsShownClass(element->GetClass()))
            return;
    }
    if (hasClasses)
        package->MarkNoFormClasses();
}

void CJavaPackage::Expand(CTreeCtrl* tree) {
    if (BeginExpansion())
        InsertElements(tree, package_);
}

const char* CJavaPackage::GetText() {
    // The converted name is kept in the item because callers receive a bare pointer into it.
    if (shownName_.empty())
        shownName_ = ShownText(package_->GetName().c_str());
    return shownName_.c_str();
}

std::wstring CJavaPackage::GetShownText() {
    return ShownWideText(package_->GetName().c_str());
}

int CJavaPackage::GetChildCount() {
    return package_->HasNoFormClasses() ? 0 : package_->GetCount();
}

// A null entry is allowed, for a class that was not found: the item then has empty text and no
// children, and its class name reads "?Unknown".
CJavaClass::CJavaClass(ClassEntry* classEntry, int index, unsigned char staticOnly)
    : CJavaItem(index), staticOnly_(staticOnly), classEntry_(classEntry) {
    if (classEntry_)
        EnsureLoaded(classEntry_);
}

int CJavaClass::HasChildren() {
    return classEntry_ ? ClassHasChildren(classEntry_, GetChildCount()) : 0;
}

int CJavaClass::GetChildCount() {
    return classEntry_ ? CountFeatures(classEntry_, staticOnly_ != 0) : 0;
}

void CJavaClass::Expand(CTreeCtrl* tree) {
    ExpandClass(tree, false);
}

void CJavaClass::ExpandWithCurrent(CTreeCtrl* tree) {
    ExpandClass(tree, true);
}

void CJavaClass::ExpandClass(CTreeCtrl* tree, bool withCurrent) {
    // BeginExpansion is asked first, so an item without a class is marked as expanded too.
    if (!BeginExpansion() || !classEntry_)
        return;
    if (!staticOnly_)
        InsertAncestors(tree, classEntry_);
    // Current stands between the ancestors and the features, and the procedure and attribute
    // filters do not touch it.
    if (withCurrent)
        InsertChild(tree, new CJavaCurrent(classEntry_, classEntry_->GetName().c_str()));
    InsertFeatures(tree, classEntry_, staticOnly_ != 0);
}

const char* CJavaClass::GetText() {
    if (classEntry_ && shownName_.empty())
        shownName_ = ShownText(classEntry_->GetName().c_str());
    return shownName_.c_str();
}

std::wstring CJavaClass::GetShownText() {
    return classEntry_ ? ShownWideText(classEntry_->GetName().c_str()) : std::wstring();
}

bool CJavaClass::Describe(stobject* node) {
    zvf_add_property(node, zvid::StringTag, zvid::ClassName, GetClassName());
    zvf_add_property(node, zvid::CharacterTag, zvid::FeatureKind, "T");
    // A class step does not end the qualifier chain by itself; the root index or the form's class
    // does.
    return false;
}

const char* CJavaClass::GetClassName() {
    return FullNameOf(classEntry_);
}

bool CJavaClass::IsSameClass(ClassEntry* classEntry) {
    // Compares full names, not pointers. The null checks matter because FullNameOf gives every
    // null entry the same placeholder, which would make two unknown classes equal.
    return classEntry_ && classEntry && std::strcmp(FullNameOf(classEntry_), FullNameOf(classEntry)) == 0;
}

// Both messages are sent: the main frame runs the compile dialog to its end before they return.
void CJavaClass::RequestRecompile() {
    CWnd* main = AfxGetMainWnd();
    if (!main || !classEntry_)
        return;
    if (dynamic_cast<EiffelClassEntry*>(classEntry_)) {
        auto* project = dynamic_cast<EiffelProject*>(CurrentRepository);
        // When the current repository is not an Eiffel project, the message carries the global
        // Eiffel project instead of null.
        main->SendMessage(CompileEiffelProjectMessage,
                          reinterpret_cast<WPARAM>(project ? project : &TheEiffelProject()), 0);
        return;
    }
    auto* javaClass = dynamic_cast<JavaClassEntry*>(classEntry_);
    if (!javaClass)
        return;
    CResourceProject* project =
        g_pResourceProjectManager ? g_pResourceProjectManager->GetCurrentProject() : nullptr;
    // The name is empty when there is no current project or it has no base.
    const char* projectName = project && project->GetBase() ? zvf_get_project_name(project->GetBase()) : "";
    main->SendMessage(CompileJavaClassMessage, reinterpret_cast<WPARAM>(javaClass),
                      reinterpret_cast<LPARAM>(projectName));
    // SendMessage has returned by now, so the class is read again after the compile dialog has
    // closed, not while it runs.
    ReloadClass(javaClass);
}

// Every tree that shows the class or its features lets them go before the class is read again and
// shows it afresh after. A class that does not load again stays loaded without features; the
// person is told which class and why, and the command goes on.
void CJavaClass::ReloadClass(JavaClassEntry* javaClass) {
    try {
        ReloadClassForHolders(javaClass, [](ClassEntry* reloaded) { reloaded->Reload(); });
    } catch (const Exceptions& failure) {
        const std::wstring text = L"Class " + ShownWideText(javaClass->GetFullName().c_str()) +
                                  L" could not be loaded again.\n\n" +
                                  ShownWideText(DescribeLoadFailure(failure).c_str());
        ::MessageBoxW(MainWindow(), text.c_str(), L"Recompile", MB_OK | MB_ICONWARNING);
    }
}

void CJavaItem::EmptyForReload() {
    // The mark is cleared even for an item without a row, so that its next Expand inserts children
    // again.
    ClearExpanded();
    CTreeCtrl* tree = GetTree();
    HTREEITEM handle = GetHandle();
    if (!tree || !handle || !tree->GetSafeHwnd())
        return;
    tree->Expand(handle, TVE_COLLAPSE);
    for (HTREEITEM child = tree->GetChildItem(handle); child;) {
        // The next sibling is fetched before the deletion, because the handle of a deleted row can
        // no longer be asked for it.
        HTREEITEM next = tree->GetNextSiblingItem(child);
        tree->DeleteItem(child);
        child = next;
    }
}

// The next expansion reads the reloaded class: its text and expansion mark are taken afresh.
void CJavaItem::RefreshAfterReload() {
    CTreeCtrl* tree = GetTree();
    HTREEITEM handle = GetHandle();
    if (!tree || !handle || !tree->GetSafeHwnd())
        return;
    tree->SetItemText(handle, GetShownText().c_str());
    tree->SetItemChildren(handle, HasChildren());
}

bool CJavaClass::ShowsClass(ClassEntry* classEntry) {
    return IsSameEntry(classEntry_, classEntry);
}

// Returns a number used as a yes or no: a count of 7 gives 7, a count of 0 gives 1 if the class
// has ancestors and 0 otherwise. An expanded Eiffel class gives 0 whatever its count, so its row
// gets no expansion mark. The entry must not be null.
int ClassHasChildren(ClassEntry* classEntry, int count) {
    auto* eiffelClass = dynamic_cast<EiffelClassEntry*>(classEntry);
    if (eiffelClass && eiffelClass->IsExpanded())
        return 0;
    if (count != 0)
        return count;
    return classEntry->GetAncestors().IsEmpty() ? 0 : 1;
}

bool IsWidgetValueType(ClassEntry* classEntry) {
    if (!classEntry)
        return false;
    // The array is filled on each call, so it takes the basic classes as they are now, not as they
    // were under an earlier repository.
    ClassEntry* const basics[] = {BooleanClass, ByteClass,      ShortClass, IntegerClass,
                                  StringClass,  CharacterClass, RealClass,  DoubleClass};
    for (ClassEntry* basic : basics)
        if (IsSameEntry(classEntry, basic))
            return true;
    return classEntry->IsArray() || classEntry->IsFormClass();
}

// Asking for the name also loads the class, which callers such as CJavaAttribute::GetChildCount
// rely on before they count features. A failed load is swallowed, and the name the entry holds is
// returned.
const char* FullNameOf(ClassEntry* classEntry) {
    if (!classEntry)
        return "?Unknown";
    EnsureLoaded(classEntry);
    return classEntry->GetFullName().c_str();
}
