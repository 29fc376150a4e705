// The property sheet's page of the form itself: title, number in its class, type, position and
// size, background colour, window styles, the menu strip and the run-time switches, most of them
// bindable, and the designer's lock of the form's widgets.
#pragma once

#include "CStyleTreePropPage.h"

class CFormPropPage : public CStyleTreePropPage {
    DECLARE_DYNCREATE(CFormPropPage)
public:
    CFormPropPage();

protected:
    const TwoTreeItem* Items(int& count) const override;
    const int* BindingIds(int& count) const override;
    const UINT* ImageBitmaps(int& count) const override;
    const UINT* StateBitmaps(int& count) const override;
    const StyleFlag* Flags(int& count) const override;
    const StyleChoice* Choices(int& count) const override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool FlagValue(int code) override;
    void WriteFlag(int code, bool on) override;
    void LoadTexts() override;
    void ActivateItem(HTREEITEM item, int code, int image) override;
    bool IsEditableCode(int code) const override;
    bool WriteLabel(int code, const char* text) override;

    void ShowValueStates();
    void ShowType();
    void ChooseType(HTREEITEM item, int code);
    void SwitchMenu(bool on);
    void OpenColourPicker();
    bool WriteTitle(const char* text);
    bool WriteGeometry(int code, const char* text);
    bool WriteNumber(const char* text);

    afx_msg void OnLockClicked();
    afx_msg void OnFormDefinedChange();

    int m_nLocked = 0;

    DECLARE_MESSAGE_MAP()
};
