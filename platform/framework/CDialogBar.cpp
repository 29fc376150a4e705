// Dialog bars.
#include "CDialogBar.h"

#include "CCmdUI.h"
#include "CDialog.h"
#include "CFrameWnd.h"

#include <commctrl.h>
#include <cstring>
#include <vector>

// Turns a dialog template resource into a control bar. Create edits a copy of the template into a
// child window's, builds the window with the framework's dialog procedure and records its size,
// which CalcFixedLayout later hands to the layout. While the bar is up, OnUpdateCmdUI walks its
// child windows to match them to the state of their commands, and PreTranslateMessage divides keys
// between the frames and the dialog keyboard handling.
IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

namespace {
// The template made into an invisible child's: its style field sits after the signature in the
// extended form. An empty result for a template too short to hold one.
std::vector<BYTE> ChildTemplate(const BYTE* data, DWORD size) {
    std::vector<BYTE> copy;
    if (!data || size < sizeof(DLGTEMPLATE))
        return copy;
    copy.assign(data, data + size);
    auto* words = reinterpret_cast<WORD*>(copy.data());
    // An extended template opens with the words 1 and 0xFFFF and has two DWORDs before its style,
    // so the style starts at byte 12; in the short form it starts at byte 0.
    const bool extended = words[0] == 1 && words[1] == 0xFFFF;
    const size_t offset = extended ? 3 * sizeof(DWORD) : 0;
    if (offset + sizeof(DWORD) > copy.size())
        return {};
    DWORD style = 0;
    std::memcpy(&style, copy.data() + offset, sizeof(style));
    style &=
        ~static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE | DS_MODALFRAME);
    style |= WS_CHILD | WS_CLIPSIBLINGS;
    std::memcpy(copy.data() + offset, &style, sizeof(style));
    return copy;
}

bool IsPushButton(HWND control) {
    char name[16] = "";
    ::GetClassNameA(control, name, sizeof(name));
    // Button kinds are values within the masked bits, not separate flags, so they are compared
    // whole; check boxes share the Button class and must not match.
    const auto kind = static_cast<DWORD>(::GetWindowLongPtrA(control, GWL_STYLE)) & BS_TYPEMASK;
    return ::lstrcmpiA(name, "Button") == 0 && (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON);
}
} // namespace

BOOL CDialogBar::Create(CWnd* pParentWnd, LPCSTR lpszTemplateName, UINT nStyle, UINT nID) {
    HINSTANCE instance = AfxGetResourceHandle();
    HRSRC resource = ::FindResourceA(instance, lpszTemplateName, RT_DIALOG);
    HGLOBAL loaded = resource ? ::LoadResource(instance, resource) : nullptr;
    const auto* data = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    const std::vector<BYTE> childTemplate =
        ChildTemplate(data, resource ? ::SizeofResource(instance, resource) : 0);
    if (!pParentWnd || childTemplate.empty())
        return FALSE;
    DWORD style = nStyle;
    TakeBarStyle(style);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    HWND created = nullptr;
    {
        CreationScope scope(this);
        created =
            ::CreateDialogIndirectParamA(instance, reinterpret_cast<LPCDLGTEMPLATEA>(childTemplate.data()),
                                         pParentWnd->m_hWnd, &AfxDlgProc, 0);
    }
    if (!created)
        return FALSE;
    // A dialog template has no id for its own window, so the id can only be set once the window
    // exists.
    SetDlgCtrlID(static_cast<int>(nID));
    CRect window;
    GetWindowRect(&window);
    // Measured from the created window because a template states its size in dialog units, which
    // depend on the font.
    m_sizeDefault = window.Size();
    JoinDockSite(pParentWnd);
    ShowWindow(SW_SHOWNA);
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    const CRect borders = BorderRect();
    CSize size(m_sizeDefault.cx + borders.left + borders.right,
               m_sizeDefault.cy + borders.top + borders.bottom);
    // Only the length along the side is stretched: with no borders, a 200 by 30 bar becomes 32767
    // by 30 when horizontal.
    if (bStretch && bHorz)
        size.cx = 32767;
    else if (bStretch)
        size.cy = 32767;
    return size;
}

BOOL CDialogBar::HasCommandHandler(CCmdTarget* pTarget, UINT nID) {
    AFX_CMDHANDLERINFO info{};
    return pTarget->OnCmdMsg(nID, CN_COMMAND, nullptr, &info);
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CCmdUI state;
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetNextWindow(child, GW_HWNDNEXT)) {
        // Labels carry -1, read back as 0xFFFF from the short template form.
        const int id = ::GetDlgCtrlID(child);
        if (id <= 0 || id == 0xFFFF)
            continue;
        state.m_nID = static_cast<UINT>(id);
        state.m_pOther = FromHandle(child);
        state.DoUpdate(pTarget, FALSE);
        // Only push buttons stand for commands, and the bar's own handlers count as much as the frame's.
        if (bDisableIfNoHndler && !state.m_bEnableChanged && IsPushButton(child))
            state.Enable(HasCommandHandler(this, state.m_nID) || HasCommandHandler(pTarget, state.m_nID));
    }
}

BOOL CDialogBar::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    // The frames are asked first because IsDialogMessageA consumes keys such as Tab, Enter and the
    // arrows, which would then never reach an accelerator.
    for (CWnd* frame = GetOwner(); frame; frame = frame->GetParentFrame())
        if (frame->PreTranslateMessage(pMsg))
            return TRUE;
    return ::IsDialogMessageA(m_hWnd, pMsg);
}
