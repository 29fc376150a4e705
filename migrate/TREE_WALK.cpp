// The walk lists each folder once with "*" and matches the names itself, where a search per mask
// would list every folder once for each mask.
#include "TREE_WALK.h"

#include "LONG_PATH.h"

#include <windows.h>

namespace {
// Folds only a to z, so other letters, accented ones included, must match in case.
wchar_t upper(wchar_t c) {
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

// For a star it tries every remaining tail of the name, the empty one included. With "a*c" and
// "abc", the star first tries "bc", which fails, then "c", which matches. Unlike in a Windows
// search, "*.*" needs a real dot in the name.
bool matches_from(const wchar_t* mask, const wchar_t* name) {
    for (; *mask; ++mask, ++name) {
        if (*mask == L'*') {
            for (const wchar_t* rest = name;; ++rest) {
                if (matches_from(mask + 1, rest))
                    return true;
                if (!*rest)
                    return false;
            }
        }
        if (!*name || (*mask != L'?' && upper(*mask) != upper(*name)))
            return false;
    }
    return !*name;
}

// Calls take (entry) for every entry of folder but "." and "..", in the system's order.
template <class TAKE> void for_each_entry(const std::string& folder, TAKE take) {
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileExW(LONG_PATH::of(folder + "*").c_str(), FindExInfoStandard, &entry,
                                     FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    // A folder that cannot be listed is treated as empty, and the walk goes on.
    if (search == INVALID_HANDLE_VALUE)
        return;
    // The opening call has already filled the first entry, so it is taken before the next is asked
    // for.
    do {
        std::wstring name = entry.cFileName;
        if (!name.empty() && name != L"." && name != L"..")
            take(entry);
    } while (FindNextFileW(search, &entry));
    if (!FindClose(search))
        throw FAILURE("WinAPI 'FindClose' failed");
}

std::string why_passed_over(WALKED_FOLDERS::VERDICT verdict, bool is_link) {
    std::string what = is_link ? "a folder link" : "a folder";
    if (verdict == WALKED_FOLDERS::above_root)
        return what + " that leads above the folder of the conversion";
    if (verdict == WALKED_FOLDERS::unknown)
        return what + " to a folder that cannot be opened";
    // Reached for the remaining verdict, a folder already walked.
    return what + (is_link ? " to a folder" : "") + " converted through another path";
}
} // namespace

bool TREE_WALK::matches(const std::wstring& mask, const std::wstring& name) {
    return matches_from(mask.c_str(), name.c_str());
}

void TREE_WALK::make(const string_list& masks, const TELL& tell) {
    wide_masks.clear();
    for (const std::string& mask : masks)
        wide_masks.push_back(LONG_PATH::wide(mask));
    told = tell;
    found.clear();
    walked.make(".");
    string_list links;
    walk_folder("", walked.root_volume(), links);
    // The links found on the way grow as the folders they lead to are walked.
    for (size_t k = 0; k < links.size(); ++k) {
        std::string link = links[k];
        unsigned long volume = 0;
        WALKED_FOLDERS::VERDICT verdict = walked.enter_link(link, volume);
        if (verdict == WALKED_FOLDERS::first_time)
            walk_folder(link + "\\", volume, links);
        else
            pass_over(link, verdict, true);
    }
}

void TREE_WALK::walk_folder(const std::string& prefix, unsigned long volume, string_list& links) {
    // Subfolders are gathered first and entered after the listing ends, so no search handle stays
    // open during the descent.
    string_list folders;
    for_each_entry(prefix, [&](const WIN32_FIND_DATAW& entry) {
        std::string name = prefix + LONG_PATH::narrow(entry.cFileName);
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            take_file(prefix, entry.cFileName, entry.cAlternateFileName);
        else if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
            links.push_back(name);
        else
            folders.push_back(name);
    });
    for (const std::string& folder : folders) {
        // A folder that is no link can still be one that the walk reached: a folder mounted twice.
        WALKED_FOLDERS::VERDICT verdict = walked.enter_folder(folder, volume);
        // A plain folder that cannot be identified is still walked, whereas a link with that
        // verdict is passed over.
        if (verdict == WALKED_FOLDERS::first_time || verdict == WALKED_FOLDERS::unknown)
            walk_folder(folder + "\\", volume, links);
        else
            pass_over(folder, verdict, false);
    }
}

void TREE_WALK::take_file(const std::string& prefix, const std::wstring& name,
                          const std::wstring& short_name) {
    unsigned masks = 0;
    // Mask k sets bit k, and masks after the first 32 are ignored. With "*.cpp" and "*.h", "a.h"
    // gets the value 2. The short name can match too, but the long one is recorded.
    for (size_t k = 0; k < wide_masks.size() && k < 32; ++k)
        if (matches(wide_masks[k], name) || (!short_name.empty() && matches(wide_masks[k], short_name)))
            masks |= 1u << k;
    if (masks)
        found.push_back({prefix + LONG_PATH::narrow(name), masks});
}

void TREE_WALK::pass_over(const std::string& folder, WALKED_FOLDERS::VERDICT verdict, bool is_link) {
    told(folder, why_passed_over(verdict, is_link));
}
