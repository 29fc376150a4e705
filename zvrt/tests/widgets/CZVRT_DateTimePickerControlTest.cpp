/*
 * Shows a date picker bound to some of a Gauge's date fields, and plays the user's change by
 * handing the form a DTN_DATETIMECHANGE notice. The tests compare the picker's own SYSTEMTIME with
 * the fields, to see which parts are read, which are written and what happens to parts without a
 * binding. A change action that counts its runs shows whether a change was acted on.
 */
#include "CZVRT_DateTimePickerControl.h"

#include "GaugeModel.h"
#include "PropertyIds.h"

#include <commctrl.h>

using namespace zvid;

namespace {

// The key under Action of the year binding. The parts follow in order, so month is 167 and day
// 169, while 168 stays unbound.
constexpr int kYear = 166;

// A picker bound to year, month and day only, whose change actions count.
void AddDatePicker(Gauge& gauge) {
    zvtest::Widget picker = gauge.Add(zvkind::DateTime);
    const char* fields[] = {"year", "month", nullptr, "day"};
    for (int i = 0; i < 4; ++i)
        if (fields[i])
            picker.SetValue({Action, kYear + i}, Gauge::Field(fields[i]));
    picker.Event(General, OnChange).Call(Gauge::Calling("tick"));
}

void SetDate(Gauge& gauge, int year, int month, int day) {
    gauge.Set("year", year);
    gauge.Set("month", month);
    gauge.Set("day", day);
}

SYSTEMTIME Shown(HWND picker) {
    SYSTEMTIME shown = {};
    SendMessageA(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown));
    return shown;
}

// Seconds since midnight, for example 13:45:30 gives (13 * 60 + 45) * 60 + 30 = 49530.
long long Seconds(const SYSTEMTIME& time) {
    return (time.wHour * 60LL + time.wMinute) * 60 + time.wSecond;
}

// What the control tells its parent when the user changed the date.
void Change(Gauge& gauge, DWORD flag, SYSTEMTIME time) {
    // Only the notice carries the new date. The picker's window is not touched here, so what it
    // shows afterwards was set by the widget.
    NMDATETIMECHANGE change = {};
    change.nmhdr.hwndFrom = gauge.Window(0);
    change.nmhdr.idFrom = 100;
    change.nmhdr.code = DTN_DATETIMECHANGE;
    change.dwFlags = flag;
    change.st = time;
    gauge.shown->HandleMessage(WM_NOTIFY, 100, reinterpret_cast<LPARAM>(&change));
}

} // namespace

TEST(DateTimePicker, ShowsTheBoundDateWithTheTimeItWasMadeAndWritesOnlyTheBoundFields) {
    Gauge gauge;
    SetDate(gauge, 2024, 2, 29);
    // No real hour, and not bound: it must neither disturb the date shown nor be overwritten by
    // the change.
    gauge.Set("hour", 99);
    AddDatePicker(gauge);
    // The time is taken before and after Show, in UTC, because the unbound time parts are expected
    // to come from the moment the picker was made.
    SYSTEMTIME before;
    GetSystemTime(&before);
    gauge.Show();
    SYSTEMTIME after;
    GetSystemTime(&after);
    SYSTEMTIME shown = Shown(gauge.Window(0));
    EXPECT_EQ(2024, shown.wYear);
    EXPECT_EQ(2, shown.wMonth);
    EXPECT_EQ(29, shown.wDay);
    EXPECT_LE(Seconds(before), Seconds(shown));
    EXPECT_GE(Seconds(after), Seconds(shown));

    // The third member is the day of the week, so 15 is the day and 13:45:30 the time.
    SYSTEMTIME chosen = {2025, 7, 1, 15, 13, 45, 30, 0};
    Change(gauge, GDT_VALID, chosen);
    EXPECT_EQ(2025, gauge.Get("year"));
    EXPECT_EQ(7, gauge.Get("month"));
    EXPECT_EQ(15, gauge.Get("day"));
    EXPECT_EQ(99, gauge.Get("hour"));
    EXPECT_EQ(1, gauge.ticks);
    EXPECT_EQ(13, Shown(gauge.Window(0)).wHour);
}

TEST(DateTimePicker, AnInvalidDateIsRefusedAndAChangeToNoDateWritesNothing) {
    Gauge gauge;
    SetDate(gauge, 2024, 5, 10);
    AddDatePicker(gauge);
    WidgetTestForm& form = gauge.Show();
    HWND picker = gauge.Window(0);
    EXPECT_TRUE(IsWindowEnabled(picker));
    gauge.Set("month", 13);
    form.Refresh(nullptr, true);
    EXPECT_FALSE(IsWindowEnabled(picker));
    // The month 13 never reaches the picker, which keeps the last valid date while it is disabled.
    EXPECT_EQ(5, Shown(picker).wMonth);

    // Forgets what was logged so far, so that only writes caused by the change below are counted.
    gauge.host.ClearLog();
    Change(gauge, GDT_NONE, SYSTEMTIME{});
    EXPECT_EQ(0, gauge.Writes("year") + gauge.Writes("month") + gauge.Writes("day"));
    EXPECT_EQ(0, gauge.ticks);
}
