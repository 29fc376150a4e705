# Cross toolchain: 64-bit Windows programs built on Linux with MinGW-w64 (POSIX threads),
# run through Wine by CTest.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZV_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZV_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZV_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ZV_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZV_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Every module is linked statically against the compiler's run time, so no program
# has run-time DLLs to find and exceptions cross our own DLL boundaries.
# Sections start on page boundaries in the file too: Wine then maps them from the file, loading a
# page when it is read, as Windows does; a section at any other offset it reads whole into memory,
# so a program's debugging sections, which nothing reads at run time, would count in its memory.
set(ZV_LINKER_FLAGS "-static -Wl,--file-alignment=0x1000")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${ZV_LINKER_FLAGS}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${ZV_LINKER_FLAGS}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${ZV_LINKER_FLAGS}")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run)
