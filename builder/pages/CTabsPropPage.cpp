// The Tabs page. A line of the tabs list stands for the entry at its position in the widget's
// tab-page container, so the list is filled again after every change of the entries.
#include "CTabsPropPage.h"

#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "CDisplayableClass.h"
#include "CDragData.h"
#include "CJavaItem.h"
#include "CWidgetSelection.h"
#include "CZVWidget.h"
#include "ExpressionReaders.h"
#include "ListPagesIds.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "Utilities.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

using namespace zvid;

IMPLEMENT_DYNCREATE(CTabsPropPage, CControlPropPage)

namespace {

// FillAvailable offers only forms whose Type value equals this.
constexpr int kTabPageFormType = 6;
// A list box does not work out its own scroll width, so this one, in pixels, lets long lines be
// scrolled sideways.
constexpr int kListExtent = 1000;
constexpr int kSubwindowIndexPath[] = {Properties, TabsGroup, Selection, 0};
constexpr int kVisiblePath[] = {IsVisible, 0};

// The order is that of m_buttons: OnInitDialog loads button i with id i.
constexpr UINT kButtonIds[] = {IDC_TABS_UP,       IDC_TABS_DOWN,        IDC_TABS_TOP,
                               IDC_TABS_BOTTOM,   IDC_TABS_SELECT,      IDC_TABS_SELECT_ALL,
                               IDC_TABS_UNSELECT, IDC_TABS_UNSELECT_ALL};

struct TabStyle {
    UINT id;
    int bit;
};
// LoadProperties and OnStyleCheck pair these entries by index with their own arrays of members:
// buttons, multiline, fixed width, border. A change of the order here must be made in both.
constexpr TabStyle kStyles[] = {
    {IDC_TABS_BUTTONS, TCS_BUTTONS},
    {IDC_TABS_MULTILINE, TCS_MULTILINE},
    {IDC_TABS_FIXED_WIDTH, TCS_FIXEDWIDTH},
    {IDC_TABS_BORDER, WS_BORDER},
};

// The chain's innermost link, which names the class of the object the form shows.
stobject* LastLink(stobject* chain) {
    while (stobject* inner = zvf_get_prop(chain, Callback))
        chain = inner;
    return chain;
}

// Builds the text by which pages are both shown and compared. Form 3 of class CMain without a
// Callback gives "3 CMain"; with a chain whose last signature is CView and whose path is a.b it
// gives "3 CView (a.b)". A missing number reads as 0, and a chain without a signature text leaves
// the class empty.
std::string TabLine(stobject* entry, const char* formClass) {
    const int number = PropertyServer::GetPropIntDef(zvf_get_prop(entry, FormGroup), 0);
    std::string className = formClass;
    std::string path;
    if (stobject* chain = zvf_get_prop(entry, Callback)) {
        path = GetFeaturePath(chain).get();
        stobject* signature = zvf_get_prop(LastLink(chain), Signature);
        const char* text = signature ? zvf_get_prop_str(signature) : nullptr;
        className = text ? text : "";
    }
    std::string line = std::to_string(number) + " " + className;
    return path.empty() ? line : line + " (" + path + ")";
}

} // namespace

// The style boxes use ranges, even of a single id, because OnStyleCheck needs the id of the box
// that was clicked.
BEGIN_MESSAGE_MAP(CTabsPropPage, CControlPropPage)
ON_BN_CLICKED(IDC_TABS_SELECT, &CTabsPropPage::OnSelect)
ON_BN_CLICKED(IDC_TABS_UNSELECT, &CTabsPropPage::RemoveTab)
ON_BN_CLICKED(IDC_TABS_UP, &CTabsPropPage::OnUp)
ON_BN_CLICKED(IDC_TABS_DOWN, &CTabsPropPage::OnDown)
ON_BN_CLICKED(IDC_TABS_SUBWINDOW, &CTabsPropPage::OnSubwindow)
ON_COMMAND_RANGE(IDC_TABS_MULTILINE, IDC_TABS_MULTILINE, &CTabsPropPage::OnStyleCheck)
ON_COMMAND_RANGE(IDC_TABS_BORDER, IDC_TABS_FIXED_WIDTH, &CTabsPropPage::OnStyleCheck)
ON_COMMAND_RANGE(IDC_TABS_BUTTONS, IDC_TABS_BUTTONS, &CTabsPropPage::OnStyleCheck)
ON_LBN_SELCHANGE(IDC_TABS_SELECTED, &CTabsPropPage::OnSelchangeSelected)
ON_EN_KILLFOCUS(IDC_TABS_PAGE_VISIBLE, &CTabsPropPage::OnPageVisibleChanged)
ON_EN_KILLFOCUS(IDC_TABS_SUBWINDOW_INDEX, &CTabsPropPage::OnSubwindowIndexChanged)
END_MESSAGE_MAP()

CTabsPropPage::CTabsPropPage() : CControlPropPage(IDD_TABS_PAGE) {
    m_subwindowIndex.Bind(1, IntegerTag, kSubwindowIndexPath);
}

BOOL CTabsPropPage::OnInitDialog() {
    CControlPropPage::OnInitDialog();
    for (size_t i = 0; i < std::size(kButtonIds); ++i)
        m_buttons[i].AutoLoad(kButtonIds[i], this);
    return TRUE;
}

void CTabsPropPage::DoDataExchange(CDataExchange* pDX) {
    CControlPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TABS_PAGE_VISIBLE, m_pageVisible);
    DDX_Control(pDX, IDC_TABS_SUBWINDOW_INDEX, m_subwindowIndex);
    DDX_Control(pDX, IDC_TABS_SELECTED, m_selected);
    DDX_Control(pDX, IDC_TABS_AVAILABLE, m_available);
    DDX_Check(pDX, IDC_TABS_BUTTONS, m_bButtons);
    DDX_Check(pDX, IDC_TABS_MULTILINE, m_bMultiline);
    DDX_Check(pDX, IDC_TABS_BORDER, m_bBorder);
    DDX_Check(pDX, IDC_TABS_FIXED_WIDTH, m_bFixedWidth);
    DDX_Check(pDX, IDC_TABS_SUBWINDOW, m_bSubwindow);
}

stobject* CTabsPropPage::WidgetNode() const {
    CWidgetSelection* selection = GetSelection();
    return selection && selection->GetCount() > 0 ? selection->GetFirstWidget()->GetNode() : nullptr;
}

// Returns the container of the first selected widget's tabs. It is created only when make is true,
// so that merely showing the page adds nothing to the form's file. Null means no widget, or no
// container when make is false.
stobject* CTabsPropPage::TabPages(bool make) const {
    stobject* node = WidgetNode();
    stobject* pages = node ? GetProp3(node, Properties, TabsGroup, Children) : nullptr;
    if (pages || !make || !node)
        return pages;
    stobject* group = GetOrAddProp(GetOrAddProp(node, Properties, SortedTag), TabsGroup, SortedTag);
    return GetOrAddProp(group, Children, OrderedTag);
}

void CTabsPropPage::LoadProperties() {
    m_subwindowIndex.Refresh(GetSelection());
    FillAvailable();
    FillSelected();
    stobject* node = WidgetNode();
    const int style = node ? GetPropIntDef(GetProp3(node, Properties, Window, Style), 0) : 0;
    int* values[] = {&m_bButtons, &m_bMultiline, &m_bFixedWidth, &m_bBorder};
    for (size_t i = 0; i < std::size(kStyles); ++i)
        *values[i] = (style & kStyles[i].bit) ? 1 : 0;
    // Any sign other than that of a tab control counts as a subwindow; with no widget the box is
    // clear.
    m_bSubwindow = node && zvf_get_item_sign(node) != zvkind::Tabs;
    EnableTabStyles();
    // Filling the list again leaves no line selected, so the visibility edit must let go of the
    // entry it showed before.
    m_pageVisible.SetNode(nullptr);
    m_pageVisible.EnableWindow(FALSE);
}

// Works from m_bSubwindow, which must be up to date by now. The border box is left out, so it
// stays usable for a subwindow too.
void CTabsPropPage::EnableTabStyles() {
    for (UINT id : {IDC_TABS_BUTTONS, IDC_TABS_MULTILINE, IDC_TABS_FIXED_WIDTH})
        ::EnableWindow(::GetDlgItem(m_hWnd, static_cast<int>(id)), !m_bSubwindow);
}

// A form that is a page of the tab control already is not offered again: two tabs over one form
// would show the one object twice.
void CTabsPropPage::FillAvailable() {
    m_available.ResetContent();
    CZVDefaultWidget* edited = GetFormWidget();
    CDisplayableClass* formClass = edited ? edited->GetClass() : nullptr;
    if (!formClass)
        return;
    const std::vector<std::string> pages = PageLines(nullptr);
    for (CZVDefaultWidget* form : formClass->GetForms()) {
        stobject* type = form->GetNode() ? GetProp3(form->GetNode(), Properties, FormGroup, Type) : nullptr;
        // The edited form cannot be a tab page of itself, and forms of other types are not
        // offered.
        if (form->GetNumber() == edited->GetNumber() || GetPropIntDef(type, 0) != kTabPageFormType)
            continue;
        // This must be written exactly as TabLine writes an entry without a chain, or the search
        // below would not find it. An entry that shows an object through a chain has a path in its
        // line and so does not hide the plain form.
        const std::string line =
            std::to_string(form->GetNumber()) + " " + static_cast<const char*>(formClass->GetName());
        if (std::find(pages.begin(), pages.end(), line) == pages.end())
            m_available.AddString(line.c_str());
    }
}

const char* CTabsPropPage::FormClassName() const {
    CZVDefaultWidget* edited = GetFormWidget();
    return edited && edited->GetClass() ? static_cast<const char*>(edited->GetClass()->GetName()) : "";
}

// A line names a page whole (its form, class and the chain to its object), so two entries of one
// line are the same page.
std::vector<std::string> CTabsPropPage::PageLines(stobject* except) const {
    std::vector<std::string> lines;
    stobject* pages = TabPages(false);
    for (int pos = pages ? zvf_get_first_prop_position(pages) : 0; pos;
         pos = zvf_get_next_prop_position(pages, pos)) {
        stobject* entry = zvf_item_by_position(pages, pos);
        if (entry != except)
            lines.push_back(TabLine(entry, FormClassName()));
    }
    return lines;
}

// The lines must keep the order of the entries, because the handlers turn a line number into a
// position. The list box must therefore not sort.
void CTabsPropPage::FillSelected() {
    m_selected.ResetContent();
    m_selected.SendMessage(LB_SETHORIZONTALEXTENT, kListExtent);
    for (const std::string& line : PageLines(nullptr))
        m_selected.AddString(line.c_str());
}

// An entry just added for a page the tab control has already is taken out again, with a word.
bool CTabsPropPage::KeepNewPage(stobject* entry) {
    const std::string line = TabLine(entry, FormClassName());
    const std::vector<std::string> others = PageLines(entry);
    if (std::find(others.begin(), others.end(), line) == others.end())
        return true;
    zvf_delete_property(entry);
    const std::string text = "The tab control has the page \"" + line + "\" already.";
    ShowMessage(text.c_str(), "Tabs", MB_OK | MB_ICONINFORMATION);
    return false;
}

// A line of -1 selects nothing. Setting the selection from code sends no LBN_SELCHANGE, which is
// why the handler is called directly at the end.
void CTabsPropPage::ShowTabs(int line) {
    FillAvailable();
    FillSelected();
    m_selected.SetCurSel(line);
    // The visibility edit must never keep an entry that was deleted.
    OnSelchangeSelected();
}

void CTabsPropPage::WidgetsChanged() {
    MarkModified();
    if (CWidgetSelection* selection = GetSelection())
        selection->RefreshAll();
}

// Adds the entry at once, without looking for a duplicate, so callers pass it to KeepNewPage
// before they refresh anything.
stobject* CTabsPropPage::AppendTab(int formNumber) {
    stobject* pages = TabPages(true);
    if (!pages)
        return nullptr;
    stobject* entry = zvf_add_property(pages, OrderedTag, Entry, nullptr);
    zvf_set_prop_int(zvf_add_property(entry, IntegerTag, FormGroup, nullptr), formNumber);
    return entry;
}

void CTabsPropPage::OnSelect() {
    const int line = m_available.GetCurSel();
    if (line < 0)
        return;
    CString text;
    m_available.GetText(line, text);
    // The line begins with the form's number and atoi stops at the space, so "12 CMain" gives 12.
    stobject* entry = AppendTab(std::atoi(text));
    if (!entry || !KeepNewPage(entry))
        return;
    ShowTabs(-1);
    WidgetsChanged();
}

void CTabsPropPage::AddDroppedForm(CFormDragData* payload) {
    CZVDefaultWidget* form = payload ? payload->GetForm() : nullptr;
    CZVDefaultWidget* edited = GetFormWidget();
    if (!form || (form == edited && form->GetNumber() == edited->GetNumber()))
        return;
    stobject* entry = AppendTab(form->GetNumber());
    if (!entry)
        return;
    // The item has to be described before KeepNewPage runs, because the comparison covers the
    // class and path as well as the number.
    if (payload->GetItem())
        payload->GetItem()->DescribeQualified(entry);
    if (!KeepNewPage(entry))
        return;
    ShowTabs(-1);
    WidgetsChanged();
}

void CTabsPropPage::RemoveTab() {
    const int line = m_selected.GetCurSel();
    stobject* pages = TabPages(false);
    if (line < 0 || !pages || line >= zvf_get_children_count(pages))
        return;
    // List lines count from 0 and positions in the container from 1, hence the added one.
    zvf_delete_property(zvf_item_by_position(pages, line + 1));
    const int count = zvf_get_children_count(pages);
    ShowTabs(line < count ? line : (count > 0 ? count - 1 : 0));
    WidgetsChanged();
}

bool CTabsPropPage::MoveSelected(int step) {
    const int line = m_selected.GetCurSel();
    stobject* pages = TabPages(false);
    const int count = pages ? zvf_get_children_count(pages) : 0;
    const int target = line + step;
    // The line is tested as well as the target, since no selection (-1) with a step of 1 would
    // give the valid target 0.
    if (line < 0 || line >= count || target < 0 || target >= count)
        return false;
    stobject* entry = zvf_item_by_position(pages, line + 1);
    zvf_remove_property(entry);
    zvf_insert_at_position(pages, entry, target + 1);
    ShowTabs(target);
    WidgetsChanged();
    return true;
}

void CTabsPropPage::OnUp() {
    if (!MoveSelected(-1))
        ::MessageBeep(MB_OK);
}

void CTabsPropPage::OnDown() {
    if (!MoveSelected(1))
        ::MessageBeep(MB_OK);
}

void CTabsPropPage::OnStyleCheck(UINT id) {
    CWidgetSelection* selection = GetSelection();
    if (!selection)
        return;
    UpdateData(TRUE);
    const int values[] = {m_bButtons, m_bMultiline, m_bFixedWidth, m_bBorder};
    // Only the clicked box's bit is written. The other selected widgets may differ from the first
    // in the other bits, and these are left as they are.
    for (size_t i = 0; i < std::size(kStyles); ++i)
        if (kStyles[i].id == id)
            selection->SetFlagOnAll(kStyles[i].bit, values[i], Properties, Window, Style);
    WidgetsChanged();
}

void CTabsPropPage::OnSubwindow() {
    UpdateData(TRUE);
    // Follows the exchange above, which brings m_bSubwindow up to date.
    EnableTabStyles();
    stobject* node = WidgetNode();
    if (!node)
        return;
    // The switch changes the kind of the first selected widget only, unlike the style boxes, which
    // write to the whole selection.
    zvf_set_item_sign(node, m_bSubwindow ? zvkind::SubWindow : zvkind::Tabs);
    WidgetsChanged();
}

void CTabsPropPage::OnSelchangeSelected() {
    const int line = m_selected.GetCurSel();
    stobject* pages = TabPages(false);
    // Catches no selection, no container and a line beyond the entries; in each case the edit is
    // detached from its entry and disabled.
    if (line < 0 || !pages || line >= zvf_get_children_count(pages)) {
        m_pageVisible.SetNode(nullptr);
        m_pageVisible.EnableWindow(FALSE);
        return;
    }
    stobject* entry = zvf_item_by_position(pages, line + 1);
    m_pageVisible.EnableWindow(TRUE);
    // The entry gets an IsVisible node if it has none, so that the edit's path leads somewhere.
    // Selecting a line can thus add a node without marking the form modified.
    GetOrAddProp(entry, IsVisible, OrderedTag);
    m_pageVisible.Bind(1, BooleanTag, kVisiblePath);
    m_pageVisible.SetNode(entry);
}

// Leaving the edit marks the form only when OnChange reports a change; the widgets are not redrawn
// from here.
void CTabsPropPage::OnPageVisibleChanged() {
    if (m_pageVisible.OnChange())
        MarkModified();
}

void CTabsPropPage::OnSubwindowIndexChanged() {
    if (m_subwindowIndex.OnChange())
        MarkModified();
}
