// The property sheet's page selection.
#include "CControlPropSheet.h"

#include "AfxIds.h"
#include "CAbstractWidget.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CWidgetSelection.h"
#include "CZVWidget.h"
#include "ExpressionReaders.h"
#include "PreferenceStore.h"
#include "PropertyServer.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include "CAccelPropPage.h"
#include "CActionsPropPage.h"
#include "CBasicPropPage.h"
#include "CButtonPropPage.h"
#include "CCheckboxPropPage.h"
#include "CColumnsPropPage.h"
#include "CComboboxPropPage.h"
#include "CDateTimePropPage.h"
#include "CEditIntPropPage.h"
#include "CEditRealPropPage.h"
#include "CEditStrPropPage.h"
#include "CEnumComboboxPropPage.h"
#include "CEventPropPage.h"
#include "CFirstShowPropPage.h"
#include "CFormPropPage.h"
#include "CGroupBoxPropPage.h"
#include "CLabelPropPage.h"
#include "CListViewPropPage.h"
#include "CListboxPropPage.h"
#include "CMenuPropPage.h"
#include "COnChangePropPage.h"
#include "CPanelPropPage.h"
#include "CParamsPropPage.h"
#include "CProgressPropPage.h"
#include "CRadioPropPage.h"
#include "CRescuePropPage.h"
#include "CSplitterPropPage.h"
#include "CStatePropPage.h"
#include "CTabsPropPage.h"
#include "CTrackbarPropPage.h"
#include "CTreeViewPropPage.h"
#include "CUpDownPropPage.h"
#include "CValidatorsPropPage.h"

// Keeps one object of every page for the sheet's whole life and shows those that suit the
// selection, described by a 64-bit mask with one bit per page index. UpdatePages computes the
// wanted mask, lets ExchangePages add and remove pages against m_nShownMask, then settles the
// active page and the caption. m_bUpdating keeps pages from filling themselves during the
// exchange, and m_bActivePageRemoved tells UpdatePages that another page must be activated.
// NewPageMask and UpdateCaption need m_pFormWnd, which UpdatePages checks before calling them.
IMPLEMENT_DYNCREATE(CControlPropSheet, CPropertySheet)

using namespace zvid;

namespace {

using PageFactory = CControlPropPage* (*)();

template <class Page> CControlPropPage* MakePage() {
    return new Page;
}

// In the order of the page masks' bits. Bit 17 is a second integer Edit page that no kind asks
// for.
constexpr PageFactory kPageFactories[CControlPropSheet::kPageCount] = {
    MakePage<CEventPropPage>,        MakePage<CBasicPropPage>,      MakePage<CFormPropPage>,
    MakePage<CStatePropPage>,        MakePage<CValidatorsPropPage>, MakePage<CListboxPropPage>,
    MakePage<CButtonPropPage>,       MakePage<CActionsPropPage>,    MakePage<CLabelPropPage>,
    MakePage<CPanelPropPage>,        MakePage<CGroupBoxPropPage>,   MakePage<CRadioPropPage>,
    MakePage<CCheckboxPropPage>,     MakePage<CComboboxPropPage>,   MakePage<CEditIntPropPage>,
    MakePage<CEditStrPropPage>,      MakePage<CEditRealPropPage>,   MakePage<CEditIntPropPage>,
    MakePage<CListViewPropPage>,     MakePage<CTrackbarPropPage>,   MakePage<CColumnsPropPage>,
    MakePage<CParamsPropPage>,       MakePage<CMenuPropPage>,       MakePage<CRescuePropPage>,
    MakePage<CTabsPropPage>,         MakePage<COnChangePropPage>,   MakePage<CTreeViewPropPage>,
    MakePage<CUpDownPropPage>,       MakePage<CProgressPropPage>,   MakePage<CFirstShowPropPage>,
    MakePage<CDateTimePropPage>,     MakePage<CAccelPropPage>,      MakePage<CSplitterPropPage>,
    MakePage<CEnumComboboxPropPage>,
};

// The one must be 64 bits wide: the table runs to index 33, and shifting a 32-bit int that far is
// undefined.
constexpr std::uint64_t Bit(int page) {
    return std::uint64_t{1} << page;
}

// The pages the preferences can switch off.
struct PageSwitch {
    int page;
    int PreferenceStore::*on;
};
// The numbers are indexes into kPageFactories, for example 23 for the rescue page and 25 for the
// on-change page, so reordering the factories means changing them here too.
constexpr PageSwitch kPageSwitches[] = {
    {0, &PreferenceStore::m_bShowEventsPage},    {3, &PreferenceStore::m_bShowStatePage},
    {4, &PreferenceStore::m_bShowCheckPage},     {23, &PreferenceStore::m_bShowRescuePage},
    {25, &PreferenceStore::m_bShowOnChangePage},
};

bool HasMenuStrip(CFormEditWnd* window) {
    return window->GetMenuBar() != nullptr;
}

} // namespace

// All pages are created up front and owned by m_pages, so a page keeps its members while it is out
// of the sheet.
CControlPropSheet::CControlPropSheet(CWnd* pParentWnd) : CPropertySheet(AFX_IDS_APP_TITLE, pParentWnd) {
    for (int i = 0; i < kPageCount; ++i)
        m_pages[static_cast<size_t>(i)].reset(kPageFactories[i]());
    // A sheet window needs a page; the first update replaces it.
    AddPage(m_pages[0].get());
}

CControlPropSheet::~CControlPropSheet() = default;

// The sheet deletes itself once its window is gone, so it must be created with new, and no pointer
// to it may be used after that.
void CControlPropSheet::PostNcDestroy() {
    CPropertySheet::PostNcDestroy();
    delete this;
}

// Gives -1 for null or for a page this sheet does not own; as an active index, -1 matches no page
// in ExchangePages.
int CControlPropSheet::IndexOfPage(const CPropertyPage* page) const {
    for (int i = 0; i < kPageCount; ++i)
        if (page && m_pages[static_cast<size_t>(i)].get() == page)
            return i;
    return -1;
}

CControlPropPage* CControlPropSheet::PageAt(int index) const {
    return index >= 0 && index < kPageCount ? m_pages[static_cast<size_t>(index)].get() : nullptr;
}

// Without a selection commonMask is ignored and a form mask is used. Preferences then only take
// pages away: 0xB (pages 0, 1 and 3) with the events page switched off becomes 0xA. Null
// preferences remove nothing.
std::uint64_t CControlPropSheet::PageMaskFor(int selected, std::uint64_t commonMask, bool formHasMenu,
                                             bool callsFunction, const PreferenceStore* preferences) {
    std::uint64_t mask = selected == 0 ? (formHasMenu ? kFormWithMenuPageMask : kFormPageMask) : commonMask;
    if (preferences)
        for (const PageSwitch& pageSwitch : kPageSwitches)
            if (!(preferences->*pageSwitch.on))
                mask &= ~Bit(pageSwitch.page);
    // The parameters page is added only for a single widget, and after the preferences, so they
    // cannot remove it.
    if (selected == 1 && callsFunction)
        mask |= Bit(kParamsPage);
    return mask;
}

bool CControlPropSheet::CallsFunction(stobject* widgetNode) {
    stobject* call = widgetNode ? PropertyServer::GetProp2(widgetNode, Action, Callback) : nullptr;
    stobject* withArguments = call ? FindArgumentsNode(call) : nullptr;
    // A chain of a foreign file may lack its kind letter: it is then no function call.
    stobject* kind = withArguments ? zvf_get_prop(withArguments, FeatureKind) : nullptr;
    // The tag is checked before the letter is read, so only a character item is read as a
    // character.
    if (!kind || zvf_get_item_tag(kind) != CharacterTag)
        return false;
    const char letter = zvf_get_prop_char(kind);
    return letter == 'F' || letter == 'f';
}

std::uint64_t CControlPropSheet::NewPageMask() const {
    CWidgetSelection* selection =
        m_pFormWnd->GetSurface() ? m_pFormWnd->GetSurface()->GetSelection() : nullptr;
    const int selected = selection ? selection->GetCount() : 0;
    const std::uint64_t common = selection ? selection->GetCommonPageMask() : 0;
    // The count is tested first, so the first widget is asked for only when exactly one is
    // selected.
    const bool function = selected == 1 && CallsFunction(selection->GetFirstWidget()->GetNode());
    return PageMaskFor(selected, common, HasMenuStrip(m_pFormWnd), function, PreferenceStore::Get());
}

// Touches only the pages that differ. With pages 0 and 1 shown and 1 and 2 wanted, page 0 is
// removed, page 2 added and page 1 left in place. AddPage appends, so the tabs need not follow the
// order of the bits.
void CControlPropSheet::ExchangePages(std::uint64_t mask, int activeIndex) {
    m_bUpdating = 1;
    for (int b = 0; b < kPageCount; ++b) {
        const bool wanted = (mask & Bit(b)) != 0;
        const bool shown = (m_nShownMask & Bit(b)) != 0;
        CControlPropPage* page = m_pages[static_cast<size_t>(b)].get();
        if (wanted && !shown)
            AddPage(page);
        else if (wanted && shown && b == activeIndex)
            page->LoadProperties();
        else if (!wanted && shown) {
            if (b == activeIndex)
                m_bActivePageRemoved = 1;
            RemovePage(page);
        }
    }
    // This must be cleared before UpdatePages activates a page, since OnSetActive loads nothing
    // while it is set.
    m_bUpdating = 0;
    m_nShownMask = mask;
}

void CControlPropSheet::UpdatePages(CFormEditWnd* formWindow) {
    if (formWindow)
        m_pFormWnd = formWindow;
    if (!m_pFormWnd)
        return;
    // The index is taken before the exchange, because removing pages can change which one is
    // active.
    const int activeIndex = IndexOfPage(GetActivePage());
    ExchangePages(NewPageMask(), activeIndex);
    // The mask can be empty, so the page count is checked before the first page is activated.
    if (m_bActivePageRemoved && GetPageCount() > 0)
        SetActivePage(0);
    // ExchangePages only reloads the members of a page that stayed active; this copies them to its
    // controls.
    if (CPropertyPage* active = GetActivePage())
        active->UpdateData(FALSE);
    UpdateCaption();
    m_bActivePageRemoved = 0;
}

// The title goes to the sheet's parent window. It reads "Property of Form" without a selection,
// "Property of Widgets Group" for several widgets, and for one widget its feature text followed by
// its kind in brackets.
void CControlPropSheet::UpdateCaption() const {
    CWnd* frame = m_hWnd ? CWnd::FromHandle(::GetParent(m_hWnd)) : nullptr;
    if (!frame)
        return;
    CWidgetSelection* selection =
        m_pFormWnd->GetSurface() ? m_pFormWnd->GetSurface()->GetSelection() : nullptr;
    const int selected = selection ? selection->GetCount() : 0;
    CString caption = "Property of ";
    if (selected == 0) {
        caption += "Form";
    } else if (selected == 1) {
        CZVUsedWidget* widget = selection->GetFirstWidget();
        // A widget may have no definition or kind; the brackets then stay empty.
        CAbstractWidget* kind = widget->GetDefinition() ? widget->GetDefinition()->GetKind() : nullptr;
        caption += widget->GetFeatureText();
        caption += " [";
        caption += kind ? kind->GetKindName(widget->GetNode()) : "";
        caption += "]";
    } else {
        caption += "Widgets Group";
    }
    frame->SetWindowText(caption);
}
