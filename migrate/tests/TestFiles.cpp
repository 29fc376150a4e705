// Win32 file helpers for the tests; the engine's own file code is what is under test.
#include "TestFiles.h"

#include "MESSAGE_SERVER.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

namespace migrate_test {

namespace {
std::string narrow(const wchar_t* name) {
    char text[MAX_PATH * 4];
    // With -1 as the input length the terminating null is converted and counted too, so the string
    // takes one byte less than the returned length.
    int length = WideCharToMultiByte(CP_UTF8, 0, name, -1, text, sizeof text, nullptr, nullptr);
    return length > 0 ? std::string(text, length - 1) : std::string();
}

// Calls take (name, is_folder) for every entry of folder but "." and "..".
template <class TAKE> void for_each_entry(const std::string& folder, TAKE take) {
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(long_form(folder + "\\*").c_str(), &entry);
    // A folder that is missing or cannot be read counts as having no entries.
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        std::string name = narrow(entry.cFileName);
        if (name != "." && name != "..")
            take(name, (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

// Collects files only, so an empty folder leaves no trace in names. relative grows with the depth:
// in "sub" the entry c.zvf becomes "sub\c.zvf".
void list_into(const std::string& root, const std::string& relative, std::vector<std::string>& names) {
    for_each_entry(relative.empty() ? root : root + "\\" + relative,
                   [&](const std::string& name, bool folder) {
                       std::string inner = relative.empty() ? name : relative + "\\" + name;
                       if (folder)
                           list_into(root, inner, names);
                       else
                           names.push_back(inner);
                   });
}
} // namespace

std::wstring long_form(const std::string& path) {
    // UTF-8 never needs more UTF-16 units than it has bytes, so the byte count is room enough; the
    // string is cut to the real length afterwards.
    std::wstring name(path.size(), L'\0');
    int length = MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), &name[0],
                                     static_cast<int>(name.size()));
    name.resize(length > 0 ? static_cast<size_t>(length) : 0);
    // Windows does not normalize a path behind the "\\?\" prefix, so a forward slash would not be
    // taken as a separator.
    for (wchar_t& c : name)
        c = c == L'/' ? L'\\' : c;
    return L"\\\\?\\" + name;
}

void make_parent_folders(const std::string& path) {
    // Searching from index 3 skips the root "C:\". For "C:\a\b\f.e" this creates C:\a and then
    // C:\a\b; the last part has no slash after it and is not created. The result is ignored
    // because a folder that already exists also makes the call fail.
    for (size_t slash = path.find_first_of("\\/", 3); slash != std::string::npos;
         slash = path.find_first_of("\\/", slash + 1))
        CreateDirectoryW(long_form(path.substr(0, slash)).c_str(), nullptr);
}

void remove_folder(const std::string& folder) {
    for_each_entry(folder, [&](const std::string& name, bool is_folder) {
        std::wstring path = long_form(folder + "\\" + name);
        // A read-only file cannot be deleted, so its attributes are reset first.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (is_folder)
            remove_folder(folder + "\\" + name);
        else
            DeleteFileW(path.c_str());
    });
    // Windows removes only empty folders, so the entries go first; by now the search handle on the
    // folder is closed as well.
    RemoveDirectoryW(long_form(folder).c_str());
}

void write_file(const std::string& path, const std::string& bytes) {
    // An existing file is replaced, but the parent folders must already exist: they are not
    // created here.
    HANDLE file = CreateFileW(long_form(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot create " + path);
    DWORD written = 0;
    bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
              written == bytes.size();
    // Closed before the check, so the handle is not leaked when the write failed and this throws.
    CloseHandle(file);
    if (!ok)
        throw std::runtime_error("cannot write " + path);
}

std::string read_file(const std::string& path) {
    // Sharing for writing lets a test read a file that is still open for output, as
    // CapturedOutput::text does.
    HANDLE file = CreateFileW(long_form(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot open " + path);
    std::string bytes;
    char chunk[4096];
    DWORD got = 0;
    // A read that succeeds with zero bytes marks the end of the file.
    while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0)
        bytes.append(chunk, got);
    CloseHandle(file);
    return bytes;
}

bool file_exists(const std::string& path) {
    // True for folders as well as files.
    return GetFileAttributesW(long_form(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

unsigned long long write_time(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(long_form(path).c_str(), GetFileExInfoStandard, &data))
        throw std::runtime_error("no attributes for " + path);
    // Joins the two 32-bit halves into one number, so that write times can be compared directly.
    return (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
           data.ftLastWriteTime.dwLowDateTime;
}

std::vector<std::string> list_tree(const std::string& root) {
    std::vector<std::string> names;
    list_into(root, "", names);
    // The order in which Windows returns entries depends on the file system, so sorting makes
    // lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {
// Starts a Unix program with its arguments in folder. Wine's handle of such a process cannot be
// waited for, so the caller waits for what the program does.
void start_in(const std::string& folder, const std::string& command) {
    std::wstring line(command.begin(), command.end());
    std::wstring where(folder.begin(), folder.end());
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write into the command line, so it gets the string's own buffer. A failed
    // start is not reported here; make notices it when the link does not appear.
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, where.c_str(), &startup,
                        &process))
        return;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

bool is_link(const std::string& path) {
    DWORD attributes = GetFileAttributesW(long_form(path).c_str());
    // A path that does not exist is no link, which is how a finished removal shows.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Whether link is (or is no longer) a link within a while.
bool becomes_link(const std::string& link, bool wanted) {
    // Looks every 10 ms for up to 10 seconds. The unsigned difference stays right even when the
    // tick count wraps around to zero.
    for (DWORD start = GetTickCount(); GetTickCount() - start < 10000; Sleep(10))
        if (is_link(link) == wanted)
            return true;
    return false;
}

std::string folder_part(const std::string& path) {
    return path.substr(0, path.find_last_of('\\'));
}

std::string name_part(const std::string& path) {
    return path.substr(path.find_last_of('\\') + 1);
}
} // namespace

FolderLinks::~FolderLinks() {
    for (const std::string& link : links_) {
        start_in(folder_part(link), "/bin/rm " + name_part(link));
        // Waits until the link is gone, since removing the folder around it would otherwise go
        // through the link. The result is not used, as a destructor must not throw.
        becomes_link(link, false);
    }
}

void FolderLinks::make(const std::string& link, const std::string& target) {
    make_parent_folders(link);
    // The program runs in the link's folder and gets the bare name, because a Unix program does
    // not understand a Windows path. ln stores target as given, so it counts from that folder.
    start_in(folder_part(link), "/bin/ln -s " + target + " " + name_part(link));
    if (!becomes_link(link, true))
        throw std::runtime_error("cannot link " + link + " to " + target);
    links_.push_back(link);
}

InDirectory::InDirectory(const std::string& folder) {
    char current[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, current);
    // Remembered before the change; if entering folder fails, the constructor throws and the
    // current directory is still the old one.
    previous_ = current;
    if (!SetCurrentDirectoryA(folder.c_str()))
        throw std::runtime_error("cannot enter " + folder);
}

InDirectory::~InDirectory() {
    SetCurrentDirectoryA(previous_.c_str());
}

CapturedOutput::CapturedOutput() {
    // Redirects the output shared by the whole engine, so two of these objects must not be in use
    // at once.
    OUTPUT_SERVER::po().make(dir_.File("out.txt"), 'f');
}

CapturedOutput::~CapturedOutput() {
    OUTPUT_SERVER::po().close();
}

std::string CapturedOutput::text() const {
    std::string bytes = read_file(dir_.File("out.txt")), text;
    // Drops a carriage return only directly before a line feed: "a\r\nb" becomes "a\nb", while a
    // lone one stays.
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    return text;
}

} // namespace migrate_test
