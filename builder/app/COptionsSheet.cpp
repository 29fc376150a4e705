// The preferences sheet and its pages.
#include "COptionsSheet.h"

#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "COptionsSheetIds.h"
#include "PreferenceStore.h"

namespace {
// Edits the builder's preferences on three property pages that work on copies of the values.
// LoadFromPreferences fills the copies before the sheet is shown and StoreToPreferences writes
// them back, both over the pointer pairs from Bindings, so the two directions cover the same
// values. In between, each page's DoDataExchange moves its copies to and from the controls.
// COptionsPage reports the user's changes to the sheet and ignores those a page causes by filling
// its own controls.
const int kLeastMinutes = 1;
const int kMostMinutes = 100;
} // namespace

BOOL COptionsPage::OnSetActive() {
    m_bFilling = TRUE;
    // The base class may write the values into the controls again, and edit fields answer that
    // with EN_CHANGE; the flag keeps OnCommand from taking it for the user's change.
    const BOOL shown = CPropertyPage::OnSetActive();
    m_bFilling = FALSE;
    return shown;
}

BOOL COptionsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const BOOL handled = CPropertyPage::OnCommand(wParam, lParam);
    const UINT code = HIWORD(wParam);
    // A control's notification carries its window in lParam, while menu and accelerator commands
    // have 0 there.
    if (!m_bFilling && lParam && (code == BN_CLICKED || code == EN_CHANGE))
        SetModified(TRUE);
    return handled;
}

BEGIN_MESSAGE_MAP(COptPage1, COptionsPage)
ON_BN_CLICKED(IDC_OPT_AUTOSAVE, &COptPage1::OnAutoSave)
END_MESSAGE_MAP()

COptPage1::COptPage1() : COptionsPage(IDD_OPT_BASIC) {}

BOOL COptPage1::OnInitDialog() {
    COptionsPage::OnInitDialog();
    // The spin is attached by DDX_Control during the base class's OnInitDialog, so these calls
    // must come after it.
    m_spin.SetBuddy(GetDlgItem(IDC_OPT_AUTOSAVE_TIME));
    // The arrows may reach 0, which leaving the page then refuses.
    m_spin.SetRange(0, kMostMinutes);
    m_spin.SetPos(m_nAutoSaveTime);
    EnablePeriod();
    return TRUE;
}

void COptPage1::DoDataExchange(CDataExchange* pDX) {
    COptionsPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OPT_AUTOSAVE_SPIN, m_spin);
    DDX_Check(pDX, IDC_OPT_AUTOSAVE, m_bAutoSave);
    DDX_Text(pDX, IDC_OPT_AUTOSAVE_TIME, m_nAutoSaveTime);
    // Has to follow the DDX_Text of the same field directly, as a failed check puts the focus back
    // on the control exchanged last. On saving, 0 and 101 are refused.
    DDV_MinMaxInt(pDX, m_nAutoSaveTime, kLeastMinutes, kMostMinutes);
    DDX_Check(pDX, IDC_OPT_AUTOSAVE_BEFORE_RUN, m_bAutoSaveBeforeRun);
}

void COptPage1::OnAutoSave() {
    UpdateData(TRUE);
    // EnablePeriod reads the check box itself, so it is right even when the exchange stopped at a
    // period out of range.
    EnablePeriod();
}

void COptPage1::EnablePeriod() {
    const BOOL enable = IsDlgButtonChecked(IDC_OPT_AUTOSAVE) == BST_CHECKED;
    for (int id :
         {IDC_OPT_AUTOSAVE_TIME, IDC_OPT_AUTOSAVE_SPIN, IDC_OPT_AUTOSAVE_EVERY, IDC_OPT_AUTOSAVE_MIN})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), enable);
}

COptPage3::COptPage3() : COptionsPage(IDD_OPT_FORM_EDITOR) {}

void COptPage3::DoDataExchange(CDataExchange* pDX) {
    COptionsPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_OPT_AUTO_ADD_LABELS, m_bAutoAddLabels);
    DDX_Check(pDX, IDC_OPT_SIZE_TO_FIT, m_bSizeToFit);
    DDX_Check(pDX, IDC_OPT_SHOW_GRID, m_bShowGrid);
    DDX_Check(pDX, IDC_OPT_ALIGN_TO_GRID, m_bAlignToGrid);
    DDX_Text(pDX, IDC_OPT_GRID_WIDTH, m_nGridWidth);
    DDX_Text(pDX, IDC_OPT_GRID_HEIGHT, m_nGridHeight);
    DDX_Check(pDX, IDC_OPT_LOCK_ALL_FORMS, m_bAllFormsAreLockedAtStart);
}

COptPage4::COptPage4() : COptionsPage(IDD_OPT_WIDGET_INSPECTOR) {}

void COptPage4::DoDataExchange(CDataExchange* pDX) {
    COptionsPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_OPT_SHOW_EVENTS, m_bShowEventsPage);
    DDX_Check(pDX, IDC_OPT_SHOW_STATE, m_bShowStatePage);
    DDX_Check(pDX, IDC_OPT_SHOW_CHECK, m_bShowCheckPage);
    DDX_Check(pDX, IDC_OPT_SHOW_ONCHANGE, m_bShowOnChangePage);
    DDX_Check(pDX, IDC_OPT_SHOW_RESCUE, m_bShowRescuePage);
}

COptionsSheet::COptionsSheet(CWnd* pParentWnd) : CPropertySheet(IDS_OPT_PREFERENCES, pParentWnd) {
    AddPage(&m_page1);
    AddPage(&m_page3);
    AddPage(&m_page4);
}

// Flags and numbers share one list because each is an int. A new preference needs its pair here,
// or it is neither loaded nor stored. The pointers reach into the pages and into p, so the result
// must not outlive either.
std::vector<std::pair<int*, int*>> COptionsSheet::Bindings(PreferenceStore& p) {
    return {
        {&m_page1.m_bAutoSave, &p.m_bAutoSave},
        {&m_page1.m_nAutoSaveTime, &p.m_nAutoSaveTime},
        {&m_page1.m_bAutoSaveBeforeRun, &p.m_bAutoSaveBeforeRun},
        {&m_page3.m_bAutoAddLabels, &p.m_bAutoAddLabels},
        {&m_page3.m_bSizeToFit, &p.m_bSizeToFit},
        {&m_page3.m_bShowGrid, &p.m_bShowGrid},
        {&m_page3.m_bAlignToGrid, &p.m_bAlignToGrid},
        {&m_page3.m_nGridWidth, &p.m_nGridWidth},
        {&m_page3.m_nGridHeight, &p.m_nGridHeight},
        {&m_page3.m_bAllFormsAreLockedAtStart, &p.m_bAllFormsAreLockedAtStart},
        {&m_page4.m_bShowEventsPage, &p.m_bShowEventsPage},
        {&m_page4.m_bShowStatePage, &p.m_bShowStatePage},
        {&m_page4.m_bShowCheckPage, &p.m_bShowCheckPage},
        {&m_page4.m_bShowOnChangePage, &p.m_bShowOnChangePage},
        {&m_page4.m_bShowRescuePage, &p.m_bShowRescuePage},
    };
}

void COptionsSheet::LoadFromPreferences() {
    PreferenceStore* preferences = PreferenceStore::Get();
    if (!preferences)
        return;
    for (const auto& binding : Bindings(*preferences))
        *binding.first = *binding.second;
}

void COptionsSheet::StoreToPreferences() {
    PreferenceStore* preferences = PreferenceStore::Get();
    if (!preferences)
        return;
    // Stored as typed first and corrected in the store afterwards; the page's own copy of a grid
    // step keeps what the user entered.
    for (const auto& binding : Bindings(*preferences))
        *binding.second = *binding.first;
    // The grid steps have no range check on their page; a step the designer cannot use falls back
    // as it does in the profile.
    preferences->m_nGridWidth = ValidGridStep(preferences->m_nGridWidth);
    preferences->m_nGridHeight = ValidGridStep(preferences->m_nGridHeight);
}
