// The two-tree pages of one control class's styles: on/off items that are bits of the style word
// and choice groups that are fields of it, written to every selected widget, each bindable.
#pragma once

#include "CTwoTreePropPage.h"

// An on/off item: the bits of the style word that it sets and clears together.
struct StyleFlag {
    int code;
    int bits;
};

// An option of a choice group and the value of the group's field that it stands for.
struct StyleOption {
    int code;
    int value;
};

// A choice group over a field of the style word. A stored field shows the first option of the
// reading order whose bits are all set; the last one of that order has none and always matches.
struct StyleChoice {
    int groupCode;
    int field;
    const StyleOption* options;
    int optionCount;
    const StyleOption* readOrder;
    int readCount;
};

class CStyleTreePropPage : public CTwoTreePropPage {
public:
    explicit CStyleTreePropPage(UINT nIDTemplate);

protected:
    virtual const StyleFlag* Flags(int& count) const = 0;
    virtual const StyleChoice* Choices(int& count) const = 0;
    // Sets or clears an on/off item on every selected widget; the style bits by default.
    virtual void WriteFlag(int code, bool on);

    bool FlagValue(int code) override;
    void LoadTexts() override;
    void ActivateItem(HTREEITEM item, int code, int image) override;

    int StyleWord() const;
    const StyleFlag* FlagOfCode(int code) const;
    const StyleChoice* ChoiceOfCode(int code) const;
    // Marks the option that the style word holds.
    void ShowChoice(const StyleChoice& choice);
    // The images of every item that shares the code's binding.
    void ShowBindingOfGroup(int code, bool inForce);
    void ApplyOption(const StyleChoice& choice, HTREEITEM item, int code);
    void RefreshSelection();

    afx_msg void OnStyleClick(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnStyleDefinedChange();

    DECLARE_MESSAGE_MAP()
};
