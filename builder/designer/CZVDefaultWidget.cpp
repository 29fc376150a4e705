// Widget definitions: the forms of displayable classes and the predefined widgets of the library.
#include "CZVWidget.h"

#include "CAbstractWidget.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CMainFrame.h"
#include "CZVProjDoc.h"
#include "FormEditorIds.h"
#include "FormWindowBudget.h"
#include "CResourceProject.h"
#include "FormLayout.h"
#include "PreferenceStore.h"
#include "ProjectDocuments.h"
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
    // The editor window opens at this rectangle too, so the form is what the user was given.
    LoadRect();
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
    if (m_bPredefined) {
        ShowMessageFmt("You cannot edit predefined widget %s.", GetText(), "Sorry", MB_ICONERROR);
        return;
    }
    ShowFormWindow();
}

CFormEditWnd* CZVDefaultWidget::FindFormWindow() {
    auto* document = m_pProject ? dynamic_cast<CZVProjDoc*>(m_pProject->GetDocument()) : nullptr;
    if (!document)
        return nullptr;
    for (CWnd* window : document->FormWindows()) {
        auto* editor = dynamic_cast<CFormEditWnd*>(window);
        if (editor && editor->GetForm() == this)
            return editor;
    }
    return nullptr;
}

void CZVDefaultWidget::ShowFormWindow() {
    if (CFormEditWnd* editor = FindFormWindow()) {
        editor->MDIActivate();
        return;
    }
    if (auto* document = m_pProject ? dynamic_cast<CZVProjDoc*>(m_pProject->GetDocument()) : nullptr)
        CreateFormWindow(document, TRUE);
}

// A form whose widgets need more windows than the system leaves the designer is not opened: the
// person is told why, and nothing is made for it.
bool CZVDefaultWidget::FitsTheWindowsLeft() {
    const FormWindowNeeds needs = CountFormWindows(m_pNode);
    const int left = WindowsLeftForForms();
    if (needs.windows <= left)
        return true;
    CString text;
    text.Format("The form \"%s\" holds %d widgets, which take %d windows on the form's surface.\n\n"
                "The system gives a program %d windows, and the designer has %d of them left for "
                "forms, so the form cannot be shown. It is not opened and stays in the file as it is.",
                static_cast<const char*>(GetCaptionText()), needs.widgets, needs.windows, kProgramWindowQuota,
                left);
    ShowMessage(text, "Open Form", MB_OK | MB_ICONWARNING);
    return false;
}

// Windows the system refused in the middle of the form (other programs may take the windows left)
// leave a form that shows only part of itself; it is closed again, with a word.
bool CZVDefaultWidget::AllWidgetWindowsMade(CZVWidget* owner) {
    for (CZVUsedWidget* child : owner->GetChildren()) {
        const bool made =
            child->GetChildCount() > 0 ? AllWidgetWindowsMade(child) : child->GetWindow() != nullptr;
        if (!made)
            return false;
    }
    return true;
}

CFormEditWnd* CZVDefaultWidget::CreateFormWindow(CZVProjDoc* document, BOOL withChildren) {
    if (withChildren && !FitsTheWindowsLeft())
        return nullptr;
    m_strWindowTitle = GetCaptionText();
    constexpr DWORD kStyle = WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    CRect place = CFrameWnd::rectDefault;
    if (m_rect.Width() >= 1) {
        RECT frame{0, 0, m_rect.Width(), m_rect.Height()};
        ::AdjustWindowRectEx(&frame, kStyle, FALSE, WS_EX_MDICHILD);
        // The window stands where the form does: its move handler writes the window's place back
        // into the form, so a place of the window system's choosing would move the form.
        place =
            CRect(CPoint(m_rect.left, m_rect.top), CSize(frame.right - frame.left, frame.bottom - frame.top));
    }
    static const LPCSTR windowClass =
        AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                            reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                            ::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_FORM_EDITOR)));
    CFormEditWnd* editor = new CFormEditWnd(document, this);
    if (!editor->Create(windowClass, m_strWindowTitle, kStyle, place, g_pMainFrame))
        editor = DiscardFailedEditor();
    if (!m_hWnd)
        ShowMessage("Cannot create form window", "Error", MB_ICONERROR);
    if (withChildren) {
        ExpandAll();
        if (m_hWnd)
            CreateChildWindows(m_hWnd);
    }
    if (!editor)
        return nullptr;
    if (withChildren && m_hWnd && !AllWidgetWindowsMade(this)) {
        editor->DestroyWindow();
        ShowMessageFmt("The form \"%s\" could not be shown: the system gave no more windows for its "
                       "widgets. It is not opened and stays in the file as it is.",
                       m_strWindowTitle, "Open Form", MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    editor->ShowWindow(SW_SHOW);
    editor->MDIActivate();
    editor->GetSurface()->Invalidate();
    editor->GetSurface()->UpdateWindow();
    return editor;
}

// A window whose creation failed after it existed deleted its object on the way; one that never
// existed is still listed by the document, where opening the form again would find it and show
// nothing.
CFormEditWnd* CZVDefaultWidget::DiscardFailedEditor() {
    delete FindFormWindow();
    return nullptr;
}

void CZVDefaultWidget::ApplyProperties() {
    // The main frame's caption names the active form by this title, so it follows a retitle too.
    if (m_hWnd) {
        m_strWindowTitle = GetCaptionText();
        ::SetWindowTextA(::GetParent(m_hWnd), m_strWindowTitle);
    }
    if (CView* view = m_pProject ? m_pProject->GetView() : nullptr)
        GetProjectDocuments()->RelabelFormRow(view, this);
}

void CZVDefaultWidget::StoreRect() {
    for (const CZVUsedWidget* child : m_children) {
        m_rect.right = std::max(m_rect.right, m_rect.left + child->GetRect().right);
        m_rect.bottom = std::max(m_rect.bottom, m_rect.top + child->GetRect().bottom);
    }
    WriteRect();
}
