// The title, rectangle and colour writes that the Basic and Form pages share.
#include "BasicValues.h"

#include "CColorPickerDlg.h"
#include "CTwoTreePropPage.h"
#include "CZVWidget.h"
#include "FormLayout.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "zvfileio/zvfileio.h"

#include <cstdio>

using namespace zvid;
using P = PropertyServer;

namespace {

// Reads and writes the title, rectangle and colour items in a node's property tree. The writers
// look for the item first and create it only when it is missing, so items that already exist are
// changed in place. WriteRectSide checks no limits itself; AcceptsWindowSide has to be asked
// before it.
int RectSignOfCode(int code) {
    switch (code) {
    case XCode:
        return X;
    case YCode:
        return Y;
    case WidthCode:
        return Width;
    // Any code other than X, Y or Width lands on Height, so callers must pass one of the four side
    // codes.
    default:
        return Height;
    }
}

bool IsLiteral(stobject* expression) {
    return P::GetPropCharDef(P::GetProp(expression, FeatureKind), 0) == 'L';
}

} // namespace

stobject* FindTitleLiteral(stobject* node) {
    stobject* expression = P::GetProp4(node, Properties, Window, Title, Callback);
    return expression && IsLiteral(expression) ? P::GetProp(expression, Value) : nullptr;
}

void WriteTitleLiteral(stobject* node, const char* text) {
    stobject* title = P::GetProp3(node, Properties, Window, Title);
    if (!title)
        title = P::GetOrAddProp3(node, Properties, Window, Title, SortedTag);
    stobject* expression = P::GetProp(title, Callback);
    // A feature cannot hold typed text, so the whole expression goes. Clearing the pointer sends
    // the flow into the branch below, which builds a fresh literal.
    if (expression && !IsLiteral(expression)) {
        zvf_delete_property(expression);
        expression = nullptr;
    }
    if (!expression) {
        itemlayout::AppendLiteral(title, OrderedTag, StringTag, text);
        return;
    }
    // The old Value goes first, because the add below would otherwise leave it in place beside the
    // new text.
    if (stobject* old = P::GetProp(expression, Value))
        zvf_delete_property(old);
    zvf_add_property(expression, StringTag, Value, text);
}

void WriteRectSide(stobject* node, int code, int value) {
    stobject* side = P::GetProp2(node, Size, RectSignOfCode(code));
    zvf_set_prop_int(side ? side : P::GetOrAddProp2(node, Size, RectSignOfCode(code), IntegerTag), value);
}

bool AcceptsWindowSide(CTwoTreePropPage& page, int code, int value) {
    const bool size = code == WidthCode || code == HeightCode;
    // Positions may go below zero, sizes may not: a Width of -1 is refused, a Width of 0 passes.
    // Both bounds are inclusive.
    const int least = size ? 0 : itemlayout::kLeastWindowCoordinate;
    if (value >= least && value <= itemlayout::kLargestWindowCoordinate)
        return true;
    char text[160];
    std::snprintf(text, sizeof text,
                  "A window takes positions and sizes of at most %d.\nThe old value is kept.",
                  itemlayout::kLargestWindowCoordinate);
    page.ExplainRefusal(text, "Position and size");
    return false;
}

bool PickWidgetColour(CWnd* parent, CZVWidget& widget) {
    CColorPickerDlg picker(parent);
    picker.m_nColor = P::GetPropIntDef(P::GetProp3(widget.GetNode(), Properties, Window, Color),
                                       itemlayout::kDefaultColour);
    if (picker.DoModal() != IDOK)
        return false;
    widget.SetPropInt(picker.m_nColor, Properties, Window, Color);
    // The handle is cleared after deletion so that it is neither painted with nor deleted a second
    // time.
    if (widget.m_hBrush) {
        ::DeleteObject(widget.m_hBrush);
        widget.m_hBrush = nullptr;
    }
    return true;
}
