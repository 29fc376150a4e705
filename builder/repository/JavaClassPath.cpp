/*
 * Finds a class file's bytes by trying the class path's directories and archives in order. The
 * constructor splits the text and keeps as entries the elements that exist; FindClassFile then
 * reads from the first one that holds the name. Archives are opened when a search first reaches
 * them. All reads fill the one buffer data_, so a returned record is good only until the next
 * search.
 */
#include "JavaClassPath.h"

#include "FileBytes.h"

#include <windows.h>

#include <cstring>

namespace {

constexpr size_t kMaxJoinedPath = 16384;

// An element between two ';' stays, even when empty; a trailing ';' adds none.
void SplitElements(const char* text, MyList<MyString>& elements) {
    // "a;;b;" gives "a", "" and "b"; an empty text gives one empty element.
    for (const char* start = text;;) {
        const char* end = std::strchr(start, ';');
        std::string element(start, end ? static_cast<size_t>(end - start) : std::strlen(start));
        elements.Add(MyString(element.c_str()));
        if (end == nullptr || end[1] == '\0')
            return;
        start = end + 1;
    }
}

} // namespace

JavaClassPath::JavaClassPath(const char* text) {
    SplitElements(text ? text : "", elements_);
    for (int i = 0; i < elements_.GetCount(); ++i) {
        const char* name = elements_[i].c_str();
        // Empty and missing names stay in elements_ but get no entry. This is decided once, so a
        // directory created later is not searched.
        DWORD attributes = *name ? GetFileAttributesA(name) : INVALID_FILE_ATTRIBUTES;
        if (attributes == INVALID_FILE_ATTRIBUTES)
            continue;
        Entry entry;
        entry.kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : 1;
        entry.name = name;
        entries_.push_back(std::move(entry));
    }
}

JavaClassPath& JavaClassPath::Process(const char* text) {
    static JavaClassPath classPath(text);
    return classPath;
}

const javavm::ZipArchive* JavaClassPath::ReadArchive(Entry& entry) {
    if (!entry.archiveRead) {
        // Set before opening, so a broken archive is neither opened nor reported a second time.
        entry.archiveRead = true;
        auto archive = std::make_unique<javavm::ZipArchive>();
        if (archive->Open(entry.name.c_str()) == javavm::ZipArchive::kRead)
            entry.archive = std::move(archive);
        else
            unreadable_.push_back(entry.name + ": " + archive->Reason());
    }
    return entry.archive.get();
}

std::vector<std::string> JavaClassPath::TakeUnreadableArchives() {
    return std::move(unreadable_);
}

std::unique_ptr<ClassFileRecord> JavaClassPath::FindClassFile(const char* name) {
    // Order decides: a class in an earlier element hides one of the same name further on, and a
    // failed read moves on to the next element.
    for (Entry& entry : entries_) {
        bool found = entry.kind == 0 ? ReadFromDirectory(entry, name) : ReadFromArchive(entry, name);
        if (found)
            return std::unique_ptr<ClassFileRecord>(
                new ClassFileRecord{data_.data(), static_cast<int>(data_.size())});
    }
    return nullptr;
}

bool JavaClassPath::ReadFromDirectory(const Entry& entry, const char* name) {
    std::wstring path = javavm::JoinedFileName(entry.name, name);
    // A path of 16384 characters or more counts as not found.
    return path.size() < kMaxJoinedPath && javavm::ReadFileBytes(path, &data_);
}

bool JavaClassPath::ReadFromArchive(Entry& entry, const char* name) {
    const javavm::ZipArchive* archive = ReadArchive(entry);
    const javavm::ZipEntry* found = archive ? archive->Find(name) : nullptr;
    return found != nullptr && archive->Read(*found, &data_);
}
