// The system's folder browser, with a "&New Folder" button that creates a folder under the one
// selected and opens the browser again on it. The chosen folder lives in a buffer of the library
// that the next call overwrites.
#pragma once

#include "ZvrtModule.h"

ZVRT_EXPORT const char* browse_folder_name(HWND owner, const char* title, const char* initialFolder,
                                           UINT flags);
