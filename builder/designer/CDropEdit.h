// An edit box of a property page bound to a value under the edited item: it shows the bound
// literal or the dotted path of the bound feature, stores what is typed as a literal of its value
// tag, and binds a class feature dragged onto it.
#pragma once

#include "CDropTarget.h"
#include "Framework.h"
#include "PropertyServer.h"

#include <memory>

class CWidgetSelection;
class stobject;

class CDropEdit : public CEdit, public CDropTarget, public PropertyServer {
public:
    CDropEdit();
    ~CDropEdit() override;

    // The path (0-terminated property ids from the node to the bound value) is copied.
    void Bind(int dropsEnabled, int valueTag, const int* path);
    void Refresh(CWidgetSelection* selection);
    // Binds to the item, making the path's missing steps, and shows its value.
    void SetNode(stobject* node);
    stobject* GetNode() const { return m_pNode; }
    void SetTextSilently(const char* text);
    // The page calls it when the text changed; non-zero when the value was rewritten.
    int OnChange();

    HWND GetHwnd() const override { return m_hWnd; }
    // Takes the class features that give a value.
    bool CanAccept(CDragData* payload) override;
    int Drop(int x, int y, CDragData* payload) override;

private:
    stobject* BoundItem();
    void ShowValue(stobject* item);
    // A typed value the tag cannot hold is refused, with the box that says so.
    bool StoreLiteral(stobject* item, const char* text);
    void MarkPageModified() const;

    int m_bDropsEnabled = 0;
    int m_nValueTag = 0;
    stobject* m_pNode = nullptr;
    std::unique_ptr<int[]> m_pPath;
    int m_bChangeSuppressed = 0;
};
