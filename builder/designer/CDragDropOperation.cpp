// Following a drag over the drop targets, and the modal drag loop of a control.
#include "CDragDropOperation.h"

#include "CDragData.h"
#include "CDropTarget.h"
#include "DragDropIds.h"

#include "CImageList.h"
#include "CWnd.h"

#include <windowsx.h>

#include <algorithm>

namespace {

POINT ToClient(CDropTarget* target, POINT screen) {
    ::ScreenToClient(target->GetHwnd(), &screen);
    return screen;
}

// The value kept from low to high; low where high lies below low.
LONG Within(LONG value, LONG low, LONG high) {
    return std::max(low, std::min(value, high));
}

RECT Desktop() {
    RECT desktop{};
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    return desktop;
}

// An image larger than the desktop could not be kept whole on it (a list's row with its columns
// widened): it is cut to the desktop's size from its top-left corner, where the mouse holds it.
std::unique_ptr<CImageList> FittedToDesktop(std::unique_ptr<CImageList> images) {
    int width = 0, height = 0;
    const RECT desktop = Desktop();
    if (!images || !images->GetIconSize(width, height) ||
        (width <= desktop.right - desktop.left && height <= desktop.bottom - desktop.top))
        return images;
    width = std::min<int>(width, desktop.right - desktop.left);
    height = std::min<int>(height, desktop.bottom - desktop.top);
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP image = ::CreateCompatibleBitmap(screen, width, height);
    HBITMAP mask = ::CreateBitmap(width, height, 1, 1, nullptr);
    const HGDIOBJ old = ::SelectObject(memory, image);
    ImageList_Draw(*images, 0, memory, 0, 0, ILD_IMAGE);
    ::SelectObject(memory, mask);
    ::PatBlt(memory, 0, 0, width, height, BLACKNESS);
    ImageList_Draw(*images, 0, memory, 0, 0, ILD_MASK);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    auto fitted = std::make_unique<CImageList>();
    if (fitted->Create(width, height, ILC_COLOR24 | ILC_MASK, 1, 0))
        ImageList_Add(*fitted, image, mask);
    ::DeleteObject(image);
    ::DeleteObject(mask);
    return fitted;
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
      m_images(FittedToDesktop(std::move(images))) {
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
    CImageList::DragEnter(nullptr, ImagePlace(cursor));
    CImageList::DragMove(ImagePlace(cursor));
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
    // The image keeps what lies under it, read from the screen, and puts it back as it moves on;
    // what the target drew just now (its marker) must be on the screen first. Wine puts a window's
    // drawing on the screen only while its thread waits, so the thread waits here, for nothing.
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
    HCURSOR cursor = found ? ::LoadCursorA(nullptr, IDC_ARROW)
                           : ::LoadCursorA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDC_NODROP));
    ::SetCursor(cursor);
    CImageList::DragShowNolock(TRUE);
    CImageList::DragMove(ImagePlace(screen));
}

// The image keeps and puts back what lies under it through the desktop's drawing context, which
// under Wine copies nothing but black from a rectangle that is not wholly on the desktop: where
// the mouse would take part of the image past an edge of the desktop, the image stops at that
// edge and the mouse goes on over it, so that the drag leaves no black rectangle behind.
POINT CDragDropOperationTreeView::ImagePlace(POINT screen) const {
    int width = 0, height = 0;
    const RECT desktop = Desktop();
    if (!m_images || !m_images->GetIconSize(width, height))
        return screen;
    return {Within(screen.x, desktop.left, desktop.right - width),
            Within(screen.y, desktop.top, desktop.bottom - height)};
}
