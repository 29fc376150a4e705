// The ListBox page.
#include "CListboxPropPage.h"

#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"

#include <iterator>

// Edits the style of list boxes with check boxes and a selection type list, and their initial
// selection with two drop edits. The single-bit styles are left to the base class through kChecks;
// the selection type is handled here because it is one choice spread over two bits. LoadProperties
// turns those bits into a list index, and OnSelectionType turns an index back into bits.
IMPLEMENT_DYNCREATE(CListboxPropPage, CStyleCheckPropPage)

using namespace zvid;

namespace {

constexpr StyleCheck kChecks[] = {
    {IDC_SORT_ITEMS, LBS_SORT},          {IDC_BORDER, WS_BORDER},
    {IDC_USE_TABSTOPS, LBS_USETABSTOPS}, {IDC_NO_INTEGRAL_HEIGHT, LBS_NOINTEGRALHEIGHT},
    {IDC_VERTICAL_SCROLL, WS_VSCROLL},   {IDC_HORIZONTAL_SCROLL, WS_HSCROLL},
    {IDC_MULTI_COLUMN, LBS_MULTICOLUMN},
};

constexpr int kIndexesPath[] = {Properties, ListBoxGroup, Selection, 0};
constexpr int kItemPath[] = {Properties, ListBoxGroup, SelectedItem, 0};

// "Single", "Multiple", "Extended": the field values of the list's entries.
constexpr const char* kSelectionTypes[] = {"Single", "Multiple", "Extended"};
// Both bits form one field, so a change from "Multiple" to "Extended" is passed on as a new value
// for the pair and not as a single added bit.
constexpr int kSelectionField = LBS_MULTIPLESEL | LBS_EXTENDEDSEL;
constexpr int kSelectionValues[] = {0, LBS_MULTIPLESEL, LBS_EXTENDEDSEL};

} // namespace

BEGIN_MESSAGE_MAP(CListboxPropPage, CStyleCheckPropPage)
ON_CBN_SELCHANGE(IDC_SELECTION_TYPE, &CListboxPropPage::OnSelectionType)
ON_EN_KILLFOCUS(IDC_SELECTED_INDEXES, &CListboxPropPage::OnIndexesChanged)
ON_EN_KILLFOCUS(IDC_SELECTED_ITEM, &CListboxPropPage::OnItemChanged)
END_MESSAGE_MAP()

CListboxPropPage::CListboxPropPage()
    : CStyleCheckPropPage(IDD_LISTBOX_PAGE, kChecks, static_cast<int>(std::size(kChecks))) {
    m_indexes.Bind(1, IntegerTag, kIndexesPath);
    m_item.Bind(1, IntegerTag, kItemPath);
}

BOOL CListboxPropPage::OnInitDialog() {
    CStyleCheckPropPage::OnInitDialog();
    // The order must match kSelectionValues, which OnSelectionType indexes with the position of
    // the chosen entry.
    for (const char* name : kSelectionTypes)
        ::SendDlgItemMessageA(m_hWnd, IDC_SELECTION_TYPE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    return TRUE;
}

void CListboxPropPage::DoDataExchange(CDataExchange* pDX) {
    CStyleCheckPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SELECTED_INDEXES, m_indexes);
    DDX_Control(pDX, IDC_SELECTED_ITEM, m_item);
    DDX_CBIndex(pDX, IDC_SELECTION_TYPE, m_nSelectionType);
}

void CListboxPropPage::LoadProperties() {
    CStyleCheckPropPage::LoadProperties();
    m_indexes.Refresh(GetSelection());
    m_item.Refresh(GetSelection());
    const int style = StyleWord();
    // The multiple-selection bit is tested first, so a style holding both bits shows as
    // "Multiple". With LBS_EXTENDEDSEL alone the index is 2, and with neither bit it is 0.
    m_nSelectionType = (style & LBS_MULTIPLESEL) ? 1 : (style & LBS_EXTENDEDSEL) ? 2 : 0;
}

void CListboxPropPage::OnSelectionType() {
    UpdateData(TRUE);
    // The index is -1 when the list has no choice, so the lower bound guards the table access too.
    if (m_nSelectionType >= 0 && m_nSelectionType < static_cast<int>(std::size(kSelectionValues)))
        WriteField(kSelectionField, kSelectionValues[m_nSelectionType]);
}

void CListboxPropPage::OnIndexesChanged() {
    if (m_indexes.OnChange())
        MarkModified();
}

void CListboxPropPage::OnItemChanged() {
    if (m_item.OnChange())
        MarkModified();
}
