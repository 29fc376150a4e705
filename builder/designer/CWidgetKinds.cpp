// The descriptors of the widget kinds by sign. Pairs of signs that share a class still get an
// object each: the run time tells them apart.
#include "CWidgetKinds.h"

#include "DisplayableObjectWindow.h"
#include "WidgetKind.h"

namespace {

template <class Kind> std::unique_ptr<CAbstractWidget> Make() {
    return std::make_unique<Kind>();
}

using Factory = std::unique_ptr<CAbstractWidget> (*)();

// In sign order, from the form (0) to the enumerated combo box (27).
constexpr Factory kFactories[] = {
    Make<CZVForm>,
    Make<CButtonControl>,
    Make<CLabelControl>,
    Make<CGroupBoxControl>,
    Make<CPanelControl>,
    Make<CEditIntControl>,
    Make<CTrackbarControl>,
    Make<CUpDownControl>,
    Make<CEditStrControl>,
    Make<CMemoControl>,
    Make<CCheckboxControl>,
    Make<CRadioBtnsControl>,
    Make<CTreeViewControl>,
    Make<CListboxControl>,
    Make<CComboboxControl>,
    Make<CListViewControl>,
    Make<CEditDoubleControl>,
    Make<CEditDoubleControl>,
    Make<CListboxControl>,
    Make<CComboboxControl>,
    Make<CTabsControl>,
    Make<CProgressControl>,
    Make<CDisplayableObjectControl>,
    Make<CDateTimeControl>,
    Make<CTabsControl>,
    Make<CSplittedAreaControl>,
    Make<CCheckboxControl>,
    Make<CEnumComboboxControl>,
};
static_assert(sizeof kFactories / sizeof kFactories[0] == zvkind::EnumCombobox + 1);

} // namespace

CWidgetKinds::CWidgetKinds() {
    RegisterDisplayableObjectClass(::GetModuleHandleA(nullptr));
    int sign = 0;
    for (Factory make : kFactories)
        Add(sign++, make());
    m_default = Lookup(zvkind::Form);
}

CWidgetKinds::~CWidgetKinds() = default;

int CWidgetKinds::Add(int sign, std::unique_ptr<CAbstractWidget> descriptor) {
    return m_kinds.try_emplace(sign, std::move(descriptor)).second ? 1 : 0;
}

CAbstractWidget* CWidgetKinds::Lookup(int sign) const {
    auto found = m_kinds.find(sign);
    return found == m_kinds.end() ? m_default : found->second.get();
}
