// The Accel page. Each list line keeps its record as item data, so lines whose texts are alike,
// or empty, still stand for their own accelerators.
#include "CAccelPropPage.h"

#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "CZVWidget.h"
#include "ListPagesIds.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>
#include <array>
#include <initializer_list>

using namespace zvid;

// Edits the accelerators of a form, keeping three things in step: the entry in the property tree,
// the record in m_records that owns its cached values, and the list line that points to the
// record. Selecting a line shows the record's actions node in the tree. Adding and deleting change
// all three and then call OnSelchangeAccelList themselves, because setting a list box selection
// from code sends no notification.
IMPLEMENT_DYNCREATE(CAccelPropPage, CActionTreePage)

namespace {

// The accelerator-table flags: a virtual key that inverts no menu, and the modifiers.
constexpr int kVirtualKey = 0x03;
constexpr int kShift = 0x04;
constexpr int kControl = 0x08;
constexpr int kAlt = 0x10;

// Codes 112 to 135 are F1 to F24, as 135 - 112 + 1 = 24.
constexpr int kFirstFunctionKey = 112;
constexpr int kLastFunctionKey = 135;

// One more than the highest code named in the runs (106 + 5 = 111). The table is filled without a
// bounds check, so a run reaching further needs a larger size.
constexpr int kNamedKeys = 112;

// The names belong to consecutive codes counted up from first.
struct KeyNameRun {
    int first;
    std::initializer_list<const char*> names;
};

// The run at 12 names 12 "Clear" and 13 "Return". Codes between runs, such as 10 and 11, stay
// without a name.
const KeyNameRun kKeyNameRuns[] = {
    {1, {"LBUTTON", "RBUTTON", "CANCEL", "MBUTTON"}},
    {8, {"BACK", "TAB"}},
    {12, {"Clear", "Return"}},
    {16, {"SHIFT", "CONTROL", "MENU", "PAUSE", "CAPITAL", "KANA"}},
    {32,
     {"SPACE", "PRIOR", "NEXT", "END", "HOME", "LEFT", "UP", "RIGHT", "DOWN", "SELECT", "PRINT", "EXECUTE",
      "SNAPSHOT", "INSERT", "DELETE", "HELP"}},
    {91, {"LWIN", "RWIN", "APPS"}},
    {96,
     {"NUMPAD0", "NUMPAD1", "NUMPAD2", "NUMPAD3", "NUMPAD4", "NUMPAD5", "NUMPAD6", "NUMPAD7", "NUMPAD8",
      "NUMPAD9"}},
    {106, {"MULTIPLY", "ADD", "SEPARATOR", "SUBTRACT", "DECIMAL", "DIVIDE"}},
};

// The names of the codes up to 111, made on first use; codes without a name have the empty text.
const std::array<const char*, kNamedKeys>& AccelKeyNames() {
    static const std::array<const char*, kNamedKeys> names = [] {
        std::array<const char*, kNamedKeys> table;
        // A std::array of pointers starts uninitialised, so the gaps between runs need this before
        // KeyName dereferences them.
        table.fill("");
        for (const KeyNameRun& run : kKeyNameRuns) {
            int code = run.first;
            for (const char* name : run.names)
                table[static_cast<size_t>(code++)] = name;
        }
        return table;
    }();
    return names;
}

std::string KeyName(int key) {
    if (key >= kFirstFunctionKey && key <= kLastFunctionKey)
        return "F" + std::to_string(key - kFirstFunctionKey + 1);
    // The virtual key codes of digits and capital letters equal their character codes, so the code
    // itself is the text.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, static_cast<char>(key));
    const char* name = key >= 0 && key < kNamedKeys ? AccelKeyNames()[static_cast<size_t>(key)] : "";
    // A key without a name would make a line that says nothing, or one that looks like another.
    return *name ? name : "Key " + std::to_string(key);
}

// A missing item reads as 0, so an incomplete entry still loads.
int IntOf(stobject* entry, int sign) {
    return PropertyServer::GetPropIntDef(zvf_get_prop(entry, sign), 0);
}

} // namespace

BEGIN_MESSAGE_MAP(CAccelListBox, CListBox)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void CAccelListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // The page is looked up through the permanent window map, and the cast gives null when the
    // parent is some other window; the key then goes only to the list box.
    if (nChar == VK_DELETE)
        if (auto* page = dynamic_cast<CAccelPropPage*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd))))
            page->DeleteSelectedAccel();
    CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

BEGIN_MESSAGE_MAP(CAccelPropPage, CActionTreePage)
ON_LBN_SELCHANGE(IDC_ACCEL_LIST, &CAccelPropPage::OnSelchangeAccelList)
ON_BN_CLICKED(IDC_ACCEL_ADD, &CAccelPropPage::OnAddAccelerator)
END_MESSAGE_MAP()

CAccelPropPage::CAccelPropPage() : CActionTreePage(IDD_ACCEL_PAGE) {
    AddTree(m_tree, IDC_ACCEL_ACTION_TREE, 'P');
    m_tree.SetAcceptsActions(true);
}

CAccelPropPage::~CAccelPropPage() = default;

// The separator doubles as the sign that a modifier has been written. Ctrl and Shift with S build
// "Ctrl ", then "Ctrl + Shift ", then "Ctrl + Shift + S"; without modifiers the key name stands
// alone.
std::string CAccelPropPage::AccelText(int flags, int key) {
    std::string text;
    std::string separator;
    if (flags & kControl) {
        text = "Ctrl ";
        separator = "+ ";
    }
    if (flags & kShift) {
        if (separator != "+ ")
            separator = "+ ";
        else
            text += separator;
        text += "Shift ";
    }
    if (flags & kAlt) {
        if (separator == "+ ")
            text += separator;
        text += "Alt ";
        separator = "+ ";
    }
    if (separator == "+ ")
        text += separator;
    return text + KeyName(key);
}

void CAccelPropPage::DoDataExchange(CDataExchange* pDX) {
    CActionTreePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ACCEL_LIST, m_list);
    DDX_Control(pDX, IDC_ACCEL_HOTKEY, m_hotKey);
}

// Creates the container when it is missing, so it belongs to the adding path; LoadProperties uses
// a plain lookup instead. Null when there is no form.
stobject* CAccelPropPage::Accelerators() const {
    CZVDefaultWidget* form = GetFormWidget();
    return form ? GetOrAddProp(form->GetNode(), zvid::Accelerators, OrderedTag) : nullptr;
}

// Serves both loading and adding: everything is read back from the entry, so the entry must hold
// its flags and key before the call.
CAccelData* CAccelPropPage::AddRecord(stobject* entry) {
    auto record = std::make_unique<CAccelData>();
    record->flags = static_cast<unsigned short>(IntOf(entry, AccelFlags));
    record->key = static_cast<unsigned short>(IntOf(entry, AccelKey));
    record->actions = GetOrAddProp(entry, Actions, OrderedTag);
    record->text = AccelText(record->flags, record->key);
    m_records.push_back(std::move(record));
    // The local pointer is empty after the move, so the address is taken from the container. The
    // record is a separate heap object and keeps that address while m_records grows, which the
    // item data depends on.
    CAccelData* added = m_records.back().get();
    const int line = m_list.AddString(added->text.c_str());
    // AddString gives a negative result on failure; the record then stays in m_records without a
    // line.
    if (line >= 0)
        m_list.SetItemData(line, reinterpret_cast<DWORD_PTR>(added));
    return added;
}

void CAccelPropPage::LoadProperties() {
    // The lines go before the records they point to, so no line is left with a dangling pointer.
    m_list.ResetContent();
    m_records.clear();
    // Looking writes nothing: the list is made with the first accelerator added.
    CZVDefaultWidget* form = GetFormWidget();
    stobject* accelerators = form ? GetProp(form->GetNode(), zvid::Accelerators) : nullptr;
    // Position 0 marks the end, so a missing list skips the loop altogether.
    for (int pos = accelerators ? zvf_get_first_prop_position(accelerators) : 0; pos;
         pos = zvf_get_next_prop_position(accelerators, pos))
        AddRecord(zvf_item_by_position(accelerators, pos));
    m_list.SetCurSel(0);
    OnSelchangeAccelList();
}

// All flag bits must agree, not just the modifiers: a stored Ctrl entry with flags 0x09 is not
// found by a search for 0x0B.
CAccelData* CAccelPropPage::FindAccelByKey(int flags, int key) const {
    for (const auto& record : m_records)
        if (record->flags == flags && record->key == key)
            return record.get();
    return nullptr;
}

CAccelData* CAccelPropPage::GetSelectedAccel() const {
    // The handle test covers calls made before the list window exists.
    const int line = m_list.GetSafeHwnd() ? m_list.GetCurSel() : LB_ERR;
    if (line == LB_ERR)
        return nullptr;
    auto* record = reinterpret_cast<CAccelData*>(m_list.GetItemData(line));
    // Only a record of this page's list is trusted.
    for (const auto& owned : m_records)
        if (owned.get() == record)
            return record;
    return nullptr;
}

// Compares addresses rather than texts. If the record has no line, the selection stays as it was.
void CAccelPropPage::SelectRecord(const CAccelData* record) {
    for (int line = 0; line < m_list.GetCount(); ++line)
        if (reinterpret_cast<const CAccelData*>(m_list.GetItemData(line)) == record)
            m_list.SetCurSel(line);
}

// Without a selected record the tree is disabled and loaded with null, so no actions can be edited
// for an accelerator that is gone.
void CAccelPropPage::OnSelchangeAccelList() {
    CAccelData* record = GetSelectedAccel();
    m_tree.EnableWindow(record != nullptr);
    m_tree.LoadFromNode(record ? record->actions : nullptr);
}

void CAccelPropPage::OnAddAccelerator() {
    WORD key = 0;
    WORD modifiers = 0;
    m_hotKey.GetHotKey(key, modifiers);
    stobject* accelerators = Accelerators();
    if (key == 0 || !accelerators)
        return;
    // The hot key control's modifier bits differ from the accelerator flags (HOTKEYF_ALT is 0x04,
    // which is kShift here), so each is translated singly. Ctrl with Alt gives 0x03 | 0x10 | 0x08
    // = 0x1B.
    int flags = (modifiers & HOTKEYF_ALT) ? kVirtualKey | kAlt : kVirtualKey;
    if (modifiers & HOTKEYF_CONTROL)
        flags |= kControl;
    if (modifiers & HOTKEYF_SHIFT)
        flags |= kShift;
    CAccelData* record = FindAccelByKey(flags, key);
    // A combination that already exists is only selected; nothing is added or marked modified.
    if (!record) {
        stobject* entry = zvf_add_property(accelerators, OrderedTag, Entry, nullptr);
        zvf_set_prop_int(zvf_add_property(entry, IntegerTag, AccelFlags, nullptr), flags);
        zvf_set_prop_int(zvf_add_property(entry, IntegerTag, AccelKey, nullptr), key);
        zvf_add_property(entry, IntegerTag, CommandId, nullptr);
        zvf_add_property(entry, OrderedTag, Actions, nullptr);
        record = AddRecord(entry);
        MarkModified();
    }
    SelectRecord(record);
    OnSelchangeAccelList();
}

void CAccelPropPage::DeleteSelectedAccel() {
    CAccelData* record = GetSelectedAccel();
    if (!record)
        return;
    // The line goes first, while the current selection still names it. The record goes last,
    // because its actions pointer is needed to reach the entry.
    m_list.DeleteString(static_cast<UINT>(m_list.GetCurSel()));
    // The record keeps no pointer to its entry, so the entry is found as the parent of its
    // actions; deleting it takes the flags, key and actions along.
    zvf_delete_property(zvf_get_parent_prop(record->actions));
    // The search cannot miss, since GetSelectedAccel returns only records found in m_records.
    m_records.erase(std::find_if(m_records.begin(), m_records.end(),
                                 [record](const auto& owned) { return owned.get() == record; }));
    MarkModified();
    m_list.SetCurSel(0);
    OnSelchangeAccelList();
}

// Rereads the node already shown, leaving the list and its selection alone.
void CAccelPropPage::Reload() {
    m_tree.LoadFromNode(m_tree.GetNode());
}
