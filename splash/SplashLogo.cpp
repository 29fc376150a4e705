// Loading, checking and painting the logo bitmap through its own palette.
#include "SplashLogo.h"

#include "SplashText.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Turns the bitmap resource into a checked private copy and paints it through a logical palette.
// LoadLogoBitmap fixes the order the rest relies on: copy, PrepareLogoDib, centring, palette,
// index header. The later steps read sizes and counts straight from the copied header, so they
// hold only after PrepareLogoDib has returned true. PaintSplash then joins the pixel bits of the
// copy with the colours of the index header.
constexpr LONG kMaxLogoSide = 0x7FFF;
constexpr DWORD kMaxLogoColours = 256;

DWORD ColourCount(const BITMAPINFOHEADER& header) {
    if (header.biClrUsed != 0 || header.biBitCount == 24)
        return header.biClrUsed;
    // An 8-bit header with a count of 0 gets 1 << 8 = 256 colours; HasUsableShape has already
    // limited the shift to 1, 4 or 8.
    return DWORD{1} << header.biBitCount;
}

// A negative height, which marks rows stored from the top down, passes; that is why Height()
// returns the absolute value.
bool HasUsableShape(const BITMAPINFOHEADER& header, std::size_t size) {
    return header.biSize >= sizeof(BITMAPINFOHEADER) && header.biSize <= size && header.biPlanes == 1 &&
           header.biCompression == BI_RGB && header.biWidth > 0 && header.biWidth <= kMaxLogoSide &&
           header.biHeight != 0 && std::abs(header.biHeight) <= kMaxLogoSide &&
           (header.biBitCount == 1 || header.biBitCount == 4 || header.biBitCount == 8 ||
            header.biBitCount == 24);
}

std::vector<unsigned char> CopyBitmapResource(HINSTANCE instance, int id) {
    HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2)); // RT_BITMAP
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return {};
    const auto* first = static_cast<const unsigned char*>(bytes);
    // A copy is needed because PrepareLogoDib writes into the header, and resource memory is not
    // meant to be written.
    return std::vector<unsigned char>(first, first + SizeofResource(instance, found));
}

[[noreturn]] void FailLogo(HWND window, const char* text) {
    MessageBoxA(window, text, nullptr, MB_OK | MB_ICONERROR);
    ExitProcess(0);
}

} // namespace

int SplashLogo::Height() const {
    return std::abs(Header().biHeight);
}

bool PrepareLogoDib(std::vector<unsigned char>& dib, std::size_t& bitsOffset) {
    if (dib.size() < sizeof(BITMAPINFOHEADER))
        return false;
    auto& header = *reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    if (!HasUsableShape(header, dib.size()))
        return false;
    DWORD colours = ColourCount(header);
    if (colours > kMaxLogoColours)
        return false;
    // The resolved count is stored back because CreateLogoPalette and BuildPaletteIndexTable take
    // it from the header.
    header.biClrUsed = colours;
    // Rows are padded to 4 bytes: 333 pixels of 8 bits give (2664 + 31) / 32 * 4 = 336 bytes.
    const std::uint64_t rowBytes = (std::uint64_t{header.biBitCount} * header.biWidth + 31) / 32 * 4;
    const std::uint64_t imageBytes = rowBytes * std::abs(header.biHeight);
    // The cast loses nothing: the largest image allowed, 32767 by 32767 in 24 bits, takes 98304 *
    // 32767 = 3221127168 bytes, which fits 32 bits.
    if (header.biSizeImage == 0)
        header.biSizeImage = static_cast<DWORD>(imageBytes);
    // The colour table follows the header at 4 bytes an entry; a 40-byte header with 256 colours
    // puts the bits at 1064.
    bitsOffset = header.biSize + 4 * std::size_t{colours};
    return header.biSizeImage >= imageBytes && bitsOffset + std::uint64_t{header.biSizeImage} <= dib.size();
}

void LoadLogoBitmap(HWND window, HINSTANCE instance, SplashLogo& logo) {
    logo.dib = CopyBitmapResource(instance, logo.resourceId);
    if (!PrepareLogoDib(logo.dib, logo.bitsOffset))
        FailLogo(window, "Can't create palette");
    CenterSplashWindow(window, logo);
    // A 24-bit logo without a colour table passes PrepareLogoDib with a count of 0, but gets no
    // palette here and ends the process.
    logo.palette.reset(CreateLogoPalette(logo.dib));
    if (!logo.palette)
        FailLogo(window, "Can't create palette");
    logo.indexHeader = BuildPaletteIndexTable(logo.dib);
    if (logo.indexHeader.empty())
        FailLogo(window, "Can't create Indexed color table");
}

void CenterSplashWindow(HWND window, const SplashLogo& logo) {
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2 - logo.Width() / 2;
    const int y = GetSystemMetrics(SM_CYSCREEN) / 2 - logo.Height() / 2;
    SetWindowPos(window, nullptr, x, y, logo.Width() - 1, logo.Height() - 1, SWP_NOZORDER | SWP_NOACTIVATE);
}

HPALETTE CreateLogoPalette(const std::vector<unsigned char>& dib) {
    const auto& header = *reinterpret_cast<const BITMAPINFOHEADER*>(dib.data());
    const DWORD colours = header.biClrUsed;
    if (colours == 0)
        return nullptr;
    std::vector<unsigned char> work(sizeof(LOGPALETTE) + colours * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(work.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(colours);
    const auto* table = reinterpret_cast<const RGBQUAD*>(dib.data() + header.biSize);
    // RGBQUAD stores blue first and PALETTEENTRY red first, so the channels are copied by name.
    for (DWORD i = 0; i < colours; ++i)
        palette->palPalEntry[i] = {table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
    return CreatePalette(palette);
}

std::vector<unsigned char> BuildPaletteIndexTable(const std::vector<unsigned char>& dib) {
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib.data(), sizeof header);
    if (header.biClrUsed == 0)
        return {};
    // The indexes are written right after a plain BITMAPINFOHEADER; a larger biSize kept from the
    // resource would make GDI look for them too far on.
    header.biSize = sizeof header;
    std::vector<unsigned char> block(sizeof header + sizeof(WORD) * header.biClrUsed);
    std::memcpy(block.data(), &header, sizeof header);
    for (WORD i = 0; i < header.biClrUsed; ++i)
        std::memcpy(block.data() + sizeof header + sizeof(WORD) * i, &i, sizeof i);
    return block;
}

void PaintSplash(HWND window, const SplashLogo& logo, const SplashText& text) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (!dc)
        return;
    // DIB_PAL_COLORS indexes refer to the palette selected in `dc`, so it must be selected and
    // realized before SetDIBits.
    HPALETTE previousPalette = SelectPalette(dc, logo.palette.get(), FALSE);
    RealizePalette(dc);
    HDC memory = CreateCompatibleDC(dc);
    GdiHandle<HBITMAP> bitmap(CreateCompatibleBitmap(dc, logo.Width(), logo.Height()));
    if (memory && bitmap) {
        // SetDIBits needs a bitmap that is not selected into a device context, so it runs before
        // SelectObject.
        SetDIBits(dc, bitmap.get(), 0, logo.Height(), logo.dib.data() + logo.bitsOffset,
                  reinterpret_cast<const BITMAPINFO*>(logo.indexHeader.data()), DIB_PAL_COLORS);
        HGDIOBJ previousBitmap = SelectObject(memory, bitmap.get());
        BitBlt(dc, 0, 0, logo.Width(), logo.Height(), memory, 0, 0, SRCCOPY);
        // The bitmap must leave the memory context before its handle deletes it at the end of the
        // function.
        SelectObject(memory, previousBitmap);
    }
    if (memory)
        DeleteDC(memory);
    SelectPalette(dc, previousPalette, FALSE);
    // The texts come last because the BitBlt would cover them.
    text.DrawSplashInfo(dc);
    EndPaint(window, &paint);
}
