// The floating property sheet's pages: all 34 are made once; each page update shows exactly the
// pages that apply to the edited form window's selection (the pages common to the selected kinds,
// or the form's fixed set), less those switched off in the preferences, plus the function
// parameters' page for one widget that calls a function.
#pragma once

#include "CPropertySheet.h"

#include <array>
#include <cstdint>
#include <memory>

class CControlPropPage;
class CFormEditWnd;
class PreferenceStore;
class stobject;

class CControlPropSheet : public CPropertySheet {
    DECLARE_DYNCREATE(CControlPropSheet)
public:
    explicit CControlPropSheet(CWnd* pParentWnd = nullptr);
    ~CControlPropSheet() override;

    static constexpr int kPageCount = 34;
    // The pages of a form, and of a form with a menu strip.
    static constexpr std::uint64_t kFormPageMask = 0xA0800015;
    static constexpr std::uint64_t kFormWithMenuPageMask = 0xA0C00015;
    static constexpr int kParamsPage = 21;

    // The page's index in the page array (its bit in the page masks), or -1.
    int IndexOfPage(const CPropertyPage* page) const;
    CControlPropPage* PageAt(int index) const;
    // Retargets the sheet (null keeps the form window) and shows the pages that apply.
    void UpdatePages(CFormEditWnd* formWindow);

    CFormEditWnd* GetFormWindow() const { return m_pFormWnd; }
    bool IsUpdating() const { return m_bUpdating != 0; }
    std::uint64_t GetShownMask() const { return m_nShownMask; }

    // The pages for a selection of that many widgets with those common pages, on a form with or
    // without a menu strip, under the preferences' page switches.
    static std::uint64_t PageMaskFor(int selected, std::uint64_t commonMask, bool formHasMenu,
                                     bool callsFunction, const PreferenceStore* preferences);
    // True when the first call of the widget's action is a function call.
    static bool CallsFunction(stobject* widgetNode);

protected:
    void PostNcDestroy() override;

private:
    std::uint64_t NewPageMask() const;
    void ExchangePages(std::uint64_t mask, int activeIndex);
    void UpdateCaption() const;

    std::array<std::unique_ptr<CControlPropPage>, kPageCount> m_pages;
    CFormEditWnd* m_pFormWnd = nullptr;
    int m_bUpdating = 1;
    int m_bActivePageRemoved = 1;
    std::uint64_t m_nShownMask = 1;
};
