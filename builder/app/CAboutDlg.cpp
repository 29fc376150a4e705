// The About box.
#include "CAboutDlg.h"

#include "CAboutDlgIds.h"
#include "CRegistryKey.h"

#include <cstdio>

namespace {
const char kVendorKey[] = "SOFTWARE\\Tarrow\\Halvern\\Vendor";

// The label brings its own line break, so VendorText can join the entries without a separator;
// value is the name looked up under the key.
struct VendorLine {
    const char* label;
    const char* value;
};
const VendorLine kVendorLines[] = {
    {"Name: ", "Name"}, {"\nPhone: ", "Phone"}, {"\nWWW: ", "www"}, {"\nE-mail: ", "e-mail"}};

CString LoadedFormat(UINT id) {
    CString format;
    format.LoadString(id);
    return format;
}
} // namespace

CAboutDlg::CAboutDlg(CWnd* pParentWnd) : CDialog(IDD_ABOUTBOX, pParentWnd) {}

CString CAboutDlg::VendorText() {
    try {
        CRegistryKey key(kVendorKey);
        CString text("Vendor Info:\n");
        // The pieces join to "Vendor Info:", then "Name: ..." and "Phone: ..." on lines of their
        // own, in table order. A CRegistryException at any entry drops the text gathered so far.
        for (const VendorLine& line : kVendorLines)
            text += CString(line.label) + key.QueryValue(line.value);
        return text;
    } catch (CRegistryException*) {
        return CString();
    }
}

CString CAboutDlg::MemoryText() {
    MEMORYSTATUSEX status{};
    // GlobalMemoryStatusEx fails unless the size is set beforehand.
    status.dwLength = sizeof(status);
    ::GlobalMemoryStatusEx(&status);
    char text[64];
    // The format comes from the string table, so its conversion has to fit the 64-bit argument
    // passed here.
    std::snprintf(text, sizeof(text), LoadedFormat(IDS_ABOUT_MEMORY),
                  static_cast<unsigned long long>(status.ullTotalPhys / 1024));
    return CString(text);
}

CString CAboutDlg::FreeDiskText() {
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
    char folder[MAX_PATH] = "";
    // Zero means failure, and MAX_PATH or more means that the buffer was too small. In both cases
    // folder[0] could not serve as the drive letter below.
    const DWORD length = ::GetCurrentDirectoryA(MAX_PATH, folder);
    if (length == 0 || length >= MAX_PATH ||
        !::GetDiskFreeSpaceA(nullptr, &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters))
        return LoadedFormat(IDS_ABOUT_DISK_UNAVAILABLE);
    // Drives of today hold more than 32 bits of bytes.
    const unsigned long long freeKilobytes =
        static_cast<unsigned long long>(freeClusters) * sectorsPerCluster * bytesPerSector / 1024;
    // As an example, 1,000,000 free clusters of 8 sectors of 512 bytes give 4,000,000 kilobytes
    // above.
    char text[64];
    std::snprintf(text, sizeof(text), LoadedFormat(IDS_ABOUT_DISK), freeKilobytes, folder[0]);
    return CString(text);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ABOUT_VENDOR, VendorText());
    SetDlgItemText(IDC_ABOUT_MEMORY, MemoryText());
    SetDlgItemText(IDC_ABOUT_DISK, FreeDiskText());
    // WM_SETFONT hands a control the font without giving it ownership, so both fonts are members
    // that last as long as the dialog object, not locals of this method.
    m_labelFont.CreateFont(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "");
    m_titleFont.CreateFont(18, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "");
    for (int id : {IDC_ABOUT_MEMORY_LABEL, IDC_ABOUT_DISK_LABEL})
        ::SendDlgItemMessageA(m_hWnd, id, WM_SETFONT, reinterpret_cast<WPARAM>(m_labelFont.m_hObject), TRUE);
    ::SendDlgItemMessageA(m_hWnd, IDC_ABOUT_TITLE, WM_SETFONT,
                          reinterpret_cast<WPARAM>(m_titleFont.m_hObject), TRUE);
    char version[64];
    std::snprintf(version, sizeof(version), "Ver %d.%d (%s).", 3, 2, "Oct  8 1999");
    SetDlgItemText(IDC_ABOUT_VERSION, version);
    // TRUE leaves it to the system to set the first focus.
    return TRUE;
}
