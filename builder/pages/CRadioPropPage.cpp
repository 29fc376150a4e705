// The RadioButton page.
#include "CRadioPropPage.h"

#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"

#include <iterator>

// Edits the look of radio buttons with check boxes, their text alignment with two lists and their
// value with a drop edit. The check boxes belong to the base class, while each alignment is a
// two-bit field described by an Alignment table. That table serves both directions: EntryOfStyle
// turns style bits into a list index, and the change handlers use the index to pick the bits for
// WriteField.
IMPLEMENT_DYNCREATE(CRadioPropPage, CStyleCheckPropPage)

using namespace zvid;

namespace {

constexpr StyleCheck kChecks[] = {{IDC_FLAT, BS_FLAT},
                                  {IDC_MULTI_LINE, BS_MULTILINE},
                                  {IDC_PUSH_LIKE, BS_PUSHLIKE},
                                  {IDC_LEFT_TEXT, BS_LEFTTEXT}};

constexpr int kValuePath[] = {Properties, RadioGroup, Action, 0};

// Each list's entries in their order and the field values they stand for; a field the page does
// not know shows no entry.
struct Alignment {
    // The mask of the field's bits; each of the values must lie inside it or EntryOfStyle could
    // not match it.
    int field;
    const char* names[3];
    int values[3];
};
// BS_VCENTER serves as value and mask alike, since it is BS_TOP and BS_BOTTOM together: 0x400 |
// 0x800 is 0xC00. BS_CENTER does the same for left and right, 0x100 | 0x200 being 0x300.
constexpr Alignment kVertical = {BS_VCENTER, {"Top", "Center", "Bottom"}, {BS_TOP, BS_VCENTER, BS_BOTTOM}};
constexpr Alignment kHorizontal = {BS_CENTER, {"Left", "Center", "Right"}, {BS_LEFT, BS_CENTER, BS_RIGHT}};

// Compares the masked field as a whole, because a test of single bits would take a centred style
// for "Top". A vertical field of 0x800 gives entry 2. A field of 0, with no alignment stored,
// gives -1.
int EntryOfStyle(const Alignment& alignment, int style) {
    for (int i = 0; i < 3; ++i)
        if ((style & alignment.field) == alignment.values[i])
            return i;
    return -1;
}

void FillList(CWnd* list, const Alignment& alignment) {
    for (const char* name : alignment.names)
        list->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
}

} // namespace

BEGIN_MESSAGE_MAP(CRadioPropPage, CStyleCheckPropPage)
ON_CBN_SELCHANGE(IDC_VERTICAL_ALIGNMENT, &CRadioPropPage::OnVerticalAlignment)
ON_CBN_SELCHANGE(IDC_HORIZONTAL_ALIGNMENT, &CRadioPropPage::OnHorizontalAlignment)
ON_EN_KILLFOCUS(IDC_RADIO_VALUE, &CRadioPropPage::OnValueChanged)
END_MESSAGE_MAP()

CRadioPropPage::CRadioPropPage()
    : CStyleCheckPropPage(IDD_RADIO_PAGE, kChecks, static_cast<int>(std::size(kChecks))) {
    m_value.Bind(1, IntegerTag, kValuePath);
}

BOOL CRadioPropPage::OnInitDialog() {
    CStyleCheckPropPage::OnInitDialog();
    // The lists are filled in table order, since the handlers use the list index directly as an
    // index into values.
    FillList(GetDlgItem(IDC_VERTICAL_ALIGNMENT), kVertical);
    FillList(GetDlgItem(IDC_HORIZONTAL_ALIGNMENT), kHorizontal);
    return TRUE;
}

void CRadioPropPage::DoDataExchange(CDataExchange* pDX) {
    CStyleCheckPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RADIO_VALUE, m_value);
    DDX_CBIndex(pDX, IDC_VERTICAL_ALIGNMENT, m_nVertical);
    DDX_CBIndex(pDX, IDC_HORIZONTAL_ALIGNMENT, m_nHorizontal);
}

void CRadioPropPage::LoadProperties() {
    CStyleCheckPropPage::LoadProperties();
    m_value.Refresh(GetSelection());
    const int style = StyleWord();
    m_nVertical = EntryOfStyle(kVertical, style);
    m_nHorizontal = EntryOfStyle(kHorizontal, style);
}

void CRadioPropPage::OnVerticalAlignment() {
    UpdateData(TRUE);
    // An empty list reports -1, which must not reach the table.
    if (m_nVertical >= 0 && m_nVertical < 3)
        WriteField(kVertical.field, kVertical.values[m_nVertical]);
}

void CRadioPropPage::OnHorizontalAlignment() {
    UpdateData(TRUE);
    if (m_nHorizontal >= 0 && m_nHorizontal < 3)
        WriteField(kHorizontal.field, kHorizontal.values[m_nHorizontal]);
}

void CRadioPropPage::OnValueChanged() {
    if (m_value.OnChange())
        MarkModified();
}
