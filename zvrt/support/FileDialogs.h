// The system's open-file and save-file dialogs as the program and the run time ask for them: the
// filter's descriptions and patterns separated and ended by "|" (turned into zero characters in
// place); the chosen path lives in a buffer of the library that the next call overwrites.
#pragma once

#include "ZvrtModule.h"

ZVRT_EXPORT const char* zvrt_get_open_fname(char* filter, const char* title, const char* defaultExtension,
                                            DWORD flags);
ZVRT_EXPORT const char* zvrt_get_save_fname(char* filter, const char* title, const char* initialName,
                                            const char* defaultExtension, DWORD flags);
