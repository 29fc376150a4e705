// The preferences sheet: its pages edit most of the builder's preferences, copied in before the
// sheet is shown and back after OK.
#pragma once

#include "CPropertySheet.h"
#include "CSpinButtonCtrl.h"

#include <utility>
#include <vector>

class PreferenceStore;

// A page of the preferences: the user's first change of any of its controls makes the sheet's
// Apply available, as on any property sheet.
class COptionsPage : public CPropertyPage {
public:
    explicit COptionsPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}
    BOOL OnSetActive() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The page filling its controls from its values, up to its first showing and on every
    // showing again, is no change.
    BOOL m_bFilling = TRUE;
};

// Auto-save.
class COptPage1 : public COptionsPage {
public:
    COptPage1();
    BOOL OnInitDialog() override;

    int m_bAutoSave = 0;
    int m_nAutoSaveTime = 0; // minutes, 1 to 100
    int m_bAutoSaveBeforeRun = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnAutoSave();

private:
    // The period's controls take part only while auto-save is checked.
    void EnablePeriod();
    CSpinButtonCtrl m_spin;

    DECLARE_MESSAGE_MAP()
};

// The form designer.
class COptPage3 : public COptionsPage {
public:
    COptPage3();

    int m_bAutoAddLabels = 0;
    int m_bSizeToFit = 0;
    int m_bShowGrid = 0;
    int m_bAlignToGrid = 0;
    int m_nGridWidth = 0;
    int m_nGridHeight = 0;
    int m_bAllFormsAreLockedAtStart = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// The optional pages of the property sheet.
class COptPage4 : public COptionsPage {
public:
    COptPage4();

    int m_bShowEventsPage = 0;
    int m_bShowStatePage = 0;
    int m_bShowCheckPage = 0;
    int m_bShowOnChangePage = 0;
    int m_bShowRescuePage = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class COptionsSheet : public CPropertySheet {
public:
    explicit COptionsSheet(CWnd* pParentWnd = nullptr);

    // Both work on the process-wide preferences, and do nothing without them.
    void LoadFromPreferences();
    void StoreToPreferences();

    COptPage1 m_page1;
    COptPage3 m_page3;
    COptPage4 m_page4;

private:
    // Each page value with the preference it edits.
    std::vector<std::pair<int*, int*>> Bindings(PreferenceStore& preferences);
};
