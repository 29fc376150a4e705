// The elements of the Java class path and the directories and zip archives they name, and the
// reading of one class file's bytes from the first element that holds it. Archives are read
// through their central directory once and kept open; every size and offset in them is checked
// against the file's length, so a broken archive contributes nothing.
#pragma once

#include "MyList.h"
#include "MyString.h"

#include "ZipArchive.h"

#include <memory>
#include <string>
#include <vector>

// The bytes of a class file as FindClassFile read them; they stay in the class path's data
// buffer until its next read.
struct ClassFileRecord {
    const unsigned char* data;
    int size;
};

class JavaClassPath {
public:
    struct Entry {
        int kind; // 0 directory, 1 archive
        std::string name;
        std::unique_ptr<javavm::ZipArchive> archive; // null until its central directory was read
        bool archiveRead = false;
    };

    // Splits the ';'-separated text; only elements that name something that exists become
    // entries: a regular file an archive, anything else a directory.
    explicit JavaClassPath(const char* text);

    // The process's class path, made on the first call from the text given then.
    static JavaClassPath& Process(const char* text);

    const MyList<MyString>& GetElements() const { return elements_; }
    std::vector<Entry>& GetEntries() { return entries_; }
    // The archive's entries, its central directory read on first use; null when it is broken.
    const javavm::ZipArchive* ReadArchive(Entry& entry);
    // The archives found broken since the last call, each with why ("NAME: it has no end record of
    // a zip archive"). An archive is read once per process, so each is named once.
    std::vector<std::string> TakeUnreadableArchives();
    // A '/'-separated relative name ending in ".class"; null when no entry holds it.
    std::unique_ptr<ClassFileRecord> FindClassFile(const char* name);

private:
    bool ReadFromDirectory(const Entry& entry, const char* name);
    bool ReadFromArchive(Entry& entry, const char* name);

    MyList<MyString> elements_;
    std::vector<Entry> entries_;
    std::vector<uint8_t> data_;
    std::vector<std::string> unreadable_;
};
