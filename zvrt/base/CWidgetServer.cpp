// The kinds of the run time and their prototypes.
#include "CWidgetServer.h"

#include "CZVRT_AbstractWidget.h"
#include "Evaluator.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <cstring>

using namespace zvkind;

namespace {

// The run-time kinds in the order they are registered. The builder's Memo (9) is a string edit,
// its second list and combo boxes (18, 19) hold integers, its second Tabs (24) is the sub-window
// and its Splitter (25) the grid container; 26 is the widgets panel.
constexpr int kRunTimeKinds[] = {
    Button,       Label,       GroupBox,    Panel,    EditInt,  Trackbar,          UpDown,   EditStr,
    Memo,         Checkbox,    RadioButton, TreeView, Listbox,  Combobox,          ListView, EditDouble,
    EditReal,     ListboxInt,  ComboboxInt, Tabs,     Progress, DisplayableObject, DateTime, SubWindow,
    SplittedArea, WidgetsPanel};

std::map<int, ZvrtWidgetFactory>& Factories() {
    static std::map<int, ZvrtWidgetFactory> factories;
    return factories;
}

// The process's server once it is made; a kind whose file registers later still joins it.
CWidgetServer* liveServer = nullptr;

ZvrtWidgetFactory FactoryOf(int sign) {
    auto found = Factories().find(sign);
    return found == Factories().end() ? nullptr : found->second;
}

} // namespace

CWidgetKindRegistration::CWidgetKindRegistration(int sign, ZvrtWidgetFactory factory) {
    Factories()[sign] = factory;
    if (liveServer)
        liveServer->AddKind(sign);
}

CWidgetServer::CWidgetServer() {
    AddKind(FirstFormSign);
    for (int sign : kRunTimeKinds)
        AddKind(sign);
}

void CWidgetServer::AddKind(int sign) {
    ZvrtWidgetFactory factory = FactoryOf(sign);
    if (!factory)
        return;
    if (sign == FirstFormSign)
        formPrototype_.reset(factory());
    else
        Register(sign, factory());
}

CWidgetServer::~CWidgetServer() = default;

int CWidgetServer::Register(int sign, CZVRT_AbstractWidget* prototype) {
    std::unique_ptr<CZVRT_AbstractWidget> owned(prototype);
    return entries_.emplace(sign, std::move(owned)).second ? 1 : 0;
}

CZVRT_AbstractWidget* CWidgetServer::Lookup(int sign) const {
    if (sign >= FirstFormSign)
        return formPrototype_.get();
    auto found = entries_.find(sign);
    return found == entries_.end() ? nullptr : found->second.get();
}

CZVRT_AbstractWidget* CWidgetServer::LookupItem(stobject* item) const {
    int sign = zvf_get_item_sign(item);
    if (sign != EnumCombobox)
        return Lookup(sign);
    stobject* action = zvf_get_prop(item, zvid::Action);
    stobject* head = action ? zvf_get_prop(action, zvid::Callback) : nullptr;
    stobject* signature = zvrt_chain_last_prop(head, zvid::Signature);
    const char* text = signature ? zvf_get_prop_str(signature) : nullptr;
    bool integer = text && std::strcmp(text, "I") == 0;
    return Lookup(integer ? ComboboxInt : Combobox);
}

CWidgetServer& zvrt_widget_server() {
    static CWidgetServer server;
    liveServer = &server;
    return server;
}
