// The Trackbar page.
#include "CTrackbarPropPage.h"

#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "EditPagesIds.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"

#include <commctrl.h>

#include <iterator>

// Connects two drop-down lists, four style check boxes, four number edits and an action tree to
// the selected trackbars. The constructor registers boxes, edits and the tree with the base page,
// which loads them; only the two lists are handled here, by turning style bits into list indexes
// in LoadProperties and back into bits in OnOrientation and OnTickPoint. UpdateEnabling reads the
// check boxes, so it runs after the base page has loaded them and again when one of the two boxes
// it depends on is written.
IMPLEMENT_DYNCREATE(CTrackbarPropPage, CStyleActionPage)

using namespace zvid;

namespace {

// Ticks and thumb are shown unless their "no" bit is set.
constexpr StyleBox kBoxes[] = {{IDC_BORDER, WS_BORDER, false},
                               {IDC_SHOW_SELECTION, TBS_ENABLESELRANGE, false},
                               {IDC_SHOW_TICKS, TBS_NOTICKS, true},
                               {IDC_SHOW_THUMB, TBS_NOTHUMB, true}};

constexpr int kMaxPath[] = {Properties, TrackbarGroup, Range, RangeMax, 0};
constexpr int kMinPath[] = {Properties, TrackbarGroup, Range, RangeMin, 0};
// The selection's two ends use the same RangeMin and RangeMax ids as the range, told apart only by
// the group above them.
constexpr int kStartPath[] = {Properties, TrackbarGroup, zvid::Selection, RangeMin, 0};
constexpr int kEndPath[] = {Properties, TrackbarGroup, zvid::Selection, RangeMax, 0};

constexpr const char* kOrientations[] = {"Default", "Horizontal", "Vertical"};
constexpr int kVerticalIndex = 2;
constexpr const char* kTickPoints[] = {"Both", "Top/Left", "Bottom/Right"};
// Both bits form one field, so choosing "Top/Left" also has to clear TBS_BOTH. The order of
// kTickValues must match kTickPoints, as the list index picks the value.
constexpr int kTickField = TBS_BOTH | TBS_TOP;
// "Bottom/Right" is the trackbar's own placement: no bit.
constexpr int kTickValues[] = {TBS_BOTH, TBS_TOP, 0};

} // namespace

BEGIN_MESSAGE_MAP(CTrackbarPropPage, CStyleActionPage)
ON_CBN_SELCHANGE(IDC_ORIENTATION, &CTrackbarPropPage::OnOrientation)
ON_CBN_SELCHANGE(IDC_TICK_POINT, &CTrackbarPropPage::OnTickPoint)
END_MESSAGE_MAP()

CTrackbarPropPage::CTrackbarPropPage() : CStyleActionPage(IDD_TRACKBAR_PAGE) {
    AddBoxes(kBoxes, static_cast<int>(std::size(kBoxes)));
    AddDropEdit(m_max, IDC_RANGE_MAX, kMaxPath);
    AddDropEdit(m_min, IDC_RANGE_MIN, kMinPath);
    AddDropEdit(m_selectionStart, IDC_SELECTION_START, kStartPath);
    AddDropEdit(m_selectionEnd, IDC_SELECTION_END, kEndPath);
    AddTree(m_tree, IDC_CLICK_TREE, 'P');
    m_tree.SetAcceptsActions(true);
}

BOOL CTrackbarPropPage::OnInitDialog() {
    CStyleActionPage::OnInitDialog();
    FillList(IDC_ORIENTATION, kOrientations, static_cast<int>(std::size(kOrientations)));
    FillList(IDC_TICK_POINT, kTickPoints, static_cast<int>(std::size(kTickPoints)));
    return TRUE;
}

void CTrackbarPropPage::DoDataExchange(CDataExchange* pDX) {
    CStyleActionPage::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_TICK_POINT, m_nTickPoint);
    DDX_CBIndex(pDX, IDC_ORIENTATION, m_nOrientation);
}

void CTrackbarPropPage::LoadProperties() {
    CStyleActionPage::LoadProperties();
    const int style = StyleWord();
    // A horizontal trackbar loads as index 0, "Default"; index 1 is not told apart from it in the
    // style.
    m_nOrientation = (style & TBS_VERT) ? kVerticalIndex : 0;
    // TBS_BOTH is tested first and wins when both bits are set; with neither bit the index is 2,
    // "Bottom/Right".
    m_nTickPoint = (style & TBS_BOTH) ? 0 : (style & TBS_TOP) ? 1 : 2;
    UpdateEnabling();
    m_tree.LoadFromNode(ItemAt(SelectedWidgetNode(), {Actions, Mouse, OnClick}));
}

void CTrackbarPropPage::UpdateEnabling() {
    // The boxes and controls exist only once the page has its window, while properties may be
    // loaded earlier.
    if (!m_hWnd)
        return;
    const BOOL selection = IsBoxChecked(IDC_SHOW_SELECTION);
    for (int id : {IDC_SELECTION_START, IDC_SELECTION_END, IDC_FROM_LABEL, IDC_TO_LABEL})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), selection);
    const BOOL ticks = IsBoxChecked(IDC_SHOW_TICKS);
    for (int id : {IDC_TICK_POINT, IDC_POINT_LABEL})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), ticks);
}

void CTrackbarPropPage::OnBoxWritten(int id) {
    if (id == IDC_SHOW_SELECTION || id == IDC_SHOW_TICKS)
        UpdateEnabling();
}

// "Horizontal" is the trackbar's own orientation, stored as "Default" is.
void CTrackbarPropPage::OnOrientation() {
    UpdateData(TRUE);
    // The index is -1 when nothing is selected in the list, and then no style is written.
    if (m_nOrientation >= 0)
        WriteField(TBS_VERT, m_nOrientation == kVerticalIndex ? TBS_VERT : 0);
}

void CTrackbarPropPage::OnTickPoint() {
    UpdateData(TRUE);
    if (m_nTickPoint >= 0 && m_nTickPoint < static_cast<int>(std::size(kTickValues)))
        WriteField(kTickField, kTickValues[m_nTickPoint]);
}
