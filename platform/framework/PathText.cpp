// Text helpers of the framework.
#include "PathText.h"

CString zvfw::FullPathOf(LPCSTR path) {
    char full[MAX_PATH];
    const DWORD length = path ? ::GetFullPathNameA(path, MAX_PATH, full, nullptr) : 0;
    // When the buffer is too small the call returns the size it needs, which is not below
    // MAX_PATH, so full is not read.
    return length > 0 && length < MAX_PATH ? CString(full) : CString(path);
}

CString zvfw::FirstLine(const CString& text) {
    const int newline = text.Find('\n');
    return newline < 0 ? text : text.Left(newline);
}
