/*
 * Copies windows into a memory bitmap, turns that into rows of bytes, and either writes the rows
 * as a PNG file or keeps them for pixel queries. Both uses go through ReadWindows, so the row
 * layout it builds must match what the PNG header declares and what At computes. Rectangles are in
 * screen coordinates, and the picture's top left corner is subtracted when drawing or indexing.
 * The PNG is put together by hand from chunks, checksums and an uncompressed zlib stream.
 */
#include "WindowPicture.h"

#include "BuilderInstallation.h"

#include <algorithm>
#include <set>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace zvtest {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns the running value without the final inversion, which PutChunk applies.
std::uint32_t Crc32(const std::uint8_t* data, size_t size, std::uint32_t crc = 0xFFFFFFFFu) {
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The mask 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

// PNG lengths, sizes and checksums, and the zlib trailer, have the high byte first: 640 becomes 00
// 00 02 80.
void PutBig32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, while the checksum covers the four type letters and the data.
void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    PutBig32(out, static_cast<std::uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBig32(out, Crc32(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

// A zlib stream of stored (uncompressed) blocks: what a picture viewer needs, without a compressor.
Bytes StoredZlib(const Bytes& raw) {
    Bytes out{0x78, 0x01};
    size_t at = 0;
    // Runs at least once, so empty input still gets the final block that the format needs.
    do {
        // A stored block's length has 16 bits. 70000 bytes become a block of 65535 and a last one
        // of 4465.
        const size_t length = std::min<size_t>(raw.size() - at, 65535);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        // The length is followed by its complement, which a reader checks.
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<long>(at),
                   raw.begin() + static_cast<long>(at + length));
        at += length;
    } while (at < raw.size());
    // Adler-32 over the uncompressed bytes. The remainder keeps both sums below 65536, so they fit
    // side by side in 32 bits.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(out, (b << 16) | a);
    return out;
}

// A window's pixels come from the surface that it and its children paint into; where another
// program's window covers it, it was not painted.
void CopyWindow(HWND window, HDC target, const RECT& picture) {
    RECT rect;
    // The window DC includes the frame and caption, so its origin is the corner that GetWindowRect
    // gives. A window at (300, 200) in a picture starting at (250, 180) lands at (50, 20).
    HDC source = ::GetWindowDC(window);
    if (!source || !::GetWindowRect(window, &rect)) {
        if (source)
            ::ReleaseDC(window, source);
        return;
    }
    ::BitBlt(target, rect.left - picture.left, rect.top - picture.top, rect.right - rect.left,
             rect.bottom - rect.top, source, 0, 0, SRCCOPY);
    ::ReleaseDC(window, source);
}

bool IsOwnShownWindow(HWND window) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    // A minimized window still counts as visible, so it is ruled out separately.
    return process == ::GetCurrentProcessId() && ::IsWindowVisible(window) && !::IsIconic(window);
}

// The window, then this program's top-level windows above it from the lowest up. The desktop's
// picture is the screen, with every program's windows on it.
void DrawWindows(HWND window, HDC target, const RECT& picture) {
    // The screen DC is addressed in screen coordinates, so here the picture's corner is the source
    // offset.
    if (window == ::GetDesktopWindow()) {
        HDC screen = ::GetDC(nullptr);
        ::BitBlt(target, 0, 0, picture.right - picture.left, picture.bottom - picture.top, screen,
                 picture.left, picture.top, SRCCOPY);
        ::ReleaseDC(nullptr, screen);
        return;
    }
    CopyWindow(window, target, picture);
    // Starts from the root, because a child's neighbours in the z-order are only its siblings.
    // Going upwards, each copy covers the earlier ones as the windows do on the screen.
    for (HWND above = ::GetWindow(::GetAncestor(window, GA_ROOT), GW_HWNDPREV); above;
         above = ::GetWindow(above, GW_HWNDPREV)) {
        RECT rect, common;
        if (IsOwnShownWindow(above) && ::GetWindowRect(above, &rect) &&
            ::IntersectRect(&common, &rect, &picture))
            CopyWindow(above, target, picture);
    }
}

// The pixels as rows of RGB, each led by filter byte 0.
bool ReadWindows(HWND window, const RECT& rect, Bytes& rows) {
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    BITMAPINFO info{};
    // The negative height puts the top row first. With 32 bits a pixel the rows have no padding,
    // which the index below relies on.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const bool ok = bitmap != nullptr;
    if (ok) {
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        DrawWindows(window, memory, rect);
        ::GdiFlush();
        // The flush comes first because GDI may batch its drawing, and the bits are read here
        // directly.
        const auto* pixels = static_cast<const std::uint8_t*>(bits);
        for (int y = 0; y < height; ++y) {
            rows.push_back(0);
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* pixel = pixels + (static_cast<size_t>(y) * width + x) * 4;
                // The bitmap holds blue, green, red and an unused byte; PNG wants red first.
                rows.insert(rows.end(), {pixel[2], pixel[1], pixel[0]});
            }
        }
        ::SelectObject(memory, old);
        ::DeleteObject(bitmap);
    }
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return ok;
}

} // namespace

bool SaveWindowPicture(HWND window, const std::string& path) {
    RECT rect;
    if (!::GetWindowRect(window, &rect) || rect.right <= rect.left || rect.bottom <= rect.top)
        return false;
    Bytes rows;
    if (!ReadWindows(window, rect, rows))
        return false;
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBig32(header, static_cast<std::uint32_t>(rect.right - rect.left));
    PutBig32(header, static_cast<std::uint32_t>(rect.bottom - rect.top));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(rows));
    PutChunk(png, "IEND", {});
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // The file is closed even after a short write, and a failure while flushing the last bytes
    // counts as a failure.
    return std::fclose(file) == 0 && written;
}

// Call At, Count and Colours only after a read that returned true: they find pixels in m_rows by
// m_rect.
bool WindowPixels::Read(HWND window) {
    m_rows.clear();
    return ::GetWindowRect(window, &m_rect) && m_rect.right > m_rect.left && m_rect.bottom > m_rect.top &&
           ReadWindows(window, m_rect, m_rows);
}

bool WindowPixels::ReadInFront(HWND window) {
    constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    HWND root = ::GetAncestor(window, GA_ROOT);
    // Remembered so that a window that was topmost before stays so.
    const bool topmost = (::GetWindowLongPtrA(root, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    ::SetWindowPos(root, HWND_TOPMOST, 0, 0, 0, 0, kInPlace);
    ::RedrawWindow(root, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // RDW_UPDATENOW has the painting done before the call above returns, so the new pixels are
    // there to read.
    const bool read = Read(window);
    if (!topmost)
        ::SetWindowPos(root, HWND_NOTOPMOST, 0, 0, 0, 0, kInPlace);
    return read;
}

COLORREF WindowPixels::At(POINT screen) const {
    if (!::PtInRect(&m_rect, screen))
        return CLR_INVALID;
    // With a width of 100 a row takes 301 bytes, so the point 2 right and 1 down of the corner
    // starts at 301 + 1 + 6 = 308. PtInRect leaves out the right and bottom edges, which keeps the
    // index inside the rows.
    const size_t stride = 1 + 3 * static_cast<size_t>(m_rect.right - m_rect.left);
    const std::uint8_t* pixel = m_rows.data() + stride * (screen.y - m_rect.top) + 1 +
                                3 * static_cast<size_t>(screen.x - m_rect.left);
    return RGB(pixel[0], pixel[1], pixel[2]);
}

int WindowPixels::Count(const RECT& screen, COLORREF colour) const {
    RECT inside;
    int count = 0;
    // Without an overlap the count stays 0. Clipping also keeps CLR_INVALID from being compared.
    if (::IntersectRect(&inside, &screen, &m_rect))
        for (LONG y = inside.top; y < inside.bottom; ++y)
            for (LONG x = inside.left; x < inside.right; ++x)
                count += At({x, y}) == colour ? 1 : 0;
    return count;
}

int WindowPixels::Colours(const RECT& screen) const {
    RECT inside;
    std::set<COLORREF> seen;
    if (::IntersectRect(&inside, &screen, &m_rect))
        for (LONG y = inside.top; y < inside.bottom; ++y)
            for (LONG x = inside.left; x < inside.right; ++x)
                seen.insert(At({x, y}));
    return static_cast<int>(seen.size());
}

RECT ScreenRect(HWND window, RECT client) {
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // The two points mapped are the rectangle's corners; the null target window stands for the
    // screen.
    return client;
}

RECT ScreenRect(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return ScreenRect(window, client);
}

// Found from the program's folder (bin), since file dialogs change the current folder.
std::string PictureFolder(const std::string& subject) {
    // CreateDirectoryA makes one level at a time, so this folder comes before the subject's. One
    // that exists already is left as it is.
    const std::string pictures = BuilderInstallation::ProgramFolder() + "\\..\\pictures";
    ::CreateDirectoryA(pictures.c_str(), nullptr);
    const std::string folder = pictures + "\\" + subject;
    ::CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

} // namespace zvtest
