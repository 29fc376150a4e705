// The style pages' flags and choice groups.
#include "CStyleTreePropPage.h"

#include "AfxMsgMap.h"
#include "BindingMap.h"
#include "CWidgetSelection.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"

#include <commctrl.h>

using namespace zvid;

BEGIN_MESSAGE_MAP(CStyleTreePropPage, CTwoTreePropPage)
ON_NOTIFY(NM_CLICK, IDC_PROPERTY_TREE, &CStyleTreePropPage::OnStyleClick)
ON_BN_CLICKED(IDC_DEFINED_CHANGE, &CStyleTreePropPage::OnStyleDefinedChange)
END_MESSAGE_MAP()

CStyleTreePropPage::CStyleTreePropPage(UINT nIDTemplate) : CTwoTreePropPage(nIDTemplate) {}

int CStyleTreePropPage::StyleWord() const {
    stobject* node = GetEditedNode();
    return node ? GetPropIntDef(GetProp3(node, Properties, Window, Style), 0) : 0;
}

const StyleFlag* CStyleTreePropPage::FlagOfCode(int code) const {
    int count = 0;
    const StyleFlag* flags = Flags(count);
    for (int i = 0; i < count; ++i)
        if (flags[i].code == code)
            return &flags[i];
    return nullptr;
}

// Finds the group by its heading's code or by that of any of its options. A caller that needs an
// option must therefore compare the code with groupCode itself, as ActivateItem does.
const StyleChoice* CStyleTreePropPage::ChoiceOfCode(int code) const {
    int count = 0;
    const StyleChoice* choices = Choices(count);
    for (int i = 0; i < count; ++i) {
        if (choices[i].groupCode == code)
            return &choices[i];
        for (int j = 0; j < choices[i].optionCount; ++j)
            if (choices[i].options[j].code == code)
                return &choices[i];
    }
    return nullptr;
}

bool CStyleTreePropPage::FlagValue(int code) {
    const StyleFlag* flag = FlagOfCode(code);
    return flag && (StyleWord() & flag->bits) != 0;
}

// The first match wins, so a value must stand in the reading order before any value whose bits are
// a part of its own. With the order 3, 1, 0, a field of 1 fails (1 & 3) == 3 and matches at 1;
// were 1 read first, a field of 3 would show as 1.
void CStyleTreePropPage::ShowChoice(const StyleChoice& choice) {
    const int style = StyleWord();
    for (int i = 0; i < choice.readCount; ++i) {
        const StyleOption& option = choice.readOrder[i];
        if ((style & option.value) == option.value) {
            if (HTREEITEM item = FindItemByCode(option.code))
                SelectChoiceItem(m_propertyTree, item);
            return;
        }
    }
}

void CStyleTreePropPage::LoadTexts() {
    int count = 0;
    const StyleChoice* choices = Choices(count);
    for (int i = 0; i < count; ++i)
        ShowChoice(choices[i]);
}

// Items are matched by binding id, not by group code, so the headings and options bound together
// change their images together.
void CStyleTreePropPage::ShowBindingOfGroup(int code, bool inForce) {
    const int bindingId = BindingIdOfCode(code);
    int count = 0;
    const TwoTreeItem* items = Items(count);
    for (int i = 0; i < count; ++i)
        if (BindingIdOfCode(items[i].code) == bindingId)
            ShowBinding(items[i], inForce);
}

// The code must be one of Flags(), because the result of FlagOfCode is used unchecked;
// ActivateItem tests this before it calls.
void CStyleTreePropPage::WriteFlag(int code, bool on) {
    if (CWidgetSelection* selection = GetSelection())
        selection->SetFlagOnAll(FlagOfCode(code)->bits, on, Properties, Window, Style);
}

void CStyleTreePropPage::RefreshSelection() {
    if (CWidgetSelection* selection = GetSelection())
        selection->RefreshAll();
}

void CStyleTreePropPage::ActivateItem(HTREEITEM item, int code, int image) {
    if ((image == kOffImage || image == kOnImage) && FlagOfCode(code)) {
        UpdateData(TRUE);
        // The image still shows the state before the click, so an off image means that the flag is
        // to be switched on.
        WriteFlag(code, image == kOffImage);
        MarkModified();
        RefreshSelection();
        SetItemImages(item, image == kOffImage ? kOnImage : kOffImage, 0);
        return;
    }
    const StyleChoice* choice = ChoiceOfCode(code);
    // A group's heading is found as a choice too, but it stands for no value, so only its options
    // are applied.
    if (choice && code != choice->groupCode)
        ApplyOption(*choice, item, code);
}

void CStyleTreePropPage::ApplyOption(const StyleChoice& choice, HTREEITEM item, int code) {
    // While a binding is in force, a click on an option leaves both the style word and the marked
    // item alone.
    if (IsBindingInForce(BindingOfCode(code)))
        return;
    ShowBindingOfGroup(code, false);
    SelectChoiceItem(m_propertyTree, item);
    UpdateData(TRUE);
    CWidgetSelection* selection = GetSelection();
    if (!selection)
        return;
    int value = 0;
    for (int i = 0; i < choice.optionCount; ++i)
        if (choice.options[i].code == code)
            value = choice.options[i].value;
    // The whole field is cleared before the value is set, because setting bits does not remove the
    // old ones: going from 1 to 2 in a field of 3 would otherwise leave 3. For an option of value
    // 0, this clearing is what selects it.
    selection->SetFlagOnAll(choice.field, 0, Properties, Window, Style);
    selection->SetFlagOnAll(value, 1, Properties, Window, Style);
    MarkModified();
    selection->RefreshAll();
}

void CStyleTreePropPage::OnStyleClick(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    // NM_CLICK brings no mouse position, so it is taken from the message. The casts to short keep
    // the sign of coordinates on a monitor to the left of or above the main one.
    DWORD position = ::GetMessagePos();
    CPoint point(static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)));
    m_propertyTree.ScreenToClient(&point);
    UINT flags = 0;
    HTREEITEM item = m_propertyTree.HitTest(point, &flags);
    if (!item || !(flags & TVHT_ONITEM))
        return;
    // A flag's text is only a label; every other item acts wherever it is clicked.
    const int image = ItemImage(item);
    if ((flags & TVHT_ONITEMICON) || (image != kOffImage && image != kOnImage))
        ActivateItem(item, CodeOf(item), image);
}

void CStyleTreePropPage::OnStyleDefinedChange() {
    OnDefinedChange();
    const int code = CodeOf(m_propertyTree.GetSelectedItem());
    const StyleChoice* choice = ChoiceOfCode(code);
    if (!choice || !BindingOfCode(code))
        return;
    // m_nDefined is read after the base handler has run, and the images of the whole binding
    // follow it.
    ShowBindingOfGroup(code, m_nDefined != 0);
    // With the binding off, the style word decides again, so the option that it holds is marked
    // anew.
    if (!m_nDefined)
        ShowChoice(*choice);
}
