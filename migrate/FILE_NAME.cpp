// Path parts by position: the drive is "X:", the directory runs to the last delimiter.
#include "FILE_NAME.h"

namespace {
// Splits a path into parts by searching it anew on each call, so a change of full_path takes
// effect at once. directory_start and name_start give the two cuts, and the part methods return
// the text around them. An absent part is nullopt, and make_path joins parts as they stand,
// without adding delimiters.
const char* const directory_delimiters = "\\/";
const char* const wildcards = "*?";
} // namespace

opt_string FILE_NAME::make_path(const opt_string& drive, const opt_string& directory, const opt_string& name,
                                const opt_string& extension) {
    if (!drive && !directory && !name && !extension)
        return std::nullopt;
    return drive.value_or("") + directory.value_or("") + name.value_or("") + extension.value_or("");
}

size_t FILE_NAME::directory_start() const {
    return full_path && full_path->size() >= 2 && (*full_path)[1] == ':' ? 2 : 0;
}

size_t FILE_NAME::name_start() const {
    if (!full_path)
        return 0;
    size_t last = full_path->find_last_of(directory_delimiters);
    // "src\a.txt" gives 4, just behind the delimiter. "C:a.txt" has no delimiter, so the name
    // starts at 2, behind the drive.
    return last == std::string::npos || last < directory_start() ? directory_start() : last + 1;
}

opt_string FILE_NAME::drive() const {
    if (directory_start() == 0)
        return std::nullopt;
    return full_path->substr(0, 2);
}

opt_string FILE_NAME::directory() const {
    size_t start = directory_start(), end = name_start();
    if (end == start)
        return std::nullopt;
    return full_path->substr(start, end - start);
}

opt_string FILE_NAME::filename() const {
    if (!full_path)
        return std::nullopt;
    std::string rest = full_path->substr(name_start());
    size_t dot = rest.rfind('.');
    // A leading dot leaves no file name: ".cfg" is all extension. Otherwise the last dot decides,
    // so "a.b.c" splits into "a.b" and ".c".
    if (rest.empty() || dot == 0)
        return std::nullopt;
    return dot == std::string::npos ? rest : rest.substr(0, dot);
}

opt_string FILE_NAME::extension() const {
    if (!full_path)
        return std::nullopt;
    std::string rest = full_path->substr(name_start());
    size_t dot = rest.rfind('.');
    if (dot == std::string::npos)
        return std::nullopt;
    return rest.substr(dot);
}

bool FILE_NAME::has_wildcards() const {
    return full_path && full_path->find_first_of(wildcards) != std::string::npos;
}
