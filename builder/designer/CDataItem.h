// One entry of a form's menu as the menu editor sees it: a view over the entry's item (or, for
// the bar, over the form's Menu item) with the entries below it as child objects in the order of
// their items. Edits go straight into the items; the objects only mirror them.
#pragma once

#include "Framework.h"
#include "PropertyServer.h"

#include <vector>

class stobject;

class CDataItem : public CObject, public PropertyServer {
    DECLARE_DYNAMIC(CDataItem)
public:
    // Entry flags: the system's menu flags and the builder's own placeholder, the empty entry
    // kept at the end of every menu level as the place where a new entry is typed.
    static constexpr int kGreyed = MF_GRAYED;
    static constexpr int kChecked = MF_CHECKED;
    static constexpr int kPopup = MF_POPUP;
    static constexpr int kSeparator = MF_SEPARATOR;
    static constexpr int kPlaceholder = 0x10000000;

    explicit CDataItem(stobject* item);
    // Deletes the child objects; the items belong to the resource file.
    ~CDataItem() override;
    CDataItem(const CDataItem&) = delete;
    CDataItem& operator=(const CDataItem&) = delete;

    stobject* GetItem() const { return m_pItem; }

    void LoadChildren();
    // Appends a new entry with its caption, flags and empty action and state lists.
    CDataItem* AddItem(int flags, const char* caption);
    CDataItem* AddSeparator();
    // An object over an item already under this entry's children.
    CDataItem* CreateChild(stobject* item);
    // Takes the child's item out of the file and the child out of the list; the caller owns both.
    void RemoveChild(CDataItem* child);
    void InsertAfter(CDataItem* child, CDataItem* after);
    void InsertFirst(CDataItem* child);
    // Drops the child objects; their items stay in the file.
    void DeleteChildren();

    CDataItem* GetFirstChild() const;
    CDataItem* GetNextChild(const CDataItem* child) const;
    CDataItem* GetPrevChild(const CDataItem* child) const;
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    int IndexOf(const CDataItem* child) const;
    const std::vector<CDataItem*>& GetChildren() const { return m_children; }

    // A literal caption's text, or the dotted path of the feature it is bound to; empty without one.
    CString GetCaption() const;
    void SetCaption(const char* text);
    int GetFlags() const;
    void SetFlags(int flags);
    bool IsPlaceholder() const { return (GetFlags() & kPlaceholder) != 0; }
    void SetPlaceholder(bool on);

private:
    stobject* Entries();

    stobject* m_pItem;
    std::vector<CDataItem*> m_children;
};
