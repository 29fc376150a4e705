// The plain pages of the range widgets, tree views and date-time pickers: check boxes and lists
// that stand for bits of the style word, shown from the first selected widget and written to every
// selected one, drop edits bound to value references of the first one, and the widget's event
// trees with the action commands.
#pragma once

#include "CActionTreePage.h"
#include "CDropEdit.h"

#include <vector>

// A check box and the bits it stands for; some boxes show a style bit that switches the thing off.
struct StyleBox {
    int id;
    int bits;
    bool setWhenUnchecked;
};

class CStyleActionPage : public CActionTreePage {
public:
    explicit CStyleActionPage(UINT nIDTemplate);

    void LoadProperties() override;

protected:
    void AddBoxes(const StyleBox* boxes, int count);
    // The path (0-terminated, under the widget's node) of an integer value that the edit shows.
    void AddDropEdit(CDropEdit& edit, int id, const int* path);
    // Fills a drop-down list of the template with its entries.
    void FillList(int id, const char* const* texts, int count);
    int StyleWord() const;
    bool IsBoxChecked(int id) const;
    // After a box's bits were written.
    virtual void OnBoxWritten(int id);

    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnBoxClicked(UINT id);
    afx_msg void OnEditKillFocus(UINT id);

private:
    struct EditSlot {
        CDropEdit* edit;
        int id;
    };

    std::vector<StyleBox> m_boxes;
    std::vector<int> m_boxValues;
    std::vector<EditSlot> m_edits;

    DECLARE_MESSAGE_MAP()
};
