// The widgets picked on a design surface: one frame per widget, each with a tracker that draws the
// hatched border and handles and lets the user drag the widget. The first frame is the most
// recently added widget, the reference of the layout operations and the widget the property pages
// show.
#pragma once

#include "CRect.h"
#include "CRectTracker.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

class CFormPanelWnd;
class CZVDefaultWidget;
class CZVUsedWidget;

// Keeps the rectangle inside the form and, with the grid on, snaps the moved edges to it.
class CMyRectTracker : public CRectTracker {
public:
    CMyRectTracker(const CRect& rect, const CRect* bounds);

    void AdjustRect(int nHandle, LPRECT lpRect) override;
    UINT GetHandleMask() const override;
    // Keeps the rectangle inside the bounds without changing its size.
    void Clamp(CRect& rect) const;

    int m_bResizable = 1;
    int m_bFirst = 0;

    static constexpr int kHandleSize = 5;
    static constexpr int kMinimumSize = 8;

private:
    void Snap(int nHandle, CRect& rect) const;

    const CRect* m_pBounds;
};

struct CSelectionFrame {
    CSelectionFrame(CZVUsedWidget* widget, const CRect* bounds);
    // The widget's rectangle after a change made through the frame.
    void Follow();

    CZVUsedWidget* m_pWidget;
    CMyRectTracker m_tracker;
    int m_nRank = 0;
};

class CWidgetSelection {
public:
    CWidgetSelection(CFormPanelWnd* surface, CZVDefaultWidget* form, HWND surfaceWindow);
    ~CWidgetSelection();
    CWidgetSelection(const CWidgetSelection&) = delete;
    CWidgetSelection& operator=(const CWidgetSelection&) = delete;

    CSelectionFrame* Add(CZVUsedWidget* widget, bool clearFirst, bool report);
    // Adds each widget not yet selected, without report, and draws the frames.
    void AddAll(const std::vector<CZVUsedWidget*>& widgets);
    void Remove(CZVUsedWidget* widget, bool report);
    void RemoveAll(bool report);
    bool IsSelected(const CZVUsedWidget* widget) const;
    // The frame with a resize handle under the point.
    CSelectionFrame* FindFrame(CPoint point) const;
    CSelectionFrame* FindFrame(HWND window) const;
    int GetCount() const { return static_cast<int>(m_frames.size()); }
    bool IsEmpty() const { return m_frames.empty(); }
    CSelectionFrame* GetHeadFrame() const { return m_frames.empty() ? nullptr : m_frames.front().get(); }
    CZVUsedWidget* GetFirstWidget() const;
    std::vector<CZVUsedWidget*> GetWidgets() const;
    // The pages that every selected kind has; 0 for an empty selection.
    uint64_t GetCommonPageMask() const;
    CRect GetBoundingRect() const;
    // The last rubber band drawn, for the insert commands.
    const CRect& GetMarker() const { return m_rubberBand.m_rect; }

    void Draw(HDC dc);
    void Redraw();

    void OnLButtonDown(CPoint point, bool shift, bool ctrl);
    void SelectInside(const CRect& marker, bool shift);

    void AlignLeft();
    void AlignTop();
    void AlignRight();
    void AlignBottom();
    void MakeSameSize();
    void MakeSameWidth();
    void MakeSameHeight();
    void CenterVertically();
    void CenterHorizontally();
    void SpaceEvenlyDown();
    void SpaceEvenlyAcross();
    void Nudge(int dx, int dy);
    void NudgeSize(int dx, int dy);
    // Moves by (dx, dy), then grows by (dw, dh), never below 1 x 1.
    void NudgeBounds(int dx, int dy, int dw, int dh);
    void DeleteSelected();
    void RefreshAll();

    // The property pages' edits of every selected widget.
    void SetInt2OnAll(int value, int id1, int id2);
    void SetIntOnAll(int value, int id1, int id2, int id3);
    void SetInt4OnAll(int value, int id1, int id2, int id3, int id4);
    void SetFlagOnAll(int mask, int on, int id1, int id2, int id3);
    void SetString4OnAll(const char* text, int id1, int id2, int id3, int id4);
    void SetBoolOnAll(int value, int id1, int id2, int id3);
    void SetGeometryOnAll(int x, int y, int width, int height);

private:
    void InvalidateFrame(const CSelectionFrame& frame) const;
    void Report() const;
    CZVUsedWidget* HitWidget(CPoint point) const;
    void TrackSingle(CSelectionFrame& frame, CPoint point);
    bool MoveGroup(CPoint point);
    void TrackRubberBand(CPoint point, bool shift);
    void SelectInside(CZVUsedWidget* widget, const CRect& marker);
    // Applies the change to every frame but the reference, then follows and redraws.
    template <typename Change> void ChangeOthers(Change change);
    template <typename Change> void ChangeAll(Change change);
    template <typename Change> void ChangeFrom(size_t first, Change change);
    // Spacing down (vertical) or across.
    void SpaceEvenly(bool vertical);
    void MarkModified() const;

    CFormPanelWnd* m_pSurface;
    CZVDefaultWidget* m_pForm;
    HWND m_hSurface;
    std::vector<std::unique_ptr<CSelectionFrame>> m_frames;
    CRectTracker m_rubberBand;
};
