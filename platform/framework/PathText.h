// Small text helpers the framework's classes share: full paths and newline-separated resources.
#pragma once

#include "CString.h"

namespace zvfw {
// The full path of a file name; the name itself when it cannot be made full.
CString FullPathOf(LPCSTR path);
// The part of a resource string before its first newline (a title, or a prompt before its tip).
CString FirstLine(const CString& text);
} // namespace zvfw
