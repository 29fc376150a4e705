// Writes the seed corpus of the fuzz targets with the store's own writers: resource files and
// single items that hold every tag, nesting, anchors and references, the colour sign and texts
// with quotes and line breaks, in both formats, and the name files in both forms.
// Usage: fuzz_seeds FOLDER, which gets one folder per target.
#include "ByteStream.h"
#include "FuzzChecks.h"
#include "FuzzNames.h"

#include "host/HostResources.h"

#include "zvfileio/names/name_server.h"
#include "zvfileio/objects/stobject.h"
#include "zvfileio/text/CWriterTextFormFile.h"
#include "zvfileio/zvbase.h"
#include "zvfileio/zvfileio.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

stobject* Add(stobject* owner, int tag, int sign, const char* value = nullptr) {
    return zvf_add_property(owner, tag, sign, value);
}

// Every tag, a nested property map, an action list with an anchor and a list that refers to it.
void FillForms(zvbase& base) {
    stobject* order = base.add_form("ORDER", 2, "Order");
    stobject* window = Add(Add(order, tag_sorted, 44), tag_sorted, 45);
    Add(window, tag_integer, 207, "-12");
    Add(window, tag_integer, sign_color, "0");
    Add(window, tag_string, 211, "Order \"1\"\r\nsecond line\t{}");
    Add(window, tag_string, 212, "");
    Add(window, tag_string, 213);
    Add(window, tag_boolean, 214, "false");
    Add(window, tag_character, 215, "k");
    Add(window, tag_double, 216, "-0.125");
    stobject* actions = Add(order, tag_ordered, 60);
    Add(actions, tag_string, sign_anchor, "Check");
    Add(actions, tag_integer, sign_anchor_kind, "1");
    Add(Add(actions, tag_ordered, 1), tag_sorted, 2);
    stobject* children = Add(base.add_form("CUSTOMER", 1, "Customer"), tag_ordered, sign_children);
    Add(Add(children, tag_ordered, 7), tag_string, sign_reference, "Check");
    base.add_form("CUSTOMER", 4, "");
}

bool Save(const std::string& path, const std::vector<char>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

// The handle as a binary and as a text resource file.
bool SaveFile(const std::string& folder, const char* name, const zvbase& base) {
    std::string path = "C:\\fuzz\\" + std::string(name);
    std::string text = CWriterTextFormFile(default_name_files()).write(base, path + ".zvt");
    return Save(folder + "/binary_file/" + name + ".zvf", fuzz_binary_file_of(base, path + ".zvf")) &&
           Save(folder + "/text_file/" + name + ".zvt", std::vector<char>(text.begin(), text.end()));
}

bool SaveItem(const std::string& folder, const char* name, stobject* item) {
    ByteStream block;
    zvf_write_prop(&block, item);
    return Save(folder + "/item_block/" + name, block.Bytes());
}

bool WriteFiles(const std::string& folder) {
    zvbase empty("C:\\Projects\\Empty", zvbase::eiffel_project);
    zvbase eiffel("C:\\Projects\\Sample", zvbase::eiffel_project);
    FillForms(eiffel);
    zvbase java("C:\\fuzz\\java\\Sample", zvbase::java_project);
    FillForms(java);
    java.set_custom_flag(0x11, 1);
    return SaveFile(folder, "empty", empty) && SaveFile(folder, "eiffel", eiffel) &&
           SaveFile(folder, "java", java);
}

bool WriteItems(const std::string& folder) {
    zvbase forms("C:\\Projects\\Items", zvbase::eiffel_project);
    FillForms(forms);
    zvbase::set_current(nullptr);
    const char* names[] = {"integer", "string", "boolean", "character", "double"};
    const int tags[] = {tag_integer, tag_string, tag_boolean, tag_character, tag_double};
    const char* values[] = {"-7", "text \"quoted\"", "false", "x", "2.5"};
    for (int i = 0; i < 5; ++i) {
        std::unique_ptr<stobject> item(zvf_create_property(tags[i], 300 + i, values[i]));
        if (!SaveItem(folder, names[i], item.get()))
            return false;
    }
    return SaveItem(folder, "form", forms.form("ORDER", 2)) &&
           SaveItem(folder, "children", forms.form("CUSTOMER", 1));
}

// Both name files as text, and each as the binary name file the store writes for it.
bool WriteNames(const std::string& folder) {
    const name_file_paths& paths = default_name_files();
    for (const std::string* path : {&paths.properties, &paths.widgets}) {
        const std::string* text = host_memory_file_at(path->c_str());
        std::string name = path == &paths.properties ? "properties" : "widgets";
        std::unique_ptr<name_server> names(name_server::load_text_file(path->c_str()));
        if (!text || !Save(folder + "/name_text/" + name, std::vector<char>(text->begin(), text->end())) ||
            !Save(folder + "/name_binary/" + name, fuzz_binary_names_of(*names)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    std::error_code failed;
    fuzz_name_files_in_place();
    for (const char* target : {"binary_file", "item_block", "text_file", "name_text", "name_binary"})
        std::filesystem::create_directories(std::string(argv[1]) + "/" + target, failed);
    if (failed || !WriteFiles(argv[1]) || !WriteItems(argv[1]) || !WriteNames(argv[1])) {
        std::fprintf(stderr, "fuzz_seeds: cannot write the seeds into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
