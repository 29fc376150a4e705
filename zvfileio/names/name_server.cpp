// The name server's two indexes, the text name file and the binary name file.
#include "name_server.h"

#include "zvfileio/classlib/Contract.h"
#include "zvfileio/exceptions/file_exception.h"
#include "zvfileio/exceptions/mexception.h"
#include "zvfileio/streams/CAbstrFile.h"
#include "zvfileio/system/WholeFile.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>

namespace {

constexpr const char kBinaryHeader[] = "Zorvel string resources\n";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Every text read and write loads both name files again, so a program that converts many files
// would repeat the line at each of them, in the middle of its own output: the line is told once. It
// says which file is missing, which the text format needs and where they go, since the one who reads
// it has to put them there.
void TellNameFileMissing(const char* path) {
    static std::atomic<bool> told{false};
    if (told.exchange(true))
        return;
    std::string folder = path;
    folder.erase(std::min(folder.size(), folder.find_last_of('\\')));
    std::printf("The name file %s was not opened: text resource files name their items through the name "
                "files zv_const and zvlib_const, which go in the Windows folder %s.\n",
                path, folder.empty() ? "(windir)" : folder.c_str());
    std::fflush(stdout);
}

const char* SkipBlanks(const char* at, const char* end) {
    while (at < end && IsBlank(*at))
        ++at;
    return at;
}

const char* SkipWord(const char* at, const char* end) {
    while (at < end && !IsBlank(*at))
        ++at;
    return at;
}

// The decimal number after the blanks at 'at', or false when there is none.
bool ReadNumber(const char*& at, const char* end, int& number) {
    at = SkipBlanks(at, end);
    auto [next, error] = std::from_chars(at, end, number);
    if (error != std::errc() || (next < end && !IsBlank(*next)))
        return false;
    at = next;
    return true;
}

[[noreturn]] void Broken() {
    throw new mexception(mexception::ReadingFile, -1);
}

} // namespace

name_server::~name_server() {
    clear();
}

// From the last entry on, so that no removal shifts the ones after it.
void name_server::clear() {
    while (sorted_by_sign.count() > 0)
        sorted_by_sign.remove(sorted_by_sign.item(sorted_by_sign.count())->sign);
    while (sorted_by_name.count() > 0)
        sorted_by_name.remove(sorted_by_name.item(sorted_by_name.count())->name);
}

bool name_server::insert(const char* name, int sign, int type) {
    if (sorted_by_name.search(String(name)) > 0 || sorted_by_sign.search(sign) > 0)
        return false;
    sorted_by_name.add(new NameId(name, sign, type));
    sorted_by_sign.add(new IdName(sign, name, type));
    return true;
}

int name_server::fill(const std::vector<FileEntry>& entries) {
    std::unordered_set<std::string> names;
    std::unordered_set<int> signs;
    std::vector<NameId*> by_name;
    std::vector<IdName*> by_sign;
    for (const FileEntry& entry : entries) {
        // The indexes keep texts, which end at a zero byte; so does the name compared here.
        std::string name = entry.name.c_str();
        if (!names.count(name) && !signs.count(entry.sign)) {
            names.insert(name);
            signs.insert(entry.sign);
            by_name.push_back(new NameId(name.c_str(), entry.sign, entry.type));
            by_sign.push_back(new IdName(entry.sign, name.c_str(), entry.type));
        }
    }
    std::sort(by_name.begin(), by_name.end(),
              [](const NameId* a, const NameId* b) { return a->name < b->name; });
    std::sort(by_sign.begin(), by_sign.end(),
              [](const IdName* a, const IdName* b) { return a->sign < b->sign; });
    for (NameId* entry : by_name)
        sorted_by_name.add(entry);
    for (IdName* entry : by_sign)
        sorted_by_sign.add(entry);
    return static_cast<int>(entries.size() - by_name.size());
}

name_server* name_server::load_text_file(const char* path) {
    std::unique_ptr<name_server> server(new name_server);
    std::string text;
    try {
        text = read_whole_file(path);
    } catch (unsigned) {
        TellNameFileMissing(path);
        return server.release();
    }
    std::vector<FileEntry> entries;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        const char* line_end = static_cast<const char*>(std::memchr(at, '\n', end - at));
        if (!line_end)
            line_end = end;
        const char* name = SkipBlanks(at, line_end);
        const char* name_end = SkipWord(name, line_end);
        int sign = 0;
        int type = 0;
        const char* cursor = name_end;
        if (name < name_end && ReadNumber(cursor, line_end, sign) && ReadNumber(cursor, line_end, type) &&
            SkipBlanks(cursor, line_end) == line_end)
            entries.push_back({std::string(name, name_end), sign, type});
        at = line_end + 1;
    }
    server->fill(entries);
    return server.release();
}

void name_server::read_binary(CAbstrFile& file) {
    clear();
    file.ReadString();
    file.ReadInt();
    next_sign = file.ReadInt();
    int count = file.ReadInt();
    if (count < 0)
        Broken();
    std::vector<FileEntry> entries;
    for (int i = 0; i < count; ++i) {
        const char* read = file.ReadString();
        if (!read)
            Broken();
        std::string name = read;
        int sign = file.ReadInt();
        int type = file.ReadInt();
        entries.push_back({name, sign, type});
    }
    if (fill(entries) > 0) {
        clear();
        Broken();
    }
    ZV_REQUIRE(count == sorted_by_name.size(), "count==sorted_by_name.size()");
    ZV_REQUIRE(count == sorted_by_sign.size(), "count==sorted_by_sign.size()");
}

void name_server::write_binary(CAbstrFile& file) const {
    file.WriteString(kBinaryHeader);
    file.WriteInt(0);
    file.WriteInt(next_sign);
    file.WriteInt(count());
    for (int pos = 1; pos <= count(); ++pos) {
        const NameId& entry = entry_at(pos);
        file.WriteString(entry.name.text());
        file.WriteInt(entry.sign);
        file.WriteInt(entry.type);
    }
}

int name_server::add_name(const char* name, int type) {
    ZV_REQUIRE(name, "name");
    int pos = sorted_by_name.search(String(name));
    if (pos > 0)
        return sorted_by_name.item(pos)->sign;
    // A file may hold a next sign that an entry already bears; the new name takes a free one.
    while (sorted_by_sign.search(next_sign) > 0)
        ++next_sign;
    insert(name, next_sign, type);
    return next_sign++;
}

const char* name_server::name_of(int sign) const {
    int pos = sorted_by_sign.search(sign);
    return pos > 0 ? sorted_by_sign.item(pos)->name.text() : nullptr;
}

int name_server::type_of(int sign) const {
    int pos = sorted_by_sign.search(sign);
    return pos > 0 ? sorted_by_sign.item(pos)->type : 0;
}

int name_server::sign_of(const char* name) const {
    return sorted_by_name.find(String(name))->sign;
}

void name_server::remove(int sign) {
    int pos = sorted_by_sign.search(sign);
    ZV_REQUIRE(pos > 0, "pos>0");
    String name = sorted_by_sign.item(pos)->name;
    sorted_by_sign.remove(sign);
    sorted_by_name.remove(name);
}
