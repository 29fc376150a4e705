// The widget base: property paths under the widget's item, the tree of widget objects, placing
// widgets, and the rectangle.
#include "CZVWidget.h"

#include "CAbstractWidget.h"
#include "CDisplayableClass.h"
#include "CResourceProject.h"
#include "ExpressionReaders.h"
#include "FormLayout.h"
#include "PreferenceStore.h"
#include "PropertyIds.h"
#include "Utilities.h"
#include "WidgetColours.h"
#include "WidgetKind.h"

#include "CDocument.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>
#include <cstdio>

using namespace zvid;

namespace {

// The static controls' widgets the designer places by number.
constexpr int kFormDisplayWidget = 1;
constexpr int kAutoLabelWidget = 2;
constexpr int kAutoGroupBoxWidget = 3;

// The container is made when the first child is placed, so an item without children needs no
// preparation before a widget is added to it.
stobject* GetOrAddChildren(stobject* item) {
    return PropertyServer::GetOrAddProp(item, Children, OrderedTag);
}

// Null when the project has no static controls, so callers test the result before placing
// anything.
CZVDefaultWidget* StaticWidget(CZVDefaultWidget* form, int number) {
    CDisplayableClass* staticControls = form->GetProject()->GetStaticControls();
    return staticControls ? staticControls->FindFormById(number) : nullptr;
}

} // namespace

CZVWidget::CZVWidget(stobject* node) : CZVPropItem(node) {}

// The widget owns its children, so deleting the root of a branch deletes the whole branch. The
// brush is the one GetBackgroundBrush made on demand, and may never have been made.
CZVWidget::~CZVWidget() {
    for (CZVUsedWidget* child : m_children)
        delete child;
    if (m_hBrush)
        ::DeleteObject(m_hBrush);
}

int CZVWidget::GetPropInt2(int id1, int id2) {
    return GetPropInt(GetProp2(m_pNode, id1, id2));
}

int CZVWidget::GetPropInt(int id1, int id2, int id3) {
    return GetPropInt(GetProp3(m_pNode, id1, id2, id3));
}

int CZVWidget::GetPropInt4(int id1, int id2, int id3, int id4) {
    return GetPropInt(GetProp4(m_pNode, id1, id2, id3, id4));
}

// One matching bit is enough when the mask has several: mask 6 against the value 4 gives 1.
int CZVWidget::TestPropFlag(int mask, int id1, int id2, int id3) {
    return (GetPropInt(id1, id2, id3) & mask) != 0 ? 1 : 0;
}

const char* CZVWidget::GetPropString4(int id1, int id2, int id3, int id4) {
    return GetPropStr(GetProp4(m_pNode, id1, id2, id3, id4));
}

int CZVWidget::GetPropBool(int id1, int id2, int id3) {
    return GetPropBool(GetProp3(m_pNode, id1, id2, id3));
}

// The path is searched first and built only when it is missing, so setting a value on a bare item
// also creates the levels above it. The other setters work the same way, each with the tag of its
// value type.
void CZVWidget::SetPropInt2(int value, int id1, int id2) {
    stobject* item = GetProp2(m_pNode, id1, id2);
    if (!item)
        item = GetOrAddProp2(m_pNode, id1, id2, IntegerTag);
    zvf_set_prop_int(item, value);
}

void CZVWidget::SetPropInt(int value, int id1, int id2, int id3) {
    stobject* item = GetProp3(m_pNode, id1, id2, id3);
    if (!item)
        item = GetOrAddProp3(m_pNode, id1, id2, id3, IntegerTag);
    zvf_set_prop_int(item, value);
}

void CZVWidget::SetPropInt4(int value, int id1, int id2, int id3, int id4) {
    stobject* item = GetProp4(m_pNode, id1, id2, id3, id4);
    if (!item)
        item = GetOrAddProp4(m_pNode, id1, id2, id3, id4, IntegerTag);
    zvf_set_prop_int(item, value);
}

// Only the bits of the mask change: clearing mask 4 in the value 5 leaves 1. A missing item counts
// as 0 and is created even when the flag is being cleared.
void CZVWidget::SetPropFlag(int mask, int on, int id1, int id2, int id3) {
    stobject* item = GetProp3(m_pNode, id1, id2, id3);
    int value = 0;
    if (item)
        value = GetPropInt(item);
    else
        item = GetOrAddProp3(m_pNode, id1, id2, id3, IntegerTag);
    zvf_set_prop_int(item, on ? (value | mask) : (value & ~mask));
}

void CZVWidget::SetPropString4(const char* text, int id1, int id2, int id3, int id4) {
    stobject* item = GetProp4(m_pNode, id1, id2, id3, id4);
    if (!item)
        item = GetOrAddProp4(m_pNode, id1, id2, id3, id4, StringTag);
    zvf_set_prop_str(item, text);
}

void CZVWidget::SetPropBool(int value, int id1, int id2, int id3) {
    stobject* item = GetProp3(m_pNode, id1, id2, id3);
    if (!item)
        item = GetOrAddProp3(m_pNode, id1, id2, id3, BooleanTag);
    zvf_set_prop_boo(item, value);
}

// Counts the child items in the node, not the widget objects, so it is right before Expand has
// run. It can exceed the size of m_children, because ExpandChildren makes no object for an unknown
// sign.
int CZVWidget::GetChildCount() {
    stobject* children = GetProp(m_pNode, Children);
    return children ? zvf_get_children_count(children) : 0;
}

// Expand fills m_children, so it has to run before the loop goes down into the children.
void CZVWidget::ExpandAll() {
    Expand();
    for (CZVUsedWidget* child : m_children)
        child->ExpandAll();
}

void CZVWidget::AddChild(CZVUsedWidget* child) {
    m_children.push_back(child);
}

// Only takes the pointer out of the list. The child is not deleted, and one that is not listed
// changes nothing.
void CZVWidget::RemoveChild(CZVUsedWidget* child) {
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
}

// The index counts positions after the child has been taken out: moving A to 1 in A, B, C gives B,
// A, C. A negative index or one past the end puts the child last. Only the order of the objects
// changes here, not that of their items.
void CZVWidget::MoveChild(CZVUsedWidget* child, int index) {
    RemoveChild(child);
    const auto at = index >= 0 && index < static_cast<int>(m_children.size()) ? m_children.begin() + index
                                                                              : m_children.end();
    m_children.insert(at, child);
}

CZVUsedWidget* CZVWidget::FindChildByItem(stobject* item) const {
    for (CZVUsedWidget* child : m_children)
        if (child->GetNode() == item)
            return child;
    return nullptr;
}

CZVUsedWidget* CZVWidget::FindChildByWindow(HWND window) const {
    for (CZVUsedWidget* child : m_children)
        if (child->GetWindow() == window)
            return child;
    return nullptr;
}

// The smallest child under the point wins, so a button of 80 x 20 inside a group box of 200 x 100
// is found whichever was added first. Of equal areas the earlier child is kept. The right and
// bottom edges count as inside, and only direct children are searched.
CZVUsedWidget* CZVWidget::HitTest(int x, int y) const {
    CZVUsedWidget* found = nullptr;
    long long foundArea = 0;
    for (CZVUsedWidget* child : m_children) {
        const CRect& rect = child->GetRect();
        if (x < rect.left || x > rect.right || y < rect.top || y > rect.bottom)
            continue;
        // Multiplied in 64 bits, so that two long sides cannot overflow an int.
        const long long area = static_cast<long long>(rect.Width()) * rect.Height();
        if (!found || area < foundArea) {
            found = child;
            foundArea = area;
        }
    }
    return found;
}

void CZVWidget::ExpandChildren(CZVDefaultWidget* definitionOfProject) {
    if (m_bLoaded)
        return;
    // Set before the items are read, so a widget without children is not searched again and a
    // second Expand cannot make a second object for the same item.
    m_bLoaded = TRUE;
    stobject* children = GetProp(m_pNode, Children);
    if (!children)
        return;
    // The definition serves only to reach the project, whose definitions are looked up by sign.
    CResourceProject* project = definitionOfProject->GetProject();
    for (int pos = zvf_get_first_prop_position(children); pos;
         pos = zvf_get_next_prop_position(children, pos)) {
        stobject* item = zvf_item_by_position(children, pos);
        CZVDefaultWidget* definition = project->FindWidgetBySign(zvf_get_item_sign(item));
        // An item of unknown kind is reported and passed over. It stays in the node but has no
        // object, and the remaining children are still loaded.
        if (!definition) {
            ReportUnknownSign(zvf_get_item_sign(item));
            continue;
        }
        InsertChild(new CZVUsedWidget(item, definition, this, GetForm()));
    }
}

// The child gets a tree row only if this widget already has one.
void CZVWidget::InsertChild(CZVUsedWidget* child) {
    AddChild(child);
    if (m_hTreeItem)
        child->InsertIntoTree(m_hTreeItem);
}

// The new object refers to the very item that was added, so edits through the widget change the
// form's own data.
CZVUsedWidget* CZVWidget::PlaceClone(CZVDefaultWidget* definition, stobject* clone) {
    zvf_add_prop(GetOrAddChildren(m_pNode), clone);
    auto* widget = new CZVUsedWidget(clone, definition, this, GetForm());
    InsertChild(widget);
    return widget;
}

// The existing children must be loaded before the clone is added. Otherwise a later Expand would
// read the clone from the node as well and make a second object for it.
CZVUsedWidget* CZVWidget::AddUsedWidgetNode(CZVDefaultWidget* definition) {
    if (!m_bLoaded)
        Expand();
    return PlaceClone(definition, zvf_clone_prop(definition->GetNode()));
}

// The window is made last, when the binding, caption, children and rectangle are settled. Until
// then SetRect only writes the rectangle to the item, since StoreRect moves a window only if there
// is one.
void CZVWidget::CompletePlacement(CZVUsedWidget* widget, CJavaItem* feature, const CRect& rect) {
    if (feature) {
        widget->BindToFeature(feature);
        if (widget->GetKindSign() == zvkind::ListView)
            widget->AddListViewColumns(feature);
    }
    widget->ExpandAll();
    widget->SetRect(rect);
    if (m_hWnd)
        widget->CreateWidgetWindow(m_hWnd);
}

// A predefined widget is cloned directly. Any other definition is a form, which is represented by
// a static control that carries a display call with the form's number. Returns null, with nothing
// added, when that static control is not found.
CZVUsedWidget* CZVWidget::AddUsedWidget(CZVDefaultWidget* definition, CJavaItem* feature, const CRect& rect) {
    CZVDefaultWidget* placed = definition;
    if (!definition->IsPredefined()) {
        placed = StaticWidget(GetForm(), kFormDisplayWidget);
        if (!placed)
            return nullptr;
    }
    CZVUsedWidget* widget = AddUsedWidgetNode(placed);
    CompletePlacement(widget, feature, rect);
    // This follows CompletePlacement because the call is added to the Action chain that
    // BindToFeature writes. It also reloads the feature text, which the automatic label then uses.
    if (placed != definition)
        widget->AddDisplayCall(definition->GetNumber());
    // The label and frame are laid out from the rectangle asked for, before SizeToFit may change
    // the widget's own.
    AddAutomaticWidgets(widget, feature, rect);
    const PreferenceStore* preferences = PreferenceStore::Get();
    if (preferences && preferences->m_bSizeToFit)
        widget->SizeToFit(false);
    return widget;
}

// The label and frame become siblings of the widget, not its children. They are placed without
// going through AddUsedWidget, so they do not get labels or frames of their own.
void CZVWidget::AddAutomaticWidgets(CZVUsedWidget* widget, CJavaItem* feature, const CRect& rect) {
    const PreferenceStore* preferences = PreferenceStore::Get();
    CAbstractWidget* kind = widget->GetDefinition()->GetKind();
    if (!preferences || !preferences->m_bAutoAddLabels || !kind)
        return;
    if (kind->HasAutoLabel()) {
        CZVDefaultWidget* labelDefinition = StaticWidget(GetForm(), kAutoLabelWidget);
        if (labelDefinition) {
            // The label is as wide as the widget and starts kAutoLabelRise above it. Its height is
            // the widget's less 8 but at least 1: a widget 20 high gets a label of 12, one 6 high
            // a label of 1.
            const CRect labelRect(rect.left, rect.top - kAutoLabelRise, rect.right,
                                  std::max(rect.top - kAutoLabelRise + 1, rect.bottom - kAutoLabelRise - 8));
            CZVUsedWidget* label = AddStaticWidget(labelDefinition, widget->GetFeatureText(), labelRect);
            if (preferences->m_bSizeToFit)
                label->SizeToFit(true);
        }
    }
    if (kind->HasAutoFrame()) {
        CZVDefaultWidget* frameDefinition = StaticWidget(GetForm(), kAutoGroupBoxWidget);
        if (!frameDefinition)
            return;
        // The group box is made around the widget and keeps that size, whatever the caption.
        CRect frameRect(rect.left - kAutoFrameMargin, rect.top - kAutoLabelRise,
                        rect.right + kAutoFrameMargin, rect.bottom + kAutoFrameMargin);
        // The feature is passed on so that binding gives the frame its caption; BindToFeature then
        // drops the binding of a static group box. Without a feature the frame keeps the caption
        // of its prototype.
        CZVUsedWidget* frame = AddUsedWidgetNode(frameDefinition);
        CompletePlacement(frame, feature, frameRect);
    }
}

// The caption comes from the text alone and no feature is bound. The text is treated as that of a
// non-procedure, so it gets no ampersand, and a label made from "first_name" reads "First name:".
CZVUsedWidget* CZVWidget::AddStaticWidget(CZVDefaultWidget* definition, const char* text, const CRect& rect) {
    CZVUsedWidget* widget = AddUsedWidgetNode(definition);
    widget->SetAutoCaption(text, false);
    widget->ExpandAll();
    widget->SetRect(rect);
    if (m_hWnd)
        widget->CreateWidgetWindow(m_hWnd);
    return widget;
}

// The item itself is placed, not a clone of it. When its sign is unknown the result is null and
// the item has not been added, so it remains with the caller.
CZVUsedWidget* CZVWidget::CreateUsedWidgetFromNode(stobject* item, BOOL offset) {
    CZVDefaultWidget* definition = GetForm()->GetProject()->FindWidgetBySign(zvf_get_item_sign(item));
    if (!definition) {
        ReportUnknownSign(zvf_get_item_sign(item));
        return nullptr;
    }
    CZVUsedWidget* widget = PlaceClone(definition, item);
    widget->ExpandAll();
    // The shift is made before the window exists, so the window is created at the final place.
    if (offset) {
        widget->LoadRect();
        widget->OffsetBy(kPasteOffset, kPasteOffset);
    }
    if (m_hWnd)
        widget->CreateWidgetWindow(m_hWnd);
    return widget;
}

// The order matters. The child leaves the list before RemoveFromTree, which is told whether any
// siblings remain, and DeleteItem still needs the live object to reach its form and project. The
// pointer is dead on return, so a selection must have let go of it beforehand, as
// CZVUsedWidget::Delete does.
void CZVWidget::RemoveUsedWidget(CZVUsedWidget* child) {
    child->DestroyDesignerWindow();
    RemoveChild(child);
    child->DeleteItem();
    if (child->GetTreeItem())
        child->RemoveFromTree(m_children.empty());
    delete child;
}

void CZVWidget::ReportUnknownSign(int sign) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", sign);
    ShowMessage(text, "Unknown widget sign", MB_ICONERROR);
}

// The setters change m_rect and leave the rest to StoreRect: a form first grows to cover its
// children, while a placed widget also moves its window.
void CZVWidget::SetRect(const CRect& rect) {
    m_rect = rect;
    StoreRect();
}

void CZVWidget::OffsetBy(int dx, int dy) {
    m_rect.OffsetRect(dx, dy);
    StoreRect();
}

void CZVWidget::MoveTo(int x, int y) {
    m_rect.OffsetRect(x - m_rect.left, y - m_rect.top);
    StoreRect();
}

// The top left corner stays and neither side falls below 1: a width of 10 changed by -15 becomes
// 1.
void CZVWidget::GrowBy(int dw, int dh) {
    m_rect.right = m_rect.left + std::max(1, m_rect.Width() + dw);
    m_rect.bottom = m_rect.top + std::max(1, m_rect.Height() + dh);
    StoreRect();
}

// An unchanged size returns early, so it neither writes the item nor marks the document as
// modified.
void CZVWidget::SetSize(int width, int height) {
    if (m_rect.Width() == width && m_rect.Height() == height)
        return;
    m_rect.right = m_rect.left + width;
    m_rect.bottom = m_rect.top + height;
    StoreRect();
    CResourceProject* project = GetForm()->GetProject();
    CDocument* document = project ? project->GetDocument() : nullptr;
    if (document)
        document->SetModifiedFlag(TRUE);
}

// Zero means leave this value alone: (0, 0, 120, 0) changes only the width. A position of 0
// therefore cannot be set this way; MoveTo can do that.
void CZVWidget::SetGeometry(int x, int y, int width, int height) {
    if (x)
        m_rect.OffsetRect(x - m_rect.left, 0);
    if (y)
        m_rect.OffsetRect(0, y - m_rect.top);
    if (width)
        m_rect.right = m_rect.left + width;
    if (height)
        m_rect.bottom = m_rect.top + height;
    StoreRect();
}

// The item holds a position and a size, while m_rect holds edges; LoadRect converts back.
void CZVWidget::WriteRect() {
    itemlayout::WriteRect(m_pNode, {m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height()});
}

// A missing value reads as 0 and one out of range is pulled to the nearest limit, so a stored
// width of -20 loads as 0.
int CZVWidget::ReadRectSide(int sign, int least) {
    return std::clamp(GetPropIntDef(GetProp2(m_pNode, Size, sign), 0), least,
                      itemlayout::kLargestWindowCoordinate);
}

// Reads the item only while the rectangle is still all zeros, so a later call does not overwrite
// one already loaded or set.
void CZVWidget::LoadRect() {
    if (!m_rect.IsRectNull())
        return;
    const int x = ReadRectSide(X, itemlayout::kLeastWindowCoordinate);
    const int y = ReadRectSide(Y, itemlayout::kLeastWindowCoordinate);
    m_rect.SetRect(x, y, x + ReadRectSide(Width, 0), y + ReadRectSide(Height, 0));
}

void CZVWidget::CreateChildWindows(HWND parent) {
    for (CZVUsedWidget* child : m_children)
        child->CreateWidgetWindow(parent);
}

// The brush is made at the first call that finds a colour other than the default, and later calls
// return the same one. The widget owns it, so callers must not delete it. Null means that no brush
// has been made.
HBRUSH CZVWidget::GetBackgroundBrush() {
    const int colour =
        GetPropIntDef(GetProp3(m_pNode, Properties, Window, Color), itemlayout::kDefaultColour);
    if (!m_hBrush && !IsDefaultColour(colour))
        m_hBrush = ::CreateSolidBrush(ToColorRef(colour));
    return m_hBrush;
}

CString CZVWidget::GetCaptionText() {
    stobject* title = GetProp4(m_pNode, Properties, Window, Title, Callback);
    if (!title)
        return CString();
    // Kind 'L' carries its text directly in Value, while the other listed kinds are shown as the
    // path of the feature they name. A missing or unlisted kind gives an empty caption.
    switch (GetPropCharDef(GetProp(title, FeatureKind), 0)) {
    case 'L': {
        stobject* value = GetProp(title, Value);
        return value ? CString(zvf_get_simple_item_value(value)) : CString();
    }
    case 'F':
    case 'P':
    case 'V':
    case 'f':
    case 'v':
        // The text is copied into the CString while the temporary returned by GetFeaturePath still
        // holds it.
        return CString(GetFeaturePath(title).get());
    default:
        return CString();
    }
}
