// The list of open resource files.
#include "CResourceLibrary.h"

#include "ErrorBoxes.h"
#include "FileHelpers.h"
#include "HostText.h"
#include "zvfileio/zvfileio.h"

#include <windows.h>

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kDefaultFileName = "ZV.ZVF";
constexpr const char* kEmptyName = "Empty resource file name.";

// The name files missing from the Windows folder ("zv_const and zvlib_const"), and the folder. A
// text resource file names its items through them: without them it cannot be read, and what the
// program's developer has to do is put them there.
std::string MissingNameFiles(std::string& folder) {
    char windir[MAX_PATH];
    DWORD length = GetEnvironmentVariableA("windir", windir, sizeof windir);
    folder = length > 0 && length < sizeof windir ? windir : "";
    std::string missing;
    for (const char* name : {"zv_const", "zvlib_const"})
        if (!zvrt_file_exists((folder + "\\" + name).c_str()))
            missing += (missing.empty() ? "" : " and ") + std::string(name);
    return missing;
}

// Why the store could not read the file, without the path its text begins with, which the box
// names already.
std::string OpenFailure(const std::string& path) {
    const std::string failure = zvf_get_open_failure();
    const std::string named = path + ": ";
    return failure.compare(0, named.size(), named) == 0 ? failure.substr(named.size()) : failure;
}

// The box names the file and says why it could not be read; where the name files a text file
// needs are missing, it also says where they go, as the reason may be that they are.
void TellUnreadable(const std::string& path) {
    std::string folder;
    std::string missing = MissingNameFiles(folder);
    const std::string unreadable = "Error reading resource file\n";
    const std::string why = OpenFailure(path);
    if (missing.empty()) {
        zvrt_assert_msg(zvrt_host_text_of_resource(unreadable + " \"" + path + "\"\n" + why).c_str(),
                        ZVRT_SOURCE_FILE, __LINE__);
        return;
    }
    std::string text = unreadable + "\"" + path + "\"\n" + why + "\n\nA text resource file names its items " +
                       "through the name files zv_const and zvlib_const; " + missing +
                       (missing.find(" and ") == std::string::npos ? " is" : " are") +
                       " missing from the Windows folder " + folder +
                       ". Copy them there from the designer's installation folder (bin\\zvbuilder).";
    zvrt_assert_msg(zvrt_host_text_of_resource(text).c_str(), ZVRT_SOURCE_FILE, __LINE__);
}

std::string Upper(const char* name) {
    std::string text(name);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Splits as the C run time does: blanks separate, quotes group, and backslashes are literal
// except before a quote, where each pair gives one and an odd one makes the quote literal.
std::vector<std::string> SplitCommandLine(const char* line) {
    std::vector<std::string> arguments;
    const char* c = line ? line : "";
    while (*c) {
        while (*c == ' ' || *c == '\t')
            ++c;
        if (!*c)
            break;
        std::string argument;
        bool quoted = false;
        for (; *c && (quoted || (*c != ' ' && *c != '\t')); ++c) {
            size_t slashes = 0;
            while (c[slashes] == '\\')
                ++slashes;
            if (c[slashes] == '"') {
                argument.append(slashes / 2, '\\');
                c += slashes;
                if (slashes % 2)
                    argument += '"';
                else
                    quoted = !quoted;
            } else if (slashes) {
                argument.append(slashes, '\\');
                c += slashes - 1;
            } else {
                argument += *c;
            }
        }
        arguments.push_back(argument);
    }
    return arguments;
}

bool FileIsThere(const std::string& name) {
    return zvrt_module_has_file(name.c_str()) || zvrt_file_exists(name.c_str());
}

} // namespace

CResourceLibraryEntry::CResourceLibraryEntry(zvbase* base, const char* name, bool removable)
    : base_(base), name_(Upper(name)), removable_(removable) {}

CResourceLibraryEntry::~CResourceLibraryEntry() {
    zvf_close_base(base_);
}

CResourceLibrary::CResourceLibrary() : CResourceLibrary(GetCommandLineA()) {}

CResourceLibrary::CResourceLibrary(const char* commandLine) {
    std::vector<std::string> arguments = SplitCommandLine(commandLine);
    if (!arguments.empty())
        programPath_ = arguments.front();
    Add(DefaultFileName(commandLine).c_str(), true);
}

CResourceLibrary::~CResourceLibrary() = default;

std::string CResourceLibrary::DefaultFileName(const char* commandLine) {
    std::vector<std::string> arguments = SplitCommandLine(commandLine);
    std::string name = kDefaultFileName;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.size() > 2 && (argument[0] == '-' || argument[0] == '/') && argument[1] == '=')
            name = argument.substr(2);
    }
    return name;
}

CResourceLibraryEntry* CResourceLibrary::Find(const char* name) {
    if (!name) {
        zvrt_assert_msg(kEmptyName, ZVRT_SOURCE_FILE, __LINE__);
        return nullptr;
    }
    std::string wanted = Upper(name);
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
        if ((*entry)->Name() == wanted)
            return entry->get();
    return nullptr;
}

// A bare name that is not where the program runs is looked for beside the program.
std::string CResourceLibrary::Locate(const char* name) const {
    if (FileIsThere(name))
        return name;
    if (zvrt_has_path(name) || programPath_.size() < 2)
        return {};
    size_t slash = programPath_.find_last_of('\\');
    if (slash == std::string::npos || slash == 0)
        return {};
    std::string beside = programPath_.substr(0, slash + 1) + name;
    return FileIsThere(beside) ? beside : std::string();
}

CResourceLibraryEntry* CResourceLibrary::Add(const char* name, bool isDefault) {
    if (!name) {
        zvrt_assert_msg(kEmptyName, ZVRT_SOURCE_FILE, __LINE__);
        return nullptr;
    }
    if (CResourceLibraryEntry* known = Find(name))
        return known;
    std::string path = Locate(name);
    if (!path.empty())
        return Open(name, path, isDefault);
    if (!isDefault)
        zvrt_assert_msg2("Cannot find resource file\n", zvrt_host_text_of_resource(name).c_str(),
                         ZVRT_SOURCE_FILE, __LINE__);
    return nullptr;
}

CResourceLibraryEntry* CResourceLibrary::Open(const char* name, const std::string& path, bool isDefault) {
    zvbase* base = zvf_open_base(path.c_str());
    if (!base) {
        TellUnreadable(path);
        return nullptr;
    }
    zvf_remove_anchors_references(base);
    entries_.push_back(std::make_unique<CResourceLibraryEntry>(base, name, !isDefault));
    return entries_.back().get();
}

// A file that a shown form still reads from leaves the list at once, so no new form comes from
// it, but stays open until that form has gone.
bool CResourceLibrary::Remove(const char* name) {
    CResourceLibraryEntry* entry = name ? Find(name) : nullptr;
    if (!entry || !entry->IsRemovable())
        return false;
    auto position = std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.get() == entry; });
    if (entry->Users() > 0)
        retired_.push_back(std::move(*position));
    entries_.erase(position);
    return true;
}

stobject* CResourceLibrary::FindForm(const char* className, int formNumber, CResourceLibraryEntry** from) {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        stobject* form = zvf_get_form((*entry)->Base(), className, formNumber);
        if (!form)
            continue;
        if (from) {
            (*entry)->AddUser();
            *from = entry->get();
        }
        return form;
    }
    return nullptr;
}

void CResourceLibrary::Release(CResourceLibraryEntry* entry) {
    if (!entry)
        return;
    entry->ReleaseUser();
    if (entry->Users() > 0)
        return;
    retired_.erase(
        std::remove_if(retired_.begin(), retired_.end(), [&](auto& e) { return e.get() == entry; }),
        retired_.end());
}

namespace {
CResourceLibrary* library = nullptr;
}

CResourceLibrary& zvrt_resource_library() {
    if (!library)
        library = new CResourceLibrary;
    return *library;
}

bool zvrt_has_resource_library() {
    return library != nullptr;
}
