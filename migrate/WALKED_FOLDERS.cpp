// Folder identities from the volume's serial number and the folder's index: where the attributes do
// not tell a link from a folder (Wine shows some of them as plain folders), the identity still does.
#include "WALKED_FOLDERS.h"

#include "LONG_PATH.h"

#include <windows.h>

#include <winternl.h>

namespace {
// The part of a long-path name that no cut may reach: "\\?\" and a share's "UNC\server\share".
size_t fixed_start(const std::wstring& path) {
    if (path.rfind(L"\\\\?\\UNC\\", 0) != 0)
        return 4;
    size_t server_end = path.find(L'\\', 8);
    size_t share_end = server_end == std::wstring::npos ? server_end : path.find(L'\\', server_end + 1);
    return share_end == std::wstring::npos ? path.size() : share_end;
}

// The folder that holds path ("\\?\C:\" for "\\?\C:\x"), or an empty name at the top.
std::wstring parent_of(const std::wstring& path) {
    std::wstring trimmed = path;
    while (trimmed.size() > fixed_start(trimmed) + 1 && trimmed.back() == L'\\')
        trimmed.pop_back();
    size_t cut = trimmed.find_last_of(L'\\');
    if (cut == std::wstring::npos || cut < fixed_start(trimmed))
        return std::wstring();
    std::wstring parent = trimmed.substr(0, cut);
    return !parent.empty() && parent.back() == L':' ? parent + L'\\' : parent;
}
} // namespace

// The volume's serial number costs the system far more than the folder's index (Wine asks its
// mount manager for it), so it is asked only where the folder may lie on another volume.
std::optional<WALKED_FOLDERS::IDENTITY> WALKED_FOLDERS::identity_of(const std::wstring& path,
                                                                    std::optional<unsigned long> volume) {
    HANDLE folder = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE)
        return std::nullopt;
    IO_STATUS_BLOCK status;
    LARGE_INTEGER index;
    bool known =
        NT_SUCCESS(NtQueryInformationFile(folder, &status, &index, sizeof index, FileInternalInformation));
    DWORD serial = volume.value_or(0);
    if (known && !volume)
        known = GetVolumeInformationByHandleW(folder, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0);
    CloseHandle(folder);
    if (!known)
        return std::nullopt;
    return IDENTITY(serial, static_cast<unsigned long long>(index.QuadPart));
}

void WALKED_FOLDERS::make(const std::string& root) {
    reached.clear();
    above.clear();
    std::wstring path = LONG_PATH::of(root);
    std::optional<IDENTITY> own = identity_of(path, std::nullopt);
    if (own)
        reached.insert(*own);
    volume_of_root = own ? own->first : 0;
    for (std::wstring up = parent_of(path); !up.empty(); up = parent_of(up))
        if (std::optional<IDENTITY> identity = identity_of(up, std::nullopt))
            above.insert(*identity);
}

WALKED_FOLDERS::VERDICT WALKED_FOLDERS::enter_folder(const std::string& folder, unsigned long volume) {
    return enter(identity_of(LONG_PATH::of(folder), volume));
}

WALKED_FOLDERS::VERDICT WALKED_FOLDERS::enter_link(const std::string& link, unsigned long& volume) {
    std::optional<IDENTITY> identity = identity_of(LONG_PATH::of(link), std::nullopt);
    if (identity)
        volume = identity->first;
    return enter(identity);
}

WALKED_FOLDERS::VERDICT WALKED_FOLDERS::enter(const std::optional<IDENTITY>& identity) {
    if (!identity)
        return unknown;
    if (above.count(*identity))
        return above_root;
    return reached.insert(*identity).second ? first_time : reached_before;
}
