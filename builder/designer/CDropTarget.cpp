// The registry of drop targets and the default reactions of a target.
#include "CDropTarget.h"

#include <list>

namespace {

// Both lists hold bare pointers and own nothing, so a target must take itself out before it dies.
// ListOf picks the list from the priority set at construction, which is what lets the destructor
// and BringToFront find the entry again.
struct DropTargetRegistry {
    std::list<CDropTarget*> priority;
    std::list<CDropTarget*> normal;

    std::list<CDropTarget*>& ListOf(const CDropTarget* target) {
        return target->IsPriority() ? priority : normal;
    }
};

// Made on the first call, so a target built during static initialisation also finds the lists
// ready, and the registry outlives such a target.
DropTargetRegistry& Registry() {
    static DropTargetRegistry registry;
    return registry;
}

bool HoldsPoint(HWND window, POINT screen) {
    RECT rect;
    if (!window || !::IsWindow(window) || !::IsWindowVisible(window) || !::GetWindowRect(window, &rect))
        return false;
    return screen.x >= rect.left && screen.x <= rect.right && screen.y >= rect.top && screen.y <= rect.bottom;
}

} // namespace

CDropTarget::CDropTarget(int priority, int highlight) : m_priority(priority), m_highlight(highlight) {
    Registry().ListOf(this).push_front(this);
}

CDropTarget::~CDropTarget() {
    Registry().ListOf(this).remove(this);
}

void CDropTarget::DragEnter(int, int, CDragData*) {}

void CDropTarget::DragOver(int, int, CDragData*) {}

void CDropTarget::DragLeave(int, int, CDragData*) {}

int CDropTarget::Drop(int, int, CDragData*) {
    return 0;
}

void CDropTarget::BringToFront() {
    std::list<CDropTarget*>& list = Registry().ListOf(this);
    // Taking the old entry out first keeps one entry per target; a second one would stay reachable
    // at its old rank.
    list.remove(this);
    list.push_front(this);
}

void CDropTarget::SetHighlight(bool on) {
    HWND window = GetHwnd();
    if (!m_highlight || !window || !::IsWindow(window))
        return;
    // The edge belongs to the window's frame, so a style change alone shows nothing:
    // SWP_FRAMECHANGED below makes the system recompute the frame, and the repaint then draws it.
    LONG_PTR exStyle = ::GetWindowLongPtrA(window, GWL_EXSTYLE);
    exStyle = on ? (exStyle | WS_EX_STATICEDGE) : (exStyle & ~static_cast<LONG_PTR>(WS_EX_STATICEDGE));
    ::SetWindowLongPtrA(window, GWL_EXSTYLE, exStyle);
    ::SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    ::InvalidateRect(window, nullptr, TRUE);
    ::UpdateWindow(window);
}

CDropTarget* CDropTarget::FindTarget(POINT screen, CDragData* payload) {
    for (auto* list : {&Registry().priority, &Registry().normal})
        for (CDropTarget* target : *list)
            if (HoldsPoint(target->GetHwnd(), screen))
                return target->CanAccept(payload) ? target : nullptr;
    return nullptr;
}
