/*
 * Shows a saved form through the run time and reads back what its windows display. ShowSavedForm
 * saves the file, connects the run time to the fake host and registers the file before ShowForm
 * displays the object. The windows that ShowForm returns are then searched for texts, and
 * CloseSavedForm closes them and disconnects the host.
 */
#include "ShownForms.h"

#include "CurrentRepository.h"
#include "ThreadWindows.h"

#include <commctrl.h>

#include <algorithm>

namespace pagestest {
// Keeps the windows that were not in the earlier snapshot, so those of the fixture or of other
// tests are left out.
std::vector<HWND> NewTopWindows(const std::vector<HWND>& before) {
    std::vector<HWND> shown;
    for (HWND window : zvtest::ThreadWindows())
        if (std::find(before.begin(), before.end(), window) == before.end())
            shown.push_back(window);
    return shown;
}

std::string TextOf(HWND window) {
    char text[128] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string HeaderText(HWND header, int index) {
    char text[128] = "";
    HDITEMA item{};
    item.mask = HDI_TEXT;
    item.pszText = text;
    // The header copies the title into this buffer, and cchTextMax bounds the copy; a title longer
    // than 127 characters comes back cut.
    item.cchTextMax = sizeof text;
    ::SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return text;
}

std::vector<std::string> TextsInside(const std::vector<HWND>& windows) {
    std::vector<std::string> texts;
    for (HWND window : windows)
        for (HWND child : zvtest::Descendants(window))
            texts.push_back(TextOf(child));
    return texts;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

zvhost::FakeClass& DefineFormClass(zvhost::FakeHost& host, const char* name) {
    return host.DefineClass(name).AddField("data_was_accepted", "Z").AddField("sys_id", "I");
}

jobject NewNamedObject(zvhost::FakeHost& host, const char* className, const char* name) {
    DefineFormClass(host, className).AddField("name", "Ljava/lang/String;");
    jobject object = host.NewObject(className);
    host.SetFieldValue(object, "name", zvhost::MakeRef(host.NewString(name)));
    return object;
}

std::vector<HWND> ShowSavedForm(zvtest::ResourceFixture& file, const std::string& path,
                                zvhost::FakeHost& host, jobject object, const char* className, int number) {
    file.SaveAs(path);
    SetCurrentRepository(nullptr);
    set_ni_table(host.Env());
    zvrt_add_res_file(path.c_str());
    return ShowForm(object, className, number);
}

std::vector<HWND> ShowForm(jobject object, const char* className, int number) {
    const std::vector<HWND> before = zvtest::ThreadWindows();
    // The run time's function takes the class name as writable characters, hence the local copy.
    std::string name = className;
    zvrt_independed_display_form(object, name.data(), number);
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return NewTopWindows(before);
}

void CloseWindows(const std::vector<HWND>& windows) {
    for (HWND window : windows)
        ::SendMessageA(window, WM_CLOSE, 0, 0);
}

void CloseSavedForm(const std::vector<HWND>& windows) {
    CloseWindows(windows);
    // Work posted by the closing windows is dispatched while the host's table is still set; only
    // then is it cleared.
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    set_ni_table(nullptr);
}

} // namespace pagestest
