// The UpDown page.
#include "CUpDownPropPage.h"

#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "EditPagesIds.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"

#include <commctrl.h>

#include <iterator>

// Translates between an up-down control's style bits and positions in two combo boxes.
// LoadProperties turns the style word into the two indexes, DDX_CBIndex carries them to and from
// the boxes, and the change handlers look the chosen index up in a value table and pass the bits
// to WriteField. Wrapping and the range edits are just registered in the constructor, through
// helpers of the base class.
IMPLEMENT_DYNCREATE(CUpDownPropPage, CStyleActionPage)

using namespace zvid;

namespace {

constexpr StyleBox kBoxes[] = {{IDC_WRAP_RANGE, UDS_WRAP, false}};

// Both paths end with 0 and part only at the last step.
constexpr int kMinPath[] = {Properties, UpDownGroup, Range, RangeMin, 0};
constexpr int kMaxPath[] = {Properties, UpDownGroup, Range, RangeMax, 0};

// Labels and values are parallel tables: position 1 is "Vertical" here and 0, no UDS_HORZ, below.
// Reorder them together, and LoadProperties with them, since it has the positions written out.
constexpr const char* kOrientations[] = {"Horizontal", "Vertical"};
constexpr int kOrientationValues[] = {UDS_HORZ, 0};
constexpr const char* kAttachments[] = {"Unattached", "Left", "Right"};
// Covers both alignment bits, so one field describes all three attachments and "Unattached" is
// neither bit.
constexpr int kAttachmentField = UDS_ALIGNLEFT | UDS_ALIGNRIGHT;
constexpr int kAttachmentValues[] = {0, UDS_ALIGNLEFT, UDS_ALIGNRIGHT};

} // namespace

BEGIN_MESSAGE_MAP(CUpDownPropPage, CStyleActionPage)
ON_CBN_SELCHANGE(IDC_ORIENTATION, &CUpDownPropPage::OnOrientation)
ON_CBN_SELCHANGE(IDC_ATTACHMENT, &CUpDownPropPage::OnAttachment)
END_MESSAGE_MAP()

CUpDownPropPage::CUpDownPropPage() : CStyleActionPage(IDD_UPDOWN_PAGE) {
    AddBoxes(kBoxes, static_cast<int>(std::size(kBoxes)));
    AddDropEdit(m_min, IDC_RANGE_MIN, kMinPath);
    AddDropEdit(m_max, IDC_RANGE_MAX, kMaxPath);
    AddTree(m_tree, IDC_CLICK_TREE, 'P');
    m_tree.SetAcceptsActions(true);
}

BOOL CUpDownPropPage::OnInitDialog() {
    CStyleActionPage::OnInitDialog();
    FillList(IDC_ORIENTATION, kOrientations, static_cast<int>(std::size(kOrientations)));
    FillList(IDC_ATTACHMENT, kAttachments, static_cast<int>(std::size(kAttachments)));
    return TRUE;
}

void CUpDownPropPage::DoDataExchange(CDataExchange* pDX) {
    CStyleActionPage::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_ORIENTATION, m_nOrientation);
    DDX_CBIndex(pDX, IDC_ATTACHMENT, m_nAttachment);
}

void CUpDownPropPage::LoadProperties() {
    CStyleActionPage::LoadProperties();
    const int style = StyleWord();
    m_nOrientation = (style & UDS_HORZ) ? 0 : 1;
    // Left is tested first, so a style with both bits shows as Left. UDS_HORZ | UDS_ALIGNRIGHT
    // gives orientation 0 and attachment 2.
    m_nAttachment = (style & UDS_ALIGNLEFT) ? 1 : (style & UDS_ALIGNRIGHT) ? 2 : 0;
    m_tree.LoadFromNode(ItemAt(SelectedWidgetNode(), {Actions, Mouse, OnClick}));
}

void CUpDownPropPage::OnOrientation() {
    // Fetches the new choice first; until then m_nOrientation still holds the previous index.
    UpdateData(TRUE);
    if (m_nOrientation >= 0 && m_nOrientation < static_cast<int>(std::size(kOrientationValues)))
        WriteField(UDS_HORZ, kOrientationValues[m_nOrientation]);
}

void CUpDownPropPage::OnAttachment() {
    UpdateData(TRUE);
    // The index is -1 while nothing is selected, which must not reach the table.
    if (m_nAttachment >= 0 && m_nAttachment < static_cast<int>(std::size(kAttachmentValues)))
        WriteField(kAttachmentField, kAttachmentValues[m_nAttachment]);
}
