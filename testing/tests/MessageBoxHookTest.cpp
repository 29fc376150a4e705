#include "MessageBoxHook.h"

#include <gtest/gtest.h>
#include <windows.h>

using zvtest::MessageBoxHook;

TEST(MessageBoxHook, RecordsEachBoxAndPressesTheScriptedButton) {
    MessageBoxHook hook;
    hook.Answer(IDNO);
    EXPECT_EQ(IDNO, MessageBoxA(nullptr, "Save changes?", "Builder", MB_YESNOCANCEL));
    EXPECT_EQ(IDOK, MessageBoxA(nullptr, "Done", "Builder", MB_OK));
    ASSERT_EQ(2u, hook.Boxes().size());
    EXPECT_EQ("Builder", hook.Boxes()[0].caption);
    EXPECT_EQ("Save changes?", hook.Boxes()[0].text);
    EXPECT_EQ(IDNO, hook.Boxes()[0].answer);
    EXPECT_EQ("Done", hook.Boxes()[1].text);
}

TEST(MessageBoxHook, UnscriptedBoxGetsItsFirstButton) {
    MessageBoxHook hook;
    EXPECT_EQ(IDYES, MessageBoxA(nullptr, "Terminate application?", "Error", MB_YESNO));
    EXPECT_EQ(IDRETRY, MessageBoxA(nullptr, "Again?", "Error", MB_RETRYCANCEL));
}

TEST(MessageBoxHook, RecordsTheTextOfTaskModalBoxes) {
    MessageBoxHook hook;
    MessageBoxA(nullptr, "Terminate application?", "Error", MB_OKCANCEL | MB_TASKMODAL | MB_ICONERROR);
    ASSERT_EQ(1u, hook.Boxes().size());
    EXPECT_EQ("Terminate application?", hook.Boxes()[0].text);
}
