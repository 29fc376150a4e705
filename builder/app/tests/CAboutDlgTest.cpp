// The About box: the vendor's lines from the registry or nothing, the memory and the free space
// of the current drive in kilobytes, and the version.
#include "CAboutDlg.h"

#include "CAboutDlgIds.h"
#include "ModalScript.h"

#include "CrossProcessLock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {
// The key lies under HKEY_LOCAL_MACHINE, so it is shared by the whole machine and opening it for
// writing needs an account that may change that hive.
const char kVendorKey[] = "SOFTWARE\\Tarrow\\Halvern\\Vendor";

// The registry names of the four vendor lines. The same list drives saving, clearing and
// restoring, so a further value that a test sets has to be added here, or it would stay behind
// after the test.
const char* const kVendorValues[] = {"Name", "Phone", "www", "e-mail"};

// The vendor's key belongs to the installation: whatever the test changes there is put back.
class AboutBox : public ::testing::Test {
protected:
    // The lock's name stands for the vendor's key: two test processes changing the values at once
    // would spoil each other's expectations and saved copies.
    zvtest::CrossProcessLock lock_{"HalvernVendor"}; // held from before the set-up to after the clean-up
    // Opens or creates the key, moves whatever values it holds into saved_ and deletes them, so
    // that a test starts with none of the four lines.
    void SetUp() override {
        DWORD disposition = 0;
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, kVendorKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                        &disposition);
        ASSERT_NE(nullptr, key_);
        // The disposition tells a key made just now from one that was there before; TearDown
        // deletes the key only in the first case.
        created_ = disposition == REG_CREATED_NEW_KEY;
        for (const char* name : kVendorValues) {
            char value[256] = "";
            DWORD size = sizeof(value) - 1;
            // On success size holds the stored byte count, including a terminating null if one was
            // stored, so the string keeps the value's exact bytes for TearDown to write back.
            if (RegQueryValueExA(key_, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) ==
                ERROR_SUCCESS)
                saved_[name] = std::string(value, size);
            RegDeleteValueA(key_, name);
        }
    }
    // The test's values go first and the saved ones are written afterwards, so a value that was
    // absent before the test is absent again. The handle is closed before a key created here is
    // deleted.
    void TearDown() override {
        for (const char* name : kVendorValues)
            RegDeleteValueA(key_, name);
        for (const auto& value : saved_)
            RegSetValueExA(key_, value.first.c_str(), 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(value.second.data()),
                           static_cast<DWORD>(value.second.size()));
        RegCloseKey(key_);
        if (created_)
            RegDeleteKeyA(HKEY_LOCAL_MACHINE, kVendorKey);
    }
    void Set(const char* name, const char* value) {
        // The size of a REG_SZ value counts its terminating null, hence the one added to strlen.
        RegSetValueExA(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                       static_cast<DWORD>(strlen(value) + 1));
    }
    HKEY key_ = nullptr;
    bool created_ = false;
    std::map<std::string, std::string> saved_;
};

// Conversion stops at the first character that is no digit, so "2048 KB" gives 2048; a text
// without leading digits gives 0.
unsigned long long LeadingNumber(const std::string& text) {
    return std::strtoull(text.c_str(), nullptr, 10);
}
} // namespace

TEST_F(AboutBox, TheVendorTextNeedsEveryLine) {
    Set("Name", "Halvern Tools");
    Set("Phone", "+1 555 0100");
    Set("www", "halvern.example");
    // Three of the four values are set at this point, and the text is still empty rather than
    // partly filled.
    EXPECT_EQ("", std::string(CAboutDlg::VendorText()));
    Set("e-mail", "info@halvern.example");
    // The labels are not the registry names: "www" is shown as WWW and "e-mail" as E-mail. No line
    // break follows the last line.
    EXPECT_EQ("Vendor Info:\nName: Halvern Tools\nPhone: +1 555 0100\nWWW: halvern.example\n"
              "E-mail: info@halvern.example",
              std::string(CAboutDlg::VendorText()));
}

TEST_F(AboutBox, MemoryAndDiskAreCountedInKilobytesWithoutWrapping) {
    MEMORYSTATUSEX status{};
    // GlobalMemoryStatusEx fails unless the structure's length is filled in beforehand.
    status.dwLength = sizeof(status);
    ASSERT_TRUE(GlobalMemoryStatusEx(&status));
    const std::string memory = static_cast<LPCSTR>(CAboutDlg::MemoryText());
    // The installed memory does not change between the two reads, so the match is exact: 8 GB, or
    // 8589934592 bytes, must show as 8388608, a byte count that 32 bits cannot hold.
    EXPECT_EQ(status.ullTotalPhys / 1024, LeadingNumber(memory)) << memory;
    EXPECT_EQ(" KB", memory.substr(memory.find(' ')));

    char folder[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, folder);
    ULARGE_INTEGER available, total, free;
    // A null folder asks for the drive of the current directory, the one the dialog's text names.
    // The comparison takes the drive's total free bytes, not the share available to the user.
    ASSERT_TRUE(GetDiskFreeSpaceExA(nullptr, &available, &total, &free));
    const std::string disk = static_cast<LPCSTR>(CAboutDlg::FreeDiskText());
    EXPECT_EQ(std::string(" KB Free on ") + folder[0] + ":", disk.substr(disk.find(' '))) << disk;
    // The drive may change a little between the two reads; a wrapped 32-bit product would not be close.
    const double expected = static_cast<double>(free.QuadPart / 1024);
    // The tolerance is one percent plus 1024 KB: with 100000000 KB free, the shown number may
    // differ by 1001024 KB.
    EXPECT_NEAR(expected, static_cast<double>(LeadingNumber(disk)), expected * 0.01 + 1024) << disk;
}

TEST_F(AboutBox, TheBoxShowsTheVersionAndItsLines) {
    Set("Name", "Halvern Tools");
    Set("Phone", "1");
    Set("www", "2");
    Set("e-mail", "3");
    CAboutDlg dialog;
    std::string caption, version, vendor, memory;
    LONG titleWeight = 0;
    // DoModal blocks, so the script reads the controls while the box is up and ends it itself. The
    // results are copied into locals because the windows are gone when the expectations run.
    ModalScript script(dialog, [&] {
        char text[256] = "";
        GetWindowTextA(dialog.GetSafeHwnd(), text, sizeof(text));
        caption = text;
        CString shown;
        dialog.GetDlgItemText(IDC_ABOUT_VERSION, shown);
        version = static_cast<LPCSTR>(shown);
        dialog.GetDlgItemText(IDC_ABOUT_VENDOR, shown);
        vendor = static_cast<LPCSTR>(shown);
        dialog.GetDlgItemText(IDC_ABOUT_MEMORY, shown);
        memory = static_cast<LPCSTR>(shown);
        HFONT font = reinterpret_cast<HFONT>(
            SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_ABOUT_TITLE, WM_GETFONT, 0, 0));
        LOGFONTA lf{};
        GetObjectA(font, sizeof(lf), &lf);
        titleWeight = lf.lfWeight;
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ("About Zorvel Builder", caption);
    // The day is padded with a blank to two characters, as __DATE__ does, so both spaces belong to
    // the match.
    EXPECT_EQ("Ver 3.2 (Oct  8 1999).", version);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(0u, vendor.rfind("Vendor Info:\nName: Halvern Tools\n", 0)) << vendor;
    EXPECT_EQ(std::string(CAboutDlg::MemoryText()), memory);
    EXPECT_EQ(FW_BOLD, titleWeight);
}
