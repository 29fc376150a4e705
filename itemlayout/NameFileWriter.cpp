// zvnamewriter FOLDER: writes the name files "zv_const" and "zvlib_const" of the installation into
// FOLDER; run by the build, which puts them where the text format reads them.
#include "SignNames.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool WriteNameFile(const std::string& path, const std::vector<itemlayout::SignName>& names) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << itemlayout::NameFileText(names);
    out.close();
    if (out)
        return true;
    std::fprintf(stderr, "zvnamewriter: cannot write %s\n", path.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zvnamewriter FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const bool written = WriteNameFile(folder + "\\zv_const", itemlayout::PropertyNames()) &&
                         WriteNameFile(folder + "\\zvlib_const", itemlayout::WidgetNames());
    return written ? 0 : 1;
}
