// Placed widgets: their tree item, binding to a class feature and the captions made from it, and
// deleting them with their items.
#include "CZVWidget.h"

#include "CAbstractWidget.h"
#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CWidgetSelection.h"
#include "CJavaAttribute.h"
#include "CResourceProject.h"
#include "ClassEntry.h"
#include "ExpressionReaders.h"
#include "FormLayout.h"
#include "LostCaptions.h"
#include "PropertyIds.h"
#include "ReleaseAnchors.h"
#include "ShownText.h"
#include "Utilities.h"
#include "WidgetKind.h"

#include "zvfileio/zvfileio.h"

#include <windows.h>

#include <string>

using namespace zvid;

namespace {

constexpr size_t kCaptionLength = 255;

// A name of the program in the user's characters, its first letter a capital by the user's
// language ("größe" gives "Größe").
std::string CaptionFromName(const char* name) {
    std::string text = ShownText(name);
    if (text.size() > kCaptionLength)
        text.resize(kCaptionLength);
    if (!text.empty())
        ::CharUpperBuffA(&text[0], 1);
    for (size_t i = 1; i < text.size(); ++i)
        if (text[i] == '_')
            text[i] = ' ';
    return text;
}

} // namespace

CZVUsedWidget::CZVUsedWidget(stobject* node, CZVDefaultWidget* definition, CZVWidget* parent,
                             CZVDefaultWidget* form)
    : CZVWidget(node), m_pParent(parent), m_pForm(form), m_pDefinition(definition) {
    LoadRect();
    LoadFeatureText();
}

CZVUsedWidget::~CZVUsedWidget() {
    DestroyDesignerWindow();
    if (m_hFont)
        ::DeleteObject(m_hFont);
}

void CZVUsedWidget::Expand() {
    ExpandChildren(m_pDefinition);
}

CString CZVUsedWidget::GetText() {
    CAbstractWidget* kind = m_pDefinition ? m_pDefinition->GetKind() : nullptr;
    CString text;
    text.Format("%s (%s)", static_cast<const char*>(GetCaptionText()),
                kind ? kind->GetDisplayName(m_pNode) : "?");
    return text;
}

int CZVUsedWidget::GetImage() {
    CAbstractWidget* kind = m_pDefinition ? m_pDefinition->GetKind() : nullptr;
    return kind ? kind->GetIconId(m_pNode) - CAbstractWidget::kFirstIconId : kUnknownKindImage;
}

namespace {

CWidgetSelection* SelectionOf(CZVDefaultWidget* form) {
    CFormEditWnd* editor = form ? form->FindFormWindow() : nullptr;
    return editor ? editor->GetSurface()->GetSelection() : nullptr;
}

} // namespace

void CZVUsedWidget::Delete() {
    if (CWidgetSelection* selection = SelectionOf(m_pForm))
        selection->Remove(this, true);
    // The parent deletes this object.
    m_pParent->RemoveUsedWidget(this);
}

void CZVUsedWidget::Open() {
    m_pParent->Open();
    CWidgetSelection* selection = SelectionOf(m_pForm);
    if (!selection)
        return;
    if (selection->IsSelected(this))
        selection->Remove(this, true);
    else
        selection->Add(this, (::GetKeyState(VK_SHIFT) & 0x8000) == 0, true);
    selection->Redraw();
}

int CZVUsedWidget::GetKindSign() const {
    return m_nItemSign;
}

// The Tabs page turns a tab control into a sub-window and back by its item's sign alone.
void CZVUsedWidget::FollowKind() {
    const int sign = zvf_get_item_sign(m_pNode);
    if (sign == m_nItemSign)
        return;
    m_nItemSign = sign;
    CResourceProject* project = m_pForm ? m_pForm->GetProject() : nullptr;
    if (CZVDefaultWidget* definition = project ? project->FindWidgetBySign(sign) : nullptr)
        m_pDefinition = definition;
    RefreshInTree();
}

void CZVUsedWidget::StoreRect() {
    WriteRect();
    if (!m_hWnd)
        return;
    ::MoveWindow(m_hWnd, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), TRUE);
    ApplyProperties();
}

void CZVUsedWidget::BindToFeature(CJavaItem* feature) {
    stobject* action = GetOrAddProp(m_pNode, Action, OrderedTag);
    CDisplayableClass* formClass = m_pForm->GetClass();
    feature->BuildQualifierChain(formClass ? formClass->GetRepositoryClass() : nullptr, action);
    LoadFeatureText();
    auto* attribute = dynamic_cast<CJavaAttribute*>(feature);
    SetAutoCaption(m_strFeatureText, attribute && attribute->IsProcedure());
    CDisplayableClass* definitionClass = m_pDefinition->GetClass();
    const bool staticControl =
        definitionClass && definitionClass == m_pForm->GetProject()->GetStaticControls();
    // The caption widgets keep only the caption made from the feature. The static controls also
    // hold the widgets of arrays and objects, which keep their binding, so the kind tells them apart.
    const int sign = GetKindSign();
    if (staticControl && (sign == zvkind::Label || sign == zvkind::GroupBox || sign == zvkind::Panel))
        zvf_delete_property(action);
}

void CZVUsedWidget::LoadFeatureText() {
    stobject* chain = GetProp2(m_pNode, Action, Callback);
    m_strFeatureText = chain ? GetFeaturePath(chain).get() : "";
}

void CZVUsedWidget::SetAutoCaption(const char* text, bool procedure) {
    std::string caption;
    if (!HeldByFileCharacters(text))
        LostCaptions::Note(text);
    else if (procedure)
        caption = "&" + CaptionFromName(text);
    else if (m_nItemSign == zvkind::Label || m_nItemSign == zvkind::GroupBox)
        caption = CaptionFromName(text) + ":";
    else
        caption = CaptionFromName(text);
    stobject* value = GetProp5(m_pNode, Properties, Window, Title, Callback, Value);
    if (value)
        zvf_set_prop_str(value, caption.c_str());
    RefreshInTree();
}

void CZVUsedWidget::AddListViewColumns(CJavaItem* feature) {
    auto* attribute = dynamic_cast<CJavaAttribute*>(feature);
    ClassEntry* type = attribute ? attribute->GetFeature()->GetTypeClass() : nullptr;
    ClassEntry* element = type && type->IsArray() ? type->GetArrayElementClass() : nullptr;
    if (!element)
        return;
    // The prototype's settings are reused, so a list view holds one group and one column list.
    stobject* group = GetOrAddProp(GetOrAddProp(m_pNode, Properties, OrderedTag), ListViewGroup, OrderedTag);
    zvf_set_prop_str(GetOrAddProp(group, ClassName, StringTag), element->GetFullName().c_str());
    GetOrAddProp(group, Columns, OrderedTag);
}

void CZVUsedWidget::AddDisplayCall(int formNumber) {
    stobject* action = GetOrAddProp(m_pNode, Action, OrderedTag);
    if (!m_pForm->GetProject()->FindRepositoryClass("DISPLAYABLE"))
        ShowMessage("DISPLAYABLE", "Can not find class:", MB_ICONINFORMATION);
    itemlayout::WriteDisplayCall(FindNamedNode(action), formNumber);
    // The call now reaches past the attribute, and the widget is named by the whole of it.
    LoadFeatureText();
}

void CZVUsedWidget::DeleteItem() {
    CResourceProject* project = m_pForm->GetProject();
    if (project)
        ReleaseAnchors(m_pNode, project->GetBase(), project->GetFormRoot());
    zvf_delete_property(m_pNode);
    m_pNode = nullptr;
}
