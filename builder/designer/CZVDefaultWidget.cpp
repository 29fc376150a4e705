// Widget definitions: the forms of displayable classes and the predefined widgets of the library.
#include "CZVWidget.h"

#include "CAbstractWidget.h"
#include "CResourceProject.h"
#include "FormLayout.h"
#include "PreferenceStore.h"
#include "PropertyIds.h"
#include "Utilities.h"

#include "zvfileio/zvfileio.h"

#include <algorithm>

using namespace zvid;

namespace {

bool LockedAtStart() {
    const PreferenceStore* preferences = PreferenceStore::Get();
    return preferences && preferences->m_bAllFormsAreLockedAtStart;
}

} // namespace

CZVDefaultWidget::CZVDefaultWidget(stobject* node, CDisplayableClass* pClass, CResourceProject* project,
                                   CAbstractWidget* kind, const char* name, int number)
    : CZVWidget(node), m_pClass(pClass), m_pProject(project), m_pKind(kind), m_strName(name),
      m_nNumber(number), m_bLocked(LockedAtStart()) {
    LoadRect();
}

CZVDefaultWidget::CZVDefaultWidget(stobject* node, CDisplayableClass* pClass, CResourceProject* project,
                                   CAbstractWidget* kind, const char* name, int number, int left, int top,
                                   int width, int height)
    : CZVWidget(node), m_pClass(pClass), m_pProject(project), m_pKind(kind), m_strName(name),
      m_nNumber(number) {
    itemlayout::WriteNewForm(node, {left, top, width, height}, name);
}

void CZVDefaultWidget::Expand() {
    ExpandChildren(this);
}

CString CZVDefaultWidget::GetText() {
    CString text;
    text.Format("%s-%s(%d)", m_pKind ? m_pKind->GetDisplayName(m_pNode) : "?",
                static_cast<const char*>(m_strName), m_nNumber);
    return text;
}

int CZVDefaultWidget::GetImage() {
    return m_pKind ? m_pKind->GetIconId(m_pNode) - CAbstractWidget::kFirstIconId : kUnknownKindImage;
}

void CZVDefaultWidget::Delete() {
    if (m_bPredefined) {
        ShowMessage("You cannot delete predefined widget", "Delete widget", MB_ICONERROR);
        return;
    }
    m_pProject->DeleteForm(this, TRUE);
}

void CZVDefaultWidget::Open() {
    m_pProject->MakeCurrent();
    if (m_bPredefined)
        ShowMessageFmt("You cannot edit predefined widget %s.", GetText(), "Sorry", MB_ICONERROR);
}

void CZVDefaultWidget::ApplyProperties() {
    if (m_hWnd)
        ::SetWindowTextA(::GetParent(m_hWnd), GetCaptionText());
}

void CZVDefaultWidget::StoreRect() {
    for (const CZVUsedWidget* child : m_children) {
        m_rect.right = std::max(m_rect.right, m_rect.left + child->GetRect().right);
        m_rect.bottom = std::max(m_rect.bottom, m_rect.top + child->GetRect().bottom);
    }
    WriteRect();
}
