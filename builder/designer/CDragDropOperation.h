// One drag of the builder's own drag and drop: it follows the mouse from target to target, tells
// them when the drag enters, moves over and leaves them, and hands the payload to the target under
// the release. The operation owns the payload; the tree-view operation also owns its drag image
// list, so the control that starts a drag keeps neither.
#pragma once

#include <windows.h>

#include <memory>

class CDragData;
class CDropTarget;
class CImageList;
class CWnd;

class CDragDropOperation {
public:
    explicit CDragDropOperation(std::unique_ptr<CDragData> payload);
    virtual ~CDragDropOperation();
    CDragDropOperation(const CDragDropOperation&) = delete;
    CDragDropOperation& operator=(const CDragDropOperation&) = delete;

    // Points are on the screen. True when the point is over a target that accepts the payload.
    virtual bool MoveTo(POINT screen);
    // What the current target's drop answered; false without one.
    virtual bool DropAt(POINT screen);
    virtual void CancelAt(POINT screen);

    CDropTarget* GetCurrentTarget() const { return m_target; }
    CDragData* GetPayload() const { return m_payload.get(); }

private:
    CDropTarget* m_target = nullptr;
    std::unique_ptr<CDragData> m_payload;
};

// A drag started in a control (a tree, a list, a toolbar): the constructor runs the whole drag in
// a message loop of its own while the control holds the mouse capture, showing the image list's
// first image under the mouse, kept whole on the desktop. Esc or the right button cancels;
// losing the capture ends the drag without a drop.
class CDragDropOperationTreeView : public CDragDropOperation {
public:
    CDragDropOperationTreeView(std::unique_ptr<CDragData> payload, CWnd* source,
                               std::unique_ptr<CImageList> images);
    ~CDragDropOperationTreeView() override;

    // Whether the release landed on a target whose drop made something.
    bool HasDropped() const { return m_dropped; }

private:
    void Run();
    // True when the message ends the drag.
    bool HandleMessage(const MSG& message);
    POINT SourcePointOnScreen(LPARAM lParam) const;
    void OnMouseMove(POINT screen);
    // Where the image is shown for the mouse at that point of the screen.
    POINT ImagePlace(POINT screen) const;

    HWND m_source;
    std::unique_ptr<CImageList> m_images;
    bool m_dropped = false;
};
