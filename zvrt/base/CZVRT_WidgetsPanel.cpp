// Embedded forms: finding their form, their window and their refreshing.
#include "CZVRT_WidgetsPanel.h"

#include "CResourceLibrary.h"
#include "CWidgetServer.h"
#include "CZVException.h"
#include "EmbeddedContainers.h"
#include "ErrorBoxes.h"
#include "Evaluator.h"
#include "GuardedEntries.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "ValidationMessages.h"
#include "WidgetKind.h"
#include "ZvrtModule.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>

using namespace zvid;

ZVRT_REGISTER_WIDGET(zvkind::WidgetsPanel, CZVRT_WidgetsPanel);

namespace {

constexpr DWORD kPanelExStyle = WS_EX_CONTROLPARENT | WS_EX_NOPARENTNOTIFY;

// The rectangle of a panel's own item; false for one without (a grid cell's, which the grid
// places).
bool OwnRectangle(stobject* item, RECT& rect) {
    stobject* size = item ? zvf_get_prop(item, Size) : nullptr;
    if (!size)
        return false;
    auto side = [size](int id) { return PropertyServer::GetPropIntDef(zvf_get_prop(size, id), 0); };
    rect = {side(X), side(Y), side(X) + side(Width), side(Y) + side(Height)};
    return true;
}

// The class a chain's last link gives, as the resources name it: a Java program's link carries the
// type descriptor ("Lpkg/Cls;", after the arguments for a function), the resources the class
// ("pkg/Cls"), with "/" where a program may write ".".
std::string ResourceClassName(const std::string& signature) {
    std::string name = signature.substr(signature.find(')') + 1);
    if (name.size() > 2 && name.front() == 'L' && name.back() == ';')
        name = name.substr(1, name.size() - 2);
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

} // namespace

CZVRT_WidgetsPanel::Target CZVRT_WidgetsPanel::FindForm(stobject* item, jobject host,
                                                        const std::string& hostClass) {
    Target target;
    target.number = PropertyServer::GetPropIntDef(zvf_get_prop(item, FormGroup), 0);
    target.object = host;
    target.className = hostClass;
    if (stobject* chain = zvf_get_prop(item, Callback)) {
        stobject* signature = zvrt_chain_last_prop(chain, Signature);
        const char* className = signature ? zvf_get_prop_str(signature) : nullptr;
        if (!className)
            throw new CDescriptionException("Missed class name");
        target.object = zvrt_get_eif_field_value(host, chain).l;
        target.className = ResourceClassName(className);
        // Files that name the class by its descriptor are still read.
        if (target.className != className &&
            !zvrt_resource_library().FindForm(target.className.c_str(), target.number))
            target.className = className;
    }
    target.form = zvrt_resource_library().FindForm(target.className.c_str(), target.number);
    return target;
}

CZVRT_WidgetsPanel::CZVRT_WidgetsPanel() {
    className_ = "Static";
}

CZVRT_WidgetsPanel::CZVRT_WidgetsPanel(const Target& target, CZVRT_AbstractContainer* parent,
                                       stobject* pageItem)
    : pageItem_(pageItem), number_(target.number) {
    className_ = "Static";
    parent_ = parent;
    Open(target.form, target.object, target.className.c_str());
}

// The windows of the widgets go while their objects still exist.
CZVRT_WidgetsPanel::~CZVRT_WidgetsPanel() {
    if (window_ && IsWindow(window_))
        DestroyWindow(window_);
}

CZVRT_AbstractWidget* CZVRT_WidgetsPanel::Clone() {
    return new CZVRT_WidgetsPanel;
}

bool CZVRT_WidgetsPanel::LoadForm() {
    if (!formClassName_.empty())
        return true;
    auto* host = parent_ ? parent_->GetForm() : nullptr;
    pageItem_ = item_;
    bool found = zvrt_guarded("LoadForm", false, [&] {
        Target target = FindForm(item_, object_, host ? host->FormClassName() : std::string());
        if (!target.form)
            return false;
        number_ = target.number;
        Open(target.form, target.object, target.className.c_str());
        return true;
    });
    if (zvrt_exception_pending())
        ReportException("Embedded Form Exception (form)");
    else if (!found)
        zvrt_assert_msg("Unknown form id used as tab page", ZVRT_SOURCE_FILE, __LINE__);
    return found;
}

bool CZVRT_WidgetsPanel::Create(HWND parentWindow, int controlId) {
    if (formClassName_.empty() && !LoadPlacedForm())
        return false;
    return CreatePanelWindow(parentWindow, controlId) && CreateChildren();
}

// The form takes the panel's place: it shows inside the panel's rectangle, as a sub-window's page
// shows inside the sub-window, and not where the form would stand on a window of its own.
bool CZVRT_WidgetsPanel::LoadPlacedForm() {
    RECT place{};
    bool placed = OwnRectangle(item_, place);
    if (!LoadForm() || !GetProperties())
        return false;
    if (placed) {
        x_ = place.left;
        y_ = place.top;
        width_ = place.right - place.left;
        height_ = place.bottom - place.top;
    }
    return true;
}

bool CZVRT_WidgetsPanel::CreatePanelWindow(HWND parentWindow, int controlId) {
    if (!CreateMarkedWindow(parentWindow, controlId, kPanelExStyle, "", WS_CHILD))
        return false;
    SubclassEmbedded();
    ShowWindow(window_, SW_SHOW);
    return true;
}

bool CZVRT_WidgetsPanel::CreateChildren() {
    for (int i = 0; i < ChildCount(); ++i) {
        Child(i)->Create(window_, kZvrtFirstControlId + i);
        Child(i)->OnCreate();
    }
    for (auto& child : children_)
        if (child->WindowHandle())
            child->UpdateView(nullptr);
    return true;
}

void CZVRT_WidgetsPanel::PlaceAt(int left, int top) {
    x_ = left;
    y_ = top;
}

const std::string& CZVRT_WidgetsPanel::Caption() {
    GetTitle();
    return title_;
}

bool CZVRT_WidgetsPanel::Update(CZVRT_AbstractWidget* changed) {
    return zvrt_embedded_refresh(*this, changed,
                                 "=== Panel Update started ===", "--- Panel Update finished ---");
}

// A value stored on an embedded form is a change of the form it lies in: that form runs the change
// action and reads every open form again, this one and the widgets beside it among them.
bool CZVRT_WidgetsPanel::ValueStored(CZVRT_AbstractWidget* changed) {
    CZVRT_AbstractForm* form = parent_ ? parent_->GetForm() : nullptr;
    return form && form != this ? form->ValueStored(changed) : Update(changed);
}

void CZVRT_WidgetsPanel::UpdateWidget(jobject identity, int flag) {
    if (!zvrt_same_object(identity, object_)) {
        zvrt_embedded_update_widget(*this, identity, flag);
        return;
    }
    Refresh(nullptr, flag != 0);
    if (window_)
        RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CZVRT_WidgetsPanel::Reattach(jobject object) {
    object_ = object;
    if (stobject* chain = pageItem_ ? zvf_get_prop(pageItem_, Callback) : nullptr)
        object_ = zvrt_get_eif_field_value(object, chain).l;
    for (auto& child : children_)
        child->Reattach(object_);
}

void CZVRT_WidgetsPanel::ShowValidationError(const char* text) {
    zvrt_show_validation_error(parent_ ? parent_->WindowHandle() : nullptr, text);
}

void CZVRT_WidgetsPanel::MarkInvalid(const char* text, bool beep) {
    if (parent_)
        parent_->PostInvalid(this, text, beep);
}
