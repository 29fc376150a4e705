// Modifier bits of classes and features. Both languages use the Java modifier values; the constant
// bit is the repository's own, set by the Eiffel repository for constants.
#pragma once

constexpr int ModifierPublic = 0x0001;
constexpr int ModifierStatic = 0x0008;
// Of a method only: the same bit is volatile on a field.
constexpr int ModifierBridge = 0x0040;
constexpr int ModifierInterface = 0x0200;
constexpr int ModifierAbstract = 0x0400;
constexpr int ModifierSynthetic = 0x1000;
constexpr int ModifierConstant = 0x2000;
