// The customer's form shown with a user's steps run from its loop, for the desktop tests that
// look at what the steps did once the display has returned.
#pragma once

#include "CustomerModel.h"
#include "UserHands.h"

#include <memory>
#include <utility>
#include <vector>

struct StepsShown {
    unsigned char result = 0;
    std::unique_ptr<hands::Steps> steps; // null when the form never showed
};

// A step that does not finish in time gives way to a cancel of the form.
inline StepsShown DisplayWithSteps(Customer& customer, std::vector<hands::Steps::Step> user) {
    StepsShown shown;
    customer.script = [&] {
        std::vector<hands::Steps::Step> cancel{[] {
            PostMessageA(Customer::FormWindow(), WM_COMMAND, IDCANCEL, 0);
            return true;
        }};
        shown.steps = std::make_unique<hands::Steps>(std::move(user), std::move(cancel));
    };
    shown.result = customer.Display();
    customer.script = nullptr;
    return shown;
}
