// Pages of tab controls and sub-windows: built from the page entries, shown on selection.
#include "CZVRT_FormsContainerControl.h"

#include "CZVException.h"
#include "ConditionList.h"
#include "ErrorBoxes.h"
#include "GuardedEntries.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

using namespace zvid;

namespace {

// The window's own state, not its form's: a page is made before its form is on the screen.
bool HasStyle(HWND window, DWORD wanted) {
    auto style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    return (style & (wanted | WS_VISIBLE | WS_DISABLED)) == (wanted | WS_VISIBLE);
}

// The first window under the parent that takes the focus, in tab order (the order of the
// children), looking into the containers among them; a label or a disabled widget never does.
HWND FirstFocusable(HWND parent) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (HasStyle(child, WS_TABSTOP))
            return child;
        auto exStyle = static_cast<DWORD>(GetWindowLongA(child, GWL_EXSTYLE));
        if ((exStyle & WS_EX_CONTROLPARENT) && HasStyle(child, 0))
            if (HWND inner = FirstFocusable(child))
                return inner;
    }
    return nullptr;
}

// An edit reached takes the focus with its text selected, as Tab gives it, so what is typed
// replaces the text.
void FocusAsTabDoes(HWND window) {
    ::SetFocus(window);
    if (SendMessageA(window, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageA(window, EM_SETSEL, 0, -1);
}

} // namespace

bool CZVRT_FormsContainerControl::GetProperties() {
    if (!CZVRT_StaticControl::GetProperties())
        return false;
    exStyle_ |= WS_EX_CONTROLPARENT;
    selection_ = ItemAt({Properties, TabsGroup, Selection, Callback});
    BuildPages();
    return true;
}

// Pages are made anew on every reading: the windows of the old ones go with them.
void CZVRT_FormsContainerControl::BuildPages() {
    pages_.clear();
    currentPage_ = -1;
    CZVRT_AbstractForm* host = parent_ ? parent_->GetForm() : nullptr;
    std::string hostClass = host ? host->FormClassName() : std::string();
    if (stobject* entries = ItemAt({Properties, TabsGroup, Children}))
        for (int pos = zvf_get_first_prop_position(entries); pos;
             pos = zvf_get_next_prop_position(entries, pos))
            AddPage(zvf_item_by_position(entries, pos), hostClass);
    if (pages_.empty())
        zvrt_assert_msg("Tab widget should contain at least one page.", ZVRT_SOURCE_FILE, __LINE__);
}

// An entry whose form cannot be found is left out with one report; the later entries still count.
void CZVRT_FormsContainerControl::AddPage(stobject* entry, const std::string& hostClass) {
    stobject* visible = zvf_get_prop(entry, IsVisible);
    bool shown = !visible ||
                 zvrt_guarded("GetProperties", false, [&] { return zvrt_condition_holds(object_, visible); });
    if (zvrt_exception_pending())
        ReportException("Create Tab (Subwindow) Exception (visible page)");
    if (!shown)
        return;
    CZVRT_WidgetsPanel::Target target;
    zvrt_guarded("GetProperties", [&] { target = CZVRT_WidgetsPanel::FindForm(entry, object_, hostClass); });
    if (zvrt_exception_pending()) {
        ReportException("Create Tab (Subwindow) Exception (page form)");
        return;
    }
    if (!target.form) {
        zvrt_assert_msg("Unknown form id used as tab page", ZVRT_SOURCE_FILE, __LINE__);
        return;
    }
    pages_.push_back(std::make_unique<CZVRT_WidgetsPanel>(target, parent_, entry));
}

void CZVRT_FormsContainerControl::SelectPage(int index) {
    if (index < 0 || index >= PageCount())
        return;
    int previous = currentPage_;
    currentPage_ = index;
    OnPageSelected(index);
    CZVRT_WidgetsPanel* page = Page(index);
    if (page->IsShown()) {
        if (page->WindowHandle())
            ShowWindow(page->WindowHandle(), SW_SHOW);
    } else {
        ShowFirstTime(page);
    }
    FocusPage();
    if (previous >= 0 && previous != index && Page(previous)->WindowHandle())
        ShowWindow(Page(previous)->WindowHandle(), SW_HIDE);
}

// Only within the active window: the focus given to a window of a form still being made would
// activate that form before it shows, and the system then stacks it above the windows that opened
// meanwhile, the trace window among them. A form gives its first field the focus once it shows.
void CZVRT_FormsContainerControl::FocusPage() {
    HWND page = currentPage_ >= 0 ? Page(currentPage_)->WindowHandle() : nullptr;
    if (!page || GetActiveWindow() != GetAncestor(page, GA_ROOT))
        return;
    if (HWND first = FirstFocusable(page))
        FocusAsTabDoes(first);
}

void CZVRT_FormsContainerControl::ShowFirstTime(CZVRT_WidgetsPanel* page) {
    page->MarkShown();
    if (!page->GetProperties()) {
        zvrt_assert_msg("Error getting tab properties", ZVRT_SOURCE_FILE, __LINE__);
        return;
    }
    page->PlaceAt(pageLeft_, pageTop_);
    if (page->Create(window_, 0))
        page->OnEnter();
}

void CZVRT_FormsContainerControl::OnPageSelected(int) {}

void CZVRT_FormsContainerControl::OnClose() {
    CZVRT_StaticControl::OnClose();
    for (auto& page : pages_)
        if (page->IsShown())
            page->OnClose();
}

void CZVRT_FormsContainerControl::WriteSelection(int index) {
    if (!selection_)
        return;
    zvrt_set_integer(object_, selection_, index);
    if (zvrt_exception_pending())
        ReportException("Tab Control Exception (update selected index)");
}

CZVRT_WidgetsPanel* CZVRT_FormsContainerControl::ActivePage() const {
    int index = currentPage_ < 0 ? 0 : currentPage_;
    return index < PageCount() ? Page(index) : nullptr;
}

bool CZVRT_FormsContainerControl::Update(CZVRT_AbstractWidget* changed) {
    if (selection_) {
        int index = zvrt_get_integer(object_, selection_);
        if (zvrt_exception_pending())
            ReportException("SubWindow or Tab Control Exception (update - selected index)");
        // A refused field keeps the page it is on, for its report to give it the focus there.
        if (index != currentPage_ && !CZVRT_AbstractContainer::RefusalPending())
            SelectPage(index);
    }
    if (CZVRT_WidgetsPanel* page = ActivePage())
        page->Update(changed);
    return true;
}

void CZVRT_FormsContainerControl::UpdateWidget(jobject identity, int flag) {
    if (CZVRT_WidgetsPanel* page = ActivePage())
        page->UpdateWidget(identity, flag);
}

void CZVRT_FormsContainerControl::Reattach(jobject object) {
    object_ = object;
    for (auto& page : pages_)
        page->Reattach(object);
}
