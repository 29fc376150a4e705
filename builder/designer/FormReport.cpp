// The used-features report of a form: its own settings and programs, then each placed widget's
// under a line naming the widget's definition, in the action listing's text.
#include "CZVWidget.h"

#include "ActionText.h"
#include "CDisplayableClass.h"
#include "CResourceProject.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <initializer_list>

using namespace zvid;

namespace {

constexpr int kFormLevel = 1;
constexpr int kWidgetLevel = 2;

// Lists that may be missing or empty are left out, header line and all.
void WriteFilledLists(stobject* item, std::ostream& out, int level, std::initializer_list<int> signs) {
    for (int sign : signs)
        if (stobject* list = zvf_get_prop(item, sign); list && HasProperties(list))
            WriteActionText(list, out, level);
}

void WriteSettings(stobject* item, std::ostream& out, int level) {
    if (stobject* properties = zvf_get_prop(item, Properties))
        WriteActionText(properties, out, level);
}

} // namespace

void CZVDefaultWidget::WriteReport(std::ostream& out) {
    if (m_bPredefined)
        return;
    out << "\nForm: " << (m_pClass ? static_cast<LPCSTR>(m_pClass->GetName()) : "") << " " << m_nNumber
        << "\n";
    WriteSettings(m_pNode, out, kFormLevel);
    WriteFilledLists(m_pNode, out, kFormLevel, {Actions, OnException});
    stobject* children = zvf_get_prop(m_pNode, Children);
    for (int pos = children ? zvf_get_first_prop_position(children) : 0; pos;
         pos = zvf_get_next_prop_position(children, pos)) {
        stobject* child = zvf_item_by_position(children, pos);
        CZVDefaultWidget* definition = m_pProject->FindWidgetBySign(zvf_get_item_sign(child));
        out << "   "
            << "\n"
            << "--- " << (definition ? static_cast<LPCSTR>(definition->GetName()) : "<Unknown>") << " ---"
            << "\n"
            << "\n";
        WriteSettings(child, out, kWidgetLevel);
        WriteFilledLists(child, out, kWidgetLevel, {Actions, Action, OnException});
    }
}
