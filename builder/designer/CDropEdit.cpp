// The drop edit: the bound expression item is a Callback container holding a literal ('L' and its
// Value) or the feature chain that the class repository writes.
#include "CDropEdit.h"

#include "CDragData.h"
#include "CControlPropPage.h"
#include "CJavaItem.h"
#include "CWidgetSelection.h"
#include "CZVWidget.h"
#include "DroppedFeature.h"
#include "ExpressionReaders.h"
#include "PropertyIds.h"
#include "Utilities.h"

#include "zvfileio/zvfileio.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

using namespace zvid;

namespace {

constexpr char kLiteral = 'L';

// The store reads an integer from its leading digits alone; a typed number must be all digits, a
// sign and a radix prefix at most, and fit in 32 bits.
bool IsWholeInteger(const char* text) {
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 0);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    return errno == 0 && end != text && end && *end == '\0' && value >= std::numeric_limits<int>::min() &&
           value <= std::numeric_limits<unsigned int>::max();
}

} // namespace

CDropEdit::CDropEdit() : CDropTarget(1, 1) {}

CDropEdit::~CDropEdit() = default;

void CDropEdit::Bind(int dropsEnabled, int valueTag, const int* path) {
    m_bDropsEnabled = dropsEnabled;
    m_nValueTag = valueTag;
    const int length = path ? PathLength(path) : 0;
    m_pPath = std::make_unique<int[]>(static_cast<size_t>(length) + 1);
    for (int i = 0; i < length; ++i)
        m_pPath[i] = path[i];
    m_pPath[length] = 0;
}

void CDropEdit::Refresh(CWidgetSelection* selection) {
    CZVUsedWidget* widget = selection ? selection->GetFirstWidget() : nullptr;
    SetNode(widget ? widget->GetNode() : nullptr);
}

// Showing the value writes nothing: the path is made only when a value is typed or dropped.
void CDropEdit::SetNode(stobject* node) {
    m_pNode = node;
    stobject* item = m_pPath ? m_pNode : nullptr;
    for (const int* id = m_pPath.get(); item && *id; ++id)
        item = GetProp(item, *id);
    ShowValue(item);
}

stobject* CDropEdit::BoundItem() {
    if (!m_pNode || !m_pPath)
        return nullptr;
    return GetOrAddPath(m_pNode, m_pPath.get(), OrderedTag);
}

void CDropEdit::ShowValue(stobject* item) {
    stobject* callback = item ? GetProp(item, Callback) : nullptr;
    if (!callback) {
        SetTextSilently("");
        return;
    }
    if (GetPropCharDef(GetProp(callback, FeatureKind), 0) == kLiteral) {
        stobject* value = GetProp(callback, Value);
        const char* text = value ? zvf_get_simple_item_value(value) : nullptr;
        SetTextSilently(text ? text : "");
        return;
    }
    SetTextSilently(GetFeaturePath(callback).get());
}

void CDropEdit::SetTextSilently(const char* text) {
    m_bChangeSuppressed = 1;
    if (m_hWnd) {
        SetWindowText(text);
        SetModify(FALSE);
    }
    m_bChangeSuppressed = 0;
}

int CDropEdit::OnChange() {
    if (m_bChangeSuppressed || !m_hWnd || !GetModify())
        return 0;
    SetModify(FALSE);
    stobject* item = BoundItem();
    if (!item)
        return 0;
    if (stobject* old = GetProp(item, Callback))
        zvf_delete_property(old);
    CString text;
    GetWindowText(text);
    if (!text.IsEmpty() && !StoreLiteral(item, text))
        SetFocus();
    return 1;
}

bool CDropEdit::StoreLiteral(stobject* item, const char* text) {
    stobject* callback = zvf_add_property(item, OrderedTag, Callback, nullptr);
    zvf_set_prop_char(zvf_add_property(callback, CharacterTag, FeatureKind, nullptr), kLiteral);
    stobject* value = zvf_add_property(callback, m_nValueTag, Value, nullptr);
    const bool accepted =
        (m_nValueTag != IntegerTag || IsWholeInteger(text)) && zvf_set_simple_item_value(value, text) != 0;
    if (accepted)
        return true;
    ShowMessage("Incompatible type or incorrect manifest constant value", "Invalid input", MB_ICONERROR);
    zvf_delete_property(callback);
    return false;
}

// A typed value is the page's to report, once its edit is over; a drop is complete at once.
void CDropEdit::MarkPageModified() const {
    CWnd* parent = m_hWnd ? CWnd::FromHandlePermanent(::GetParent(m_hWnd)) : nullptr;
    if (auto* page = DYNAMIC_DOWNCAST(CControlPropPage, parent))
        page->MarkModified();
}

bool CDropEdit::CanAccept(CDragData* payload) {
    auto* dragged = dynamic_cast<CAttributeDragData*>(payload);
    return m_bDropsEnabled && m_pNode && m_hWnd && IsWindowEnabled() && dragged && dragged->GetItem() &&
           !IsProcedureItem(dragged->GetItem());
}

int CDropEdit::Drop(int, int, CDragData* payload) {
    auto* dragged = dynamic_cast<CAttributeDragData*>(payload);
    stobject* item = BoundItem();
    if (!dragged || !dragged->GetItem() || !item)
        return 0;
    if (stobject* old = GetProp(item, Callback))
        zvf_delete_property(old);
    dragged->GetItem()->DescribeQualified(item);
    stobject* chain = GetProp(item, Callback);
    SetTextSilently(chain ? GetFeaturePath(chain).get() : "");
    MarkPageModified();
    return 1;
}
