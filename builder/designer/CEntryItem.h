// One entry of a menu in the menu editor: a small child window of its menu that draws the entry
// as the form's menu will show it and hands the mouse and the keys to its menu.
#pragma once

#include "Framework.h"

class CDataItem;
class CPopUpItem;

class CEntryItem : public CStatic {
public:
    CEntryItem(CPopUpItem* menu, CDataItem* data);
    ~CEntryItem() override;

    // Makes the window in the menu, at (0, 0) with its measured size.
    BOOL CreateEntry();
    // The size the entry takes in its menu, from its caption and flags.
    CSize MeasureSize() const;
    void SetSize(CSize size) { m_size = size; }
    // Moves the window to the position, in its menu's client coordinates, with its size.
    void Place(int x, int y);
    // Hands the window to another menu.
    void MoveToMenu(CPopUpItem* menu);

    CSize GetSize() const { return m_size; }
    CPoint GetPosition() const { return m_pos; }
    CRect GetEntryRect() const { return CRect(m_pos, m_size); }
    CPopUpItem* GetMenu() const { return m_pMenu; }
    CDataItem* GetData() const { return m_pData; }
    // The caption with its first "&" taken out, as it is measured.
    CString GetShownCaption() const;

    // Bit 7 is the leftmost of the seven pixels of a row.
    static constexpr BYTE kCheckMark[7] = {0x03, 0x07, 0x8E, 0xDC, 0xF8, 0x70, 0x20};
    static constexpr BYTE kArrow[7] = {0x00, 0x00, 0x11, 0x18, 0x1C, 0x18, 0x11};

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDelete();
    afx_msg void OnProperties();

    DECLARE_MESSAGE_MAP()

private:
    void PaintContent(CDC& dc);
    void PaintCaption(CDC& dc, bool vertical);
    void PaintSeparator(CDC& dc, bool vertical);

    CSize m_size;
    CPoint m_pos;
    CPopUpItem* m_pMenu;
    CDataItem* m_pData;
    // Where the left button went down, in screen coordinates: a drag starts once the mouse leaves it.
    CPoint m_pressedAt;
};
