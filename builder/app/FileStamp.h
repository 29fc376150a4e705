// What the builder knows of a file on disk when it read or last wrote it, so that a save can tell
// that another program has changed the file since.
#pragma once

#include <windows.h>

class FileStamp {
public:
    // The file's last write time and size as they are now; a missing file has none.
    static FileStamp Of(const char* path);

    bool Exists() const { return m_bExists; }
    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }

private:
    bool m_bExists = false;
    FILETIME m_written{};
    ULONGLONG m_size = 0;
};
