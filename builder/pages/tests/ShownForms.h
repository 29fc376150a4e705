// The run time's library showing a saved form for an object of a fake program, and what the tests
// read of the windows it made.
#pragma once

#include "FakeHost.h"
#include "FormFixture.h"
#include "zvrt/zvrt30.h"

#include <windows.h>

#include <string>
#include <vector>

namespace pagestest {

// This thread's top-level windows that are not among those.
std::vector<HWND> NewTopWindows(const std::vector<HWND>& before);
std::string TextOf(HWND window);
// The text of a header control's item (a list view's column caption).
std::string HeaderText(HWND header, int index);
// The texts of the windows inside those windows.
std::vector<std::string> TextsInside(const std::vector<HWND>& windows);
bool Contains(const std::vector<std::string>& texts, const std::string& text);
// The class of a shown form's object, with the fields the run time asks of every such object, and
// one such object of a class with a string field "name" holding the text.
zvhost::FakeClass& DefineFormClass(zvhost::FakeHost& host, const char* name);
jobject NewNamedObject(zvhost::FakeHost& host, const char* className, const char* name);
// The designer's file, saved there, shown by the run time for the object of the host's program;
// the designer's repository is let go first, as when the program runs on its own.
std::vector<HWND> ShowSavedForm(zvtest::ResourceFixture& file, const std::string& path,
                                zvhost::FakeHost& host, jobject object, const char* className, int number);
// Shows the form of the object's class as an independent form; the top-level windows it made.
std::vector<HWND> ShowForm(jobject object, const char* className, int number);
void CloseWindows(const std::vector<HWND>& windows);
// Closes the windows of ShowSavedForm and lets the run time go of the host's program.
void CloseSavedForm(const std::vector<HWND>& windows);

} // namespace pagestest
