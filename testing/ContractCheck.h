// Expects a statement to fail a contract check of the resource store or its class library: run in
// a child process, whose assertion box the hook answers and echoes, it must end the child with the
// check's exit code after naming what failed.
#pragma once

#include "MessageBoxHook.h"

#include <gtest/gtest.h>

#include <string>

namespace zvtest {

constexpr int kContractExitCode = 3;

// The death-test pattern that matches the echoed box of a failed check whose text ends with the
// words given: a check of an export names the export and its argument or condition ("zvf_get_prop:
// NULL was given for the argument own"), a check inside the library its expression ("pos>0").
inline std::string ContractBoxPattern(const std::string& expression) {
    std::string pattern = "BOX Contract violation: .*";
    for (char c : expression) {
        if (std::string("()[]{}|.*+?^$\\").find(c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern + "\n";
}

} // namespace zvtest

#define EXPECT_CONTRACT_FAILURE(statement, expression)                                                       \
    EXPECT_EXIT(                                                                                             \
        {                                                                                                    \
            zvtest::MessageBoxHook contract_box_hook(true);                                                  \
            statement;                                                                                       \
        },                                                                                                   \
        ::testing::ExitedWithCode(zvtest::kContractExitCode), zvtest::ContractBoxPattern(expression))
