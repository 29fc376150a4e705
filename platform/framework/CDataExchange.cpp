// Dialog data exchange over the controls' own messages.
#include "CDataExchange.h"

#include "AfxGlobals.h"
#include "ControlCalls.h"
#include "CWnd.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

// Moves values between a dialog's variables and its controls, in the direction set by
// m_bSaveAndValidate: TRUE reads the controls, FALSE fills them. The DDX_ functions look their
// control up through PrepareCtrl or PrepareEditCtrl, which also record it as the place a failure
// returns to. A DDV_ check relies on that record, so it must directly follow the DDX_ call of the
// control it checks. A refused value shows a prompt and then throws out of the whole exchange,
// while variables stored by earlier calls keep their new values.
CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

// An unknown id gives null, and Fail then moves no focus. The edit flag is cleared so that the
// mark of an earlier edit control does not carry over to this one.
HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND control = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
    m_hWndLastControl = control;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND control = PrepareCtrl(nIDC);
    // Set after PrepareCtrl, which clears it.
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail() {
    // While the controls are being filled there is no user entry to go back to, so the focus stays
    // where it is.
    if (!m_bSaveAndValidate)
        throw CUserException();
    if (m_hWndLastControl) {
        ::SetFocus(m_hWndLastControl);
        // Selects the whole text, so that typing replaces the refused entry.
        if (m_bEditLastControl)
            ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    throw CUserException();
}

namespace {

CString ControlText(HWND control) {
    CString text;
    // The length leaves out the terminator, while both the buffer and the count passed to
    // GetWindowText must include it.
    const int length = ::GetWindowTextLengthA(control);
    ::GetWindowTextA(control, text.GetBuffer(length + 1), length + 1);
    text.ReleaseBuffer();
    return text;
}

// Setting the same text again would tell the dialog the text changed.
void SetControlText(HWND control, LPCSTR text) {
    if (ControlText(control) != text)
        ::SetWindowTextA(control, text);
}

void RefuseValue(CDataExchange* pDX, LPCSTR prompt) {
    // The prompt comes before Fail because Fail throws, and because the focus has to move after
    // the message box has closed.
    AfxMessageBox(prompt, MB_ICONEXCLAMATION);
    pDX->Fail();
}

// The number types share this path. format must match T, since snprintf cannot check the type of
// value.
template <class T, class Parse>
void ExchangeNumber(CDataExchange* pDX, int nIDC, T& value, LPCSTR format, LPCSTR prompt, Parse parse) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        char text[64];
        std::snprintf(text, sizeof(text), format, value);
        SetControlText(control, text);
        return;
    }
    CString text = ControlText(control);
    // The parsers refuse trailing characters, so blanks go first: " 42 " is read as 42.
    text.TrimLeft();
    text.TrimRight();
    if (!parse(static_cast<LPCSTR>(text), value))
        RefuseValue(pDX, prompt);
}

// The whole text is one number in the range of T.
template <class T> bool ParseInto(LPCSTR text, T& value) {
    char* end = nullptr;
    // The conversion sets errno on overflow but does not clear it on success, so an old ERANGE
    // would refuse a good number.
    errno = 0;
    if constexpr (std::is_signed<T>::value) {
        const long long wide = std::strtoll(text, &end, 10);
        // Refuses text without digits, text with a rest such as "12a", and numbers too large for
        // T: 3000000000 fits long long but not int. value is left as it was.
        if (end == text || *end || errno == ERANGE || wide < std::numeric_limits<T>::min() ||
            wide > std::numeric_limits<T>::max())
            return false;
        value = static_cast<T>(wide);
    } else {
        const unsigned long long wide = std::strtoull(text, &end, 10);
        // strtoull accepts a minus sign and wraps the result, so "-18446744073709551615" would
        // come out as 1; the sign is therefore refused by itself.
        if (*text == '-' || end == text || *end || errno == ERANGE || wide > std::numeric_limits<T>::max())
            return false;
        value = static_cast<T>(wide);
    }
    return true;
}

const char kIntegerPrompt[] = "Please enter an integer.";
const char kUnsignedPrompt[] = "Please enter a positive integer.";
const char kNumberPrompt[] = "Please enter a number.";

// A value the control answers to one message and takes in the wParam of another.
void ExchangeByMessages(CDataExchange* pDX, int nIDC, int& value, UINT getMessage, UINT setMessage) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(control, getMessage, 0, 0));
    else
        ::SendMessageA(control, setMessage, static_cast<WPARAM>(value), 0);
}

// The button group that starts at first: it and the buttons after it up to the next group.
template <class Visit> void ForEachRadio(HWND first, Visit visit) {
    // Counts radio buttons only, so a label or edit box placed within the group does not shift the
    // index.
    int index = 0;
    for (HWND button = first; button; button = ::GetWindow(button, GW_HWNDNEXT)) {
        // The first button normally carries WS_GROUP itself, so the test for the next group leaves
        // it out.
        if (button != first && (::GetWindowLongPtrA(button, GWL_STYLE) & WS_GROUP))
            break;
        if (::SendMessageA(button, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
            visit(button, index++);
    }
}

} // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ControlText(control);
    else
        SetControlText(control, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    ExchangeNumber(pDX, nIDC, value, "%d", kIntegerPrompt, &ParseInto<int>);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    ExchangeNumber(pDX, nIDC, value, "%u", kUnsignedPrompt, &ParseInto<UINT>);
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
    ExchangeNumber(pDX, nIDC, value, "%ld", kIntegerPrompt, &ParseInto<long>);
}

void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value) {
    ExchangeNumber(pDX, nIDC, value, "%lu", kUnsignedPrompt, &ParseInto<DWORD>);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
    // Fifteen digits keep the shown text short: 0.1 appears as 0.1, where 17 digits would give
    // 0.10000000000000001.
    ExchangeNumber(pDX, nIDC, value, "%.15g", kNumberPrompt, [](LPCSTR text, double& parsed) {
        char* end = nullptr;
        parsed = std::strtod(text, &end);
        return end != text && !*end;
    });
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    ExchangeByMessages(pDX, nIDC, value, BM_GETCHECK, BM_SETCHECK);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND first = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // Stays -1 if no button is checked; the value < 0 test keeps the first checked one if
        // there are several.
        value = -1;
        ForEachRadio(first, [&](HWND button, int index) {
            if (::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED && value < 0)
                value = index;
        });
        return;
    }
    // Sets every button of the group, so a value of -1, which matches no index, clears them all.
    ForEachRadio(first, [&](HWND button, int index) {
        ::SendMessageA(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
    });
}

// With nothing selected the control answers CB_ERR, which is -1, and writing -1 back clears the
// selection. The list box version works the same way with LB_ERR.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    ExchangeByMessages(pDX, nIDC, index, CB_GETCURSEL, CB_SETCURSEL);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    ExchangeByMessages(pDX, nIDC, index, LB_GETCURSEL, LB_SETCURSEL);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        // Starting at -1 searches the list from its top. The match covers the whole string but
        // ignores case, and a string not in the list clears the selection.
        const LRESULT found = ::SendMessageA(control, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                             reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value)));
        ::SendMessageA(control, LB_SETCURSEL, found == LB_ERR ? static_cast<WPARAM>(-1) : found, 0);
        return;
    }
    zvfw::ReadItemText(control, LB_GETTEXTLEN, LB_GETTEXT,
                       static_cast<int>(::SendMessageA(control, LB_GETCURSEL, 0, 0)), value);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // Exchanges run many times over a dialog's life, in both directions, but the control is
    // subclassed only once.
    if (rControl.GetSafeHwnd())
        return;
    HWND control = pDX->PrepareCtrl(nIDC);
    if (!control || !rControl.SubclassWindow(control))
        pDX->Fail();
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    // Both bounds are allowed: with 1 and 10, 10 passes and 11 brings up "between 1 and 10". The
    // check applies only when reading the controls.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString prompt("Please enter an integer between %1 and %2.");
    prompt.Replace("%1", std::to_string(minVal).c_str());
    prompt.Replace("%2", std::to_string(maxVal).c_str());
    RefuseValue(pDX, prompt);
}
