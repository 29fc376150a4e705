#include "FakeHost.h"
#include "zvrt30.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

// The library as a program loads it: the registration functions are exported under their plain
// names and hand the environment back, having asked the table its version alone.
TEST(ZvrtLibrary, ExportsTheTwoWaysOfRegisteringTheTable) {
    HMODULE library = LoadLibraryA("zvrt30.dll");
    ASSERT_NE(nullptr, library);
    auto setTable = reinterpret_cast<decltype(&set_ni_table)>(GetProcAddress(library, "set_ni_table"));
    auto init = reinterpret_cast<decltype(&Java_bk_zvlocal_DisplayManager_init)>(
        GetProcAddress(library, "Java_bk_zvlocal_DisplayManager_init"));
    ASSERT_NE(nullptr, setTable);
    ASSERT_NE(nullptr, init);
    zvhost::FakeHost eiffel(zvhost::HostKind::Eiffel);
    zvhost::FakeHost java(zvhost::HostKind::Java);
    EXPECT_EQ(eiffel.Env(), setTable(eiffel.Env()));
    EXPECT_EQ(java.Env(), init(java.Env(), java.ClassHandle("bk/zvlocal/DisplayManager")));
    EXPECT_THAT(eiffel.Slots(), ::testing::ElementsAre(4));
    EXPECT_THAT(java.Slots(), ::testing::ElementsAre(4));
    EXPECT_TRUE(FreeLibrary(library));
}
