// The part of the Win32 interface that the readers of outside data call, for the host build of the
// fuzz targets: files, directory searches and mappings over the host's own file system, and the
// debugged program's memory from a host stand-in process (HostProcess.h), and the global memory
// blocks of the clipboard (HostGlobalMemory.cpp). Only the readers' own
// sources include it; nothing of the store's portable core does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using LONGLONG = std::int64_t;
using SIZE_T = std::size_t;
using HANDLE = void*;
using LPVOID = void*;
using LPCVOID = const void*;
using LPDWORD = DWORD*;
using LPCSTR = const char*;
using LPSTR = char*;
using WCHAR = wchar_t;
using LPCWSTR = const wchar_t*;
using LPWSTR = wchar_t*;
using UINT = unsigned;
using HGLOBAL = void*;

#define TRUE 1
#define FALSE 0
#define WINAPI
#define MAX_PATH 260

// CreateFile and FindFirstFile report failure with this value and not with null, so a null check
// on their results misses it.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))
// Every bit is set, so a test for FILE_ATTRIBUTE_DIRECTORY would succeed on it. Compare with this
// value before testing single attributes.
#define INVALID_FILE_ATTRIBUTES (static_cast<DWORD>(-1))
// The host reports either DIRECTORY or NORMAL; READONLY and REPARSE_POINT exist for the callers'
// tests and are never set by it.
#define FILE_ATTRIBUTE_READONLY 0x1u
#define FILE_ATTRIBUTE_DIRECTORY 0x10u
#define FILE_ATTRIBUTE_NORMAL 0x80u
#define FILE_ATTRIBUTE_REPARSE_POINT 0x400u

#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
// The host's CreateFileA ignores the sharing modes and the flags.
#define FILE_SHARE_READ 1u
#define FILE_SHARE_WRITE 2u
#define FILE_SHARE_DELETE 4u
#define FILE_FLAG_BACKUP_SEMANTICS 0x02000000u
// Only this disposition creates or empties a file on the host; any other opens what is there.
#define CREATE_ALWAYS 2u
#define OPEN_EXISTING 3u
#define FILE_BEGIN 0u

#define PAGE_READONLY 2u
#define FILE_MAP_READ 4u

// The host's GlobalAlloc ignores these flags and zero-fills each block.
#define GMEM_MOVEABLE 0x2u
#define GMEM_ZEROINIT 0x40u
#define GMEM_SHARE 0x2000u

// The host's conversions ignore the code page and map one byte to one character, so even with
// MB_ERR_INVALID_CHARS no byte is refused.
#define CP_ACP 0u
#define CP_UTF8 65001u
#define MB_ERR_INVALID_CHARS 0x8u

#define MOVEFILE_REPLACE_EXISTING 1u
#define MOVEFILE_WRITE_THROUGH 8u

// The halves and the whole share the same storage. On a little-endian host, a QuadPart of
// 0x100000002 reads as LowPart 2 and HighPart 1.
union LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    };
    LONGLONG QuadPart;
};

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

// The host fills in the attributes, the low half of the size and the long name; all the rest is
// zero.
struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    char cFileName[MAX_PATH];
    char cAlternateFileName[14];
};

// The wide searches write only the attributes and the name, so the other fields must not be relied
// on.
struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    WCHAR cFileName[MAX_PATH];
    WCHAR cAlternateFileName[14];
};

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, void* security, DWORD disposition, DWORD flags,
                   HANDLE pattern);
// Success with a done of 0 marks the end of the file. The host writes done without a check, so it
// must not be null.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD count, LPDWORD done, void* overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD done, void* overlapped);
BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER to, LARGE_INTEGER* now, DWORD method);
BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size);
BOOL CloseHandle(HANDLE handle);
DWORD GetFileAttributesA(LPCSTR path);
BOOL DeleteFileA(LPCSTR path);
BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags);
UINT GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR name);
BOOL SetCurrentDirectoryA(LPCSTR path);

// The first match comes with the handle itself, so a caller uses found before it calls
// FindNextFileA. The handle belongs to FindClose, not CloseHandle.
HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* found);
BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* found);
BOOL FindClose(HANDLE search);

// The wide calls that the migration tool makes with the long-path forms of its names.
HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, void* security, DWORD disposition, DWORD flags,
                   HANDLE pattern);
DWORD GetFileAttributesW(LPCWSTR path);
BOOL DeleteFileW(LPCWSTR path);
BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags);
DWORD GetFullPathNameW(LPCWSTR path, DWORD size, LPWSTR full, LPWSTR* name);
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* found);
BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* found);
// The serial number of the volume that holds an open file (the host's device).
BOOL GetVolumeInformationByHandleW(HANDLE file, LPWSTR name, DWORD name_size, LPDWORD serial,
                                   LPDWORD component_length, LPDWORD flags, LPWSTR system_name,
                                   DWORD system_name_size);
std::FILE* _wfopen(LPCWSTR path, LPCWSTR mode);
int MultiByteToWideChar(UINT code_page, DWORD flags, LPCSTR text, int length, LPWSTR wide, int size);
int WideCharToMultiByte(UINT code_page, DWORD flags, LPCWSTR wide, int length, LPSTR text, int size,
                        LPCSTR default_char, BOOL* used_default);

// The host's mapping uses the file's own descriptor, so keep the file open until the view is made.
HANDLE CreateFileMappingA(HANDLE file, void* security, DWORD protect, DWORD high, DWORD low, LPCSTR name);
// The view is a copy of the whole file whatever offset and size are asked, so later changes to the
// file do not show in it. Release it with UnmapViewOfFile.
LPVOID MapViewOfFile(HANDLE mapping, DWORD access, DWORD high, DWORD low, SIZE_T size);
BOOL UnmapViewOfFile(LPCVOID view);

// The process must point to a HostProcess. Both calls move all the bytes or none, and done, which
// must not be null, receives size or 0.
BOOL ReadProcessMemory(HANDLE process, LPCVOID address, LPVOID buffer, SIZE_T size, SIZE_T* done);
BOOL WriteProcessMemory(HANDLE process, LPVOID address, LPCVOID buffer, SIZE_T size, SIZE_T* done);

HGLOBAL GlobalAlloc(UINT flags, SIZE_T size);
LPVOID GlobalLock(HGLOBAL block);
// The host counts no locks and returns FALSE, which in Win32 also means that the last lock is
// gone, so it is no sign of failure.
BOOL GlobalUnlock(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);
// The host gives exactly the size asked for, while Windows may round it up.
SIZE_T GlobalSize(HGLOBAL block);
DWORD GetLastError();
UINT RegisterClipboardFormatA(LPCSTR name);

int lstrcmpiA(LPCSTR a, LPCSTR b);
LPSTR GetCommandLineA();
DWORD GetModuleFileNameW(HANDLE module, LPWSTR path, DWORD size);
