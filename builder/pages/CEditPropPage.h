// The two-tree pages of edit fields: beside the style flags and fields of the edit control, values
// typed in place and kept as literals under the edited node (the text limit, the range, texts),
// choices kept in integers of the node (the number base, what happens at the text limit) and
// on/off items kept as booleans, each bindable.
#pragma once

#include "CStyleTreePropPage.h"

#include <vector>

// A number or text typed into the item's label, kept as a literal value reference.
struct EditValueRow {
    int code;
    int path[5]; // from the node to the value reference; 0-terminated
    int literalTag;
    const char* label; // shown while there is no literal
    // An on/off item that must be on (or bound) for the value to be used; 0 for none.
    int enablingCode;
};

// A choice kept in an integer under the node rather than in the style word.
struct ValueChoice {
    int groupCode;
    int path[5];
    const StyleOption* options;
    int optionCount;
    // The option that a stored value of none of the options shows.
    int otherCode;
    bool everyWidget;
};

// An on/off item kept as a boolean under the node.
struct BooleanFlag {
    int code;
    int path[5]; // only its first three steps when written to every widget
    int missing; // what a missing boolean counts as
    bool everyWidget;
};

// What an edit page shows and where it keeps it.
struct EditPageTables {
    std::vector<TwoTreeItem> items;
    std::vector<int> bindingIds;
    std::vector<UINT> imageBitmaps;
    std::vector<UINT> stateBitmaps;
    std::vector<StyleFlag> flags;
    std::vector<StyleChoice> choices;
    std::vector<EditValueRow> valueRows;
    std::vector<ValueChoice> valueChoices;
    std::vector<BooleanFlag> booleanFlags;
};

class CEditPropPage : public CStyleTreePropPage {
public:
    // The tables outlive the page.
    CEditPropPage(UINT nIDTemplate, UINT definedChangeId, UINT captionId, const EditPageTables& tables);

protected:
    const TwoTreeItem* Items(int& count) const override;
    const int* BindingIds(int& count) const override;
    const UINT* ImageBitmaps(int& count) const override;
    const UINT* StateBitmaps(int& count) const override;
    const StyleFlag* Flags(int& count) const override;
    const StyleChoice* Choices(int& count) const override;
    // A literal text the page takes; an integer row takes positive numbers, a text row any text
    // that is not blank.
    virtual bool AcceptsLiteral(const EditValueRow& row, const char* text);

    bool FlagValue(int code) override;
    void WriteFlag(int code, bool on) override;
    void LoadTexts() override;
    void ActivateItem(HTREEITEM item, int code, int image) override;
    bool IsEditableCode(int code) const override;
    bool WriteLabel(int code, const char* text) override;
    void DoDataExchange(CDataExchange* pDX) override;

    const EditValueRow* ValueRowOfCode(int code) const;
    const ValueChoice* ValueChoiceOfCode(int code) const;
    const BooleanFlag* BooleanFlagOfCode(int code) const;
    // The item at the path, made when missing: inner steps as ordered containers, the last with
    // the tag.
    static stobject* EnsurePath(stobject* node, const int* path, int tag);
    void ShowValueChoice(const ValueChoice& choice);
    void ShowValueRow(const EditValueRow& row);

    afx_msg void OnEditDefinedChange();
    afx_msg void OnEditBeginLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult);

private:
    void ApplyValueChoice(const ValueChoice& choice, HTREEITEM item, int code);

    const EditPageTables& m_tables;
    UINT m_nDefinedChangeId;
    UINT m_nCaptionId;

    DECLARE_MESSAGE_MAP()
};
