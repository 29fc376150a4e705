// Tab pages reached from the keyboard, with the keys given through the system's input queue as a
// person presses them.
#include "TabbedCustomerModel.h"

#include "CustomerSteps.h"
#include "InputQueue.h"

#include <string>
#include <vector>

namespace {

struct Turn {
    const char* keys;
    WORD key;
    bool shift;
    int page;    // shown afterwards
    int focused; // index on that page of the widget that has the focus then
    const char* typed;
};

const Turn kTurns[] = {
    {"Ctrl+Tab", VK_TAB, false, 1, TabbedCustomer::kNote, "1"},
    {"Ctrl+Shift+Tab", VK_TAB, true, 0, TabbedCustomer::kStreet, "2"},
    {"Ctrl+PageDown", VK_NEXT, false, 1, TabbedCustomer::kNote, "3"},
    {"Ctrl+PageUp", VK_PRIOR, false, 0, TabbedCustomer::kStreet, "4"},
};

void PressWithControl(const Turn& turn) {
    zvtest::SendKey(VK_CONTROL, false);
    if (turn.shift)
        zvtest::SendKey(VK_SHIFT, false);
    zvtest::PressKey(turn.key);
    if (turn.shift)
        zvtest::SendKey(VK_SHIFT, true);
    zvtest::SendKey(VK_CONTROL, true);
}

// The keys of a turn, then, once its page shows with the focus on its first field, a digit typed
// there, which shows in the field.
void AddTurn(std::vector<hands::Steps::Step>& steps, const Turn& turn, std::string& seen) {
    steps.push_back([&turn] {
        PressWithControl(turn);
        return true;
    });
    steps.push_back([&turn] {
        HWND expected = TabbedCustomer::PageControl(turn.page, turn.focused);
        if (TabbedCustomer::Tabs()->CurrentPage() != turn.page || !expected || GetFocus() != expected)
            return false;
        zvtest::TypeKeys(turn.typed);
        return true;
    });
    steps.push_back([&turn, &seen] {
        std::string text = TextOf(TabbedCustomer::PageControl(turn.page, turn.focused));
        if (text.empty() || text.back() != *turn.typed)
            return false;
        seen += turn.keys;
        seen += " ";
        return true;
    });
}

} // namespace

// From the form's Name field, the page keys turn the pages both ways; each page's first field
// then has the focus with its text selected and takes what is typed in its place, and the form
// keeps its own Name.
TEST(TabsControl, ThePageKeysTurnThePagesAndTheirFirstFieldTakesTheFocus) {
    TabbedCustomer customer;
    customer.Save();
    std::string seen;
    std::vector<hands::Steps::Step> user{
        [] {
            HWND name = Customer::Control(TabbedCustomer::kName);
            RECT rect{};
            GetWindowRect(name, &rect);
            hands::Click(hands::Centre(rect));
            return true;
        },
        [] { return GetFocus() == Customer::Control(TabbedCustomer::kName); }};
    for (const Turn& turn : kTurns)
        AddTurn(user, turn, seen);
    user.push_back([] {
        PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0);
        return true;
    });
    StepsShown run = DisplayWithSteps(customer, std::move(user));
    EXPECT_EQ(1, run.result);
    ASSERT_TRUE(run.steps);
    EXPECT_TRUE(run.steps->Finished()) << "stuck at step " << run.steps->Stuck() << " after: " << seen;
    EXPECT_EQ("3", customer.Text("note")) << "a field reached has its text selected";
    EXPECT_EQ("4", customer.Text("street"));
    EXPECT_EQ("Ann", customer.Text("name"));
}
