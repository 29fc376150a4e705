// Date-time pickers.
#include "CZVRT_DateTimePickerControl.h"

#include "CRangeBounds.h"
#include "CWidgetServer.h"
#include "CZVRT_AbstractForm.h"
#include "PropertyIds.h"
#include "WidgetKind.h"

#include <commctrl.h>

#include <string>

using namespace zvid;

// Joins up to eight integer expressions of the program into one SYSTEMTIME for the picker and
// splits a changed one up again. GetProperties finds the expressions, Update reads them into
// record_ and sends it to the control, and OnNotify takes the user's date and has WriteFields
// store what differs. shown_ links the two directions: it holds the date against which the next
// change is compared.
ZVRT_REGISTER_WIDGET(zvkind::DateTime, CZVRT_DateTimePickerControl);

namespace {

// The expression of the field at position i of the record is Action / (Year + i) / Callback.
constexpr int Year = 166;
// The position of the day of the week in kDateFields; the two must agree.
constexpr int kDayOfWeek = 2;

struct DateField {
    WORD SYSTEMTIME::*member;
    const char* name;
};

// The order is fixed by the ids as well as by the loops: entry i belongs to item Year + i, so
// entry 3, the day, is item 169.
constexpr DateField kDateFields[CZVRT_DateTimePickerControl::kFieldCount] = {
    {&SYSTEMTIME::wYear, "Year"},
    {&SYSTEMTIME::wMonth, "Month"},
    {&SYSTEMTIME::wDayOfWeek, "Day Of Week"},
    {&SYSTEMTIME::wDay, "Day"},
    {&SYSTEMTIME::wHour, "Hour"},
    {&SYSTEMTIME::wMinute, "Minute"},
    {&SYSTEMTIME::wSecond, "Second"},
    {&SYSTEMTIME::wMilliseconds, "Milliseconds"},
};

std::string FailureText(const char* step, const DateField& field) {
    return std::string("Date Time Picker Control Exception (") + step + " - " + field.name + ")";
}

} // namespace

CZVRT_DateTimePickerControl::CZVRT_DateTimePickerControl() {
    // The picker's window class must be registered before a window of it can be made.
    zvrt_init_common_controls(ICC_DATE_CLASSES);
    GetSystemTime(&record_);
}

CZVRT_AbstractWidget* CZVRT_DateTimePickerControl::Clone() {
    auto* widget = new CZVRT_DateTimePickerControl;
    widget->className_ = DATETIMEPICK_CLASSA;
    return widget;
}

bool CZVRT_DateTimePickerControl::GetProperties() {
    if (!CZVRT_IndependentControl::GetProperties())
        return false;
    for (int i = 0; i < kFieldCount; ++i)
        fields_[i] = ItemAt({Action, Year + i, Callback});
    return true;
}

// The day of the week follows from the date: it is written but never read.
bool CZVRT_DateTimePickerControl::Update(CZVRT_AbstractWidget*) {
    bool any = false;
    for (int i = 0; i < kFieldCount; ++i) {
        if (!fields_[i])
            continue;
        any = true;
        if (i == kDayOfWeek)
            continue;
        int value =
            zvrt_widget_read_integer(*this, fields_[i], FailureText("update", kDateFields[i]).c_str());
        record_.*kDateFields[i].member = static_cast<WORD>(value);
    }
    // With no expression at all the control keeps its own date, which is no failure.
    if (!any)
        return true;
    if (!SendMessageA(window_, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&record_)))
        return false;
    // Read back because the control may not keep all it was given; if it reports no valid date,
    // the record itself serves for comparison.
    if (SendMessageA(window_, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown_)) != GDT_VALID)
        shown_ = record_;
    return true;
}

LRESULT CZVRT_DateTimePickerControl::OnNotify(int, NMHDR* header) {
    static_assert(static_cast<int>(DTN_DATETIMECHANGE) == -759, "the change notification of the picker");
    if (header->code != static_cast<UINT>(DTN_DATETIMECHANGE))
        return 0;
    auto* change = reinterpret_cast<NMDATETIMECHANGE*>(header);
    // A picker whose date is switched off reports GDT_NONE, and nothing is written for it.
    if (change->dwFlags != GDT_VALID || WrittenTargets().empty())
        return 0;
    WriteChange([&] {
        record_ = change->st;
        return WriteFields();
    });
    return 0;
}

std::vector<stobject*> CZVRT_DateTimePickerControl::WrittenTargets() {
    std::vector<stobject*> targets;
    for (stobject* field : fields_)
        if (field)
            targets.push_back(field);
    return targets;
}

bool CZVRT_DateTimePickerControl::WriteFields() {
    bool wrote = false;
    // Copied before shown_ is replaced, or no field would ever differ. Going from Wednesday 31
    // January 2024 to Thursday 1 February writes the month, day of the week and day, but not the
    // year.
    const SYSTEMTIME before = shown_;
    shown_ = record_;
    for (int i = 0; i < kFieldCount; ++i) {
        if (!fields_[i])
            continue;
        // Set before the comparison: the result tells whether there are fields to write, not
        // whether one differed.
        wrote = true;
        if (record_.*kDateFields[i].member == before.*kDateFields[i].member)
            continue;
        zvrt_widget_write_integer(*this, fields_[i], record_.*kDateFields[i].member,
                                  FailureText("OnNotify", kDateFields[i]).c_str());
    }
    return wrote;
}
