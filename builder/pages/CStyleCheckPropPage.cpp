// The style check boxes of the plain pages.
#include "CStyleCheckPropPage.h"

#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "CWidgetSelection.h"
#include "PropertyIds.h"

using namespace zvid;

namespace {
// Every check box of these pages has an id in this range.
constexpr UINT kFirstCheckId = 1000;
constexpr UINT kLastCheckId = 1199;
} // namespace

BEGIN_MESSAGE_MAP(CStyleCheckPropPage, CControlPropPage)
ON_COMMAND_RANGE(kFirstCheckId, kLastCheckId, &CStyleCheckPropPage::OnCheckClicked)
END_MESSAGE_MAP()

CStyleCheckPropPage::CStyleCheckPropPage(UINT nIDTemplate, const StyleCheck* checks, int count)
    : CControlPropPage(nIDTemplate), m_pChecks(checks), m_checkValues(static_cast<size_t>(count), 0) {}

// The page keeps the caller's table by pointer, so it must outlive the page and have at least as
// many entries as m_checkValues, whose size bounds the loops.
void CStyleCheckPropPage::DoDataExchange(CDataExchange* pDX) {
    CControlPropPage::DoDataExchange(pDX);
    for (size_t i = 0; i < m_checkValues.size(); ++i)
        DDX_Check(pDX, m_pChecks[i].id, m_checkValues[i]);
}

int CStyleCheckPropPage::StyleWord() const {
    stobject* node = GetEditedNode();
    return node ? GetPropIntDef(GetProp3(node, Properties, Window, Style), 0) : 0;
}

void CStyleCheckPropPage::LoadProperties() {
    const int style = StyleWord();
    // A check of several bits shows as set when any of them is, although a click writes them all.
    for (size_t i = 0; i < m_checkValues.size(); ++i)
        m_checkValues[i] = (style & m_pChecks[i].bits) ? 1 : 0;
}

void CStyleCheckPropPage::OnCheckClicked(UINT id) {
    CWidgetSelection* selection = GetSelection();
    for (size_t i = 0; i < m_checkValues.size(); ++i) {
        // Without a selection there is nothing to write to, and the stored values stay as they
        // were loaded.
        if (static_cast<UINT>(m_pChecks[i].id) != id || !selection)
            continue;
        // The exchange has to come first, since m_checkValues[i] still holds the state before the
        // click.
        UpdateData(TRUE);
        WriteBits(m_pChecks[i].bits, m_checkValues[i] != 0);
    }
}
