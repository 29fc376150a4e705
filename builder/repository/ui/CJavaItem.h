// The items of the class trees: each knows its repository entry, inserts itself into a tree
// control, expands into its children on demand (filtered by feature kind), gives its text and
// image, and describes itself as a step of a feature chain. This file holds the item base, the
// repository root, packages and classes; the feature items are in CJavaAttribute.h.
#pragma once

#include <string>

#include "CTreeCtrl.h"
#include "ShownText.h"

class ClassEntry;
class JavaClassEntry;
class CZVWidget;
class PackageEntry;
class PackageList;
class stobject;

// The feature kinds an expansion may hide, in the order of an item's filters; the class trees'
// filter commands number them from 1.
enum FeatureFilter { ProceduresFilter, FunctionsFilter, AttributesFilter, ConstantsFilter, FilterCount };

// Positions in the class trees' image list; the selected image is always the next one.
enum RepositoryImage {
    OpenPackageImage = 0,
    AllPackagesImage = 1,
    PackageImage = 2,
    ProcedureImage = 4,
    FunctionImage = 6,
    ConstantImage = 8,
    AttributeImage = 10,
    CurrentImage = 12,
    ClassImage = 14,
};

// Index markers of items that stand at no position of their parent's list.
constexpr int RootClassIndex = -1;
constexpr int AncestorIndex = -2;
constexpr int CurrentIndex = -5;

class CJavaItem {
public:
    explicit CJavaItem(int index);
    virtual ~CJavaItem() = default;
    CJavaItem(const CJavaItem&) = delete;
    CJavaItem& operator=(const CJavaItem&) = delete;

    virtual int HasChildren() { return GetChildCount(); }
    // Appends the item under the parent handle; the tree item's data is the item itself.
    virtual HTREEITEM InsertIntoTree(CTreeCtrl* tree, HTREEITEM parent);
    virtual void Expand(CTreeCtrl* tree) = 0;
    virtual const char* GetText() = 0;
    // What the person reads, given to the windows in UTF-16 so that a Java name shows whole; the
    // designer's own texts are the ANSI text widened.
    virtual std::wstring GetShownText() { return WideFromAnsi(GetText()); }
    virtual int GetImage() = 0;
    virtual int GetChildCount() = 0;
    // Writes this item's step of a feature chain into the node; true when the chain ends here.
    virtual bool Describe(stobject* node) = 0;

    // The chain from the form's class to this item, hung under the holder as its child 93;
    // returns the outermost node, or null when this item is the form's class itself.
    stobject* BuildQualifierChain(ClassEntry* formClass, stobject* holder);
    // The chain qualified from the class of the current project's active form.
    stobject* DescribeQualified(stobject* holder);

    int GetFilter(FeatureFilter which) const { return filters_[which]; }
    void SetFilter(FeatureFilter which, int value) { filters_[which] = value; }
    void CopyFilters(const int filters[FilterCount]);
    CJavaItem* GetParent() const { return parent_; }
    void SetParent(CJavaItem* parent) { parent_ = parent; }
    int GetIndex() const { return index_; }
    HTREEITEM GetHandle() const { return handle_; }
    // The tree the item was inserted into, null before.
    CTreeCtrl* GetTree() const { return tree_; }
    bool IsExpanded() const { return expanded_ != 0; }
    void ClearExpanded() { expanded_ = 0; }

    // Around a class read again: an item that shows the class's features (the class's own item, a
    // feature of that type) is collapsed and emptied, then given its text and mark afresh; an item
    // of one of its features goes.
    virtual bool ShowsClass(ClassEntry*) { return false; }
    virtual bool IsFeatureOf(ClassEntry*) { return false; }
    void EmptyForReload();
    void RefreshAfterReload();

protected:
    // Sets the expanded flag; false when the item had already inserted its children.
    bool BeginExpansion();
    // Gives the child this item as parent and inserts it under this item.
    void InsertChild(CTreeCtrl* tree, CJavaItem* child);
    // The ancestors of the class as ancestor items, unless static only, then its features that
    // the filters let through (with static only, the static ones).
    void InsertAncestors(CTreeCtrl* tree, ClassEntry* classEntry);
    void InsertFeatures(CTreeCtrl* tree, ClassEntry* classEntry, bool staticOnly);
    // The sub-packages of a package or repository, and its public form classes as static-only items.
    void InsertElements(CTreeCtrl* tree, PackageEntry* package);

private:
    int filters_[FilterCount];
    CJavaItem* parent_;
    int index_;
    HTREEITEM handle_;
    int expanded_;
    CTreeCtrl* tree_;
};

// Resource projects of Java programs and of Eiffel programs.
constexpr int JavaProjectType = 0xCAFE;
constexpr int EiffelProjectType = 0xEFFE;

// The root of the class view: opens the repository of a resource project and publishes it.
class CJavaRepository : public CJavaItem {
public:
    CJavaRepository(const char* projectName, int projectType);

    void Expand(CTreeCtrl* tree) override;
    const char* GetText() override { return "All packages"; }
    int GetImage() override { return AllPackagesImage; }
    int GetChildCount() override;
    bool Describe(stobject*) override { return true; }

    PackageList* GetRepository() const { return repository_; }

private:
    PackageList* repository_;
};

class CJavaPackage : public CJavaItem {
public:
    CJavaPackage(PackageEntry* package, int index);

    void Expand(CTreeCtrl* tree) override;
    const char* GetText() override;
    std::wstring GetShownText() override;
    int GetImage() override { return open_ ? OpenPackageImage : PackageImage; }
    int GetChildCount() override;
    bool Describe(stobject*) override { return true; }

    void SetOpen(bool open) { open_ = open ? 1 : 0; }

private:
    PackageEntry* package_;
    int open_;
    std::string shownName_; // the name in the user's characters, made on first use
};

class CJavaClass : public CJavaItem {
public:
    // Loads the entry; a class that cannot be loaded shows what its entry holds.
    CJavaClass(ClassEntry* classEntry, int index, unsigned char staticOnly);

    int HasChildren() override;
    void Expand(CTreeCtrl* tree) override;
    // The expansion of a widget's class tree: the ancestors, then Current, then the features.
    void ExpandWithCurrent(CTreeCtrl* tree);
    const char* GetText() override;
    std::wstring GetShownText() override;
    int GetImage() override { return ClassImage; }
    int GetChildCount() override;
    bool Describe(stobject* node) override;
    bool ShowsClass(ClassEntry* classEntry) override;

    const char* GetClassName();
    bool IsSameClass(ClassEntry* classEntry);
    ClassEntry* GetClassEntry() const { return classEntry_; }
    bool IsStaticOnly() const { return staticOnly_ != 0; }
    // The Recompile command: a Java class is compiled and read again, an Eiffel project compiled.
    void RequestRecompile();

private:
    void ExpandClass(CTreeCtrl* tree, bool withCurrent);
    void ReloadClass(JavaClassEntry* javaClass);

    unsigned char staticOnly_;
    ClassEntry* classEntry_;
    std::string shownName_; // the name in the user's characters, made on first use
};

// The messages with which a class item asks the main frame for a compilation; both are sent, so
// the sender goes on once the compile dialog has ended.
constexpr UINT CompileJavaClassMessage = 11025;     // entry, project directory
constexpr UINT CompileEiffelProjectMessage = 11026; // EiffelProject

// The expansion mark of a class: its feature count, or 1 for a class with ancestors and no
// features; none for an expanded Eiffel class.
int ClassHasChildren(ClassEntry* classEntry, int count);
// True for the eight basic classes, arrays and form classes.
bool IsWidgetValueType(ClassEntry* classEntry);
// The entry's full name, or "?Unknown" for none; a class that cannot be loaded gives what it holds.
const char* FullNameOf(ClassEntry* classEntry);
