// CTextFormFile: what the writer and the reader of text resource files (.zvt) share: the words
// of the format, the indent, and the two name servers through which items are named.
//
// Text Form Version 1 keeps every text between double quotes as it stands (backslashes are
// literal, as in the Windows paths such files hold). A file whose values cannot stand so (a
// double quote, a line break, a negative sign without a name, an infinite double) is written as
// version 2, where inside quotes and apostrophes \\ \" \r \n and \xHH stand for a backslash, a
// double quote, a carriage return, a line feed and any other control byte.
#pragma once

#include "zvfileio/names/NameFilePaths.h"
#include "zvfileio/names/name_server.h"
#include "zvfileio/names/name_table.h"

#include <memory>

class CTextFormFile {
public:
    virtual ~CTextFormFile();
    CTextFormFile(const CTextFormFile&) = delete;
    CTextFormFile& operator=(const CTextFormFile&) = delete;

    enum keyword {
        kw_unknown_lexem,
        kw_end,
        kw_text_form_version,
        kw_first_form_id,
        kw_project_type,
        kw_project_name,
        kw_custom_data,
        kw_form,
        kw_alias,
        kw_class,
        kw_unknown_signature,
        kw_unknown_widget,
        kw_bad_type,
        kw_ordinary,
        kw_sorted,
        kw_integer,
        kw_string,
        kw_boolean,
        kw_character,
        kw_double,
        keyword_count
    };
    static const char* const keywords[keyword_count];
    static constexpr const char header[] = "Zorvel text resource file";
    static constexpr int plain_version = 1;
    static constexpr int escaped_version = 2;
    static constexpr const char indent_text[] = "   ";

    // The type word of a tag, "bad_type" for one outside the known tags.
    static const char* type_word(int tag);
    // The tag of a type word of length bytes, 0 when it names none.
    static int tag_of_type_word(const char* word, std::size_t length);

protected:
    // Each name file is loaded when its path is not empty.
    explicit CTextFormFile(const name_file_paths& name_files);

    // The names of the children of a container of that sign: the widget library's under a
    // form's widgets, the property names elsewhere; null when that name file was not loaded.
    const name_table* names_under(int container_sign) const;
    static bool is_widget_list(int container_sign);

    int indent = 0;
    std::unique_ptr<name_server> property_names;
    std::unique_ptr<name_server> widget_names;
    std::unique_ptr<name_table> property_table;
    std::unique_ptr<name_table> widget_table;
};
