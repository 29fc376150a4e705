// The exception texts of stepwick's string table, found through the module "stepwick.dll".
#include "dbg_texts.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {
class Texts : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(module_ = LoadLibraryA("stepwick.dll"), nullptr); }
    void TearDown() override { FreeLibrary(module_); }
    HMODULE module_ = nullptr;
};
} // namespace

TEST_F(Texts, DescribesWindowsExceptionCodesInTheirRangeOnly) {
    struct Case {
        std::uint32_t code;
        const char* text;
    } cases[] = {
        {0xC0000094, "Integer divide by zero."},
        {0x80000001, "Guard page."},
        {0xC00000FD, "Stack overflow."},
        {0xC0000005, "Read from or write to a unaccessible address."},
        {0xC0000008, ""}, // in range, without a text
        {0x40010005, ""}, // below the range
        {0xC00000FE, ""}, // above the range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code);
        EXPECT_EQ(dbg_texts::windows_exception(c.code), c.text);
    }
}

TEST_F(Texts, NamesTheEiffelCodesAFrontEndMayStopOn) {
    struct Case {
        int code;
        const char* name; // nullptr: no name is served
    } cases[] = {
        {10000, "Interruption"},
        {10035, "  RESERVED"},
        {10063, "Routine failure"},
        {20000, "User raise exception"},
        {10064, nullptr}, // in the table, never served
        {9999, nullptr},
        {9998, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::optional<std::string> name = dbg_texts::eiffel_exception(c.code);
        ASSERT_EQ(name.has_value(), c.name != nullptr);
        if (c.name != nullptr) {
            EXPECT_EQ(*name, c.name);
        }
    }
}
