// The menu font from the user's window metrics: only the system's wide record and the older
// 16-bit form, each of exactly its size, are taken, and the face name always ends.
#include "MenuLogFont.h"

#include "CrossProcessLock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {
// Writes MenuFont values into the user's own registry key and checks what ReadMenuLogFont makes of
// them. The fixture saves the present value in SetUp and puts it back in TearDown, and Store
// writes a test's bytes in between. StoredFont builds the 16-bit form at a chosen length, while
// the wide form is the memory of a LOGFONTW. A value of another size or type, or none, must make
// the read return false.
const char kMetricsKey[] = "Control Panel\\Desktop\\WindowMetrics";

// The user's own value is put back after the test.
class MenuFont : public ::testing::Test {
protected:
    // The value is one per user, so without the lock a second test process could overwrite it
    // mid-test, or save a test's bytes as the user's own.
    zvtest::CrossProcessLock lock_{"MenuFont"}; // held from before the set-up to after the clean-up
    void SetUp() override {
        RegCreateKeyExA(HKEY_CURRENT_USER, kMetricsKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                        nullptr);
        ASSERT_NE(nullptr, key_);
        DWORD size = 0;
        // The first query, without a buffer, yields type and size; the second fetches the bytes.
        // hadValue_ turns true only when both succeed.
        if (RegQueryValueExA(key_, "MenuFont", nullptr, &savedType_, nullptr, &size) == ERROR_SUCCESS) {
            saved_.resize(size);
            hadValue_ = RegQueryValueExA(key_, "MenuFont", nullptr, &savedType_, saved_.data(), &size) ==
                        ERROR_SUCCESS;
        }
    }
    void TearDown() override {
        // The value goes back with its own type and bytes; where none was read, the test's value
        // is deleted so that nothing new stays behind.
        if (hadValue_)
            RegSetValueExA(key_, "MenuFont", 0, savedType_, saved_.data(), static_cast<DWORD>(saved_.size()));
        else
            RegDeleteValueA(key_, "MenuFont");
        RegCloseKey(key_);
    }
    void Store(DWORD type, const std::vector<BYTE>& bytes) {
        // A failed ASSERT here leaves only Store; the calling test goes on.
        ASSERT_EQ(ERROR_SUCCESS,
                  RegSetValueExA(key_, "MenuFont", 0, type, bytes.data(), static_cast<DWORD>(bytes.size())));
    }

    HKEY key_ = nullptr;
    bool hadValue_ = false;
    DWORD savedType_ = REG_NONE;
    std::vector<BYTE> saved_;
};

// The stored form: height -11, width 0, escapement 0, orientation 0, weight 700, italic, no
// underline, no strike-out, character set 1, then the face.
std::vector<BYTE> StoredFont(const std::string& face, std::size_t size = StoredMenuFontSize) {
    // The 16-bit numbers lie low byte first: 0xF5 0xFF is -11, and 0xBC 0x02 is 0x02BC, or 700.
    const BYTE fields[] = {0xF5, 0xFF, 0, 0, 0, 0, 0, 0, 0xBC, 0x02, 1, 0, 0, 1, 2, 3, 4, 0x22};
    // The buffer first holds at least the fields and the whole face, so both copies fit even when
    // size is smaller; the resize below then cuts it to size. Room after the face stays zero,
    // which ends a short name.
    std::vector<BYTE> bytes(std::max(size, sizeof(fields) + face.size()), 0);
    std::copy(std::begin(fields), std::end(fields), bytes.begin());
    std::copy(face.begin(), face.end(), bytes.begin() + sizeof(fields));
    bytes.resize(size);
    return bytes;
}
} // namespace

TEST_F(MenuFont, TheStoredFormGivesItsFieldsWidened) {
    Store(REG_BINARY, StoredFont("Tahoma"));
    LOGFONTA lf;
    ASSERT_TRUE(ReadMenuLogFont(lf));
    EXPECT_EQ(-11, lf.lfHeight);
    EXPECT_EQ(0, lf.lfWidth);
    EXPECT_EQ(700, lf.lfWeight);
    EXPECT_EQ(1, lf.lfItalic);
    EXPECT_EQ(0, lf.lfUnderline);
    EXPECT_EQ(1, lf.lfCharSet);
    EXPECT_EQ(2, lf.lfOutPrecision);
    EXPECT_EQ(3, lf.lfClipPrecision);
    EXPECT_EQ(4, lf.lfQuality);
    EXPECT_EQ(0x22, lf.lfPitchAndFamily);
    EXPECT_STREQ("Tahoma", lf.lfFaceName);
}

TEST_F(MenuFont, AFaceThatFillsItsRoomIsEndedInside) {
    // All 32 characters are used and no zero follows, so the reader has to give up the last one
    // for the end: 31 remain.
    Store(REG_BINARY, StoredFont(std::string(32, 'F')));
    LOGFONTA lf;
    ASSERT_TRUE(ReadMenuLogFont(lf));
    EXPECT_EQ(std::string(31, 'F'), lf.lfFaceName);
}

// What the system itself stores: its LOGFONTW as it lies in memory.
TEST_F(MenuFont, TheSystemsWideRecordGivesItsFieldsAndFace) {
    LOGFONTW wide{};
    wide.lfHeight = -12;
    wide.lfWeight = 400;
    wide.lfCharSet = DEFAULT_CHARSET;
    wide.lfQuality = 5;
    lstrcpyW(wide.lfFaceName, L"Tahoma");
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&wide);
    Store(REG_BINARY, std::vector<BYTE>(bytes, bytes + sizeof wide));
    LOGFONTA lf;
    ASSERT_TRUE(ReadMenuLogFont(lf));
    EXPECT_EQ(-12, lf.lfHeight);
    EXPECT_EQ(400, lf.lfWeight);
    EXPECT_EQ(DEFAULT_CHARSET, lf.lfCharSet);
    EXPECT_EQ(5, lf.lfQuality);
    EXPECT_STREQ("Tahoma", lf.lfFaceName);

    // This overwrites the terminating zero too, leaving 32 characters without an end.
    std::fill(std::begin(wide.lfFaceName), std::end(wide.lfFaceName), L'F');
    bytes = reinterpret_cast<const BYTE*>(&wide);
    Store(REG_BINARY, std::vector<BYTE>(bytes, bytes + sizeof wide));
    ASSERT_TRUE(ReadMenuLogFont(lf));
    EXPECT_EQ(std::string(31, 'F'), lf.lfFaceName) << "a face without its end is ended inside";
}

TEST_F(MenuFont, OtherSizesAndTypesAreNotTaken) {
    // The sizes sit right beside the accepted ones: 93 is one more than the 92 bytes of a LOGFONTW
    // (20 for the numbers, 8 for the byte fields, 64 for the face). The text case has the right
    // size, so only its type can rule it out.
    const struct {
        const char* name;
        DWORD type;
        std::size_t size;
    } cases[] = {{"one byte short", REG_BINARY, StoredMenuFontSize - 1},
                 {"one byte more", REG_BINARY, StoredMenuFontSize + 1},
                 {"one byte more than the wide form", REG_BINARY, 93},
                 {"text", REG_SZ, StoredMenuFontSize}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.type, StoredFont("Tahoma", c.size));
        LOGFONTA lf;
        EXPECT_FALSE(ReadMenuLogFont(lf));
    }
    // A missing value is refused as well; TearDown still restores the user's from saved_.
    RegDeleteValueA(key_, "MenuFont");
    LOGFONTA lf;
    EXPECT_FALSE(ReadMenuLogFont(lf));
    const LOGFONTA fallback = DefaultMenuLogFont();
    EXPECT_EQ(8, fallback.lfHeight);
    EXPECT_EQ(400, fallback.lfWeight);
    EXPECT_EQ(204, fallback.lfCharSet);
    EXPECT_STREQ("MS Sans Serif", fallback.lfFaceName);
}
