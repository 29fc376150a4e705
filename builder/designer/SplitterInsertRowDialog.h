// The dialogs in which the splitter page asks where a new row, column or pane of a split window
// goes. Each position moves by its up-down control within its limits; a typed one is taken as it
// stands.
#pragma once

#include "CTabsList.h"
#include "Framework.h"

#include <initializer_list>

// A position of a dialog with the edit that shows it and the up-down that moves it.
struct SplitterPosition {
    int editId;
    int spinId;
    // A horizontal up-down counts the other way.
    bool horizontal;
    int value = 0;
    int lower = 0;
    int upper = 0;

    // The value after a step of the up-down: upper first bounds it, then lower.
    int Stepped(int current, int delta) const;
};

class SplitterInsertRowDialog : public CDialog {
public:
    explicit SplitterInsertRowDialog(CWnd* parent);

    void SetRange(int lower, int upper);
    int GetPosition() const { return m_position.value; }

protected:
    SplitterInsertRowDialog(UINT templateId, CWnd* parent, const SplitterPosition& position);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    SplitterPosition m_position;
};

class SplitterInsertColumnDialog : public SplitterInsertRowDialog {
public:
    explicit SplitterInsertColumnDialog(CWnd* parent);
};

// Its list of tabs takes no drops: it is no tabs page's list.
class SplitterInsertPaneDialog : public CDialog {
public:
    explicit SplitterInsertPaneDialog(CWnd* parent);

    void SetRowRange(int lower, int upper);
    void SetColumnRange(int lower, int upper);
    int GetRow() const { return m_row.value; }
    int GetColumn() const { return m_column.value; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    SplitterPosition m_row;
    SplitterPosition m_column;
    CTabsList m_tabs;
};

// Steps the position whose up-down sent the notification; false when none of them did.
bool StepSplitterPosition(CDialog& dialog, LPARAM lParam, std::initializer_list<SplitterPosition*> positions);
