// One string value under the Halvern installation key, set or removed for the length of a test and
// put back as it was afterwards.
#pragma once

#include "InstallString.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

class InstallationValue {
public:
    explicit InstallationValue(const char* name)
        : name_(name), saved_(ReadRegistryString(HKEY_LOCAL_MACHINE, kHalvernKey, name, MAX_PATH)) {}
    ~InstallationValue() { Set(saved_); }
    InstallationValue(const InstallationValue&) = delete;
    InstallationValue& operator=(const InstallationValue&) = delete;

    void Set(const std::optional<std::string>& value) const {
        HKEY key;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, kHalvernKey, 0, nullptr, 0,
                                                 KEY_SET_VALUE | KEY_WOW64_64KEY, nullptr, &key, nullptr));
        const LONG status =
            value ? RegSetValueExA(key, name_, 0, REG_SZ, reinterpret_cast<const BYTE*>(value->c_str()),
                                   static_cast<DWORD>(value->size() + 1))
                  : RegDeleteValueA(key, name_);
        RegCloseKey(key);
        EXPECT_TRUE(status == ERROR_SUCCESS || (!value && status == ERROR_FILE_NOT_FOUND)) << name_;
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};
