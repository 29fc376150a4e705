// The property sheet's page of string edit fields and memos: the edit styles, the letter case,
// the multi-line styles with the text alignment, trimming and what happens at the text limit,
// written to every selected field, and the text limit of the edited one, each bindable.
#pragma once

#include "CEditPropPage.h"

class CEditStrPropPage : public CEditPropPage {
    DECLARE_DYNCREATE(CEditStrPropPage)
public:
    CEditStrPropPage();

    void LoadProperties() override;

protected:
    void LoadTexts() override;
    void ActivateItem(HTREEITEM item, int code, int image) override;

    afx_msg void OnStrDefinedChange();

private:
    // The styles that only a multi-line edit has, shown as not available or as they are stored.
    void ShowMultiLineRows(bool available);
    // A field without the trim boolean gets it switched off; one that has it keeps it.
    void EnsureTrimFlags();
    // "Multi-line" bound with nothing in its binding yet, its binding tree open for the first feature.
    void HoldMultiLineBinding(HTREEITEM multiLine);

    DECLARE_MESSAGE_MAP()
};
