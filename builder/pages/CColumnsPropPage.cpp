// The Columns page. A column is a call item of the list view's Columns: its label and format are
// literals under Title and FormatStr, a BOOLEAN column's texts the literals under FormatStr.
#include "CColumnsPropPage.h"

#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "CEventItem.h"
#include "CEventItemInfo.h"
#include "CTwoTreePropPage.h"
#include "FormLayout.h"
#include "ListPagesIds.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "zvfileio/zvfileio.h"

#include <cstring>
#include <utility>

using namespace zvid;

// Edits the columns of a list view: selecting one in the column tree loads its texts, alignment
// and three event trees, and each control's change is written straight back to it. SelectColumn
// sets m_pColumn, the target of later edits, and the change handlers get it through EditedColumn.
// m_bFilling keeps the page's own filling of the controls from being taken for typing. Missing
// parts of a column are created on the first edit, not when it is shown.
IMPLEMENT_DYNCREATE(CColumnsPropPage, CControlPropPage)

namespace {

// The position is the value stored under Align: 0 left, 1 centre, 2 right.
constexpr const char* kAlignments[] = {"Left", "Center", "Right"};
// In the order of the radio buttons from IDC_COLUMNS_ACTION on, as OnShowTree pairs the two by
// index.
constexpr int kTreeIds[] = {IDC_COLUMNS_ACTION_TREE, IDC_COLUMNS_CHECK_TREE, IDC_COLUMNS_EDITABLE_TREE};
constexpr int kFormatControls[] = {IDC_COLUMNS_FORMAT_LABEL, IDC_COLUMNS_FORMAT};
constexpr int kBooleanControls[] = {IDC_COLUMNS_TRUE_LABEL, IDC_COLUMNS_TRUE, IDC_COLUMNS_FALSE_LABEL,
                                    IDC_COLUMNS_FALSE};

// A column without a type counts as not BOOLEAN and gets the format field.
bool IsBoolean(stobject* column) {
    stobject* type = zvf_get_prop(column, Type);
    const char* name = type ? zvf_get_prop_str(type) : nullptr;
    return name && std::strcmp(name, "BOOLEAN") == 0;
}

// The text of the literal's value, empty without one.
const char* LiteralText(stobject* literal) {
    // Any missing link ends in "", so callers need no null test.
    stobject* value = literal ? zvf_get_prop(literal, Value) : nullptr;
    const char* text = value ? zvf_get_prop_str(value) : nullptr;
    return text ? text : "";
}

// The string literal that holds the property's text: a value the column lacks is made, so that
// what is typed is never lost.
void WriteText(stobject* column, int property, const char* text) {
    stobject* owner = PropertyServer::GetOrAddProp(column, property, OrderedTag);
    stobject* literal = zvf_get_prop(owner, Callback);
    stobject* value = literal ? zvf_get_prop(literal, Value) : nullptr;
    // The new literal starts with an empty text, and its Value item then takes the typed one.
    if (!value)
        value = zvf_get_prop(itemlayout::AppendLiteral(owner, OrderedTag, StringTag, ""), Value);
    zvf_set_prop_str(value, text);
}

// The n-th literal (1-based) of a BOOLEAN column's texts, made when missing if make is set.
stobject* BooleanText(stobject* column, int n, bool make) {
    stobject* format =
        make ? PropertyServer::GetOrAddProp(column, FormatStr, OrderedTag) : zvf_get_prop(column, FormatStr);
    if (!format)
        return nullptr;
    // Gaps are filled with empty literals: asking for the second text of an empty list makes two,
    // so the typed one lands in its right place.
    while (make && zvf_get_children_count(format) < n)
        itemlayout::AppendLiteral(format, OrderedTag, StringTag, "");
    return zvf_get_children_count(format) >= n ? zvf_item_by_position(format, n) : nullptr;
}

// The literal must not be null, which BooleanText called with make set provides for.
void WriteLiteral(stobject* literal, const char* text) {
    stobject* value = PropertyServer::GetOrAddProp(literal, Value, StringTag);
    zvf_set_prop_str(value, text);
}

} // namespace

BEGIN_MESSAGE_MAP(CColumnsPropPage, CControlPropPage)
ON_NOTIFY(TVN_SELCHANGEDA, IDC_COLUMNS_TREE, &CColumnsPropPage::OnColumnSelected)
ON_COMMAND_RANGE(IDC_COLUMNS_ACTION, IDC_COLUMNS_EDITABLE, &CColumnsPropPage::OnShowTree)
ON_CBN_SELCHANGE(IDC_COLUMNS_ALIGN, &CColumnsPropPage::OnAlign)
ON_EN_CHANGE(IDC_COLUMNS_LABEL, &CColumnsPropPage::OnLabel)
ON_EN_CHANGE(IDC_COLUMNS_FORMAT, &CColumnsPropPage::OnFormat)
ON_EN_CHANGE(IDC_COLUMNS_TRUE, &CColumnsPropPage::OnTrueText)
ON_EN_CHANGE(IDC_COLUMNS_FALSE, &CColumnsPropPage::OnFalseText)
END_MESSAGE_MAP()

CColumnsPropPage::CColumnsPropPage() : CControlPropPage(IDD_COLUMNS_PAGE) {
    m_columns.SetColumnClassesOnly(true);
    m_action.SetAcceptsActions(true);
    for (CCheckColumnsTreeCtrl* tree : {&m_check, &m_editable}) {
        tree->SetBooleanOutsideEvents(true);
        tree->SetNoProcedures(true);
    }
}

BOOL CColumnsPropPage::OnInitDialog() {
    CControlPropPage::OnInitDialog();
    // The trees share this list without owning it, so it is a member that lives as long as they
    // do.
    if (CreateEventTreeImages(m_images))
        for (CTreeCtrl* tree : {static_cast<CTreeCtrl*>(&m_columns), static_cast<CTreeCtrl*>(&m_check),
                                static_cast<CTreeCtrl*>(&m_action), static_cast<CTreeCtrl*>(&m_editable)})
            tree->SetImageList(&m_images, TVSIL_NORMAL);
    m_features.Init();
    for (const char* alignment : kAlignments)
        ::SendDlgItemMessageA(m_hWnd, IDC_COLUMNS_ALIGN, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(alignment));
    return TRUE;
}

void CColumnsPropPage::DoDataExchange(CDataExchange* pDX) {
    CControlPropPage::DoDataExchange(pDX);
    // Setting an edit's text raises EN_CHANGE at once, and the handlers would take the page's own
    // filling for typing. The flag makes EditedColumn return null meanwhile.
    m_bFilling = !pDX->m_bSaveAndValidate;
    DDX_Control(pDX, IDC_COLUMNS_EDITABLE_TREE, m_editable);
    DDX_Control(pDX, IDC_COLUMNS_ACTION_TREE, m_action);
    DDX_Control(pDX, IDC_COLUMNS_CHECK_TREE, m_check);
    DDX_Control(pDX, IDC_COLUMNS_FEATURES, m_features);
    DDX_Control(pDX, IDC_COLUMNS_TREE, m_columns);
    DDX_CBIndex(pDX, IDC_COLUMNS_ALIGN, m_nAlign);
    DDX_Text(pDX, IDC_COLUMNS_LABEL, m_strLabel);
    DDX_Text(pDX, IDC_COLUMNS_FORMAT, m_strFormat);
    DDX_Text(pDX, IDC_COLUMNS_TRUE, m_strTrue);
    DDX_Text(pDX, IDC_COLUMNS_FALSE, m_strFalse);
    m_bFilling = false;
}

BOOL CColumnsPropPage::PreTranslateMessage(MSG* pMsg) {
    // Enter and Escape are offered to the shared handler first, before the base class can act on
    // them.
    return CTwoTreePropPage::DispatchEnterAndEscape(pMsg) || CControlPropPage::PreTranslateMessage(pMsg);
}

void CColumnsPropPage::LoadProperties() {
    stobject* node = GetEditedNode();
    stobject* group = node ? GetProp2(node, Properties, ListViewGroup) : nullptr;
    m_features.HideProcedures();
    m_features.ShowClassOf(group);
    m_columns.LoadFromNode(group ? zvf_get_prop(group, Columns) : nullptr);
    // Drops the pointer to a column of the list view shown before, so that no edit can reach it.
    SelectColumn(nullptr);
    CheckRadioButton(IDC_COLUMNS_ACTION, IDC_COLUMNS_EDITABLE, IDC_COLUMNS_ACTION);
    // CheckRadioButton sends no click, so the matching tree is shown by hand.
    OnShowTree(IDC_COLUMNS_ACTION);
}

void CColumnsPropPage::OnColumnSelected(NMHDR* pNotifyStruct, LRESULT* pResult) {
    HTREEITEM item = reinterpret_cast<const NMTREEVIEWA*>(pNotifyStruct)->itemNew.hItem;
    // A column's arguments and values are shown below it; they stand for their column.
    while (item && m_columns.GetParentItem(item))
        item = m_columns.GetParentItem(item);
    CEventItem* view = item ? CEventTreeCtrl::ViewOf(m_columns, item) : nullptr;
    // With no item left the column is cleared, which blanks the fields and disables the trees.
    SelectColumn(view ? view->GetNode() : nullptr);
    *pResult = 0;
}

// Sets the members first and sends them to the controls with the final UpdateData. Null is allowed
// and leaves blank texts and no alignment selected (-1), while a column without Align shows as
// left (0).
void CColumnsPropPage::SelectColumn(stobject* column) {
    m_pColumn = column;
    m_nAlign = column ? GetPropIntDef(zvf_get_prop(column, Align), 0) : -1;
    m_strLabel = column ? LiteralText(GetProp2(column, Title, Callback)) : "";
    m_strFormat = m_strTrue = m_strFalse = "";
    const bool boolean = column && IsBoolean(column);
    if (boolean) {
        m_strTrue = LiteralText(BooleanText(column, 1, false));
        stobject* second = BooleanText(column, 2, false);
        m_strFalse = LiteralText(second ? second : BooleanText(column, 3, false));
    } else if (column) {
        m_strFormat = LiteralText(GetProp2(column, FormatStr, Callback));
    }
    ShowBooleanTexts(boolean);
    LoadColumnTrees();
    UpdateData(FALSE);
}

void CColumnsPropPage::ShowBooleanTexts(bool boolean) {
    for (int id : kFormatControls)
        ::ShowWindow(::GetDlgItem(m_hWnd, id), boolean ? SW_HIDE : SW_SHOW);
    for (int id : kBooleanControls)
        ::ShowWindow(::GetDlgItem(m_hWnd, id), boolean ? SW_SHOW : SW_HIDE);
}

// Looking at a column writes nothing: its lists are made together when the first of them is used.
void CColumnsPropPage::LoadColumnTrees() {
    // The deferred function below captures this copy, so it keeps its own column even after
    // m_pColumn has moved on.
    stobject* column = m_pColumn;
    stobject* properties = column ? zvf_get_prop(column, Properties) : nullptr;
    const std::pair<CCheckColumnsTreeCtrl*, int> trees[] = {
        {&m_check, IsValid}, {&m_action, Actions}, {&m_editable, IsEnabled}};
    for (const auto& [tree, sign] : trees) {
        stobject* list = properties ? zvf_get_prop(properties, sign) : nullptr;
        // An existing list is loaded directly, as is the null list of no column; otherwise the
        // making is put off until first use.
        if (list || !column)
            tree->LoadFromNode(list);
        else
            tree->LoadForFirstUse([column, sign = sign] {
                // Looked up again when it runs, because another tree's first use may have made the
                // lists by then; GetOrAddProp returns those instead of doubling them.
                stobject* made = GetOrAddProp(column, Properties, OrderedTag);
                // Validate is made along with the others although no tree here shows it.
                for (int each : {IsValid, Validate, Actions, IsEnabled})
                    GetOrAddProp(made, each, OrderedTag);
                return zvf_get_prop(made, sign);
            });
        tree->EnableWindow(column != nullptr);
    }
}

void CColumnsPropPage::OnShowTree(UINT id) {
    for (int i = 0; i < 3; ++i)
        ::ShowWindow(::GetDlgItem(m_hWnd, kTreeIds[i]),
                     static_cast<int>(id) == IDC_COLUMNS_ACTION + i ? SW_SHOW : SW_HIDE);
}

// The gate for the change handlers: null means nothing may be written, either because the page is
// filling its controls or because no column is selected, which the user is told. Otherwise
// UpdateData brings the typed values into the members, so handlers read them after this call.
stobject* CColumnsPropPage::EditedColumn() {
    if (m_bFilling)
        return nullptr;
    if (!m_pColumn) {
        ::MessageBeep(MB_OK);
        AfxMessageBox("Please select column.", MB_OK);
        return nullptr;
    }
    UpdateData(TRUE);
    MarkModified();
    return m_pColumn;
}

void CColumnsPropPage::OnAlign() {
    if (stobject* column = EditedColumn())
        zvf_set_prop_int(GetOrAddProp(column, Align, IntegerTag), m_nAlign);
}

void CColumnsPropPage::OnLabel() {
    // EN_CHANGE comes with each change of the text, so the form follows the typing without a
    // separate apply step.
    if (stobject* column = EditedColumn())
        WriteText(column, Title, m_strLabel);
}

void CColumnsPropPage::OnFormat() {
    if (stobject* column = EditedColumn())
        WriteText(column, FormatStr, m_strFormat);
}

void CColumnsPropPage::OnTrueText() {
    // The first literal is the text for true; it is made when the column has none.
    if (stobject* column = EditedColumn())
        WriteLiteral(BooleanText(column, 1, true), m_strTrue);
}

void CColumnsPropPage::OnFalseText() {
    stobject* column = EditedColumn();
    if (!column)
        return;
    WriteLiteral(BooleanText(column, 2, true), m_strFalse);
    // An existing third literal is kept equal to the second, but none is created for it.
    if (stobject* third = BooleanText(column, 3, false))
        WriteLiteral(third, m_strFalse);
}
