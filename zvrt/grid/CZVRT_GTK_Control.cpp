// Grid containers.
#include "CZVRT_GTK_Control.h"

#include "CWidgetServer.h"
#include "CZVRT_AbstractForm.h"
#include "EmbeddedContainers.h"
#include "ErrorBoxes.h"
#include "TextHelpers.h"
#include "ValidationMessages.h"
#include "WidgetKind.h"
#include "ZvrtModule.h"
#include "zvfileio/zvfileio.h"

// Runs a grid window whose cells hold widgets of their own. Create reads the properties, makes the
// window, has its panes filled from the item, and then clones, attaches and creates a widget for
// each cell. The window comes first because it is the parent of the cells' windows. A change of
// object is handed down to the children, while validation errors go up to the parent.
ZVRT_REGISTER_WIDGET(zvkind::SplittedArea, CZVRT_GTK_Control);

// The cells' windows go while their widgets still exist.
CZVRT_GTK_Control::~CZVRT_GTK_Control() {
    // Windows destroys child windows along with their parent, so the handle may already be dead
    // here.
    if (window_ && IsWindow(window_))
        DestroyWindow(window_);
}

CZVRT_AbstractWidget* CZVRT_GTK_Control::Clone() {
    auto* widget = new CZVRT_GTK_Control;
    widget->className_ = kGTKWindowClass;
    return widget;
}

bool CZVRT_GTK_Control::GetProperties() {
    if (!CZVRT_AbstractContainer::GetProperties())
        return false;
    GTKRegisterWindowClass(zvrt_module());
    return true;
}

bool CZVRT_GTK_Control::Create(HWND parentWindow, int controlId) {
    if (!GetProperties()) {
        MessageBoxA(nullptr, className_, "Error getting properties", MB_ICONERROR);
        return false;
    }
    if (!CreateGridWindow(parentWindow, controlId))
        return false;
    GTKFillPanes(window_, item_);
    FillCells();
    return true;
}

bool CZVRT_GTK_Control::CreateGridWindow(HWND parentWindow, int controlId) {
    // The grid is made hidden, even if its properties ask for a visible window.
    style_ = (style_ | WS_CHILD) & ~WS_VISIBLE;
    exStyle_ |= WS_EX_NOPARENTNOTIFY;
    if (!CreateMarkedWindow(parentWindow, controlId, exStyle_, title_.c_str(), style_))
        return false;
    SubclassEmbedded();
    return true;
}

void CZVRT_GTK_Control::FillCells() {
    ClearChildren();
    for (const GTKCellItem& cell : GTKReadCells(item_))
        AddCell(cell);
    // OnCreate runs for the whole list before the first UpdateView, so no child is given data
    // while a later one is still waiting for its OnCreate.
    for (auto& child : children_)
        child->OnCreate();
    for (auto& child : children_)
        if (child->WindowHandle())
            child->UpdateView(nullptr);
}

// A cell's widget reports to the grid's form, as the form's own widgets do.
void CZVRT_GTK_Control::AddCell(const GTKCellItem& cell) {
    CZVRT_AbstractWidget* prototype = zvrt_widget_server().LookupItem(cell.widget);
    if (!prototype) {
        std::string text = zvrt_format("OpenForm: Unknown child control %d", zvf_get_item_sign(cell.widget));
        zvrt_assert_msg(text.c_str(), ZVRT_SOURCE_FILE, __LINE__);
        return;
    }
    children_.emplace_back(prototype->Clone());
    CZVRT_AbstractWidget* child = children_.back().get();
    child->Attach(GetForm(), cell.widget, object_);
    // The child is already in the list, hence the minus one: the first gets kZvrtFirstControlId,
    // the third that plus 2. A child whose Create fails gets no cell but stays in the list and
    // keeps its number.
    if (child->Create(window_, kZvrtFirstControlId + ChildCount() - 1))
        SendMessageA(window_, GTKM_SETCELL, reinterpret_cast<WPARAM>(child->WindowHandle()),
                     reinterpret_cast<LPARAM>(&cell.cell));
}

bool CZVRT_GTK_Control::Update(CZVRT_AbstractWidget* changed) {
    return zvrt_embedded_refresh(*this, changed, "=== Gtk Update started ===", "--- Gtk Update finished ---");
}

void CZVRT_GTK_Control::UpdateWidget(jobject identity, int flag) {
    zvrt_embedded_update_widget(*this, identity, flag);
}

void CZVRT_GTK_Control::Reattach(jobject object) {
    // Kept as well as passed on, since AddCell attaches new children to this object.
    object_ = object;
    for (auto& child : children_)
        child->Reattach(object);
}

void CZVRT_GTK_Control::ShowValidationError(const char* text) {
    zvrt_show_validation_error(parent_ ? parent_->WindowHandle() : nullptr, text);
}

void CZVRT_GTK_Control::MarkInvalid(const char* text, bool beep) {
    if (parent_)
        parent_->PostInvalid(this, text, beep);
}
