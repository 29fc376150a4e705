/*
 * Builds accelerator tables from property lists and checks their entries, their translation from
 * key messages and the actions run for their commands. AddAccelerator writes an item,
 * CZVAccelerators turns the items into a Windows table and makes it current, and RunCommand leads
 * from a command number back to the item's action on the form. The current table is shared static
 * state, so its value is checked both during and after the object's life.
 */
#include "CZVAccelerators.h"

#include "CZVMenuTestForm.h"

#include <vector>

namespace {

// The first call, without a buffer, returns the number of entries; the second copies that many.
std::vector<ACCEL> Entries(HACCEL table) {
    std::vector<ACCEL> entries(static_cast<size_t>(CopyAcceleratorTableA(table, nullptr, 0)));
    CopyAcceleratorTableA(table, entries.data(), static_cast<int>(entries.size()));
    return entries;
}

stobject* AddAccelerator(stobject* owner, int flags, int key, const zvtest::Chain& action) {
    stobject* child = zvf_add_property(owner, zvid::SortedTag, zvid::Entry, nullptr);
    itemlayout::AddInt(child, zvid::AccelFlags, flags);
    itemlayout::AddInt(child, zvid::AccelKey, key);
    // The command starts as 0 and is filled in when the table is built; the first test reads 114
    // and 115 back from here.
    itemlayout::AddInt(child, zvid::CommandId, 0);
    zvtest::ActionList(zvf_add_property(child, zvid::OrderedTag, zvid::Actions, nullptr)).Call(action);
    return child;
}

// A window procedure has no access to the test's locals, so the last WM_COMMAND is kept at file
// level and reset by RecordingWindow.
WPARAM lastCommand = 0;

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND)
        lastCommand = wParam;
    return DefWindowProcA(window, message, wParam, lParam);
}

struct RecordingWindow {
    RecordingWindow() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = RecordingProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "CZVAcceleratorsTestWindow";
        RegisterClassA(&windowClass);
        window = CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
        lastCommand = 0;
    }
    ~RecordingWindow() { DestroyWindow(window); }
    HWND window;
};

} // namespace

TEST(CZVAccelerators, TheFormsAcceleratorsFollowTheAbortHotkeyAndTranslateToTheirCommands) {
    EditorProgram program;
    TestForm form(program);
    OwnedItem items(zvf_create_property(zvid::OrderedTag, zvid::Accelerators, nullptr));
    stobject* first = AddAccelerator(items.get(), FVIRTKEY, VK_F5, EditorCall("save"));
    stobject* second = AddAccelerator(items.get(), 0x100 | FVIRTKEY, VK_F6, EditorCall("quit"));
    {
        CZVAccelerators accelerators(items.get(), form);
        EXPECT_EQ(accelerators.GetHandle(), CZVAccelerators::Current());
        std::vector<ACCEL> entries = Entries(accelerators.GetHandle());
        ASSERT_EQ(3u, entries.size());
        EXPECT_EQ(113, entries[0].cmd);
        EXPECT_EQ(VK_CANCEL, entries[0].key);
        // Bit 0x80 marks the last entry in accelerator resources and is masked out, so that just
        // the key modifiers are compared.
        EXPECT_EQ(FVIRTKEY | FSHIFT | FCONTROL | FALT, entries[0].fVirt & ~0x80);
        EXPECT_EQ(114, entries[1].cmd);
        EXPECT_EQ(VK_F5, entries[1].key);
        EXPECT_EQ(115, entries[2].cmd);
        EXPECT_EQ(FVIRTKEY, entries[2].fVirt & ~0x80) << "only the low byte of the flags";
        EXPECT_EQ(114, zvf_get_prop_int(zvf_get_prop(first, zvid::CommandId)));
        EXPECT_EQ(115, zvf_get_prop_int(zvf_get_prop(second, zvid::CommandId)));

        RecordingWindow target;
        MSG key{target.window, WM_KEYDOWN, VK_F6, 0, 0, {0, 0}};
        EXPECT_NE(0, TranslateAcceleratorA(target.window, accelerators.GetHandle(), &key));
        // TranslateAccelerator sends WM_COMMAND straight to the window procedure, so the value is
        // there on return. The high word 1 tells an accelerator from a menu choice, which has 0.
        EXPECT_EQ(MAKEWPARAM(115, 1), lastCommand);

        EXPECT_EQ(1, accelerators.RunCommand(115));
        // The order of the two runs gives the numbers: quit sets the counter to -1, then save adds
        // one and makes it 0.
        EXPECT_EQ(-1, program.Saves());
        EXPECT_EQ((std::vector<std::string>{"activate", "update"}), form.Events());
        EXPECT_EQ(1, accelerators.RunCommand(114));
        EXPECT_EQ(0, program.Saves());
        EXPECT_EQ(0, accelerators.RunCommand(113)) << "the abort hotkey is the form's own";
        EXPECT_EQ(0, accelerators.RunCommand(116));
        // Two events for each of the two commands that ran; the refused 113 and 116 neither
        // activate nor update the form.
        EXPECT_EQ(4u, form.Events().size());
    }
    EXPECT_EQ(nullptr, CZVAccelerators::Current()) << "the destroyed table is no longer current";
}

TEST(CZVAccelerators, WithoutAcceleratorsTheLibraryTableIsCurrentAndOutlivesTheForm) {
    EditorProgram program;
    TestForm form(program);
    OwnedItem items(zvf_create_property(zvid::OrderedTag, zvid::Accelerators, nullptr));
    {
        CZVAccelerators accelerators(items.get(), form);
        EXPECT_EQ(CZVAccelerators::LibraryTable(), accelerators.GetHandle());
        EXPECT_EQ(CZVAccelerators::LibraryTable(), CZVAccelerators::Current());
    }
    EXPECT_EQ(CZVAccelerators::LibraryTable(), CZVAccelerators::Current());
    // Copying a destroyed table would give no entries, so the count also shows that the library
    // table still exists.
    EXPECT_EQ(1u, Entries(CZVAccelerators::LibraryTable()).size());
    // Resets the shared current table, which would otherwise carry over into later tests.
    CZVAccelerators::MakeCurrent(nullptr);
}
