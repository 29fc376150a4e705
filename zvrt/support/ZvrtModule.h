// The run time's own module: its resources (strings, dialogs, icons) are loaded from it and its
// window classes registered with it.
#pragma once

#include <windows.h>

// Exported functions of the library are plain C names.
#define ZVRT_EXPORT extern "C" __declspec(dllexport)

// The module set by the library's entry routine; the program's own module until then, which is
// where a program that links the run time's objects directly keeps these resources.
HINSTANCE zvrt_module();
void zvrt_set_module(HINSTANCE module);

// A short string of the library (a caption), loaded on first use; the fallback when the library
// has none in its language.
class CModuleString {
public:
    CModuleString(UINT id, const char* fallback) : id_(id), fallback_(fallback) {}
    const char* Get();

private:
    UINT id_;
    const char* fallback_;
    bool loaded_ = false;
    char text_[32] = "";
};
