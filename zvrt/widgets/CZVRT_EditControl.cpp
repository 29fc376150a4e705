// The edit widgets' common behaviour.
#include "CZVRT_EditControl.h"

#include "CZVRT_AbstractForm.h"
#include "CZVRT_ButtonControl.h"
#include "GuardedEntries.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "WholeIntegers.h"
#include "WindowHelpers.h"
#include "zvfileio/zvfileio.h"

using namespace zvid;

namespace {

// The edit settings group under Properties shares its id with Action.
constexpr int kEditGroup = Action;

// Pairs the property id of a style setting with the window style bit it governs; a new edit style
// needs only a new row in the table below.
struct EditStyleBinding {
    int id;
    DWORD bit;
};

constexpr int kReadOnly = 184, kPassword = 186, kNoHideSel = 187, kReturnAccepted = 188, kAutoHScroll = 189,
              kOnlyDigits = 190, kBorder = 192, kHorzScroll = 195, kVertScroll = 196, kAutoVScroll = 197;

constexpr EditStyleBinding kEditStyleBindings[] = {
    {kReadOnly, ES_READONLY},       {kPassword, ES_PASSWORD},
    {kNoHideSel, ES_NOHIDESEL},     {kReturnAccepted, ES_WANTRETURN},
    {kAutoHScroll, ES_AUTOHSCROLL}, {kOnlyDigits, ES_NUMBER},
    {kBorder, WS_BORDER},           {binding::MultiLine, ES_MULTILINE},
    {kHorzScroll, WS_HSCROLL},      {kVertScroll, WS_VSCROLL},
    {kAutoVScroll, ES_AUTOVSCROLL}};

} // namespace

void zvrt_refuse_beep() {
    MessageBeep(0xFFFFFFFF);
}

// The base class binds its own styles first, then each row of the table binds one bit of style_.
// All rows share one failure text.
void CZVRT_EditControl::ApplyStyleBindings(stobject* bindings) {
    CZVRT_EditableControl::ApplyStyleBindings(bindings);
    for (const auto& entry : kEditStyleBindings)
        BindStyleBit(bindings, entry.id, style_, entry.bit, "Set Style Exception");
}

bool CZVRT_EditControl::Create(HWND parentWindow, int controlId) {
    if (!CZVRT_EditableControl::Create(parentWindow, controlId))
        return false;
    // Without this item autoTab_ is 0, and OnChar then leaves the focus where it is even when the
    // text is full.
    stobject* autoTab = ItemAt({Properties, kEditGroup, WhenBeyond});
    autoTab_ = autoTab ? GetPropInt(autoTab) : 0;
    // The limit is an expression evaluated on the program's object while the window is created;
    // textLimit_ keeps the result for OnChar. Without the item textLimit_ stays 0, which OnChar
    // takes as no limit.
    if (stobject* limit = ItemAt({Properties, kEditGroup, zvid::TextLimit, Callback})) {
        textLimit_ = zvrt_get_integer(object_, limit);
        if (zvrt_exception_pending())
            ReportException("Create Edit Exception (Text Limit)");
        SendMessageA(window_, EM_LIMITTEXT, static_cast<WPARAM>(textLimit_), 0);
    }
    return true;
}

void CZVRT_EditControl::OnActivate() {
    CZVRT_EditableControl::OnActivate();
    SendMessageA(window_, EM_SETSEL, 0, -1);
}

// The forms are read again after the action that gave an edit the focus (a SetFocus, a button that
// opened a separate form): the text shown anew would have the caret in front of it, and the user's
// keys would go before the text instead of over it, as they do after a Tab.
int CZVRT_EditControl::UpdateView(CZVRT_AbstractWidget* changed) {
    // The selection has to be read before the base class refreshes the view, since setting a
    // window's text drops it.
    DWORD start = 0, end = 0;
    SendMessageA(window_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Only a selection from 0 to the end of the text counts as whole, so a caret the user placed
    // inside the text is not turned into a full selection. An empty edit with the focus also
    // counts, as 0 to 0, and any text the refresh puts in it is selected.
    const bool whole =
        GetFocus() == window_ && start == 0 && end == static_cast<DWORD>(zvrt_window_text_length(window_));
    int result = CZVRT_EditableControl::UpdateView(changed);
    if (whole)
        SendMessageA(window_, EM_SETSEL, 0, -1);
    return result;
}

LRESULT CZVRT_EditControl::OnChar(WPARAM character, LPARAM flags) {
    // The base class handles the character first, so the length tested below already includes it.
    // With a limit of 5, the fifth character brings the length to 5 and the focus moves on.
    LRESULT result = CZVRT_EditableControl::OnChar(character, flags);
    if (textLimit_ == 0 || zvrt_window_text_length(window_) < textLimit_ || !autoTab_)
        return result;
    // The search wraps around the parent's tab stops and can come back to this edit when there is
    // no other, in which case the focus stays.
    if (HWND next = GetNextDlgTabItem(::GetParent(window_), window_, FALSE); next && next != window_)
        ::SetFocus(next);
    return result;
}

// An edit that belongs to no form counts as enabled; otherwise the form decides for all its edits
// at once.
bool CZVRT_EditControl::IsEditEnabled() {
    CZVRT_AbstractForm* form = GetForm();
    return !form || form->IsAllEditEnabled();
}

void CZVRT_EditControl::ShowValidationError(const char* text) {
    CZVRT_EditableControl::ShowValidationError(text);
    SendMessageA(window_, EM_SETSEL, 0, -1);
}

// A cancel leaves the program's object as it was: the text goes nowhere when the focus moves to a
// cancel button, as it does for its click, Escape and the close box.
bool CZVRT_EditControl::CanLoseFocus(HWND target) {
    if (CZVRT_ButtonControl::IsCancelButton(FromWindow(target)))
        return true;
    // A failed write or check keeps the focus here, and the change list does not run.
    if (!WriteChecked())
        return false;
    // modified_ comes from the last write, so leaving an edit whose value did not change does not
    // run the change list.
    if (modified_)
        AfterValueStored();
    return true;
}

std::string CZVRT_EditControl::WindowText(int limit) const {
    return zvrt_window_text(window_, limit);
}

void CZVRT_EditControl::ShowText(const std::string& text) {
    zvrt_set_window_text(window_, text);
    KeepWritten();
}

void CZVRT_EditControl::KeepWritten() {
    shown_ = WindowText();
}

// After Unwritten has cleared shown_, the text counts as edited even if it equals what was shown
// before, so a refused text is tried again at the next write.
bool CZVRT_EditControl::Untouched() const {
    return shown_ && WindowText() == *shown_;
}

bool CZVRT_EditControl::CheckRange(int group, std::int64_t value, const RangeTexts& texts) {
    if (InRange(group, value, texts))
        return true;
    MarkOutOfRange(group, texts);
    return false;
}

// Only records the verdict and marks nothing: the caller is in the middle of a write, and
// ValidateRange reports the refusal later.
bool CZVRT_EditControl::RangeTakes(int group, std::int64_t value, const RangeTexts& texts) {
    verdict_ = InRange(group, value, texts) ? RangeVerdict::Taken : RangeVerdict::Refused;
    return verdict_ == RangeVerdict::Taken;
}

bool CZVRT_EditControl::ValidateRange(int group, std::int64_t value, const RangeTexts& texts) {
    switch (verdict_) {
    // The value passed in is the one still held, not the one refused, so it is not looked at. The
    // verdict stays, and each further validation marks the widget again until the next write or
    // update clears it.
    case RangeVerdict::Refused:
        MarkOutOfRange(group, texts);
        return false;
    case RangeVerdict::Taken:
        // A taken verdict serves one validation only; the next one evaluates the bounds again, as
        // their expressions may give other results by then.
        verdict_ = RangeVerdict::None;
        return true;
    default:
        return CheckRange(group, value, texts);
    }
}

// Both bounds are inclusive, and a missing range item or bound leaves that side open. With bounds
// 1 and 10, the value 12 fails at 10 >= 12 and the lower bound is not evaluated at all; the value
// 10 passes both.
bool CZVRT_EditControl::InRange(int group, std::int64_t value, const RangeTexts& texts) {
    if (!ItemAt({Properties, group, Range}))
        return true;
    bool valid = true;
    if (stobject* max = ItemAt({Properties, group, Range, RangeMax, Callback})) {
        valid = zvrt_get_whole_integer(object_, max) >= value;
        if (zvrt_exception_pending())
            ReportException(texts.max);
    }
    if (stobject* min = valid ? ItemAt({Properties, group, Range, RangeMin, Callback}) : nullptr) {
        valid = value >= zvrt_get_whole_integer(object_, min);
        if (zvrt_exception_pending())
            ReportException(texts.min);
    }
    return valid;
}

void CZVRT_EditControl::MarkOutOfRange(int group, const RangeTexts& texts) {
    const char* message = nullptr;
    if (stobject* expression = ItemAt({Properties, group, Range, RescueMessage, Callback})) {
        message = zvrt_get_string(object_, expression);
        if (zvrt_exception_pending())
            ReportException(texts.message);
    }
    stobject* beep = ItemAt({Properties, group, Range, zvid::Beep});
    // A missing or empty message gives the default text of the edit's kind, and the beep needs
    // both the item and a true value in it.
    MarkInvalid(message && *message ? message : texts.defaultMessage, beep && GetPropBool(beep));
}
