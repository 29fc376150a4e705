// The Win32 file calls of the readers over the host's POSIX file system: handles wrap file
// descriptors, a search lists a folder and keeps the names its pattern matches, a view of a
// mapping is a heap copy of the whole file, so the sanitizer sees a read past its end. Both '/'
// and '\' separate folders. The wide calls take names of one byte to a character; a name keeps
// the form it is given in (the host has no drives), and the long-path prefix is dropped again.
#include "win32/windows.h"
#include "win32/winternl.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// What CloseHandle closes: a file or a mapping.
struct HostHandle {
    // CloseHandle deletes files and mappings through this base, which needs the virtual
    // destructor.
    virtual ~HostHandle() = default;
    virtual bool Close() { return true; }
};

struct HostFile : HostHandle {
    explicit HostFile(int fd) : fd(fd) {}
    bool Close() override { return close(fd) == 0; }
    int fd;
};

// This is no HostHandle, so a search must end with FindClose; CloseHandle would treat it as the
// wrong type.
struct HostSearch {
    std::string folder;
    std::vector<std::string> names;
    std::size_t next = 0;
};

// The descriptor is borrowed from the file handle and the inherited Close leaves it open. The file
// must therefore still be open when MapViewOfFile reads through it.
struct HostMapping : HostHandle {
    explicit HostMapping(int fd) : fd(fd) {}
    int fd;
};

// A HANDLE is a void pointer made from a HostHandle pointer, so it is cast back to that type first
// and only then to the derived one. The file must not be a mapping or a search.
int FdOf(HANDLE file) {
    return static_cast<HostFile*>(static_cast<HostHandle*>(file))->fd;
}

std::string HostPath(const char* path) {
    std::string host(path);
    for (char& c : host)
        if (c == '\\')
            c = '/';
    return host;
}

// Windows wildcards: '*' any run, '?' one character; "*.*" and "*" match every name.
bool Matches(const char* pattern, const char* name) {
    if (*pattern == '\0')
        return *name == '\0';
    // A star either ends here and matches nothing more, or takes one character and stays in force.
    // For "*.c" against "a.c" it takes the "a", then ends, and ".c" matches the rest.
    if (*pattern == '*')
        return Matches(pattern + 1, name) || (*name != '\0' && Matches(pattern, name + 1));
    if (*name == '\0')
        return false;
    return (*pattern == '?' || *pattern == *name) && Matches(pattern + 1, name + 1);
}

void Fill(const HostSearch& search, WIN32_FIND_DATAA* found) {
    const std::string& name = search.names[search.next];
    std::memset(found, 0, sizeof *found);
    struct stat info {};
    // An entry that cannot be examined, such as a link to a missing file, is still listed, as a
    // normal file of size 0.
    bool known = stat((search.folder + name).c_str(), &info) == 0;
    found->dwFileAttributes =
        known && S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    found->nFileSizeLow = known ? static_cast<DWORD>(info.st_size) : 0;
    // A name too long for the field is cut, and the terminator is still written.
    std::snprintf(found->cFileName, sizeof found->cFileName, "%s", name.c_str());
}

std::string Narrow(LPCWSTR wide) {
    std::string text;
    for (; *wide; ++wide)
        text += static_cast<char>(*wide);
    return text.rfind("\\\\?\\", 0) == 0 ? text.substr(4) : text;
}

void Widen(const char* text, WCHAR* wide, std::size_t size) {
    std::size_t i = 0;
    // Going through unsigned char keeps a byte such as 0xE9 at 0xE9 instead of a sign-extended
    // value. At most size - 1 characters are copied, which leaves room for the terminator.
    for (; text[i] && i + 1 < size; ++i)
        wide[i] = static_cast<unsigned char>(text[i]);
    wide[i] = L'\0';
}

} // namespace

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE) {
    int mode = (access & GENERIC_WRITE) ? ((access & GENERIC_READ) ? O_RDWR : O_WRONLY) : O_RDONLY;
    // With other dispositions nothing is created, so opening a missing file fails.
    if (disposition == CREATE_ALWAYS)
        mode |= O_CREAT | O_TRUNC;
    int fd = open(HostPath(path).c_str(), mode, 0644);
    struct stat info {};
    // POSIX lets a folder be opened for reading, so the kind is checked after the open and a
    // folder is refused here.
    if (fd >= 0 && (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))) {
        close(fd);
        fd = -1;
    }
    // The cast to the base comes before the pointer turns into a void pointer, to match the casts
    // in FdOf and CloseHandle.
    return fd < 0 ? INVALID_HANDLE_VALUE : static_cast<HostHandle*>(new HostFile(fd));
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD count, LPDWORD done, void*) {
    ssize_t got = read(FdOf(file), buffer, count);
    *done = got < 0 ? 0 : static_cast<DWORD>(got);
    // At the end of the file the call succeeds with a count of 0, as in Win32; only a negative
    // result is a failure.
    return got >= 0;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD done, void*) {
    ssize_t put = write(FdOf(file), buffer, count);
    *done = put < 0 ? 0 : static_cast<DWORD>(put);
    return put >= 0;
}

// The position counts from the start of the file whatever method is passed, and a null now is
// allowed.
BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER to, LARGE_INTEGER* now, DWORD) {
    off_t at = lseek(FdOf(file), static_cast<off_t>(to.QuadPart), SEEK_SET);
    if (now && at >= 0)
        now->QuadPart = at;
    return at >= 0;
}

BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size) {
    struct stat info {};
    if (fstat(FdOf(file), &info) != 0)
        return FALSE;
    size->QuadPart = info.st_size;
    return TRUE;
}

BOOL CloseHandle(HANDLE handle) {
    auto* closing = static_cast<HostHandle*>(handle);
    // The destructor does not close the descriptor, so Close has to run before the delete.
    bool closed = closing->Close();
    delete closing;
    return closed;
}

DWORD GetFileAttributesA(LPCSTR path) {
    struct stat info {};
    if (stat(HostPath(path).c_str(), &info) != 0)
        return INVALID_FILE_ATTRIBUTES;
    return S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

BOOL DeleteFileA(LPCSTR path) {
    return unlink(HostPath(path).c_str()) == 0;
}

// rename replaces an existing target whichever flags are given.
BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD) {
    return rename(HostPath(from).c_str(), HostPath(to).c_str()) == 0;
}

UINT GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT, LPSTR name) {
    std::string pattern = HostPath(folder) + "/" + prefix + "XXXXXX";
    std::vector<char> made(pattern.begin(), pattern.end());
    // mkstemp needs a terminated, writable buffer, in which it replaces the six X characters. The
    // terminator is also part of the size compared with MAX_PATH, so the longest name has 259
    // characters.
    made.push_back('\0');
    int fd = mkstemp(made.data());
    if (fd < 0 || made.size() > MAX_PATH)
        return 0;
    // The empty file stays on the disk and keeps the name taken until the caller uses it.
    close(fd);
    std::memcpy(name, made.data(), made.size());
    return 1;
}

BOOL SetCurrentDirectoryA(LPCSTR path) {
    return chdir(HostPath(path).c_str()) == 0;
}

HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* found) {
    std::string path = HostPath(pattern);
    std::size_t slash = path.rfind('/');
    auto* search = new HostSearch;
    // The folder keeps its final slash because Fill puts the name directly behind it: "logs\*.txt"
    // gives the folder "logs/" and the mask "*.txt".
    search->folder = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
    std::string mask = slash == std::string::npos ? path : path.substr(slash + 1);
    // On Windows this mask also matches names without a dot, which Matches would refuse.
    if (mask == "*.*")
        mask = "*";
    // All matching names are gathered now, so later calls do not read the folder again. The mask
    // "*" lets "." and ".." through too, and callers must expect them. A folder that cannot be
    // opened ends like one without a match.
    if (DIR* folder = opendir(search->folder.c_str())) {
        while (dirent* entry = readdir(folder))
            if (Matches(mask.c_str(), entry->d_name))
                search->names.push_back(entry->d_name);
        closedir(folder);
    }
    if (search->names.empty()) {
        delete search;
        return INVALID_HANDLE_VALUE;
    }
    Fill(*search, found);
    return search;
}

BOOL FindNextFileA(HANDLE handle, WIN32_FIND_DATAA* found) {
    auto* search = static_cast<HostSearch*>(handle);
    // FindFirstFileA has already given the name at index 0, so the index moves on before the next
    // one is filled in.
    if (++search->next >= search->names.size())
        return FALSE;
    Fill(*search, found);
    return TRUE;
}

BOOL FindClose(HANDLE search) {
    delete static_cast<HostSearch*>(search);
    return TRUE;
}

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, void* security, DWORD disposition, DWORD flags,
                   HANDLE pattern) {
    return CreateFileA(Narrow(path).c_str(), access, share, security, disposition, flags, pattern);
}

DWORD GetFileAttributesW(LPCWSTR path) {
    return GetFileAttributesA(Narrow(path).c_str());
}

BOOL DeleteFileW(LPCWSTR path) {
    return DeleteFileA(Narrow(path).c_str());
}

BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags) {
    return MoveFileExA(Narrow(from).c_str(), Narrow(to).c_str(), flags);
}

DWORD GetFullPathNameW(LPCWSTR path, DWORD size, LPWSTR full, LPWSTR* name) {
    std::size_t length = std::wcslen(path);
    if (name)
        *name = nullptr;
    // A buffer that is too small yields the size needed with the terminator, success the length
    // without it. For "a/b", a size of 3 returns 4 and a size of 4 returns 3.
    if (length + 1 > size)
        return static_cast<DWORD>(length + 1);
    std::wmemcpy(full, path, length + 1);
    return static_cast<DWORD>(length);
}

HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* found) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(Narrow(pattern).c_str(), &entry);
    // Only the attributes and the name are carried over; the other fields of found keep what the
    // caller had in them.
    if (search != INVALID_HANDLE_VALUE) {
        found->dwFileAttributes = entry.dwFileAttributes;
        Widen(entry.cFileName, found->cFileName, MAX_PATH);
    }
    return search;
}

BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* found) {
    WIN32_FIND_DATAA entry;
    if (!FindNextFileA(search, &entry))
        return FALSE;
    found->dwFileAttributes = entry.dwFileAttributes;
    Widen(entry.cFileName, found->cFileName, MAX_PATH);
    return TRUE;
}

BOOL GetVolumeInformationByHandleW(HANDLE file, LPWSTR, DWORD, LPDWORD serial, LPDWORD, LPDWORD, LPWSTR,
                                   DWORD) {
    struct stat info {};
    if (fstat(FdOf(file), &info) != 0)
        return FALSE;
    if (serial)
        *serial = static_cast<DWORD>(info.st_dev);
    return TRUE;
}

NTSTATUS NtQueryInformationFile(HANDLE file, IO_STATUS_BLOCK* status, LPVOID information, DWORD length,
                                FILE_INFORMATION_CLASS kind) {
    struct stat info {};
    // The returned value has its top bit set, so it is negative as an NTSTATUS and NT_SUCCESS is
    // false for it.
    if (kind != FileInternalInformation || length < sizeof(LARGE_INTEGER) || fstat(FdOf(file), &info) != 0)
        return static_cast<NTSTATUS>(0xC0000001u);
    static_cast<LARGE_INTEGER*>(information)->QuadPart = static_cast<LONGLONG>(info.st_ino);
    status->Status = 0;
    status->Information = sizeof(LARGE_INTEGER);
    return 0;
}

// The host's own error of the last call that failed.
DWORD GetLastError() {
    return static_cast<DWORD>(errno);
}

std::FILE* _wfopen(LPCWSTR path, LPCWSTR mode) {
    return std::fopen(Narrow(path).c_str(), Narrow(mode).c_str());
}

int MultiByteToWideChar(UINT, DWORD, LPCSTR text, int length, LPWSTR wide, int size) {
    // A negative length means terminated text and counts the terminator, so "ab" needs 3
    // characters. A size of 0 only asks for that count, and a buffer that is too small gets
    // nothing and returns 0.
    int count = length < 0 ? static_cast<int>(std::strlen(text)) + 1 : length;
    if (size == 0)
        return count;
    if (count > size)
        return 0;
    for (int i = 0; i < count; ++i)
        wide[i] = static_cast<unsigned char>(text[i]);
    return count;
}

int WideCharToMultiByte(UINT, DWORD, LPCWSTR wide, int length, LPSTR text, int size, LPCSTR, BOOL*) {
    int count = length < 0 ? static_cast<int>(std::wcslen(wide)) + 1 : length;
    if (size == 0)
        return count;
    if (count > size)
        return 0;
    for (int i = 0; i < count; ++i)
        text[i] = wide[i] < 256 ? static_cast<char>(wide[i]) : '?';
    // Characters from 256 upwards have no single byte here and become a question mark.
    return count;
}

HANDLE CreateFileMappingA(HANDLE file, void*, DWORD, DWORD, DWORD, LPCSTR) {
    return static_cast<HostHandle*>(new HostMapping(FdOf(file)));
}

LPVOID MapViewOfFile(HANDLE mapping, DWORD, DWORD, DWORD, SIZE_T) {
    int fd = static_cast<HostMapping*>(static_cast<HostHandle*>(mapping))->fd;
    struct stat info {};
    // An empty file has no view, as Windows refuses to map one.
    if (fstat(fd, &info) != 0 || info.st_size <= 0)
        return nullptr;
    auto size = static_cast<std::size_t>(info.st_size);
    auto* view = new std::uint8_t[size];
    // pread leaves the file position alone, so mapping does not disturb a ReadFile on the same
    // descriptor. A short read counts as a failure.
    if (pread(fd, view, size, 0) != static_cast<ssize_t>(size)) {
        delete[] view;
        return nullptr;
    }
    return view;
}

BOOL UnmapViewOfFile(LPCVOID view) {
    delete[] static_cast<const std::uint8_t*>(view);
    return TRUE;
}

int lstrcmpiA(LPCSTR a, LPCSTR b) {
    return strcasecmp(a, b);
}

LPSTR GetCommandLineA() {
    // The result type is a pointer to writable characters, so this is a static array and not a
    // literal.
    static char line[] = "fuzz";
    return line;
}

DWORD GetModuleFileNameW(HANDLE, LPWSTR, DWORD) {
    // Zero is the failure result, and the path buffer is left unwritten.
    return 0;
}
