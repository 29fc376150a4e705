// The run time's library showing a saved form for an object of a fake program, and what the tests
// read of the windows it made.
#pragma once

#include "FakeHost.h"

#include <windows.h>

#include <string>
#include <vector>

extern "C" {
__declspec(dllimport) JNIEnv* set_ni_table(JNIEnv* env);
__declspec(dllimport) unsigned char zvrt_independed_display_form(jobject object, char* className,
                                                                 int formNumber);
__declspec(dllimport) void zvrt_add_res_file(const char* name);
__declspec(dllimport) void zvrt_remove_res_file(const char* name);
}

namespace pagestest {

// This thread's top-level windows.
std::vector<HWND> TopWindows();
// This thread's top-level windows that are not among those.
std::vector<HWND> NewTopWindows(const std::vector<HWND>& before);
// Every window inside the window, at any depth.
std::vector<HWND> Descendants(HWND window);
std::string TextOf(HWND window);
// The texts of the windows inside those windows.
std::vector<std::string> TextsInside(const std::vector<HWND>& windows);
bool Contains(const std::vector<std::string>& texts, const std::string& text);
// Shows the form of the object's class as an independent form; the top-level windows it made.
std::vector<HWND> ShowForm(jobject object, const char* className, int number);
void CloseWindows(const std::vector<HWND>& windows);

} // namespace pagestest
