#include "CWindowFile.h"

#include "zvfileio/system/FileWindow.h"

CWindowFile::CWindowFile(file_window& window)
    : CResourceFile(window.begin(), static_cast<std::size_t>(window.end() - window.begin())), window(window) {
}

int CWindowFile::IsEOF() {
    return left() == 0 && !show_more(1);
}

// The bytes from the position on stay, so a read past the end leaves the position where it was.
bool CWindowFile::show_more(std::size_t count) {
    bool enough = window.keep_from(window.end() - left(), count);
    go_on_over(window.begin(), static_cast<std::size_t>(window.end() - window.begin()));
    return enough;
}
