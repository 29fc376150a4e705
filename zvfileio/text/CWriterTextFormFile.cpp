// Writing the text format: the header lines, then per class in name order its forms in id
// order, each with its alias and its items.
#include "CWriterTextFormFile.h"

#include "zvfileio/ProjectPath.h"
#include "zvfileio/objects/compound_stobject.h"
#include "zvfileio/objects/nesting_level.h"
#include "zvfileio/objects/simple_stobject.h"
#include "zvfileio/streams/CBinFile.h"
#include "zvfileio/zvbase.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Significant digits, not decimals. Seventeen are enough to bring back the same IEEE double; the
// general format drops trailing zeros, so 0.5 still goes out as "0.5".
constexpr int kDoubleDigits = 30;
// What the writer holds before it gives a file the text made so far.
constexpr std::size_t kPieceSize = 1 << 20;

// A line's indentation goes out in one piece, as spaces.
constexpr std::size_t kIndentWidth = sizeof CTextFormFile::indent_text - 1;
// new_line makes the indentation by filling in spaces and uses only the length of indent_text, so
// a tab in that text would be lost without this check.
static_assert(std::char_traits<char>::compare(CTextFormFile::indent_text, "        ", kIndentWidth) == 0,
              "the indentation is spaces");

bool NeedsEscapeInPlainText(const char* text, std::size_t length) {
    // Only what would end the quoted text or its line counts here. A tab or another control byte
    // does not force the escaped version by itself, though that version writes it as \xHH.
    for (std::size_t i = 0; i < length; ++i)
        if (text[i] == '"' || text[i] == '\r' || text[i] == '\n')
            return true;
    return false;
}

// The tag alone decides the cast, so an item's tag must agree with its class. Null means a plain
// value, which write_item uses to tell values from containers.
const compound_stobject* AsContainer(const stobject& item) {
    return item.tag() == tag_ordered || item.tag() == tag_sorted
               ? static_cast<const compound_stobject*>(&item)
               : nullptr;
}

// Takes an unsigned char so that bytes from 0x80 up compare as large numbers and pass unescaped;
// as a negative signed char each would fall below 0x20.
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// A name that a reader could take for an end line or a type word keeps its type word.
bool NameNeedsTypeWord(const char* name) {
    // Compares a prefix, so "endpoint" gets a type word as well and goes out as "<integer>
    // endpoint" for an integer. The type word costs nothing on reading, while a bare name starting
    // with "end" could close the container.
    return std::strncmp(name, CTextFormFile::keywords[CTextFormFile::kw_end], 3) == 0 || name[0] == '<';
}

} // namespace

CWriterTextFormFile::CWriterTextFormFile(const name_file_paths& name_files) : CTextFormFile(name_files) {}

// With no file set, pass_on does nothing and the whole text gathers in out. The plain version is
// tried first, and needs_escapes, set on the way, decides whether a second pass follows.
std::string CWriterTextFormFile::write(const zvbase& base, const std::string& resource_file) {
    version = plain_version;
    needs_escapes = false;
    render(base, resource_file);
    if (needs_escapes) {
        version = escaped_version;
        render(base, resource_file);
    }
    return out.take();
}

// A value found that the plain version cannot hold makes the escaped text, which is never the
// shorter, written again from the start.
void CWriterTextFormFile::write(const zvbase& base, const std::string& resource_file, CBinFile& to) {
    file = &to;
    // The size is tested only when a line begins, so the buffer runs past kPieceSize by the rest
    // of the current line. The extra 4096 bytes take that up without a reallocation; a longer line
    // makes the buffer grow.
    out.reserve(kPieceSize + 4096);
    version = plain_version;
    needs_escapes = false;
    render(base, resource_file);
    // new_line hands over full pieces only, so the tail after the last of them must be passed on
    // here.
    pass_on();
    if (needs_escapes) {
        to.Seek(0);
        version = escaped_version;
        render(base, resource_file);
        pass_on();
    }
    to.EndHere();
    file = nullptr;
}

void CWriterTextFormFile::pass_on() {
    if (!file)
        return;
    file->Write(out.data(), out.size());
    // Clearing keeps the allocated room, so later pieces reuse the same memory.
    out.clear();
}

void CWriterTextFormFile::render(const zvbase& base, const std::string& resource_file) {
    // Both passes must start from the same state, or the second would keep text, indentation or a
    // missing first line from the first. needs_escapes is left alone because it carries the result
    // back to write.
    out.clear();
    indent = 0;
    first_line = true;
    new_line();
    out += '"';
    out += header;
    out += '"';
    keyword_number(kw_text_form_version, version);
    // The project type takes the upper 16 bits and the resource version the lower: type 2 gives
    // 131072 plus the version. The shift is done unsigned so that it cannot overflow a signed int.
    keyword_number(kw_project_type, static_cast<int>((static_cast<unsigned>(base.project_type) << 16) +
                                                     zvbase::current_resource_version));
    std::string project = base.project_type == zvbase::java_project
                              ? relative_project_path(resource_file, base.project_name)
                              : base.project_name;
    keyword_text(kw_project_name, project.c_str());
    keyword_number(kw_custom_data, base.custom_data);
    // Without forms the next sign goes out, so forms added after a read never get smaller ones.
    keyword_number(kw_first_form_id,
                   base.root.count() > 0 ? base.root.item_at(1)->sign() : base.classes.next_sign);
    // Nothing is sorted here; the order of the output is the order in which the class list and
    // each id list hold their entries.
    for (int pos = 1; pos <= base.classes.count(); ++pos) {
        const class_forms& entry = *base.classes.class_at(pos);
        new_line();
        keyword_word(kw_class);
        out += ' ';
        quoted(entry.name());
        ++indent;
        for (int form = 1; form <= entry.id_list.count(); ++form) {
            // The id is what the file shows, while the sign finds the form in the root. The sign
            // itself is not written with the form.
            const IdSign& ids = *entry.id_list.item(form);
            write_form(base, ids.id, ids.sign, ids.alias.text());
        }
        --indent;
        new_line();
        keyword_word(kw_end);
        out += " -- ";
        const char* name = entry.name() ? entry.name() : "";
        // Escaped like the quoted name above, so that a line break in a class name cannot split
        // the end line.
        escaped(name, std::strlen(name));
    }
}

void CWriterTextFormFile::write_form(const zvbase& base, int id, int sign, const char* alias) {
    new_line();
    keyword_word(kw_form);
    out += ' ';
    append_number(id);
    ++indent;
    keyword_text(kw_alias, alias);
    // An id whose sign the root does not hold is still written, with its alias and end line and no
    // items between.
    if (const stobject* form = base.root.get(sign))
        write_items(*AsContainer(*form));
    --indent;
    new_line();
    keyword_word(kw_end);
    out += " -- ";
    append_number(id);
}

void CWriterTextFormFile::write_items(const compound_stobject& container) {
    // write_items and write_item call each other once per level of containers, so counting the
    // level here covers every step of the recursion. The count starts at 1 for the root.
    nesting_level level(nesting, refuse_deeper_nesting);
    for (int pos = container.first_position(); pos; pos = container.next_position(pos))
        write_item(*container.item_at(pos), container.sign());
}

// A value ends on its header's line. A container puts its children one indent deeper and closes
// with a bare "end", without the name or id that ends a class or form.
void CWriterTextFormFile::write_item(const stobject& item, int container_sign) {
    write_header(item, container_sign);
    const compound_stobject* container = AsContainer(item);
    if (!container) {
        write_value(item);
        return;
    }
    ++indent;
    write_items(*container);
    --indent;
    new_line();
    keyword_word(kw_end);
}

void CWriterTextFormFile::write_header(const stobject& item, int container_sign) {
    new_line();
    const name_table* names = names_under(container_sign);
    // Sign 0 is not looked up and goes out by number, as does an item whose name file was not
    // loaded.
    const IdName* entry = names && item.sign() != 0 ? names->of_sign(item.sign()) : nullptr;
    const char* name = entry ? entry->name.text() : nullptr;
    if (name) {
        // The type word is left out when the name table already gives the item's type. A name
        // listed as integer whose item holds a string goes out as "<string> " and the name.
        if (entry->type != item.tag() || NameNeedsTypeWord(name)) {
            out += '<';
            out.append_text(type_word(item.tag()));
            out += "> ";
        }
        out.append_text(name);
        return;
    }
    if (item.sign() < 0 && version == plain_version)
        needs_escapes = true;
    // Sign first, then tag: an unnamed item with sign 12 and tag 3 goes out as "Unknown signature
    // (12; 3)".
    keyword_word(is_widget_list(container_sign) ? kw_unknown_widget : kw_unknown_signature);
    out += " (";
    append_number(item.sign());
    out += "; ";
    append_number(item.tag());
    out += ')';
}

void CWriterTextFormFile::write_value(const stobject& item) {
    switch (item.tag()) {
    case tag_integer:
        out += " = ";
        append_number(static_cast<const integer_stobject&>(item).value);
        break;
    case tag_string:
        // A null text goes out without quotes, which the reader takes for null.
        if (const char* text = static_cast<const string_stobject&>(item).value()) {
            out += " = ";
            quoted(text);
        }
        break;
    case tag_boolean:
        if (static_cast<const boolean_stobject&>(item).value)
            out += " = True";
        else
            out += " = False";
        break;
    case tag_character:
        write_character(static_cast<const character_stobject&>(item).value);
        break;
    case tag_double:
        write_double(static_cast<const double_stobject&>(item).value);
        break;
    }
}

// The zero character goes out without apostrophes, which the reader takes for zero.
void CWriterTextFormFile::write_character(char value) {
    if (value == 0)
        return;
    if (version == plain_version && (value == '\r' || value == '\n'))
        needs_escapes = true;
    out += " = '";
    // An apostrophe is not escaped in either version, so that character goes out as three
    // apostrophes in a row.
    escaped(&value, 1);
    out += '\'';
}

void CWriterTextFormFile::write_double(double value) {
    if (!std::isfinite(value) && version == plain_version)
        needs_escapes = true;
    out += " = ";
    // At 30 significant digits the longest result has 37 characters: a minus, 30 digits, the point
    // and an exponent such as e-308. to_chars adds no zero byte, so the length comes from
    // result.ptr.
    char digits[64];
    auto result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, kDoubleDigits);
    out.append(digits, static_cast<std::size_t>(result.ptr - digits));
}

void CWriterTextFormFile::new_line() {
    if (out.size() >= kPieceSize)
        pass_on();
    // A flag is needed because an empty buffer does not mean the start of the file: after pass_on
    // the next piece must still begin with the break that ends the previous line.
    if (!first_line)
        out += "\r\n";
    first_line = false;
    out.fill(static_cast<std::size_t>(indent) * kIndentWidth, ' ');
}

void CWriterTextFormFile::keyword_number(keyword word, int number) {
    new_line();
    keyword_word(word);
    out += " = ";
    append_number(number);
}

// A null text goes out without quotes.
void CWriterTextFormFile::keyword_text(keyword word, const char* text) {
    new_line();
    keyword_word(word);
    if (!text)
        return;
    out += " = ";
    quoted(text);
}

// Null becomes an empty pair of quotes here. Callers for which null and empty differ, keyword_text
// and write_value, test for null before they call.
void CWriterTextFormFile::quoted(const char* text) {
    if (!text)
        text = "";
    out += '"';
    escaped(text, std::strlen(text));
    out += '"';
}

void CWriterTextFormFile::escaped(const char* text, std::size_t length) {
    if (version == plain_version) {
        // Text that does not fit still goes out as it is; the flag makes write discard this pass
        // and render again with escapes.
        if (NeedsEscapeInPlainText(text, length))
            needs_escapes = true;
        out.append(text, length);
        return;
    }
    static const char hex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < length; ++i) {
        // Unsigned, so that the shift and mask below give indexes from 0 to 15. Byte 0x1B takes
        // hex[1] and hex[11] and becomes \x1B.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (IsControl(c)) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
}

void CWriterTextFormFile::append_number(long long number) {
    // A 64-bit number needs at most 20 characters, the minus included, so the conversion cannot
    // run out of room.
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, static_cast<std::size_t>(result.ptr - digits));
}

// The keywords' lengths are counted once: every line begins with a name or a keyword.
void CWriterTextFormFile::keyword_word(keyword word) {
    static const auto lengths = [] {
        std::array<std::size_t, keyword_count> counted{};
        for (int i = 0; i < keyword_count; ++i)
            counted[static_cast<std::size_t>(i)] = std::strlen(keywords[i]);
        return counted;
    }();
    out.append(keywords[word], lengths[static_cast<std::size_t>(word)]);
}

void CWriterTextFormFile::text_buffer::grow(std::size_t more) {
    // Doubling keeps the copying low over many small appends, and the second term covers a piece
    // larger than that: with room 16, used 10 and 100 more, the buffer becomes 110 bytes.
    reserve(std::max(room * 2, used + more));
}

void CWriterTextFormFile::text_buffer::reserve(std::size_t bytes_wanted) {
    if (bytes_wanted <= room)
        return;
    // The old bytes are replaced only after the copy, so a failed allocation leaves the text as it
    // was.
    std::unique_ptr<char[]> larger(new char[bytes_wanted]);
    if (used)
        std::memcpy(larger.get(), bytes.get(), used);
    bytes = std::move(larger);
    room = bytes_wanted;
}

void CWriterTextFormFile::text_buffer::fill(std::size_t count, char c) {
    // used never exceeds room, so the subtraction cannot wrap.
    if (room - used < count)
        grow(count);
    char* to = bytes.get() + used;
    for (std::size_t i = 0; i < count; ++i)
        to[i] = c;
    used += count;
}

std::string CWriterTextFormFile::text_buffer::take() {
    // A buffer that was never filled has a null pointer, which std::string must not be given.
    // Afterwards the memory is released and the next append allocates anew.
    std::string text(bytes.get() ? bytes.get() : "", used);
    bytes.reset();
    used = room = 0;
    return text;
}
