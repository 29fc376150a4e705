// The constant files, line by line as Eiffel and C programs have always included them.
#include "ConstantFiles.h"

#include "name_server.h"

#include "zvfileio/streams/CBinFile.h"
#include "zvfileio/system/FileSystem.h"

#include <cstdio>
#include <string>

namespace {

// Opening and closing are copied as they stand; only entry_format passes through snprintf, once
// per name.
struct ConstantFileLayout {
    const char* opening;
    const char* entry_format; // a name (%s, padded and cut) and its sign (%d)
    const char* closing;
};

constexpr ConstantFileLayout kEiffel{"class ZV_CONSTANTS\r\n"
                                     "   feature -- ZV name server constants\r\n\r\n",
                                     "      ZV_%-50.50s : INTEGER is %d\r\n", "\r\nend -- ZV_CONSTANTS"};

// Name OK with sign 7 gives "#define ZV_OK", 28 spaces of padding, one more space, then 7.
constexpr ConstantFileLayout kC{"// Zorvel properties constvalues\r\n"
                                "#ifndef ZV_CONSTANTS_H\r\n"
                                "#define ZV_CONSTANTS_H\r\n\r\n",
                                "#define ZV_%-30.30s %d\r\n", "\r\n#endif // ZV_CONSTANTS_H"};

std::string Render(const name_server& names, const ConstantFileLayout& layout) {
    std::string text = layout.opening;
    // The longest line is Eiffel's: 9 + 50 + 14 + 11 + 2 = 86 characters, so snprintf cuts nothing
    // and its result is the length stored.
    char line[128];
    for (int pos = 1; pos <= names.count(); ++pos) {
        const NameId& entry = names.entry_at(pos);
        // A null text may not reach %s, so it is written as a blank, padded name.
        const char* name = entry.name.text() ? entry.name.text() : "";
        int length = std::snprintf(line, sizeof line, layout.entry_format, name, entry.sign);
        text.append(line, static_cast<std::size_t>(length));
    }
    return text + layout.closing;
}

void Write(const name_server& names, const char* path, const ConstantFileLayout& layout) {
    // The whole text is built before the replacement starts, so a failure while rendering leaves
    // the file at path untouched.
    std::string text = Render(names, layout);
    replace_file_safely(path, [&](CBinFile& file) { file.Write(text.data(), text.size()); });
}

} // namespace

void write_eiffel_constants(const name_server& names, const char* path) {
    Write(names, path, kEiffel);
}

void write_c_constants(const name_server& names, const char* path) {
    Write(names, path, kC);
}
