// The property sheet's page of the checks of a widget's value.
#include "CValidatorsPropPage.h"

#include "ActionPagesIds.h"
#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "CWidgetSelection.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

using namespace zvid;

namespace {

// Each path names property ids from the outermost inwards and ends with 0, so a new path needs
// that closing 0 too.
const int kMessagePath[] = {Properties, Validate, RescueMessage, 0};
const int kValidPath[] = {Actions, State, IsValid, 0};
const int kValidatePath[] = {Properties, Validate, 0};

} // namespace

IMPLEMENT_DYNCREATE(CValidatorsPropPage, CActionTreePage)

BEGIN_MESSAGE_MAP(CValidatorsPropPage, CActionTreePage)
ON_BN_CLICKED(IDC_BEEP, &CValidatorsPropPage::OnBeep)
ON_BN_CLICKED(IDC_MESSAGE_ON, &CValidatorsPropPage::OnMessageOn)
ON_EN_KILLFOCUS(IDC_VALIDATION_MESSAGE, &CValidatorsPropPage::OnMessageKillFocus)
END_MESSAGE_MAP()

CValidatorsPropPage::CValidatorsPropPage() : CActionTreePage(IDD_VALIDATORS_PAGE) {
    m_tree.SetNoProcedures(true);
    AddTree(m_tree, IDC_VALID_TREE, 'B');
    m_message.Bind(1, StringTag, kMessagePath);
}

void CValidatorsPropPage::DoDataExchange(CDataExchange* pDX) {
    CActionTreePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VALIDATION_MESSAGE, m_message);
    DDX_Check(pDX, IDC_BEEP, m_bBeep);
    DDX_Check(pDX, IDC_MESSAGE_ON, m_bMessageOn);
    DDX_Text(pDX, IDC_CHECK_LABEL, m_strLabel);
}

// Adds the path to the form when it is not there, so call it for writing; LoadProperties reads
// through ItemAt instead. Null means that no node is being edited.
stobject* CValidatorsPropPage::Validation() const {
    stobject* node = GetEditedNode();
    return node ? GetOrAddPath(node, kValidatePath, OrderedTag) : nullptr;
}

// Without an edited node the tree is emptied and nothing else is read. Without an IsValid list the
// tree is given a function that makes the list later; it captures the bare node pointer, so the
// node must still exist when the tree calls it.
void CValidatorsPropPage::LoadProperties() {
    stobject* node = GetEditedNode();
    if (!node) {
        m_tree.LoadFromNode(nullptr);
        return;
    }
    // Looking writes nothing: the list and the switches are made when the user first sets them.
    if (stobject* valid = ItemAt(node, {Actions, State, IsValid}))
        m_tree.LoadFromNode(valid);
    else
        m_tree.LoadForFirstUse([node] { return GetOrAddPath(node, kValidPath, OrderedTag); });
    stobject* validation = ItemAt(node, {Properties, Validate});
    // A missing Validate list and a missing switch both read as 1, so a target that stores neither
    // switch has the beep and the message on.
    m_bBeep = GetPropBoolDef(validation ? zvf_get_prop(validation, zvid::Beep) : nullptr, 1);
    m_bMessageOn = GetPropBoolDef(validation ? zvf_get_prop(validation, MessageOn) : nullptr, 1);
    m_message.SetNode(node);
    CWidgetSelection* selection = GetSelection();
    // With at least one widget selected the checks concern that widget's value; otherwise they
    // concern the data of the form.
    m_strLabel = selection && selection->GetCount() > 0
                     ? "When widget is about to update data these features will be checked:"
                     : "When form is about to close data these features will be checked:";
    ShowMessageControls();
}

void CValidatorsPropPage::ShowMessageControls() {
    const int show = m_bMessageOn ? SW_SHOW : SW_HIDE;
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_VALIDATION_MESSAGE), show);
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_MESSAGE_COLON), show);
}

// Adds the property the first time and afterwards sets the one already there, so repeated clicks
// do not pile up entries. With no edited node it returns before MarkModified.
void CValidatorsPropPage::WriteSwitch(int sign, int value) {
    stobject* validation = Validation();
    if (!validation)
        return;
    stobject* item = zvf_get_prop(validation, sign);
    if (!item)
        item = zvf_add_property(validation, BooleanTag, sign, nullptr);
    zvf_set_prop_boo(item, value);
    MarkModified();
}

void CValidatorsPropPage::OnBeep() {
    UpdateData(TRUE);
    WriteSwitch(zvid::Beep, m_bBeep);
}

void CValidatorsPropPage::OnMessageOn() {
    // Must come first: both the write and ShowMessageControls read m_bMessageOn, which this call
    // refreshes from the checkbox.
    UpdateData(TRUE);
    WriteSwitch(MessageOn, m_bMessageOn);
    ShowMessageControls();
}

void CValidatorsPropPage::OnMessageKillFocus() {
    // Leaving the field is not yet an edit, so the result of OnChange decides whether the form
    // counts as modified.
    if (m_message.OnChange())
        MarkModified();
}
