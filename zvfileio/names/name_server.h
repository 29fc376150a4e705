// name_server: maps the signs of items to names and back, with the kind of item (a tag, or 0)
// that bears each name. The text format names items through two of them, loaded from the name
// files; programs get constant files generated from one.
#pragma once

#include "zvfileio/classlib/SortedArray.h"
#include "zvfileio/classlib/String.h"

#include <string>
#include <vector>

class CAbstrFile;

class NameId {
public:
    NameId(const char* name, int sign, int type) : name(name), sign(sign), type(type) {}
    String name;
    int sign;
    int type;
};

class IdName {
public:
    IdName(int sign, const char* name, int type) : sign(sign), name(name), type(type) {}
    int sign;
    String name;
    int type;
};

template <> struct sort_key<NameId, String> {
    static const String& get(const NameId& entry) { return entry.name; }
    static void set(NameId& entry, const String& name) { entry.name = name; }
};

template <> struct sort_key<IdName, int> {
    static int get(const IdName& entry) { return entry.sign; }
    static void set(IdName& entry, int sign) { entry.sign = sign; }
};

class name_server {
public:
    name_server() = default;
    ~name_server();
    name_server(const name_server&) = delete;
    name_server& operator=(const name_server&) = delete;

    // The entries of a text name file: one "name sign type" a line. A missing file gives an
    // empty server (and, the first time in the process, a line on the standard output); lines
    // that are no entry, or that repeat a name or a sign, are passed over.
    static name_server* load_text_file(const char* path);
    // The binary name file. A broken one raises mexception code 9, stream failures file_exception.
    void read_binary(CAbstrFile& file);
    void write_binary(CAbstrFile& file) const;

    // The name's sign; a new name gets the next sign and keeps type.
    int add_name(const char* name, int type);
    // Null when the sign is unknown.
    const char* name_of(int sign) const;
    // 0 when the sign is unknown.
    int type_of(int sign) const;
    // The name must be known.
    int sign_of(const char* name) const;
    // The sign must be known.
    void remove(int sign);

    int count() const { return sorted_by_name.count(); }
    // Entries in name order, from 1.
    const NameId& entry_at(int pos) const { return *sorted_by_name.item(pos); }

    SortedArray<NameId, String> sorted_by_name{true, 5, 5};
    SortedArray<IdName, int> sorted_by_sign{true, 5, 5};
    int next_sign = 0;

private:
    struct FileEntry {
        std::string name;
        int sign;
        int type;
    };
    // Adds an entry to both indexes; false, with nothing added, when the name or sign is in use.
    bool insert(const char* name, int sign, int type);
    // Fills the empty indexes with the entries of a name file, taken in the file's order: one whose
    // name or sign an earlier entry took is left out. Each index is sorted once, so a file in any
    // order loads in n log n. The number of entries left out.
    int fill(const std::vector<FileEntry>& entries);
    void clear();
};
