// Reading and writing the binary resource file, field by field. The reader trusts nothing: a
// count, a duplicate or a null text that the writer never produces fails the read.
#include "BinaryFormat.h"

#include "ProjectPath.h"
#include "zvbase.h"

#include "zvfileio/exceptions/mexception.h"
#include "zvfileio/streams/CAbstrFile.h"

namespace {

// Turns a zvbase into a flat run of integers and strings and back. Both directions follow one
// fixed order: header, version word, project fields, next_sign, class table, root payload. Nothing
// in the stream marks which field comes next, so a change of order or width on one side must be
// matched on the other. The version word is read ahead of the rest because ReadProject and the
// root's payload depend on it.
constexpr const char kHeader[] = "Zorvel resource file\n";
constexpr const char kOldestProjectName[] = "C:\\ZV";

// why says what the writer never writes that the file holds.
[[noreturn]] void Broken(const char* why) {
    // Thrown as a pointer, so a handler has to catch mexception by pointer.
    throw new mexception(mexception::ReadingFile, -1, mexception::Value::None, why);
}

int ReadCount(CAbstrFile& stream) {
    int count = stream.ReadInt();
    if (count < 0)
        Broken("a negative count");
    return count;
}

const char* ReadText(CAbstrFile& stream) {
    const char* text = stream.ReadString();
    if (!text)
        Broken("a null text where a name is written");
    return text;
}

void ReadProject(zvbase& base, CAbstrFile& stream, const std::string& resource_file) {
    int v = resource_version(base.version);
    if (v == 0) {
        base.project_name = kOldestProjectName;
        base.project_type = zvbase::eiffel_project;
        return;
    }
    // The upper 16 bits hold the project type from version 4 on: an upper half of 2 gives type 2.
    // The cast to unsigned keeps a set top bit from being shifted in as a sign.
    base.project_type =
        v > 3 ? static_cast<int>(static_cast<unsigned>(base.version) >> 16) : int{zvbase::eiffel_project};
    base.has_prefixes = v >= 6;
    base.project_name = resolve_project_path(resource_file, ReadText(stream), base.project_type);
    if (v > 1)
        base.custom_data = stream.ReadInt();
}

void ReadClass(class_server& classes, CAbstrFile& stream) {
    int forms = ReadCount(stream);
    const char* name = ReadText(stream);
    if (classes.class_entry(name))
        Broken("a class named twice");
    class_forms* entry = new class_forms(name);
    // The entry joins the list before its forms are read, so a failure further down leaves a
    // partly filled class in base.
    classes.class_list.add(entry);
    for (int i = 0; i < forms; ++i) {
        int id = stream.ReadInt();
        int sign = stream.ReadInt();
        const char* alias = ReadText(stream);
        if (entry->form(id))
            Broken("a form id given twice in a class");
        entry->id_list.add(new IdSign(id, sign, alias));
    }
}

void WriteClass(const class_forms& entry, CAbstrFile& stream) {
    stream.WriteInt(entry.id_list.count());
    stream.WriteString(entry.name());
    // List positions run from 1 to count, and the fields follow the order in which ReadClass takes
    // them.
    for (int pos = 1; pos <= entry.id_list.count(); ++pos) {
        const IdSign& form = *entry.id_list.item(pos);
        stream.WriteInt(form.id);
        stream.WriteInt(form.sign);
        stream.WriteString(form.alias.text());
    }
}

} // namespace

long read_binary_file(zvbase& base, CAbstrFile& stream, const std::string& resource_file) {
    stream.ReadString();
    base.version = stream.ReadInt();
    ReadProject(base, stream, resource_file);
    base.classes.next_sign = stream.ReadInt();
    int classes = ReadCount(stream);
    for (int i = 0; i < classes; ++i)
        ReadClass(base.classes, stream);
    return base.root.read_payload(stream, base.version);
}

void write_binary_file(const zvbase& base, CAbstrFile& stream, const std::string& resource_file) {
    stream.WriteString(kHeader);
    // Mirrors the split in ReadProject. The version that base was read with is not used, so an
    // older file is saved in the current format.
    stream.WriteInt(static_cast<int>((static_cast<unsigned>(base.project_type) << 16) +
                                     zvbase::current_resource_version));
    // Only a Java path is made relative to the resource file; others are stored as base holds
    // them.
    if (base.project_type == zvbase::java_project)
        stream.WriteString(relative_project_path(resource_file, base.project_name).c_str());
    else
        stream.WriteString(base.project_name.c_str());
    stream.WriteInt(base.custom_data);
    stream.WriteInt(base.classes.next_sign);
    stream.WriteInt(base.classes.count());
    for (int pos = 1; pos <= base.classes.count(); ++pos)
        WriteClass(*base.classes.class_list.item(pos), stream);
    base.root.write_binary(stream);
}
