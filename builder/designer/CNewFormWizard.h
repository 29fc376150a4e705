// The new-form wizard: four pages that name the form, choose and order the features that get a
// widget, choose the arrangement and the OK and Cancel buttons, with a preview picture beside
// them. It ends with Create Blank or Create Now; the caller reads the results afterwards.
#pragma once

#include "CButton.h"
#include "CFeaturesBox.h"
#include "CGdiObject.h"
#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "CString.h"

#include <memory>
#include <vector>

class CJavaClass;
class CNewFormPreviewWnd;
class CResourceProject;

// What the pages share; the chosen features still held when the wizard goes are deleted with it.
class CNewFormState {
public:
    ~CNewFormState();

    void SetPreviewBitmap(UINT id);
    void DeleteChosen();

    UINT m_nPreviewBitmap = 278;
    CNewFormPreviewWnd* m_pPreview = nullptr;
    CJavaClass* m_pClassItem = nullptr;
    int m_nFormType = 0;
    int m_bVertical = 1;
    int m_bAddButtons = 1;
    int m_bFeaturesStale = 1;
    std::vector<CWizFeature*> m_chosen;
    CResourceProject* m_pProject = nullptr;
};

class CNewFormPreviewWnd : public CWnd {
public:
    explicit CNewFormPreviewWnd(CNewFormState* state) : m_pState(state) {}
    BOOL CreatePreview(CWnd* sheet, const RECT& rect);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    CNewFormState* m_pState;
};

class CNewFormPage : public CPropertyPage {
public:
    CNewFormPage(UINT idTemplate, CNewFormState* state) : CPropertyPage(idTemplate), m_pState(state) {}

protected:
    void SetWizardButtonText(int id, const char* text);
    CNewFormState* m_pState;
};

class CNewFormPropertyPage1 : public CNewFormPage {
public:
    explicit CNewFormPropertyPage1(CNewFormState* state);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardBack() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strClassName;
    CString m_strTitle;
    int m_nNumber = 1;

protected:
    afx_msg void OnFormType();
    DECLARE_MESSAGE_MAP()

private:
    void SetDefaults();
};

class CNewFormPropertyPage2 : public CNewFormPage {
public:
    explicit CNewFormPropertyPage2(CNewFormState* state);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    CAvailFeaturesBox m_available;
    CFeaturesBox m_selected;

protected:
    afx_msg void OnChoose();
    afx_msg void OnChooseAll();
    afx_msg void OnUnchoose();
    afx_msg void OnUnchooseAll();
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg void OnTop();
    afx_msg void OnBottom();
    afx_msg void OnSelectionChange();
    DECLARE_MESSAGE_MAP()

private:
    void BuildAvailable();
    void OfferFeature(AttributeEntry* feature);
    void Choose(const std::vector<int>& rows);
    void Unchoose(const std::vector<int>& rows);
    void Reorder(int (*move)(std::vector<CWizFeature*>&, const std::vector<int>&));
    void RebuildSelected();
    void UpdateButtons();
    // The focus that the buttons' update found, on the next control when its button greyed.
    void KeepFocusOn(HWND focus);

    CBitmapButton m_buttons[8];
};

class CNewFormPropertyPage3 : public CNewFormPage {
public:
    explicit CNewFormPropertyPage3(CNewFormState* state);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

protected:
    afx_msg void OnVertical();
    afx_msg void OnHorizontal();
    DECLARE_MESSAGE_MAP()

private:
    CFont m_descriptionFont;
};

class CNewFormPropertyPage4 : public CNewFormPage {
public:
    explicit CNewFormPropertyPage4(CNewFormState* state);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

protected:
    afx_msg void OnAddButtons();
    DECLARE_MESSAGE_MAP()

private:
    void ShowButtonsPreview();
    CFont m_titleFont;
};

class CNewFormWizard : public CPropertySheet {
    // Made first: every page and the preview are given it.
    std::unique_ptr<CNewFormState> m_state;

public:
    explicit CNewFormWizard(CWnd* parent = nullptr);
    ~CNewFormWizard() override;

    BOOL OnInitDialog() override;

    CNewFormState* GetState() { return m_state.get(); }
    // The form that the wizard's result (Create Blank or Create Now) asks for, added to the
    // project: named, numbered and typed as step 1 says and, for Create Now, holding a widget of
    // every chosen feature, laid out as chosen.
    CZVDefaultWidget* CreateForm(INT_PTR result);

    CNewFormPropertyPage1 m_page1;
    CNewFormPropertyPage2 m_page2;
    CNewFormPropertyPage3 m_page3;
    CNewFormPropertyPage4 m_page4;

private:
    CNewFormPreviewWnd m_preview;
};
