// Reading the installation's values: texts come back terminated, everything else is refused.
#include "CRegistryKey.h"

#include "CrossProcessLock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
const char kKeyName[] = "SOFTWARE\\ZorvelTests\\RegistryKey";

// The key has one fixed, machine-wide name, so two runs at once would overwrite and delete each
// other's values; the lock prevents that. Writing below HKEY_LOCAL_MACHINE needs the rights to do
// so, and without them the first Set fails.
class RegistryKey : public ::testing::Test {
protected:
    zvtest::CrossProcessLock lock_{"RegistryKey"}; // held from before the set-up to after the clean-up
    RegistryKey() {
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, kKeyName, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr);
    }
    ~RegistryKey() override {
        RegCloseKey(key_);
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, kKeyName);
    }
    // Stores exactly the bytes given, which lets a case leave out the terminator or store nothing.
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Set(const char* name, DWORD type, const std::vector<BYTE>& data) {
        ASSERT_EQ(ERROR_SUCCESS,
                  RegSetValueExA(key_, name, 0, type, data.data(), static_cast<DWORD>(data.size())));
    }
    static std::vector<BYTE> Bytes(const std::string& text) {
        return std::vector<BYTE>(text.begin(), text.end());
    }

    HKEY key_ = nullptr;
};

// The cause of what the call threw; -1 when it threw nothing.
template <typename Call> int ThrownCause(Call call) {
    // Exceptions of this type are thrown as pointers. One of another type passes through and fails
    // the test.
    try {
        call();
    } catch (CRegistryException* e) {
        return e->m_nCause;
    }
    return -1;
}
} // namespace

TEST_F(RegistryKey, TextValuesComeBackTerminatedWhateverTheirStoredEnd) {
    // These ValueRoom - 1 characters plus the terminator fill ValueRoom bytes exactly, the upper
    // limit of what is accepted.
    const std::string longest(CRegistryKey::ValueRoom - 1, 'x');
    struct Case {
        const char* name;
        DWORD type;
        std::vector<BYTE> data;
        std::string expected;
    };
    const Case cases[] = {
        {"terminated", REG_SZ, Bytes(std::string("C:\\zvbuilder") + '\0'), "C:\\zvbuilder"},
        {"without terminator", REG_SZ, Bytes("C:\\jdk1.2"), "C:\\jdk1.2"},
        {"expandable", REG_EXPAND_SZ, Bytes(std::string("%SystemRoot%") + '\0'), "%SystemRoot%"},
        {"empty", REG_SZ, {}, ""},
        {"the longest that fits", REG_SZ, Bytes(longest + '\0'), longest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set("Value", c.type, c.data);
        CRegistryKey key(kKeyName);
        // A longer value first, so a shorter one must end where it ends.
        Set("Long", REG_SZ, Bytes(std::string(100, 'y') + '\0'));
        key.QueryValue("Long");
        // The nine bytes of C:\jdk1.2 are stored without an end. If both reads share a buffer and
        // no terminator were added, the 'y's of the longer value would follow them.
        EXPECT_EQ(c.expected, key.QueryValue("Value"));
    }
}

TEST_F(RegistryKey, MissingOversizedAndNonTextValuesThrowAReadFailure) {
    struct Case {
        const char* name;
        DWORD type;
        std::vector<BYTE> data;
    };
    // The binary case holds a readable path, so it is refused for its type and not for its
    // content. ValueRoom characters plus the terminator make ValueRoom + 1 bytes, one more than
    // fits.
    const Case cases[] = {
        {"a number", REG_DWORD, {1, 0, 0, 0}},
        {"bytes", REG_BINARY, Bytes("C:\\zvbuilder")},
        {"one byte too long", REG_SZ, Bytes(std::string(CRegistryKey::ValueRoom, 'x') + '\0')},
        {"far too long", REG_SZ, Bytes(std::string(1000, 'x') + '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set("Value", c.type, c.data);
        CRegistryKey key(kKeyName);
        EXPECT_EQ(CRegistryException::ReadFailed, ThrownCause([&] { key.QueryValue("Value"); }));
    }
    // The key itself opens; only the value is absent, so the cause is a failed read and not a
    // failed open.
    CRegistryKey key(kKeyName);
    EXPECT_EQ(CRegistryException::ReadFailed, ThrownCause([&] { key.QueryValue("Missing"); }));
}

TEST_F(RegistryKey, AMissingKeyThrowsAnOpenFailureAndAWritableKeyCanBeOpened) {
    EXPECT_EQ(CRegistryException::OpenFailed,
              ThrownCause([] { CRegistryKey key("SOFTWARE\\ZorvelTests\\RegistryKey\\Missing"); }));
    EXPECT_EQ(-1, ThrownCause([] { CRegistryKey key(kKeyName, FALSE); }));
}
