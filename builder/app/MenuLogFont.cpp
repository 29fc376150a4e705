// The form menus' font.
#include "MenuLogFont.h"

#include <cstddef>
#include <cstring>

namespace {
const char kMetricsKey[] = "Control Panel\\Desktop\\WindowMetrics";
const char kMenuFontValue[] = "MenuFont";
const int kStoredFaceRoom = 32;
// The system's own record: five 32-bit numbers, eight bytes and a face of 32 wide characters.
constexpr DWORD kWideRecordSize = 92;
static_assert(sizeof(LOGFONTW) == kWideRecordSize, "the system stores its LOGFONTW as it lies in memory");

// A little-endian signed 16-bit number.
LONG Short(const BYTE* at) {
    return static_cast<SHORT>(at[0] | (at[1] << 8));
}

void DecodeNarrow(const BYTE* stored, LOGFONTA& lf) {
    lf = LOGFONTA{};
    lf.lfHeight = Short(stored);
    lf.lfWidth = Short(stored + 2);
    lf.lfEscapement = Short(stored + 4);
    lf.lfOrientation = Short(stored + 6);
    lf.lfWeight = Short(stored + 8);
    const BYTE* bytes = stored + 10;
    lf.lfItalic = bytes[0];
    lf.lfUnderline = bytes[1];
    lf.lfStrikeOut = bytes[2];
    lf.lfCharSet = bytes[3];
    lf.lfOutPrecision = bytes[4];
    lf.lfClipPrecision = bytes[5];
    lf.lfQuality = bytes[6];
    lf.lfPitchAndFamily = bytes[7];
    // A face name that fills its room has no terminator of its own.
    std::memcpy(lf.lfFaceName, bytes + 8, kStoredFaceRoom - 1);
    lf.lfFaceName[kStoredFaceRoom - 1] = '\0';
}

// The face is turned into the code page the designer's fonts are made in; one that does not fit
// its room is cut, its end always inside.
void DecodeWide(const BYTE* stored, LOGFONTA& lf) {
    LOGFONTW wide;
    std::memcpy(&wide, stored, sizeof wide);
    wide.lfFaceName[LF_FACESIZE - 1] = L'\0';
    lf = LOGFONTA{};
    std::memcpy(&lf, &wide, offsetof(LOGFONTA, lfFaceName));
    if (::WideCharToMultiByte(CP_ACP, 0, wide.lfFaceName, -1, lf.lfFaceName, LF_FACESIZE, nullptr, nullptr) ==
        0)
        lf.lfFaceName[0] = '\0';
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
}
} // namespace

bool ReadMenuLogFont(LOGFONTA& lf) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kMetricsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    BYTE stored[kWideRecordSize];
    DWORD type = REG_NONE;
    DWORD size = sizeof(stored);
    const LONG result = ::RegQueryValueExA(key, kMenuFontValue, nullptr, &type, stored, &size);
    ::RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_BINARY)
        return false;
    if (size == kWideRecordSize)
        DecodeWide(stored, lf);
    else if (size == StoredMenuFontSize)
        DecodeNarrow(stored, lf);
    else
        return false;
    return true;
}

LOGFONTA DefaultMenuLogFont() {
    LOGFONTA lf{};
    lf.lfHeight = 8;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = RUSSIAN_CHARSET;
    lstrcpynA(lf.lfFaceName, "MS Sans Serif", LF_FACESIZE);
    return lf;
}
