// The one native call that the migration tool's folder walk makes, for the host build: the index
// of an open file on its volume (the host's inode number).
#pragma once

#include "windows.h"

using NTSTATUS = LONG;
#define NT_SUCCESS(status) ((status) >= 0)

struct IO_STATUS_BLOCK {
    NTSTATUS Status;
    std::uintptr_t Information;
};

enum FILE_INFORMATION_CLASS { FileInternalInformation = 6 };

NTSTATUS NtQueryInformationFile(HANDLE file, IO_STATUS_BLOCK* status, LPVOID information, DWORD length,
                                FILE_INFORMATION_CLASS kind);
