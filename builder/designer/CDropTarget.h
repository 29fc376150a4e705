// A window that takes drops of the builder's own drags. Every target registers itself, from its
// construction to its destruction, in one registry of the process: priority targets (the drop
// controls of the property pages and the event trees) are asked before the design surfaces, and
// within each list the target registered or brought to front last is asked first.
#pragma once

#include <windows.h>

class CDragData;

class CDropTarget {
public:
    CDropTarget(int priority, int highlight);
    virtual ~CDropTarget();
    CDropTarget(const CDropTarget&) = delete;
    CDropTarget& operator=(const CDropTarget&) = delete;

    virtual HWND GetHwnd() const = 0;
    virtual bool CanAccept(CDragData* payload) = 0;
    // Points are in the target window's client coordinates.
    virtual void DragEnter(int x, int y, CDragData* payload);
    virtual void DragOver(int x, int y, CDragData* payload);
    virtual void DragLeave(int x, int y, CDragData* payload);
    // Non-zero when the drop made something.
    virtual int Drop(int x, int y, CDragData* payload);

    // Registers the target again at the head of its list (a design surface being activated).
    void BringToFront();
    // While a drag is over it, a highlighted target's window shows a static edge.
    void SetHighlight(bool on);
    bool IsPriority() const { return m_priority != 0; }

    // The first target, priority list first, whose visible window holds the screen point (edges
    // included) decides: it is the result when it accepts the payload, else there is none.
    static CDropTarget* FindTarget(POINT screen, CDragData* payload);

private:
    int m_priority;
    int m_highlight;
};
