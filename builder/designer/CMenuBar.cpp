// The menu strips of form editor windows and the menu font, metrics and colours they share.
#include "CMenuBar.h"

#include "CDataItem.h"
#include "CEntryItem.h"
#include "CPopUpItem.h"
#include "DesignerDrawing.h"
#include "MenuLogFont.h"

namespace {

MenuMetrics g_metrics;
int g_stripCount = 0;

// The user's menu font when the registry holds one that can be made, else the fixed default.
HFONT CreateMenuFont() {
    LOGFONTA stored;
    if (ReadMenuLogFont(stored))
        if (HFONT font = ::CreateFontIndirectA(&stored))
            return font;
    const LOGFONTA fallback = DefaultMenuLogFont();
    return ::CreateFontIndirectA(&fallback);
}

// The selected entry is the program's; a strip answers only for its own.
bool IsOwnEntry(CPopUpItem* bar, CEntryItem* entry) {
    return bar && entry && entry->GetMenu()->GetRootMenu() == bar;
}

} // namespace

CMenuBar::CMenuBar(CWnd* owner, stobject* menuItem) : m_pOwner(owner), m_pMenuItem(menuItem) {
    if (g_stripCount++ == 0)
        MakeMetrics(owner);
    m_pRoot = new CDataItem(menuItem);
    m_pRoot->LoadChildren();
    if (m_pRoot->GetChildCount() == 0)
        m_pRoot->AddSeparator();
    m_pBarPopup = new CPopUpItem(0, 0, owner, nullptr, m_pRoot, 1);
}

CMenuBar::~CMenuBar() {
    DestroyBarPopup();
    delete m_pRoot;
    if (--g_stripCount == 0)
        ReleaseMetrics();
}

const MenuMetrics& CMenuBar::Metrics() {
    return g_metrics;
}

int CMenuBar::StripCount() {
    return g_stripCount;
}

void CMenuBar::MakeMetrics(CWnd* owner) {
    g_metrics.font = CreateMenuFont();
    HDC dc = ::GetDC(owner->GetSafeHwnd());
    HGDIOBJ old = ::SelectObject(dc, g_metrics.font);
    TEXTMETRICA text{};
    ::GetTextMetricsA(dc, &text);
    ::SelectObject(dc, old);
    ::ReleaseDC(owner->GetSafeHwnd(), dc);
    g_metrics.textHeight = text.tmHeight;
    g_metrics.menuColour = ::GetSysColor(COLOR_MENU);
    g_metrics.menuTextColour = ::GetSysColor(COLOR_MENUTEXT);
    g_metrics.greyTextColour = ::GetSysColor(COLOR_GRAYTEXT);
    // The selected entry's frame fills the gap between entries.
    g_nDesignerHandleSize = MenuMetrics::kGap;
}

void CMenuBar::ReleaseMetrics() {
    ::DeleteObject(g_metrics.font);
    g_metrics = MenuMetrics();
}

void CMenuBar::CloseAll() {
    if (!m_pBarPopup)
        return;
    if (IsOwnEntry(m_pBarPopup, CPopUpItem::GetSelectedEntry()))
        m_pBarPopup->CloseAll();
    else
        m_pBarPopup->CloseChild();
}

void CMenuBar::UpdateSelectedEntry() {
    CEntryItem* selected = CPopUpItem::GetSelectedEntry();
    if (IsOwnEntry(m_pBarPopup, selected))
        selected->GetMenu()->UpdateSelectedEntry();
}

void CMenuBar::DestroyBarPopup() {
    delete m_pBarPopup;
    m_pBarPopup = nullptr;
}

void CMenuBar::Relayout() {
    if (m_pBarPopup)
        m_pBarPopup->Relayout();
}

CDataItem* CMenuBar::GetSelectedItem() const {
    CEntryItem* selected = CPopUpItem::GetSelectedEntry();
    return IsOwnEntry(m_pBarPopup, selected) ? selected->GetData() : nullptr;
}

int CMenuBar::GetBarHeight() const {
    return m_pBarPopup ? m_pBarPopup->GetRect().Height() : 0;
}
