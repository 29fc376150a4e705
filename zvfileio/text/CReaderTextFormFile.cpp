// Reading the text format. Every number, text and nesting is checked before the store takes it,
// and the classes and forms go into the handle only once the whole file has been read.
#include "CReaderTextFormFile.h"

#include "zvfileio/ProjectPath.h"
#include "zvfileio/exceptions/mexception.h"
#include "zvfileio/objects/compound_stobject.h"
#include "zvfileio/objects/known_objects.h"
#include "zvfileio/objects/nesting_level.h"
#include "zvfileio/objects/simple_stobject.h"
#include "zvfileio/system/FileWindow.h"
#include "zvfileio/zvbase.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <set>
#include <utility>

namespace {

constexpr const char kOldestProjectName[] = "C:\\ZV";
// A form lies under the root, as in the binary format, which counts the root as a level.
constexpr int kFormNesting = 2;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The first byte c in [from, to), or null, eight bytes at a time: every line of a file is
// searched, and the C library's search is a loop over single bytes under some systems.
const char* FindByte(const char* from, const char* to, char c) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    const std::uint64_t pattern = kOnes * static_cast<unsigned char>(c);
    for (; to - from >= 8; from += 8) {
        std::uint64_t word;
        std::memcpy(&word, from, sizeof word);
        word ^= pattern;
        // The lowest high bit set marks the first byte equal to c; the bytes are in memory order.
        if (std::uint64_t equal = (word - kOnes) & ~word & kHighs)
            return from + __builtin_ctzll(equal) / 8;
    }
    for (; from < to; ++from)
        if (*from == c)
            return from;
    return nullptr;
}

// The last byte c in [from, to), or null.
const char* LastByte(const char* from, const char* to, char c) {
    for (const char* at = to; at > from; --at)
        if (at[-1] == c)
            return at - 1;
    return nullptr;
}

const char* PastBlanks(const char* from, const char* to) {
    while (from < to && IsBlank(*from))
        ++from;
    return from;
}

constexpr const char kBadEscape[] = "a backslash that starts no escape";
constexpr const char kZeroByte[] = "a zero byte in a text";
// A failure quotes this much of a line's first word at most.
constexpr long kLongestWordShown = 40;

bool IsKnownTag(int tag) {
    return tag == tag_ordered || tag == tag_sorted || (tag >= tag_integer && tag <= tag_double);
}

bool EqualsIgnoringCase(const char* text, std::size_t length, const char* word) {
    if (std::strlen(word) != length)
        return false;
    for (std::size_t i = 0; i < length; ++i)
        if ((text[i] | 0x20) != word[i])
            return false;
    return true;
}

// Every line is tried against keywords, so their lengths are counted once.
std::size_t KeywordLength(CTextFormFile::keyword word) {
    static const auto lengths = [] {
        std::array<std::size_t, CTextFormFile::keyword_count> counted{};
        for (int i = 0; i < CTextFormFile::keyword_count; ++i)
            counted[static_cast<std::size_t>(i)] = std::strlen(CTextFormFile::keywords[i]);
        return counted;
    }();
    return lengths[static_cast<std::size_t>(word)];
}

// Lines are indented by their depth, a few dozen spaces deep in a form: the indentation is passed
// in blocks of eight spaces, which hold no line end, before the line's end is searched.
const char* PastIndentation(const char* from, const char* to) {
    while (to - from >= 8 && std::memcmp(from, "        ", 8) == 0)
        from += 8;
    return from;
}

} // namespace

struct CReaderTextFormFile::read_form {
    std::string class_name;
    int id;
    std::string alias;
    std::unique_ptr<sorted_stobjects> items;
    int line;
};

const char* past_text_byte_order_mark(const char* begin, const char* end) {
    static const char kMark[text_byte_order_mark_length] = {'\xEF', '\xBB', '\xBF'};
    return static_cast<std::size_t>(end - begin) >= sizeof kMark &&
                   std::memcmp(begin, kMark, sizeof kMark) == 0
               ? begin + sizeof kMark
               : begin;
}

CReaderTextFormFile::CReaderTextFormFile(const char* path, const name_file_paths& name_files)
    : CTextFormFile(name_files), own_window(std::make_unique<file_window>(path)), window(own_window.get()) {
    start_reading();
}

CReaderTextFormFile::CReaderTextFormFile(file_window& window, const name_file_paths& name_files)
    : CTextFormFile(name_files), window(&window) {
    start_reading();
}

void CReaderTextFormFile::start_reading() {
    window->keep_from(window->begin(), text_byte_order_mark_length);
    end = window->end();
    next = past_text_byte_order_mark(window->begin(), end);
}

CReaderTextFormFile::~CReaderTextFormFile() = default;

void CReaderTextFormFile::broken(const std::string& why) const {
    throw new mexception(mexception::ReadingFile, line_number, mexception::Value::Line, why.c_str());
}

// The current line's first word in double quotes, as a failure names it; "the file's end" past
// the last line.
std::string CReaderTextFormFile::word_here() const {
    if (!cursor || next_at_end)
        return "the file's end";
    const char* start = line_start;
    const char* stop = start;
    while (stop < line_end && !IsBlank(*stop) && stop - start < kLongestWordShown)
        ++stop;
    return "\"" + std::string(start, stop) + "\"";
}

std::string CReaderTextFormFile::where_expected(const char* expected) const {
    return word_here() + " where " + expected + " was expected";
}

// A line stands whole in memory while it is read: the window reads on at a line it holds no end
// of, keeping the line.
bool CReaderTextFormFile::read_on() {
    bool more = window->keep_from(next, static_cast<std::size_t>(end - next) + 1);
    next = window->begin();
    end = window->end();
    return more;
}

bool CReaderTextFormFile::next_line() {
    while (next < end || read_on()) {
        const char* start = PastIndentation(next, end);
        const char* stop = FindByte(start, end, '\n');
        if (!stop && read_on())
            continue;
        if (!stop) // the window may have moved the line's bytes
            start = PastIndentation(next, end);
        const char* raw_start = next;
        next = stop ? stop + 1 : end;
        if (!stop)
            stop = end;
        ++line_number;
        while (start < stop && IsBlank(*start))
            ++start;
        while (stop > start && stop[-1] == '\r')
            --stop;
        if (start < stop) {
            cursor = start;
            line_start = start;
            line_begin = raw_start;
            line_end = stop;
            return true;
        }
    }
    next_at_end = true;
    return false;
}

// Every line is tried against a keyword or three; a keyword is compared here, as the C library's
// comparison is a call into another module.
bool CReaderTextFormFile::line_starts_with(keyword word) const {
    const std::size_t length = KeywordLength(word);
    const char* text = keywords[word];
    if (static_cast<std::size_t>(line_end - cursor) < length || *cursor != *text)
        return false;
    for (std::size_t i = 1; i < length; ++i)
        if (cursor[i] != text[i])
            return false;
    return true;
}

bool CReaderTextFormFile::expect(keyword word) {
    while (next_line()) {
        if (line_starts_with(word)) {
            cursor += KeywordLength(word);
            return true;
        }
        if (line_starts_with(kw_end))
            return false;
    }
    return false;
}

void CReaderTextFormFile::require(keyword word) {
    if (!expect(word))
        broken("\"" + std::string(keywords[word]) + "\" was not found before " + word_here());
}

int CReaderTextFormFile::read_number(bool with_minus) {
    const char* digit = cursor;
    while (digit < line_end && !IsDigit(*digit))
        ++digit;
    if (digit == line_end) {
        cursor = line_end;
        return 0;
    }
    const char* start = with_minus && digit > cursor && digit[-1] == '-' ? digit - 1 : digit;
    long long number = 0;
    auto [stop, error] = std::from_chars(start, line_end, number);
    if (error != std::errc() || number < INT_MIN || number > INT_MAX)
        broken("a number out of range");
    cursor = stop;
    return static_cast<int>(number);
}

double CReaderTextFormFile::read_double() {
    const char* start = cursor;
    if (text_version == escaped_version) {
        // Here the value stands whole after the equals sign, infinities and all.
        start = FindByte(cursor, line_end, '=');
        if (!start)
            broken("a double without its \"=\"");
        for (++start; start < line_end && IsBlank(*start);)
            ++start;
    } else {
        while (start < line_end && !IsDigit(*start))
            ++start;
        if (start == line_end) {
            cursor = line_end;
            return 0.0;
        }
        if (start > cursor && start[-1] == '.')
            --start;
        if (start > cursor && start[-1] == '-')
            --start;
    }
    double value = 0.0;
    auto [stop, error] = std::from_chars(start, line_end, value);
    if (error != std::errc())
        broken("no double after \"=\"");
    cursor = stop;
    return value;
}

char CReaderTextFormFile::read_escape() {
    if (cursor == line_end)
        broken(kBadEscape);
    switch (*cursor++) {
    case '\\':
        return '\\';
    case '"':
        return '"';
    case 'r':
        return '\r';
    case 'n':
        return '\n';
    case 'x': {
        int high = line_end - cursor >= 2 ? HexValue(cursor[0]) : -1;
        int low = high >= 0 ? HexValue(cursor[1]) : -1;
        if (low < 0)
            broken(kBadEscape);
        cursor += 2;
        return static_cast<char>(high * 16 + low);
    }
    }
    broken(kBadEscape);
}

bool CReaderTextFormFile::read_text(const char*& text, std::size_t& length) {
    const char* open = FindByte(cursor, line_end, '"');
    if (!open)
        return false;
    cursor = open + 1;
    if (text_version != escaped_version) {
        // A text stands last on its line, so a double quote typed inside it is the text's own.
        const char* close = LastByte(cursor, line_end, '"');
        text = cursor;
        length = static_cast<std::size_t>((close ? close : line_end) - cursor);
        cursor = close ? close + 1 : line_end;
        if (FindByte(text, text + length, '\0'))
            broken(kZeroByte); // as in escaped texts: the store's texts end at a zero byte
        return true;
    }
    scratch.clear();
    for (;;) {
        if (cursor == line_end)
            broken("a text without its closing double quote");
        char c = *cursor++;
        if (c == '"')
            break;
        if (c == '\\')
            c = read_escape();
        // The store's texts end at a zero byte, so none can hold one.
        if (c == '\0')
            broken(kZeroByte);
        scratch += c;
    }
    // Here a double quote inside a text is written \"; one written bare ended the text early.
    if (PastBlanks(cursor, line_end) != line_end)
        broken("a text ends at the double quote in column " + std::to_string(cursor - line_begin) +
               " and more follows (a double quote inside a text is written \\\")");
    text = scratch.data();
    length = scratch.size();
    return true;
}

std::string CReaderTextFormFile::read_required_text() {
    const char* text;
    std::size_t length;
    if (!read_text(text, length))
        broken("a text in double quotes was expected");
    return std::string(text, length);
}

int CReaderTextFormFile::read_boolean() {
    while (cursor < line_end && !IsLetter(*cursor))
        ++cursor;
    const char* word = cursor;
    while (cursor < line_end && IsLetter(*cursor))
        ++cursor;
    return EqualsIgnoringCase(word, static_cast<std::size_t>(cursor - word), "true") ? 1 : 0;
}

char CReaderTextFormFile::read_character() {
    const char* apostrophe = FindByte(cursor, line_end, '\'');
    if (!apostrophe || apostrophe + 1 == line_end) {
        cursor = line_end;
        return 0;
    }
    cursor = apostrophe + 1;
    char c = *cursor++;
    return c == '\\' && text_version == escaped_version ? read_escape() : c;
}

void CReaderTextFormFile::read_text_version() {
    require(kw_text_form_version);
    int version = read_number();
    if (version > escaped_version)
        broken("Text Form Version " + std::to_string(version) + " is newer than this store reads");
    text_version = version == escaped_version ? escaped_version : plain_version;
}

long CReaderTextFormFile::read_into(zvbase& base, const std::string& resource_file) {
    read_text_version();
    require(kw_project_type);
    version_word = read_number();
    int v = resource_version(version_word);
    base.version = version_word;
    if (v == 0) {
        base.project_name = kOldestProjectName;
        base.project_type = zvbase::eiffel_project;
    } else {
        base.project_type =
            v > 3 ? static_cast<int>(static_cast<unsigned>(version_word) >> 16) : int{zvbase::eiffel_project};
        require(kw_project_name);
        base.project_name = resolve_project_path(resource_file, read_required_text(), base.project_type);
        if (v > 1) {
            require(kw_custom_data);
            base.custom_data = read_number();
        }
    }
    require(kw_first_form_id);
    base.classes.next_sign = read_number();
    read_classes(base.classes.next_sign);
    commit(base);
    return marks;
}

void CReaderTextFormFile::append_to(zvbase& base) {
    read_text_version();
    require(kw_project_type);
    version_word = read_number();
    read_classes(base.classes.next_sign);
    std::vector<stobject*> added = commit(base);
    base.version = version_word;
    if (zvbase* current = zvbase::current())
        for (stobject* form : added)
            current->register_read_items(form);
}

// Between classes only header lines may stand (an appended file's are passed over).
void CReaderTextFormFile::read_classes(int first_sign) {
    int next_sign = first_sign;
    while (next_line()) {
        if (line_starts_with(kw_class)) {
            cursor += KeywordLength(kw_class);
            read_class(next_sign);
            continue;
        }
        bool header_line = false;
        for (int word = kw_text_form_version; word <= kw_custom_data; ++word)
            header_line = header_line || line_starts_with(static_cast<keyword>(word));
        if (!header_line)
            broken(where_expected("\"Class\""));
    }
}

void CReaderTextFormFile::read_class(int& next_sign) {
    std::string name = read_required_text();
    for (;;) {
        if (!next_line())
            broken("the file ends inside the class \"" + name + "\"");
        if (line_starts_with(kw_end))
            return;
        if (!line_starts_with(kw_form))
            broken(where_expected("\"Form\" or \"end\""));
        cursor += KeywordLength(kw_form);
        read_form form{name, read_number(), std::string(), nullptr, line_number};
        if (!next_line() || !line_starts_with(kw_alias))
            broken(where_expected("\"Alias\""));
        cursor += KeywordLength(kw_alias);
        form.alias = read_required_text();
        form.items.reset(new sorted_stobjects(next_sign++));
        read_items(*form.items, kFormNesting);
        forms.push_back(std::move(form));
    }
}

// A sorted container's children may come in any order, as a hand-edited file gives them; they are
// sorted once at the container's end, so a file in descending order costs no shift per child. A
// sign given twice is reported at the line where the second one ends.
void CReaderTextFormFile::read_items(compound_stobject& container, int depth) {
    if (depth > max_nesting)
        broken("items nested deeper than " + std::to_string(max_nesting) + " levels");
    std::size_t first = pending.size();
    while (stobject* read = read_item(container.sign(), depth))
        pending.push_back({std::unique_ptr<stobject>(read), line_number});
    auto children = pending.begin() + static_cast<std::ptrdiff_t>(first);
    if (container.tag() == tag_sorted) {
        auto before = [](const pending_child& a, const pending_child& b) {
            return a.item->sign() < b.item->sign() || (a.item->sign() == b.item->sign() && a.line < b.line);
        };
        // A writer gives them in order already.
        if (!std::is_sorted(children, pending.end(), before))
            std::sort(children, pending.end(), before);
        auto twice =
            std::adjacent_find(children, pending.end(), [](const pending_child& a, const pending_child& b) {
                return a.item->sign() == b.item->sign();
            });
        if (twice != pending.end()) {
            line_number = std::next(twice)->line;
            broken("a second item of sign " + std::to_string(twice->item->sign()) + " in a sorted container");
        }
    }
    container.reserve_children(static_cast<int>(pending.size() - first));
    for (auto child = children; child != pending.end(); ++child)
        container.add_read_child(child->item.release());
    pending.resize(first);
}

stobject* CReaderTextFormFile::read_item(int container_sign, int depth) {
    if (!next_line())
        broken("the file ends inside a container");
    if (line_starts_with(kw_end))
        return nullptr;
    int sign = 0;
    int tag = read_header_tag(container_sign, sign);
    if (!IsKnownTag(tag))
        broken("tag " + std::to_string(tag) + " is no item kind");
    std::unique_ptr<stobject> item(create_item(tag, sign));
    read_value(*item, depth);
    marks += sign == sign_anchor || sign == sign_reference;
    return item.release();
}

int CReaderTextFormFile::read_header_tag(int container_sign, int& sign) {
    // Both fallbacks begin with the same letter, which few names do.
    for (keyword fallback : {kw_unknown_signature, kw_unknown_widget}) {
        if (*cursor != *keywords[kw_unknown_signature])
            break;
        if (line_starts_with(fallback)) {
            cursor += KeywordLength(fallback);
            sign = read_number(text_version == escaped_version);
            return read_number(false);
        }
    }
    int tag = 0;
    if (*cursor == '<') {
        const char* close = FindByte(cursor, line_end, '>');
        if (!close)
            broken("a type word without its \">\"");
        tag = tag_of_type_word(cursor + 1, static_cast<std::size_t>(close - cursor - 1));
        if (tag == 0)
            broken(word_here() + " is no type word");
        for (cursor = close + 1; cursor < line_end && IsBlank(*cursor);)
            ++cursor;
    }
    const char* name = cursor;
    while (cursor < line_end && !IsBlank(*cursor))
        ++cursor;
    const name_table* names = names_under(container_sign);
    const NameId* entry = names ? names->named(name, static_cast<std::size_t>(cursor - name)) : nullptr;
    if (!entry)
        broken("\"" + std::string(name, cursor) + "\" is " +
               (names ? "no name of " : "named, but no name file was read: ") +
               (is_widget_list(container_sign) ? "zvlib_const" : "zv_const"));
    sign = entry->sign;
    return tag ? tag : entry->type;
}

void CReaderTextFormFile::read_value(stobject& item, int depth) {
    switch (item.tag()) {
    case tag_integer:
        static_cast<integer_stobject&>(item).take_read_value(read_number(), version_word);
        break;
    case tag_string: {
        const char* text = nullptr;
        std::size_t length = 0;
        bool present = read_text(text, length);
        static_cast<string_stobject&>(item).set_value(present ? text : nullptr, length);
        break;
    }
    case tag_boolean:
        static_cast<boolean_stobject&>(item).value = read_boolean();
        break;
    case tag_character:
        static_cast<character_stobject&>(item).value = read_character();
        break;
    case tag_double:
        static_cast<double_stobject&>(item).value = read_double();
        break;
    default:
        read_items(static_cast<compound_stobject&>(item), depth + 1);
    }
}

std::vector<stobject*> CReaderTextFormFile::commit(zvbase& base) {
    std::set<std::pair<std::string, int>> seen;
    for (const read_form& form : forms) {
        class_forms* known = base.classes.class_entry(form.class_name.c_str());
        if (!seen.insert({form.class_name, form.id}).second || (known && known->form(form.id))) {
            line_number = form.line;
            broken("a second form " + std::to_string(form.id) + " of the class \"" + form.class_name + "\"");
        }
    }
    std::vector<stobject*> added;
    for (read_form& form : forms) {
        // A file can hold a first form id that a form under the root already bears.
        while (base.root.has_sign(base.classes.next_sign))
            ++base.classes.next_sign;
        int sign = base.classes.add_form(form.class_name.c_str(), form.id, form.alias.c_str());
        form.items->set_sign(sign);
        added.push_back(form.items.get());
        base.root.add(form.items.release());
    }
    forms.clear();
    return added;
}
