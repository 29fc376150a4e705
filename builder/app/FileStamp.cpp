// The stamp of a file on disk.
#include "FileStamp.h"

FileStamp FileStamp::Of(const char* path) {
    FileStamp stamp;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!path || !::GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return stamp;
    stamp.m_bExists = true;
    stamp.m_written = data.ftLastWriteTime;
    // Joins the two halves: high 1 and low 5 give 4294967301 bytes.
    stamp.m_size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return stamp;
}

bool FileStamp::operator==(const FileStamp& other) const {
    // Two missing files are equal, since time and size count only for files that exist.
    if (m_bExists != other.m_bExists)
        return false;
    return !m_bExists || (m_size == other.m_size && ::CompareFileTime(&m_written, &other.m_written) == 0);
}
