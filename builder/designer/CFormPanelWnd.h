// The design surface of one form: every placed widget as a live child window over the form's
// background and grid, the selection, and three modes. In design mode the mouse and keys edit the
// widgets; in test mode the widgets work as at run time; in tab-order mode clicks renumber the
// form's children.
#pragma once

#include "CDropTarget.h"
#include "Framework.h"

#include <memory>
#include <vector>

class CFormEditWnd;
class CWidgetSelection;
class CZVDefaultWidget;
class CZVProjDoc;
class CZVUsedWidget;
class stobject;

class CClassTree;

class CFormPanelWnd : public CFrameWnd, public CDropTarget {
public:
    CFormPanelWnd(CZVProjDoc* document, CFormEditWnd* editor, CZVDefaultWidget* form);
    ~CFormPanelWnd() override;

    // Made by the editor window in its client area.
    BOOL CreateSurface(HWND parent);
    void Activate(bool on);

    HWND GetHwnd() const override { return m_hWnd; }
    // A form or a feature with the form to show it becomes a widget, only while the surface is
    // editable in the active editor window. The marker shows where it goes.
    bool CanAccept(CDragData* payload) override;
    void DragEnter(int x, int y, CDragData* payload) override;
    void DragOver(int x, int y, CDragData* payload) override;
    void DragLeave(int x, int y, CDragData* payload) override;
    int Drop(int x, int y, CDragData* payload) override;
    const CRect& GetDropMarker() const { return m_dropMarker; }

    CWidgetSelection* GetSelection() const { return m_pSelection.get(); }
    CZVDefaultWidget* GetForm() const { return m_pForm; }
    CZVProjDoc* GetDocument() const { return m_pDocument; }
    bool IsTestMode() const { return m_bTestMode != 0; }
    bool IsTabOrderMode() const { return m_bTabOrderMode != 0; }
    // Neither test mode nor tab-order mode.
    bool IsEditable() const { return !m_bTestMode && !m_bTabOrderMode; }
    int GetTabCounter() const { return m_nTabCounter; }

    // The features trees the project bar shows for this form, owned: the first made for the form's
    // class with the surface, further ones by the bar's Add Tab.
    std::vector<CClassTree*>& GetFeaturesTrees() { return m_featuresTrees; }
    // Hide Tab: the tree leaves the list and goes.
    void RemoveFeaturesTree(CClassTree* tree);

    void MarkModified();
    void RefreshPropertySheet();
    void UpdateStatusBar();
    void ToggleTestMode();
    void ToggleTabOrderMode();
    void AssignTabPosition(CPoint point);
    void SelectAll();
    void ToggleGrid();
    void DeleteSelection();
    void UpdateWidgets();
    void MakeSelection();
    // Places the library's widget for the insert command in the last rubber band.
    void AddLibraryWidget(UINT id);
    void ToggleProperties();
    // The selected widgets through the clipboard's private format, and their copies.
    void CopyToClipboard();
    void Cut();
    void PasteFromClipboard();
    void Duplicate();
    // The front is the end of the form's child order.
    void BringToFront();
    void SendToBack();
    // The layout commands with their minimum selections.
    void RunLayoutCommand(UINT id);
    bool CanRunLayoutCommand(UINT id) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // The editor window owns the surface object; its window goes with the editor's.
    void PostNcDestroy() override {}
    void PaintBackground(HDC dc);
    void PaintTabNumbers(HDC dc);
    void ShowContextMenu(CPoint screen);
    void CycleSelection(bool backwards);
    void MoveTabPosition(CZVUsedWidget* widget);
    bool CopySelection();
    // Makes widgets of the copies' trees, selected; a tree of an unknown kind is freed. Pasted
    // copies are kept inside the visible form.
    void PlaceCopies(const std::vector<stobject*>& items, BOOL offset, bool keepInside);
    // Widgets not all inside the surface move together, in their own arrangement, to the paste
    // offset from the form's origin, where they can be seen and reached.
    void MoveInside(const std::vector<CZVUsedWidget*>& widgets);
    void Restack(bool toFront);
    void PlaceDropMarker(int x, int y);
    void DrawDropMarker();

    afx_msg void OnUpdateSelectAll(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowGrid(CCmdUI* pCmdUI);
    afx_msg void OnUpdateTestForm(CCmdUI* pCmdUI);
    afx_msg void OnUpdateTabOrder(CCmdUI* pCmdUI);
    afx_msg void OnUpdateLayoutCommand(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNeedsSelection(CCmdUI* pCmdUI);
    afx_msg void OnUpdateProperties(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePaste(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRestack(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSelectionPanes(CCmdUI* pCmdUI);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnControlColour(HDC dc, HWND control);
    void OnHeaderEndTrack(NMHDR* header);

    CZVProjDoc* m_pDocument;
    CZVDefaultWidget* m_pForm;
    int m_bTestMode = 0;
    int m_bTabOrderMode = 0;
    CFormEditWnd* m_pEditor;
    std::unique_ptr<CWidgetSelection> m_pSelection;
    int m_nTabCounter = 0;
    CRect m_dropMarker;
    int m_bMarkerDrawn = 0;
    std::vector<CClassTree*> m_featuresTrees;

    DECLARE_MESSAGE_MAP()
};
