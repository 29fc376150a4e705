// The trace window as the user meets it on the desktop: opened by a form that traces, above it.
#include "TabbedCustomerModel.h"

#include "CTracer.h"
#include "CustomerSteps.h"

#include <string>
#include <vector>

namespace {

COLORREF ScreenPixel(POINT point) {
    HDC screen = GetDC(nullptr);
    COLORREF colour = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

// A step that lets the thread's loop run for that many ticks.
hands::Steps::Step Pause(int ticks) {
    return [ticks, waited = 0]() mutable { return ++waited > ticks; };
}

} // namespace

// The form traces, so its activation opens the trace window, which stays above the form where the
// two overlap: the screen shows its white list there, not the form's face. The form holds a tab
// page, which must not activate the form while it is being made, before it shows.
TEST(TraceWindow, OpensAboveTheFormThatTracesWhenAlwaysOnTop) {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    TabbedCustomer customer;
    customer.form.SetInt({zvid::Size, zvid::X}, width / 3).SetInt({zvid::Size, zvid::Y}, height / 2);
    itemlayout::AddInt(customer.form.Item(), zvid::Tracer, 1);
    customer.Save();
    HWND trace = nullptr, form = nullptr, under = nullptr;
    COLORREF shown = CLR_INVALID;
    RECT overlap{};
    std::vector<hands::Steps::Step> user{[&] {
                                             CTracer* tracer = zvrt_tracer();
                                             trace = tracer ? tracer->Window() : nullptr;
                                             form = Customer::FormWindow();
                                             return trace && IsWindowVisible(trace) && form &&
                                                    IsWindowVisible(form);
                                         },
                                         Pause(10),
                                         [&] {
                                             RECT a{}, b{};
                                             GetWindowRect(trace, &a);
                                             GetWindowRect(form, &b);
                                             IntersectRect(&overlap, &a, &b);
                                             POINT middle = hands::Centre(overlap);
                                             under = GetAncestor(WindowFromPoint(middle), GA_ROOT);
                                             shown = ScreenPixel(middle);
                                             PostMessageA(form, WM_COMMAND, IDCANCEL, 0);
                                             return true;
                                         }};
    StepsShown run = DisplayWithSteps(customer, std::move(user));
    ASSERT_TRUE(run.steps);
    ASSERT_TRUE(run.steps->Finished()) << "stuck at step " << run.steps->Stuck();
    ASSERT_FALSE(IsRectEmpty(&overlap));
    EXPECT_TRUE(GetWindowLongA(trace, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(trace, under);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), shown) << std::hex << shown;
}
