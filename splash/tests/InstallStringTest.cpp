/*
 * Stores raw registry values and checks that ReadRegistryString returns the text up to the first
 * zero byte, or nullopt for a value it refuses. SetUp creates the test key and TearDown deletes
 * it, so the lock has to span both: test processes running side by side would otherwise delete
 * each other's values. Set passes on the exact bytes it is given, because the cases differ in
 * whether and where a terminator stands.
 */
#include "InstallString.h"

#include "CrossProcessLock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A key of the test's own, so the installation's values stay untouched.
constexpr const char* kTestKey = "Software\\Zorvel\\SplashInstallStringTest";

class InstallStringTest : public testing::Test {
protected:
    zvtest::CrossProcessLock lock_{"SplashInstallString"}; // held from before the set-up to after the clean-up
    void SetUp() override {
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kTestKey, 0, nullptr, 0,
                                                 KEY_SET_VALUE | KEY_WOW64_64KEY, nullptr, &key_, nullptr));
    }
    void TearDown() override {
        // The key is deleted through the same 64-bit registry view in which it was created.
        RegCloseKey(key_);
        RegDeleteKeyExA(HKEY_CURRENT_USER, kTestKey, KEY_WOW64_64KEY, 0);
    }
    void Set(const char* name, DWORD type, const std::string& bytes) {
        ASSERT_EQ(ERROR_SUCCESS,
                  RegSetValueExA(key_, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                 static_cast<DWORD>(bytes.size())));
    }
    std::optional<std::string> Read(const char* name) {
        return ReadRegistryString(HKEY_CURRENT_USER, kTestKey, name, kInstallStringBound);
    }

    HKEY key_ = nullptr;
};

TEST_F(InstallStringTest, ReadsStringsWithinTheBoundWhetherTerminatedOrNot) {
    struct Case {
        const char* name;
        // Text with a zero byte needs an explicit length: built from the literal alone,
        // "4.2\0junk" would end after 3 characters instead of 8.
        std::string stored; // exactly the bytes written, terminator or not
        std::string expected;
    } cases[] = {
        {"Terminated", std::string("4.2", 4), "4.2"},
        {"Unterminated", "4.2", "4.2"},
        {"FillsTheBoundTerminated", std::string(kInstallStringBound - 1, 'w') + '\0',
         std::string(kInstallStringBound - 1, 'w')},
        {"Empty", "", ""},
        {"EmbeddedNul", std::string("4.2\0junk", 8), "4.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set(c.name, REG_SZ, c.stored);
        EXPECT_EQ(std::optional<std::string>(c.expected), Read(c.name));
    }
}

TEST_F(InstallStringTest, RefusesValuesThatAreMissingTooLongOrNotStrings) {
    // One byte over the bound; exactly kInstallStringBound bytes, terminator included, are still
    // read in the test above.
    Set("TooLong", REG_SZ, std::string(kInstallStringBound + 1, 'x'));
    // This value and the next are short enough, so only their type can get them refused.
    Set("Number", REG_DWORD, std::string("\x04\0\0\0", 4));
    Set("Bytes", REG_BINARY, "4.2");
    for (const char* name : {"TooLong", "Number", "Bytes", "Missing"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(std::nullopt, Read(name));
    }
    EXPECT_EQ(std::nullopt,
              ReadRegistryString(HKEY_CURRENT_USER, "Software\\Zorvel\\NoSuchKey", "Version", 127));
}

} // namespace
