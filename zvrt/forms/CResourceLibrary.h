// The run time's open resource files, in which forms are looked up by class name and number: the
// default file first, then the files the program added. A file that a shown form still uses is
// closed only once the last such form has gone.
#pragma once

#include <memory>
#include <string>
#include <vector>

class stobject;
class zvbase;

class CResourceLibraryEntry {
public:
    CResourceLibraryEntry(zvbase* base, const char* name, bool removable);
    ~CResourceLibraryEntry();
    CResourceLibraryEntry(const CResourceLibraryEntry&) = delete;
    CResourceLibraryEntry& operator=(const CResourceLibraryEntry&) = delete;

    zvbase* Base() const { return base_; }
    const std::string& Name() const { return name_; }
    bool IsRemovable() const { return removable_; }
    int Users() const { return users_; }
    void AddUser() { ++users_; }
    void ReleaseUser() { --users_; }

private:
    zvbase* base_;
    std::string name_; // upper case
    bool removable_;
    int users_ = 0;
};

class CResourceLibrary {
public:
    // Adds the default file: "ZV.ZVF", or the last argument of the command line that begins with
    // "-=" or "/=" and names a file.
    CResourceLibrary();
    // The same, from the given command line (the program's name first).
    explicit CResourceLibrary(const char* commandLine);
    ~CResourceLibrary();
    CResourceLibrary(const CResourceLibrary&) = delete;
    CResourceLibrary& operator=(const CResourceLibrary&) = delete;

    // The entry of the file, existing or new; null when it was not found or could not be read.
    CResourceLibraryEntry* Add(const char* name, bool isDefault);
    // Takes a file out of the list; false, with nothing changed, for a name that is not in it (the
    // program's own mistake, which its user cannot mend) and for the default file.
    bool Remove(const char* name);
    CResourceLibraryEntry* Find(const char* name);
    bool IsEmpty() const { return entries_.empty(); }
    int Count() const { return static_cast<int>(entries_.size()); }
    // The form from the file added last that has it; the entry it came from, when asked for, has
    // gained a user that Release gives back.
    stobject* FindForm(const char* className, int formNumber, CResourceLibraryEntry** from = nullptr);
    // A form of the entry has gone; a removed entry closes with its last user.
    void Release(CResourceLibraryEntry* entry);

    static std::string DefaultFileName(const char* commandLine);

private:
    // The path to open for the name, or empty when the file is nowhere.
    std::string Locate(const char* name) const;
    CResourceLibraryEntry* Open(const char* name, const std::string& path, bool isDefault);

    std::string programPath_;
    std::vector<std::unique_ptr<CResourceLibraryEntry>> entries_;
    std::vector<std::unique_ptr<CResourceLibraryEntry>> retired_; // removed, still shown
};

// The process's resource library: made on first use, never deleted.
CResourceLibrary& zvrt_resource_library();
bool zvrt_has_resource_library();
