// The wizard's features and their owner-drawn lists.
#include "CFeaturesBox.h"

#include "CDC.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int kTextLeft = 23;
constexpr int kTextTop = 3;
constexpr int kIconLeft = 5;
constexpr int kExtraWidth = 121;

} // namespace

CWizFeature::CWizFeature(AttributeEntry* feature, int icon, CZVDefaultWidget* definition,
                         CJavaClass* classItem)
    : CJavaAttribute(feature, 0), m_nIcon(icon), m_pDefinition(definition), m_pClassItem(classItem) {
    // Copy builds through this constructor too, so a copy gets the same parent as its original.
    SetParent(classItem);
}

// The caller owns the new object. It shares the definition and the class item with the original,
// so both must outlive either feature.
CWizFeature* CWizFeature::Copy() const {
    return new CWizFeature(GetFeature(), m_nIcon, m_pDefinition, m_pClassItem);
}

CFeaturesBox::~CFeaturesBox() {
    // The icons are loaded without LR_SHARED, so they belong to this list and have to be destroyed
    // here.
    for (auto& icon : m_icons)
        ::DestroyIcon(icon.second);
    if (m_hLettersFont)
        ::DeleteObject(m_hLettersFont);
}

int CFeaturesBox::AddFeature(CWizFeature* feature) {
    const int row = GetCount();
    InsertRow(row, feature);
    return row;
}

void CFeaturesBox::InsertRow(int row, CWizFeature* feature) {
    // The list measures the row while it inserts it, before the row holds its feature: the item
    // data it measures with is then no feature (none on Windows, the row's text under Wine).
    m_pInserting = feature;
    const int inserted = InsertString(row, feature->GetText());
    m_pInserting = nullptr;
    if (inserted < 0)
        return;
    SetItemData(inserted, reinterpret_cast<DWORD_PTR>(feature));
    // The extent only grows here; shrinking it is left to DeleteRow, which knows when a widest row
    // has gone.
    const int width = RowWidth(feature->GetShownText());
    if (width > GetHorizontalExtent())
        SetHorizontalExtent(width);
}

void CFeaturesBox::DeleteRow(int row) {
    // Asked before the row is deleted, while its feature can still be reached. The other rows need
    // measuring again only if this one was as wide as the extent.
    const bool widest = RowWidth(FeatureAt(row)->GetShownText()) >= GetHorizontalExtent();
    DeleteString(row);
    if (widest)
        FitExtent();
}

void CFeaturesBox::Clear() {
    ResetContent();
    SetHorizontalExtent(0);
}

void CFeaturesBox::FitExtent() {
    int widest = 0;
    for (int row = 0; row < GetCount(); ++row)
        widest = std::max(widest, RowWidth(FeatureAt(row)->GetShownText()));
    SetHorizontalExtent(widest);
}

HFONT CFeaturesBox::FontFor(const std::wstring& text) const {
    auto own = reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
    // The conversion writes no text; it only reports whether some character has no place in the
    // code page. For an empty text the call fails, the flag stays FALSE and the list's own font is
    // used.
    BOOL lacking = FALSE;
    ::WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                          &lacking);
    if (!lacking)
        return own;
    // Made once and kept until the destructor, so callers must not delete the returned font. If it
    // cannot be created, the list's own font serves instead.
    if (!m_hLettersFont) {
        LOGFONTW shape{};
        ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof shape, &shape);
        LOGFONTW ownShape{};
        if (own && ::GetObjectW(own, sizeof ownShape, &ownShape))
            shape.lfHeight = ownShape.lfHeight;
        m_hLettersFont = ::CreateFontIndirectW(&shape);
    }
    return m_hLettersFont ? m_hLettersFont : own;
}

SIZE CFeaturesBox::TextSize(const std::wstring& text) const {
    SIZE size{};
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ oldFont = ::SelectObject(dc, FontFor(text));
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, oldFont);
    ::ReleaseDC(m_hWnd, dc);
    return size;
}

int CFeaturesBox::RowWidth(const std::wstring& text) const {
    // A text 80 pixels wide gives a row of 201.
    return TextSize(text).cx + kExtraWidth;
}

std::vector<int> CFeaturesBox::SelectedRows() const {
    // GetSelCount gives a negative value on error or for a single-selection list, hence the clamp
    // to an empty result.
    std::vector<int> rows(std::max(0, GetSelCount()));
    if (!rows.empty())
        rows.resize(std::max(0, GetSelItems(static_cast<int>(rows.size()), rows.data())));
    // The MoveChosen functions read the first and last selected rows from the ends of this vector
    // and need it ascending.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CFeaturesBox::SelectRows(int first, int count) {
    // Row -1 stands for the whole list, so this clears the old selection. Afterwards SelectRows(2,
    // 3) leaves rows 2, 3 and 4 selected.
    SetSel(-1, FALSE);
    for (int row = first; row < first + count; ++row)
        SetSel(row, TRUE);
}

HICON CFeaturesBox::IconFor(int id) {
    for (auto& icon : m_icons)
        if (icon.first == id)
            return icon.second;
    auto* icon = static_cast<HICON>(
        ::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_ICON, kIconSize, kIconSize, 0));
    // A failed load is stored as well, so a missing icon is looked up once and not at every
    // repaint.
    m_icons.emplace_back(id, icon);
    return icon;
}

void CFeaturesBox::DrawItem(LPDRAWITEMSTRUCT draw) {
    // The list sends -1 when it has no rows and only the focus is to be drawn.
    if (draw->itemID == static_cast<UINT>(-1))
        return;
    const bool selected = (draw->itemState & ODS_SELECTED) != 0;
    HDC dc = draw->hDC;
    ::FillRect(dc, &draw->rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    auto* feature = reinterpret_cast<CWizFeature*>(draw->itemData);
    if (!feature)
        return;
    // The device context belongs to the list, so its mode, colour and font are put back after the
    // text.
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour =
        ::SetTextColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const std::wstring text = feature->GetShownText();
    HGDIOBJ oldFont = ::SelectObject(dc, FontFor(text));
    ::TextOutW(dc, draw->rcItem.left + kTextLeft, draw->rcItem.top + kTextTop, text.c_str(),
               static_cast<int>(text.size()));
    ::SelectObject(dc, oldFont);
    ::SetTextColor(dc, oldColour);
    ::SetBkMode(dc, oldMode);
    if (HICON icon = IconFor(feature->GetIcon()))
        ::DrawIconEx(dc, draw->rcItem.left + kIconLeft, draw->rcItem.top, icon, kIconSize, kIconSize, 0,
                     nullptr, DI_NORMAL);
}

void CFeaturesBox::MeasureItem(LPMEASUREITEMSTRUCT measure) {
    measure->itemHeight = kIconSize;
    // Uses the feature that InsertRow has set aside, not the item data in the structure. A call
    // outside an insertion gets the icon's height alone.
    CWizFeature* feature = m_pInserting;
    if (!feature || !m_hWnd)
        return;
    const SIZE size = TextSize(feature->GetShownText());
    measure->itemHeight = std::max<UINT>(kIconSize, size.cy);
    measure->itemWidth = size.cx + kExtraWidth;
}

CAvailFeaturesBox::~CAvailFeaturesBox() {
    // The features can be reached only through the item data of the list's window, so they are
    // deleted here while it exists. The base destructor could not do it: it frees only the icons
    // and the font.
    if (m_hWnd)
        Clear();
}

int CAvailFeaturesBox::AddFeature(CWizFeature* feature) {
    int row = 0;
    for (const int count = GetCount(); row < count; ++row)
        if (std::strcmp(FeatureAt(row)->GetText(), feature->GetText()) > 0)
            break;
    InsertRow(row, feature);
    return row;
}

void CAvailFeaturesBox::DeleteRow(int row) {
    // The feature is deleted last, because the base method still reads its text to measure the
    // row.
    CWizFeature* feature = FeatureAt(row);
    CFeaturesBox::DeleteRow(row);
    delete feature;
}

void CAvailFeaturesBox::Clear() {
    // The features go before the rows, since ResetContent drops the item data that points to them.
    for (int row = 0; row < GetCount(); ++row)
        delete FeatureAt(row);
    CFeaturesBox::Clear();
}

int MoveChosenUp(std::vector<CWizFeature*>& chosen, const std::vector<int>& selected) {
    if (selected.empty() || selected.front() == 0)
        return -1;
    // Ascending order carries a block along whole: with rows 1 and 2 of a, b, c selected, the
    // swaps give b, a, c and then b, c, a, and the result is 0. A selection that includes row 0
    // does not move at all.
    for (int row : selected)
        std::swap(chosen[row], chosen[row - 1]);
    return selected.front() - 1;
}

int MoveChosenDown(std::vector<CWizFeature*>& chosen, const std::vector<int>& selected) {
    const int last = static_cast<int>(chosen.size()) - 1;
    if (selected.empty() || selected.back() >= last)
        return -1;
    // Goes from the last row back, so that no selected feature is swapped twice: rows 0 and 1 of
    // a, b, c become a, c, b and then c, a, b, and the result is 1.
    for (auto row = selected.rbegin(); row != selected.rend(); ++row)
        std::swap(chosen[*row], chosen[*row + 1]);
    return selected.front() + 1;
}

int MoveChosenToTop(std::vector<CWizFeature*>& chosen, const std::vector<int>& selected) {
    if (selected.empty() || selected.front() == 0)
        return -1;
    for (auto row = selected.rbegin(); row != selected.rend(); ++row)
        std::swap(chosen[*row], chosen.front());
    return 0;
}

int MoveChosenToBottom(std::vector<CWizFeature*>& chosen, const std::vector<int>& selected) {
    const int last = static_cast<int>(chosen.size()) - 1;
    if (selected.empty() || selected.back() >= last)
        return -1;
    for (int row : selected)
        std::swap(chosen[row], chosen.back());
    return last + 1 - static_cast<int>(selected.size());
}
