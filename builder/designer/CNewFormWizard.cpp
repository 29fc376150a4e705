// The new-form wizard's sheet, its preview window and its four pages.
#include "CNewFormWizard.h"

#include "AfxMsgMap.h"
#include "AttributeEntry.h"
#include "CDC.h"
#include "CDataExchange.h"
#include "CDisplayableClass.h"
#include "CFormList.h"
#include "CGdiObject.h"
#include "CJavaItem.h"
#include "CResourceProject.h"
#include "CZVWidget.h"
#include "ClassEntry.h"
#include "LostCaptions.h"
#include "NewFormWizardIds.h"
#include "PropertyIds.h"
#include "ShownText.h"
#include "Utilities.h"

#include "zvfileio/zvfileio.h"

#include <algorithm>

namespace {

// Gathers what a new form needs over four wizard pages, then builds the form. The sheet owns one
// shared state; each page writes its choices there and names the picture that the preview window
// beside the pages paints. The first page can end the wizard early for a blank form, the last ends
// it for a filled one, and the code the dialog ends with is what CreateForm takes to tell the two
// apart. The features page keeps its right-hand list row for row with the state's chosen features,
// and that order is the order in which the widgets are added.
constexpr int kPreviewExtraWidth = 120;
constexpr COLORREF kPreviewTransparent = RGB(0, 255, 0);
constexpr int kProcedureButtonWidget = 1;
constexpr int kDescriptionFontHeight = 12;
constexpr int kFinishFontHeight = 24;

// The position of an entry is the form type itself: the combo box index goes into m_nFormType and
// CreateForm writes it to the form's Type property, so choosing "Popup window" stores 2. Inserting
// or reordering entries changes what the stored numbers mean.
const char* const kFormTypes[] = {"Dialog",           "Child  window",    "Popup window", "Overlapped window",
                                  "MDI Frame window", "MDI Child window", "Tab Page"};

const struct {
    int id;
    const char* caption;
} kListButtons[] = {{IDC_NF_CHOOSE, "S"},        {IDC_NF_CHOOSE_ALL, "SA"}, {IDC_NF_UNCHOOSE, "UN"},
                    {IDC_NF_UNCHOOSE_ALL, "UA"}, {IDC_NF_TOP, "TOP"},       {IDC_NF_UP, "UP"},
                    {IDC_NF_DOWN, "DOWN"},       {IDC_NF_BOTTOM, "BOT"}};

// The first form of the displayable class of the feature's type, when the type can be shown.
CZVDefaultWidget* FirstFormOfType(CResourceProject* project, ClassEntry* type) {
    // Each failed test gives null, and OfferFeature then leaves the feature out of the list.
    if (!IsWidgetValueType(type))
        return nullptr;
    CDisplayableClass* shown = project->FindDisplayableClass(CFormList::ShownTypeName(type->GetFullName().c_str()));
    if (!shown || shown->GetForms().empty())
        return nullptr;
    return shown->GetForms().front();
}

// A positive height asks for the cell height, internal leading included, and with no face name the
// system picks a font of the Swiss family. A control does not own a font it gets by WM_SETFONT, so
// the CFont must outlive the control; the pages therefore keep theirs as members.
void MakeSwissFont(CFont& font, int height, int weight, BYTE italic) {
    font.CreateFont(height, 0, 0, 0, weight, italic, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, nullptr);
}

} // namespace

CNewFormState::~CNewFormState() {
    DeleteChosen();
}

// The state owns the chosen features, while the features page's right-hand list shows the same
// pointers. Whoever calls this while that list has rows must clear the rows first, as OnSetActive
// of that page does.
void CNewFormState::DeleteChosen() {
    for (CWizFeature* feature : m_chosen)
        delete feature;
    m_chosen.clear();
}

// Can be called before the preview window exists: the number is kept and the first paint uses it.
// Later calls erase and repaint at once; without the erase the old picture would show through the
// transparent parts of the new one.
void CNewFormState::SetPreviewBitmap(UINT id) {
    m_nPreviewBitmap = id;
    if (!m_pPreview || !m_pPreview->GetSafeHwnd())
        return;
    HWND preview = m_pPreview->GetSafeHwnd();
    ::InvalidateRect(preview, nullptr, TRUE);
    ::UpdateWindow(preview);
}

BEGIN_MESSAGE_MAP(CNewFormPreviewWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CNewFormPreviewWnd::CreatePreview(CWnd* sheet, const RECT& rect) {
    return CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, rect, sheet, IDC_NF_PREVIEW);
}

BOOL CNewFormPreviewWnd::OnEraseBkgnd(CDC* pDC) {
    // Asks the sheet for the brush of its own dialog background, so the preview blends in with it;
    // when the sheet gives none, the system's 3D face colour is used.
    HWND sheet = ::GetParent(m_hWnd);
    auto brush = reinterpret_cast<HBRUSH>(::SendMessageA(
        sheet, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()), reinterpret_cast<LPARAM>(sheet)));
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    ::FillRect(pDC->GetSafeHdc(), &client, brush ? brush : ::GetSysColorBrush(COLOR_3DFACE));
    // Tells Windows that the background is done, so that it is not erased again on painting.
    return TRUE;
}

void CNewFormPreviewWnd::OnPaint() {
    // Made before the bitmap is tried, because it is what validates the window: with a bitmap that
    // fails to load, WM_PAINT would otherwise keep coming.
    CPaintDC dc(this);
    CBitmap bitmap;
    if (bitmap.LoadBitmap(m_pState->m_nPreviewBitmap))
        DrawTransparentBitmap(&dc, &bitmap, 0, 0, kPreviewTransparent);
}

// The buttons belong to the sheet, which is the page's parent. Their texts outlast a page change,
// so a page that needs another wording sets it each time it becomes active.
void CNewFormPage::SetWizardButtonText(int id, const char* text) {
    ::SetDlgItemTextA(::GetParent(m_hWnd), id, text);
}

BEGIN_MESSAGE_MAP(CNewFormPropertyPage1, CPropertyPage)
ON_CBN_SELCHANGE(IDC_NF_FORM_TYPE, &CNewFormPropertyPage1::OnFormType)
END_MESSAGE_MAP()

CNewFormPropertyPage1::CNewFormPropertyPage1(CNewFormState* state)
    : CNewFormPage(IDD_NEW_FORM_STEP1, state) {}

void CNewFormPropertyPage1::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    // The class's name is shown whole, in letters the code page lacks; the field is read-only, so
    // the name is never read back from it.
    if (!pDX->m_bSaveAndValidate)
        ::SetDlgItemTextW(m_hWnd, IDC_NF_CLASS_NAME, ShownWideText(m_strClassName).c_str());
    DDX_Text(pDX, IDC_NF_TITLE, m_strTitle);
    DDX_Text(pDX, IDC_NF_NUMBER, m_nNumber);
    // Bound straight to the shared state, unlike the title and number, which stay in this page and
    // are read from it by CreateForm.
    DDX_CBIndex(pDX, IDC_NF_FORM_TYPE, m_pState->m_nFormType);
}

BOOL CNewFormPropertyPage1::OnInitDialog() {
    // The strings must be in the combo box before SetDefaults, whose UpdateData selects the entry
    // by its index.
    for (const char* type : kFormTypes)
        SendDlgItemMessageA(m_hWnd, IDC_NF_FORM_TYPE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(type));
    m_strClassName = m_pState->m_pClassItem ? m_pState->m_pClassItem->GetClassName() : "";
    m_pState->m_nFormType = 0;
    SetDefaults();
    return CPropertyPage::OnInitDialog();
}

// Underscores become spaces in the title, so a class text of "Customer_Order" proposes "Customer
// Order". The number is what the library call returns when asked with 1, or plain 1 without a
// project or an open base. The window test lets this run before the page is created; the members
// then wait for the first data exchange.
void CNewFormPropertyPage1::SetDefaults() {
    CJavaClass* classItem = m_pState->m_pClassItem;
    m_strTitle = classItem ? classItem->GetText() : "";
    m_strTitle.Replace('_', ' ');
    CResourceProject* project = m_pState->m_pProject;
    m_nNumber =
        project && project->GetBase() ? zvf_is_form_id_used(project->GetBase(), m_strClassName, 1) : 1;
    if (m_hWnd)
        UpdateData(FALSE);
}

BOOL CNewFormPropertyPage1::OnSetActive() {
    m_pState->SetPreviewBitmap(IDB_NEW_FORM_STEP1);
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    SetWizardButtonText(ID_NF_CREATE_BLANK, "Create &Blank");
    return CPropertyPage::OnSetActive();
}

// There is no page before this one, so Back ends the wizard with the blank-form result. The fields
// are read first because CreateForm takes the title and number from the members, and -1 keeps the
// sheet from changing pages.
LRESULT CNewFormPropertyPage1::OnWizardBack() {
    UpdateData(TRUE);
    EndDialog(ID_NF_CREATE_BLANK);
    return -1;
}

BOOL CNewFormPropertyPage1::OnKillActive() {
    // The base call comes first because it moves the fields into the members; the title tested
    // below is then the one on screen. Only an empty title is refused, so a single space passes.
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    if (!m_strTitle.IsEmpty())
        return TRUE;
    ShowMessage("Please enter Form Title feature before next step", "Form Wizard", MB_OK | MB_ICONERROR);
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_NF_TITLE));
    return FALSE;
}

// Reads the page at once, so the state's form type follows the combo box without waiting for the
// page to be left.
void CNewFormPropertyPage1::OnFormType() {
    UpdateData(TRUE);
}

BEGIN_MESSAGE_MAP(CNewFormPropertyPage2, CPropertyPage)
ON_BN_CLICKED(IDC_NF_CHOOSE, &CNewFormPropertyPage2::OnChoose)
ON_BN_CLICKED(IDC_NF_CHOOSE_ALL, &CNewFormPropertyPage2::OnChooseAll)
ON_BN_CLICKED(IDC_NF_UNCHOOSE, &CNewFormPropertyPage2::OnUnchoose)
ON_BN_CLICKED(IDC_NF_UNCHOOSE_ALL, &CNewFormPropertyPage2::OnUnchooseAll)
ON_BN_CLICKED(IDC_NF_UP, &CNewFormPropertyPage2::OnUp)
ON_BN_CLICKED(IDC_NF_DOWN, &CNewFormPropertyPage2::OnDown)
ON_BN_CLICKED(IDC_NF_TOP, &CNewFormPropertyPage2::OnTop)
ON_BN_CLICKED(IDC_NF_BOTTOM, &CNewFormPropertyPage2::OnBottom)
ON_LBN_DBLCLK(IDC_NF_AVAILABLE, &CNewFormPropertyPage2::OnChoose)
ON_LBN_DBLCLK(IDC_NF_SELECTED, &CNewFormPropertyPage2::OnUnchoose)
ON_LBN_SELCHANGE(IDC_NF_AVAILABLE, &CNewFormPropertyPage2::OnSelectionChange)
ON_LBN_SELCHANGE(IDC_NF_SELECTED, &CNewFormPropertyPage2::OnSelectionChange)
END_MESSAGE_MAP()

CNewFormPropertyPage2::CNewFormPropertyPage2(CNewFormState* state)
    : CNewFormPage(IDD_NEW_FORM_STEP2, state) {}

BOOL CNewFormPropertyPage2::OnInitDialog() {
    m_available.SubclassDlgItem(IDC_NF_AVAILABLE, this);
    m_selected.SubclassDlgItem(IDC_NF_SELECTED, this);
    // Entry i of the table goes to m_buttons[i], so the array needs at least as many elements as
    // the table has entries.
    for (size_t i = 0; i < std::size(kListButtons); ++i)
        m_buttons[i].AutoLoad(kListButtons[i].id, this);
    return CPropertyPage::OnInitDialog();
}

BOOL CNewFormPropertyPage2::OnSetActive() {
    // The lists are rebuilt only when the flag is set, so going to another page and back keeps the
    // choices. Whoever changes the class in the state has to set it again, or the old class's
    // features stay on offer.
    if (m_pState->m_bFeaturesStale) {
        m_available.Clear();
        BuildAvailable();
        // The rows go before the features they point to are deleted.
        m_selected.Clear();
        m_pState->DeleteChosen();
        m_pState->m_bFeaturesStale = 0;
    }
    if (m_available.GetCount() > 0)
        m_available.SelectRows(0, 1);
    m_pState->SetPreviewBitmap(IDB_NEW_FORM_FEATURES);
    SetWizardButtonText(ID_NF_CREATE_BLANK, "< &Back");
    // Needed after SelectRows because a list box sends no selection notice for a change made by
    // the program.
    UpdateButtons();
    return CPropertyPage::OnSetActive();
}

// Without a class entry or a project the list stays empty. The class is loaded before its members
// are counted.
void CNewFormPropertyPage2::BuildAvailable() {
    CJavaClass* classItem = m_pState->m_pClassItem;
    ClassEntry* owner = classItem ? classItem->GetClassEntry() : nullptr;
    if (!owner || !m_pState->m_pProject)
        return;
    owner->EnsureLoaded();
    for (int i = 0; i < owner->GetCount(); ++i)
        OfferFeature(owner->ItemAt(i));
}

// Decides whether a member can be shown in a widget, and by which one. A function without
// arguments gets the first form of its result type; a function with one argument is left out; a
// procedure with two resolved arguments still gets the library's button. Anything that is not a
// method is taken as a field and gets the first form of its type.
void CNewFormPropertyPage2::OfferFeature(AttributeEntry* feature) {
    if (!feature)
        return;
    CResourceProject* project = m_pState->m_pProject;
    CZVDefaultWidget* definition = nullptr;
    int icon = 0;
    if (feature->IsMethod()) {
        auto* method = static_cast<MethodEntry*>(feature);
        // A routine whose argument types the project lacks cannot be called. A procedure's button
        // carries its arguments, whose values the developer gives on the Events page; a function
        // shown in a widget has no place for them.
        const int arguments = method->GetArguments().GetCount();
        if (method->HasUnresolvedArguments() || (arguments > 0 && method->IsFunction()))
            return;
        if (method->IsFunction()) {
            definition = FirstFormOfType(project, method->GetTypeClass());
            icon = IDI_WIZ_FUNCTION;
        } else {
            CDisplayableClass* library = project->GetStaticControls();
            definition = library ? library->FindFormById(kProcedureButtonWidget) : nullptr;
            icon = IDI_WIZ_PROCEDURE;
        }
    } else {
        definition = FirstFormOfType(project, feature->GetTypeClass());
        icon = static_cast<FieldEntry*>(feature)->IsConstant() ? IDI_WIZ_CONSTANT : IDI_WIZ_ATTRIBUTE;
    }
    // Every feature in the lists has a definition, and CreateForm depends on it: it takes the
    // widget and its rectangle from there without a test.
    if (definition)
        m_available.AddFeature(new CWizFeature(feature, icon, definition, m_pState->m_pClassItem));
}

// Takes row numbers in ascending order. The copy belongs to the state and the right-hand list
// shows that same object, so both grow together and row i of the list stays m_chosen[i].
void CNewFormPropertyPage2::Choose(const std::vector<int>& rows) {
    for (int row : rows) {
        CWizFeature* copy = m_available.FeatureAt(row)->Copy();
        m_pState->m_chosen.push_back(copy);
        m_selected.AddFeature(copy);
    }
    // Deleted from the last row up, so the remaining numbers stay valid: with rows 1 and 3,
    // removing 1 first would move row 3 to 2.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        m_available.DeleteRow(*row);
    UpdateButtons();
}

// The reverse of Choose, also with ascending rows. The left-hand list gets copies because the
// originals are deleted below.
void CNewFormPropertyPage2::Unchoose(const std::vector<int>& rows) {
    std::vector<CWizFeature*>& chosen = m_pState->m_chosen;
    for (int row : rows)
        m_available.AddFeature(m_selected.FeatureAt(row)->Copy());
    // From the last row up, each row leaves the list before its feature is deleted, and the same
    // index then leaves m_chosen, which keeps the two in step.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        m_selected.DeleteRow(*row);
        delete chosen[*row];
        chosen.erase(chosen.begin() + *row);
    }
    UpdateButtons();
}

void CNewFormPropertyPage2::OnChoose() {
    Choose(m_available.SelectedRows());
}

// Passes every row number instead of the selection, so three rows give 0, 1 and 2, already in the
// ascending order Choose needs.
void CNewFormPropertyPage2::OnChooseAll() {
    std::vector<int> rows(m_available.GetCount());
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<int>(i);
    Choose(rows);
}

void CNewFormPropertyPage2::OnUnchoose() {
    Unchoose(m_selected.SelectedRows());
}

void CNewFormPropertyPage2::OnUnchooseAll() {
    std::vector<int> rows(m_selected.GetCount());
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<int>(i);
    Unchoose(rows);
}

// The move function reorders m_chosen itself and returns the row where the moved features now
// start, or a negative number to leave the page as it is. They are selected again as one block:
// with two rows moved and 0 returned, rows 0 and 1 end up selected, so the same button can be
// pressed again.
void CNewFormPropertyPage2::Reorder(int (*move)(std::vector<CWizFeature*>&, const std::vector<int>&)) {
    const std::vector<int> rows = m_selected.SelectedRows();
    const int first = move(m_pState->m_chosen, rows);
    if (first < 0)
        return;
    RebuildSelected();
    m_selected.SelectRows(first, static_cast<int>(rows.size()));
    UpdateButtons();
}

void CNewFormPropertyPage2::OnUp() {
    Reorder(&MoveChosenUp);
}

void CNewFormPropertyPage2::OnDown() {
    Reorder(&MoveChosenDown);
}

void CNewFormPropertyPage2::OnTop() {
    Reorder(&MoveChosenToTop);
}

void CNewFormPropertyPage2::OnBottom() {
    Reorder(&MoveChosenToBottom);
}

// Only the rows are remade; the features stay with the state and are shown again in their new
// order.
void CNewFormPropertyPage2::RebuildSelected() {
    m_selected.Clear();
    for (CWizFeature* feature : m_pState->m_chosen)
        m_selected.AddFeature(feature);
}

void CNewFormPropertyPage2::OnSelectionChange() {
    UpdateButtons();
}

void CNewFormPropertyPage2::UpdateButtons() {
    const std::vector<int> chosenRows = m_selected.SelectedRows();
    // The first selected row decides about rising and the last about sinking. With five rows and
    // rows 0 and 2 selected, the selection cannot rise, although row 2 alone could, but it can
    // sink because 2 is less than 4.
    const bool canRise = !chosenRows.empty() && chosenRows.front() > 0;
    const bool canSink = !chosenRows.empty() && chosenRows.back() < m_selected.GetCount() - 1;
    const struct {
        int id;
        bool enabled;
    } states[] = {{IDC_NF_CHOOSE, m_available.GetSelCount() > 0},
                  {IDC_NF_CHOOSE_ALL, m_available.GetCount() > 0},
                  {IDC_NF_UNCHOOSE, !chosenRows.empty()},
                  {IDC_NF_UNCHOOSE_ALL, m_selected.GetCount() > 0},
                  {IDC_NF_TOP, canRise},
                  {IDC_NF_UP, canRise},
                  {IDC_NF_DOWN, canSink},
                  {IDC_NF_BOTTOM, canSink}};
    // Read before the loop, since greying the focused button can take the focus away and
    // KeepFocusOn must know where it was.
    HWND focus = ::GetFocus();
    for (const auto& state : states)
        ::EnableWindow(::GetDlgItem(m_hWnd, state.id), state.enabled);
    KeepFocusOn(focus);
}

// A button that greys while it has the focus takes the focus with it, and the keys then go to
// the wizard as system keys, so that Tab and Escape do nothing until a click: the focus goes on
// from the button to the next control that takes it, as Tab takes it there.
void CNewFormPropertyPage2::KeepFocusOn(HWND focus) {
    // Nothing to do when no window had the focus, when its window is still enabled, or when it
    // lies outside this page.
    if (!focus || ::IsWindowEnabled(focus) || !::IsChild(m_hWnd, focus))
        return;
    HWND sheet = ::GetParent(m_hWnd);
    // Searched from the sheet and not from the page, so the next stop can also be one of the
    // wizard's own buttons. With no other stop the call can return the same control, which is
    // tested for below.
    HWND next = ::GetNextDlgTabItem(sheet, focus, FALSE);
    // TRUE says that the first parameter is a window handle. Unlike a bare SetFocus, this message
    // also lets the dialog update its default button.
    if (next && next != focus)
        ::SendMessageA(sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
}

BEGIN_MESSAGE_MAP(CNewFormPropertyPage3, CPropertyPage)
ON_BN_CLICKED(IDC_NF_VERTICAL, &CNewFormPropertyPage3::OnVertical)
ON_BN_CLICKED(IDC_NF_HORIZONTAL, &CNewFormPropertyPage3::OnHorizontal)
END_MESSAGE_MAP()

CNewFormPropertyPage3::CNewFormPropertyPage3(CNewFormState* state)
    : CNewFormPage(IDD_NEW_FORM_STEP3, state) {}

BOOL CNewFormPropertyPage3::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    MakeSwissFont(m_descriptionFont, kDescriptionFontHeight, FW_NORMAL, 0);
    for (int id : {IDC_NF_VERTICAL_TEXT, IDC_NF_HORIZONTAL_TEXT})
        SendDlgItemMessageA(m_hWnd, id, WM_SETFONT,
                            reinterpret_cast<WPARAM>(static_cast<HFONT>(m_descriptionFont)), TRUE);
    // The radio buttons must be set here, because OnSetActive reads the direction back from them
    // and not from the state.
    CheckRadioButton(IDC_NF_VERTICAL, IDC_NF_HORIZONTAL,
                     m_pState->m_bVertical ? IDC_NF_VERTICAL : IDC_NF_HORIZONTAL);
    return TRUE;
}

BOOL CNewFormPropertyPage3::OnSetActive() {
    // Anything but a checked horizontal button counts as vertical.
    m_pState->m_bVertical = IsDlgButtonChecked(IDC_NF_HORIZONTAL) == BST_CHECKED ? 0 : 1;
    m_pState->SetPreviewBitmap(m_pState->m_bVertical ? IDB_NEW_FORM_VERTICAL : IDB_NEW_FORM_HORIZONTAL);
    // Coming back from the last page, the button still reads "Create Now", so its text is put
    // back.
    SetWizardButtonText(ID_NF_CREATE_NOW, "&Next >");
    return CPropertyPage::OnSetActive();
}

void CNewFormPropertyPage3::OnVertical() {
    m_pState->SetPreviewBitmap(IDB_NEW_FORM_VERTICAL);
    m_pState->m_bVertical = 1;
}

void CNewFormPropertyPage3::OnHorizontal() {
    m_pState->SetPreviewBitmap(IDB_NEW_FORM_HORIZONTAL);
    m_pState->m_bVertical = 0;
}

BEGIN_MESSAGE_MAP(CNewFormPropertyPage4, CPropertyPage)
ON_BN_CLICKED(IDC_NF_ADD_BUTTONS, &CNewFormPropertyPage4::OnAddButtons)
END_MESSAGE_MAP()

CNewFormPropertyPage4::CNewFormPropertyPage4(CNewFormState* state)
    : CNewFormPage(IDD_NEW_FORM_STEP4, state) {}

BOOL CNewFormPropertyPage4::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    MakeSwissFont(m_titleFont, kFinishFontHeight, FW_BOLD, 1);
    SendDlgItemMessageA(m_hWnd, IDC_NF_FINISH, WM_SETFONT,
                        reinterpret_cast<WPARAM>(static_cast<HFONT>(m_titleFont)), TRUE);
    // Set from the state before the page is first activated, since OnSetActive picks the picture
    // by the check box.
    CheckDlgButton(IDC_NF_ADD_BUTTONS, m_pState->m_bAddButtons ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

BOOL CNewFormPropertyPage4::OnSetActive() {
    ShowButtonsPreview();
    SetWizardButtonText(ID_NF_CREATE_NOW, "Create &Now");
    return CPropertyPage::OnSetActive();
}

// Goes by the check box and not by the state, so OnAddButtons can call it before it stores the new
// value.
void CNewFormPropertyPage4::ShowButtonsPreview() {
    m_pState->SetPreviewBitmap(IsDlgButtonChecked(IDC_NF_ADD_BUTTONS) == BST_CHECKED ? IDB_NEW_FORM_BUTTONS
                                                                                     : IDB_NEW_FORM_BLANK);
}

void CNewFormPropertyPage4::OnAddButtons() {
    ShowButtonsPreview();
    m_pState->m_bAddButtons = IsDlgButtonChecked(IDC_NF_ADD_BUTTONS) == BST_CHECKED ? 1 : 0;
}

// This is the last page, so Next ends the wizard with the one result for which CreateForm places
// the chosen features; -1 stops the page change.
LRESULT CNewFormPropertyPage4::OnWizardNext() {
    EndDialog(ID_NF_CREATE_NOW);
    return -1;
}

// The pages and the preview keep a plain pointer to the state, so m_state has to be declared
// before them in the class: it is then made first and destroyed last.
CNewFormWizard::CNewFormWizard(CWnd* parent)
    : CPropertySheet(IDS_NEW_FORM_WIZARD, parent), m_state(std::make_unique<CNewFormState>()),
      m_page1(m_state.get()), m_page2(m_state.get()), m_page3(m_state.get()), m_page4(m_state.get()),
      m_preview(m_state.get()) {
    AddPage(&m_page1);
    AddPage(&m_page2);
    AddPage(&m_page3);
    AddPage(&m_page4);
    SetWizardMode();
}

CNewFormWizard::~CNewFormWizard() = default;

BOOL CNewFormWizard::OnInitDialog() {
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    // The sheet is widened on the right and the preview goes into the new strip. A sheet 400 wide
    // becomes 520, with the preview from 405 to 500 across and from 20 to 120 down.
    const int oldWidth = window.right - window.left;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, oldWidth + kPreviewExtraWidth, window.bottom - window.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT previewRect{oldWidth + 5, 20, oldWidth + 100, 120};
    // The state learns of the preview only once its window exists; until then SetPreviewBitmap
    // just keeps the number.
    if (m_preview.CreatePreview(this, previewRect))
        m_state->m_pPreview = &m_preview;
    CenterWindow();
    return TRUE;
}

// Needs the class item and the project set in the state, since both are used here without the null
// tests the pages make. The result is the code the dialog ended with.
CZVDefaultWidget* CNewFormWizard::CreateForm(INT_PTR result) {
    CNewFormState* state = GetState();
    ClassEntry* cls = state->m_pClassItem->GetClassEntry();
    CZVDefaultWidget* form = state->m_pProject->AddForm(cls, m_page1.m_nNumber, m_page1.m_strTitle);
    form->SetPropInt(state->m_nFormType, zvid::Properties, zvid::FormGroup, zvid::Type);
    // Any result but "Create Now" leaves a form with its title, number and type but no widgets,
    // even when features were chosen.
    if (result != ID_NF_CREATE_NOW)
        return form;
    LostCaptions::Take();
    // Widgets are added in the order of the chosen list, each at first with its definition's own
    // rectangle; the layout below runs once all of them are on the form.
    for (CWizFeature* feature : state->m_chosen)
        form->AddUsedWidget(feature->GetDefinition(), feature, feature->GetDefinition()->GetRect());
    form->LayOutWizardForm(state->m_bVertical, state->m_bAddButtons, cls);
    return form;
}
