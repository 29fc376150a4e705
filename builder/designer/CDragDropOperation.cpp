// Following a drag over the drop targets, and the modal drag loop of a control.
#include "CDragDropOperation.h"

#include "CDragData.h"
#include "CDropTarget.h"
#include "DragDropIds.h"

#include "CImageList.h"
#include "CWnd.h"

#include <windowsx.h>

namespace {

POINT ToClient(CDropTarget* target, POINT screen) {
    ::ScreenToClient(target->GetHwnd(), &screen);
    return screen;
}

} // namespace

CDragDropOperation::CDragDropOperation(std::unique_ptr<CDragData> payload) : m_payload(std::move(payload)) {}

CDragDropOperation::~CDragDropOperation() = default;

bool CDragDropOperation::MoveTo(POINT screen) {
    CDropTarget* found = CDropTarget::FindTarget(screen, m_payload.get());
    if (m_target && m_target != found) {
        m_target->SetHighlight(false);
        const POINT point = ToClient(m_target, screen);
        m_target->DragLeave(point.x, point.y, m_payload.get());
    }
    if (found) {
        const POINT point = ToClient(found, screen);
        if (found != m_target) {
            found->SetHighlight(true);
            found->DragEnter(point.x, point.y, m_payload.get());
        }
        found->DragOver(point.x, point.y, m_payload.get());
    }
    m_target = found;
    return found != nullptr;
}

bool CDragDropOperation::DropAt(POINT screen) {
    if (!m_target)
        return false;
    m_target->SetHighlight(false);
    const POINT point = ToClient(m_target, screen);
    return m_target->Drop(point.x, point.y, m_payload.get()) != 0;
}

void CDragDropOperation::CancelAt(POINT screen) {
    if (!m_target)
        return;
    m_target->SetHighlight(false);
    const POINT point = ToClient(m_target, screen);
    m_target->DragLeave(point.x, point.y, m_payload.get());
}

CDragDropOperationTreeView::CDragDropOperationTreeView(std::unique_ptr<CDragData> payload, CWnd* source,
                                                       std::unique_ptr<CImageList> images)
    : CDragDropOperation(std::move(payload)), m_source(source ? source->GetSafeHwnd() : nullptr),
      m_images(std::move(images)) {
    Run();
}

CDragDropOperationTreeView::~CDragDropOperationTreeView() = default;

void CDragDropOperationTreeView::Run() {
    POINT cursor{};
    ::GetCursorPos(&cursor);
    CImageList::DragShowNolock(TRUE);
    if (m_images) {
        m_images->SetDragCursorImage(0, CPoint(0, 0));
        m_images->BeginDrag(0, CPoint(0, 0));
    }
    CImageList::DragEnter(nullptr, cursor);
    CImageList::DragMove(cursor);
    ::SetCapture(m_source);

    MSG message;
    while (m_source && ::GetCapture() == m_source) {
        const BOOL got = ::GetMessageA(&message, nullptr, 0, 0);
        if (got == 0) {
            // The quit belongs to the loop outside the drag.
            ::PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (got < 0 || HandleMessage(message))
            break;
    }

    ::ReleaseCapture();
    CImageList::DragLeave(nullptr);
    CImageList::EndDrag();
    ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
    m_images.reset();
}

bool CDragDropOperationTreeView::HandleMessage(const MSG& message) {
    switch (message.message) {
    case WM_KEYDOWN:
        if (message.wParam != VK_ESCAPE)
            return false;
        CImageList::DragLeave(nullptr);
        CImageList::EndDrag();
        CancelAt(message.pt);
        return true;
    case WM_RBUTTONDOWN:
        CImageList::DragLeave(nullptr);
        CImageList::EndDrag();
        CancelAt(SourcePointOnScreen(message.lParam));
        return true;
    case WM_MOUSEMOVE:
        OnMouseMove(SourcePointOnScreen(message.lParam));
        return false;
    case WM_LBUTTONUP:
        CImageList::DragLeave(nullptr);
        CImageList::EndDrag();
        m_dropped = DropAt(SourcePointOnScreen(message.lParam));
        return true;
    default:
        ::DispatchMessageA(&message);
        return false;
    }
}

POINT CDragDropOperationTreeView::SourcePointOnScreen(LPARAM lParam) const {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ::ClientToScreen(m_source, &point);
    return point;
}

void CDragDropOperationTreeView::OnMouseMove(POINT screen) {
    CImageList::DragShowNolock(FALSE);
    const bool found = MoveTo(screen);
    HCURSOR cursor = found ? ::LoadCursorA(nullptr, IDC_ARROW)
                           : ::LoadCursorA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDC_NODROP));
    ::SetCursor(cursor);
    CImageList::DragShowNolock(TRUE);
    CImageList::DragMove(screen);
}
