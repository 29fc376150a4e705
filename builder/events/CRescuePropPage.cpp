// The property sheet's page of the rescue clause of a widget's actions.
#include "CRescuePropPage.h"

#include "ActionPagesIds.h"
#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

using namespace zvid;

namespace {

// Signs leading from the edited node through its clause to the message, closed by 0.
const int kMessagePath[] = {OnException, RescueMessage, 0};

// The value serves only a new item; an existing one is returned untouched, so repeated calls
// neither duplicate it nor reset it.
stobject* FoundOrAdded(stobject* holder, int sign, int tag, const char* value) {
    stobject* item = zvf_get_prop(holder, sign);
    return item ? item : zvf_add_property(holder, tag, sign, value);
}

// The node's clause, made with its instructions, switch and ending where missing.
stobject* MadeClause(stobject* node) {
    if (!node)
        return nullptr;
    stobject* clause = FoundOrAdded(node, OnException, SortedTag, nullptr);
    FoundOrAdded(clause, Actions, OrderedTag, nullptr);
    // Only a newly added switch is set to 0; one already stored keeps its state, so completing a
    // clause never turns it off.
    if (!zvf_get_prop(clause, Flag))
        zvf_set_prop_boo(zvf_add_property(clause, BooleanTag, Flag, nullptr), 0);
    FoundOrAdded(clause, Finally, IntegerTag, "0");
    return clause;
}

} // namespace

IMPLEMENT_DYNCREATE(CRescuePropPage, CActionTreePage)

BEGIN_MESSAGE_MAP(CRescuePropPage, CActionTreePage)
ON_BN_CLICKED(IDC_MESSAGE_ON, &CRescuePropPage::OnFlag)
ON_COMMAND_RANGE(IDC_FINALLY_TERMINATE, IDC_FINALLY_IGNORE, &CRescuePropPage::OnFinally)
ON_EN_CHANGE(IDC_RESCUE_MESSAGE, &CRescuePropPage::OnMessageChange)
END_MESSAGE_MAP()

CRescuePropPage::CRescuePropPage() : CActionTreePage(IDD_RESCUE_PAGE) {
    m_tree.SetAcceptsActions(true);
    AddTree(m_tree, IDC_RESCUE_TREE, 'P');
    m_message.Bind(1, StringTag, kMessagePath);
}

void CRescuePropPage::DoDataExchange(CDataExchange* pDX) {
    CActionTreePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RESCUE_MESSAGE, m_message);
    DDX_Check(pDX, IDC_MESSAGE_ON, m_bFlag);
    DDX_Radio(pDX, IDC_FINALLY_TERMINATE, m_nFinally);
}

// This can write to the resource file, so call it only when the user changes something, not while
// loading.
stobject* CRescuePropPage::Clause() const {
    return MadeClause(GetEditedNode());
}

// Looking writes nothing: a widget without a clause shows it off, and the clause is made when the
// user first sets it.
void CRescuePropPage::LoadProperties() {
    stobject* node = GetEditedNode();
    stobject* clause = node ? zvf_get_prop(node, OnException) : nullptr;
    stobject* actions = clause ? zvf_get_prop(clause, Actions) : nullptr;
    // With no node the tree is simply emptied. With a node but no instruction list, the list is
    // made at the first use of the tree.
    if (actions || !node)
        m_tree.LoadFromNode(actions);
    else
        m_tree.LoadForFirstUse([node] { return zvf_get_prop(MadeClause(node), Actions); });
    if (!node)
        return;
    m_bFlag = GetPropBoolDef(clause ? zvf_get_prop(clause, Flag) : nullptr, 0);
    const int ending = GetPropIntDef(clause ? zvf_get_prop(clause, Finally) : nullptr, 0);
    // Stored endings 2 and 3 select radio buttons 1 and 2; 1, the initial 0 and any other value
    // select button 0, terminate.
    m_nFinally = ending == 2 ? 1 : ending == 3 ? 2 : 0;
    m_message.SetNode(node);
    EnableClauseControls();
}

void CRescuePropPage::EnableClauseControls() {
    m_tree.EnableWindow(m_bFlag);
    m_message.EnableWindow(m_bFlag);
    for (int id = IDC_FINALLY_TERMINATE; id <= IDC_FINALLY_IGNORE; ++id)
        ::EnableWindow(::GetDlgItem(m_hWnd, id), m_bFlag);
}

void CRescuePropPage::OnFlag() {
    // The check box must be read first, since both the stored switch and the enabling below use
    // m_bFlag.
    UpdateData(TRUE);
    if (stobject* clause = Clause()) {
        zvf_set_prop_boo(zvf_get_prop(clause, Flag), m_bFlag);
        MarkModified();
    }
    EnableClauseControls();
}

void CRescuePropPage::OnFinally(UINT nID) {
    if (stobject* clause = Clause()) {
        // The ending is the button's offset from the terminate button plus one: offset 2 is stored
        // as 3, which LoadProperties turns back into 2.
        zvf_set_prop_int(zvf_get_prop(clause, Finally), static_cast<int>(nID) - IDC_FINALLY_TERMINATE + 1);
        MarkModified();
    }
    UpdateData(TRUE);
}

void CRescuePropPage::OnMessageChange() {
    // The page is marked modified only when the edit control reports a change.
    if (m_message.OnChange())
        MarkModified();
}
