// The style boxes, drop edits and trees of the plain widget pages.
#include "CStyleActionPage.h"

#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "CWidgetSelection.h"
#include "PropertyIds.h"

using namespace zvid;

namespace {
// Every check box and edit of these pages has an id in this range.
constexpr UINT kFirstControlId = 1000;
// Both ranged entries of the message map end at this id, so a box or edit numbered beyond it would
// reach neither handler.
constexpr UINT kLastControlId = 1199;
} // namespace

// A ranged form of ON_EN_KILLFOCUS. The entry matches the notification code as well as the id, so
// one id range can serve the boxes' clicks and the edits' loss of focus.
#define ON_EN_KILLFOCUS_RANGE(id, idLast, memberFxn)                                                         \
    ZV_ENTRY(WM_COMMAND, EN_KILLFOCUS, id, idLast, OnCommandRangeThunk, memberFxn)

BEGIN_MESSAGE_MAP(CStyleActionPage, CActionTreePage)
ON_COMMAND_RANGE(kFirstControlId, kLastControlId, &CStyleActionPage::OnBoxClicked)
ON_EN_KILLFOCUS_RANGE(kFirstControlId, kLastControlId, &CStyleActionPage::OnEditKillFocus)
END_MESSAGE_MAP()

CStyleActionPage::CStyleActionPage(UINT nIDTemplate) : CActionTreePage(nIDTemplate) {}

// The values are sized with the boxes because both vectors are read by the same index. A second
// call replaces the boxes of the first.
void CStyleActionPage::AddBoxes(const StyleBox* boxes, int count) {
    m_boxes.assign(boxes, boxes + count);
    m_boxValues.assign(static_cast<size_t>(count), 0);
}

// Only the edit's address is kept, so the edit must live as long as the page, and it must be added
// before the first data exchange that is to attach it.
void CStyleActionPage::AddDropEdit(CDropEdit& edit, int id, const int* path) {
    edit.Bind(1, IntegerTag, path);
    m_edits.push_back({&edit, id});
}

void CStyleActionPage::DoDataExchange(CDataExchange* pDX) {
    CActionTreePage::DoDataExchange(pDX);
    for (const EditSlot& slot : m_edits)
        DDX_Control(pDX, slot.id, *slot.edit);
    for (size_t i = 0; i < m_boxes.size(); ++i)
        DDX_Check(pDX, m_boxes[i].id, m_boxValues[i]);
}

void CStyleActionPage::FillList(int id, const char* const* texts, int count) {
    for (int i = 0; i < count; ++i)
        ::SendDlgItemMessageA(m_hWnd, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texts[i]));
}

int CStyleActionPage::StyleWord() const {
    stobject* node = SelectedWidgetNode();
    return node ? GetPropIntDef(GetProp3(node, Properties, Window, Style), 0) : 0;
}

void CStyleActionPage::LoadProperties() {
    const int style = StyleWord();
    // A box with several bits counts them as set when any one is. With setWhenUnchecked, a set bit
    // gives true != true, so 0, and a clear bit gives false != true, so 1.
    for (size_t i = 0; i < m_boxes.size(); ++i)
        m_boxValues[i] = ((style & m_boxes[i].bits) != 0) != m_boxes[i].setWhenUnchecked ? 1 : 0;
    for (const EditSlot& slot : m_edits)
        slot.edit->Refresh(GetSelection());
}

bool CStyleActionPage::IsBoxChecked(int id) const {
    for (size_t i = 0; i < m_boxes.size(); ++i)
        if (m_boxes[i].id == id)
            return m_boxValues[i] != 0;
    return false;
}

void CStyleActionPage::OnBoxWritten(int) {}

void CStyleActionPage::OnBoxClicked(UINT id) {
    for (const StyleBox& box : m_boxes) {
        if (static_cast<UINT>(box.id) != id)
            continue;
        // IsBoxChecked reads m_boxValues, which hold the state before the click until this
        // exchange.
        UpdateData(TRUE);
        // The inequality used for loading also maps back: checking an inverted box gives true !=
        // true, so its bits are cleared.
        WriteBits(box.bits, IsBoxChecked(box.id) != box.setWhenUnchecked);
        OnBoxWritten(box.id);
    }
}

void CStyleActionPage::OnEditKillFocus(UINT id) {
    for (const EditSlot& slot : m_edits)
        if (static_cast<UINT>(slot.id) == id && slot.edit->OnChange())
            MarkModified();
}
