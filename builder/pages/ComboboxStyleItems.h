// The style items both combo box pages show: their item codes and how the letter case is kept in
// the style word.
#pragma once

#include "CStyleTreePropPage.h"

#include <windows.h>

namespace comboboxstyle {

enum Code {
    AutoHScrollCode = 5,
    CaseCode = 9,
    VScrollCode = 12,
    NoneCode = 19,
    UpperCode = 20,
    LowerCode = 21,
    NoIntegralHeightCode = 114,
};

constexpr StyleOption kCases[] = {{NoneCode, 0}, {UpperCode, CBS_UPPERCASE}, {LowerCode, CBS_LOWERCASE}};
constexpr StyleOption kCasesRead[] = {{UpperCode, CBS_UPPERCASE}, {LowerCode, CBS_LOWERCASE}, {NoneCode, 0}};
constexpr StyleChoice kCaseChoice = {CaseCode, CBS_UPPERCASE | CBS_LOWERCASE, kCases, 3, kCasesRead, 3};

} // namespace comboboxstyle
