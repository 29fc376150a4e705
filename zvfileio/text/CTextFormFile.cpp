// The words of the text format and the name servers of one read or write.
#include "CTextFormFile.h"

#include "zvfileio/objects/stobject.h"

#include <cstring>

// Indexed by the keyword enumerators, so the strings must stand in the enum's order: kw_end is 1
// and finds "end". Adding an enumerator without its string here shifts the words after it and
// leaves a null pointer in the last place.
const char* const CTextFormFile::keywords[keyword_count] = {"Unknown lexem",
                                                            "end",
                                                            "Text Form Version",
                                                            "First Form Id",
                                                            "Project type",
                                                            "Project name",
                                                            "Custom data",
                                                            "Form",
                                                            "Alias",
                                                            "Class",
                                                            "Unknown signature",
                                                            "Unknown widget",
                                                            "bad_type",
                                                            "ordinary",
                                                            "sorted",
                                                            "integer",
                                                            "string",
                                                            "boolean",
                                                            "character",
                                                            "double"};

namespace {

struct TagWord {
    int tag;
    CTextFormFile::keyword word;
};

// One table serves both directions, type_word when writing and tag_of_type_word when reading, so a
// word and its tag cannot drift apart. The bad_type word has no row, which is why it reads back as
// 0, like a word that is not known.
constexpr TagWord kTagWords[] = {
    {tag_ordered, CTextFormFile::kw_ordinary}, {tag_sorted, CTextFormFile::kw_sorted},
    {tag_integer, CTextFormFile::kw_integer},  {tag_string, CTextFormFile::kw_string},
    {tag_boolean, CTextFormFile::kw_boolean},  {tag_character, CTextFormFile::kw_character},
    {tag_double, CTextFormFile::kw_double},
};

} // namespace

// The two name files are independent: with one path empty, its table stays null and the items it
// would name are handled as unnamed. Each server is loaded before the table built from it.
CTextFormFile::CTextFormFile(const name_file_paths& name_files) {
    if (!name_files.properties.empty()) {
        property_names.reset(name_server::load_text_file(name_files.properties.c_str()));
        property_table = std::make_unique<name_table>(*property_names);
    }
    if (!name_files.widgets.empty()) {
        widget_names.reset(name_server::load_text_file(name_files.widgets.c_str()));
        widget_table = std::make_unique<name_table>(*widget_names);
    }
}

CTextFormFile::~CTextFormFile() = default;

const char* CTextFormFile::type_word(int tag) {
    for (const TagWord& entry : kTagWords)
        if (entry.tag == tag)
            return keywords[entry.word];
    return keywords[kw_bad_type];
}

int CTextFormFile::tag_of_type_word(const char* word, std::size_t length) {
    for (const TagWord& entry : kTagWords) {
        const char* text = keywords[entry.word];
        // The word is a stretch of a longer line with no zero byte after it, so the lengths are
        // compared first. That keeps memcmp inside both texts and stops "int" from matching
        // "integer".
        if (std::strlen(text) == length && std::memcmp(text, word, length) == 0)
            return entry.tag;
    }
    return 0;
}

bool CTextFormFile::is_widget_list(int container_sign) {
    return container_sign == sign_children;
}

// The sign of the container, not of the item, picks the table, so callers pass the sign of the
// list they are walking. The table stays owned by this object.
const name_table* CTextFormFile::names_under(int container_sign) const {
    return is_widget_list(container_sign) ? widget_table.get() : property_table.get();
}
