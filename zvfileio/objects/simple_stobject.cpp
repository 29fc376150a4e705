// Values of simple items: their binary payloads, their texts and the rules by which a text is
// accepted.
#include "simple_stobject.h"

#include "zvfileio/classlib/Contract.h"
#include "zvfileio/streams/CAbstrFile.h"
#include "zvfileio/system/DefaultBeep.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

namespace {

// The size of an item's text buffer, enough for the value text of any kind but a large double.
constexpr std::size_t kTextBufferSize = 128;

// Old files stored the default colour as 0.
constexpr int kDefaultColour = 0x40000000;
// Versions 0 to 2 get the replacement; from version 3 on, a stored 0 stays 0.
constexpr int kFirstVersionWithColourZero = 3;

// Only text is lowered, so word must be given in lower case. The final comparison demands that
// both end together: "tru" stops at its terminator against 'e' and is unequal.
bool EqualsIgnoringCase(const char* text, const char* word) {
    for (; *text && *word; ++text, ++word)
        if (std::tolower(static_cast<unsigned char>(*text)) != *word)
            return false;
    return *text == *word;
}

// Copies sign and value alone, so the copy starts with no parent and no text buffer of its own.
template <class Item> Item* CloneValue(const Item& source) {
    Item* copy = new Item(source.sign());
    copy->value = source.value;
    return copy;
}

// The text buffers of the items that keep one: the buffer's size, then its text. The store is
// used by one thread at a time.
std::unordered_map<const simple_stobject*, std::size_t*>& TextBuffers() {
    // Never destroyed, so an item freed while the process shuts down still finds the map.
    static auto* buffers = new std::unordered_map<const simple_stobject*, std::size_t*>;
    return *buffers;
}

} // namespace

simple_stobject::~simple_stobject() {
    if (!keeps_text)
        return;
    // keeps_text is set only once the map has an entry for the item, so the lookup cannot miss.
    // The entry must go with the item, since a later item may be made at the same address.
    auto found = TextBuffers().find(this);
    item_arena::free(found->second);
    TextBuffers().erase(found);
}

const char* simple_stobject::keep_text(const char* text, std::size_t length) {
    // The entry starts out null and the flag follows at once, so the destructor removes the entry
    // even if the allocation below throws.
    std::size_t*& text_buffer = TextBuffers()[this];
    keeps_text = true;
    // The stored size counts the terminator, so a text of 127 fits the first buffer of 128, while
    // one of 128 gets a new buffer of 129. The old buffer is freed before the copy, so text must
    // not point into it.
    if (!text_buffer || length >= *text_buffer) {
        item_arena::free(text_buffer);
        text_buffer = nullptr;
        std::size_t size = std::max(kTextBufferSize, length + 1);
        text_buffer = static_cast<std::size_t*>(item_arena::allocate(sizeof *text_buffer + size));
        *text_buffer = size;
    }
    char* buffer = reinterpret_cast<char*>(text_buffer + 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return buffer;
}

stobject* integer_stobject::clone() const {
    return CloneValue(*this);
}

void integer_stobject::read_binary(CAbstrFile& file, int version) {
    take_read_value(file.ReadInt(), version);
}

void integer_stobject::take_read_value(int read, int version) {
    // The sign must already be set, as it decides whether 0 is a colour. Version word 0x00010002
    // counts as version 2, so a 0 under sign_color becomes 0x40000000 there, while a 0 under
    // another sign is kept.
    value = read;
    if (resource_version(version) < kFirstVersionWithColourZero && sign() == sign_color && value == 0)
        value = kDefaultColour;
}

void integer_stobject::write_binary(CAbstrFile& file) const {
    file.WriteInt(value);
}

const char* integer_stobject::value_text() {
    char text[16];
    int length = std::snprintf(text, sizeof text, "%d", value);
    return keep_text(text, static_cast<std::size_t>(length));
}

int integer_stobject::set_value_text(const char* text) {
    ZV_REQUIRE(text, "val");
    if (!*text)
        return 0;
    // strtoul sets errno only on failure, so an ERANGE left by an earlier call would otherwise
    // refuse a good text.
    errno = 0;
    // Base 0 takes the prefix into account: "0x10" gives 16 and "010" gives 8. "-1" wraps to the
    // largest unsigned value, which the cast below turns back into -1.
    unsigned long converted = std::strtoul(text, nullptr, 0);
    if (errno == ERANGE) {
        errno = 0;
        zv_default_beep();
        return 0;
    }
    value = static_cast<int>(converted);
    return 1;
}

// Goes through set_value so that the copy owns a text of its own; a null value stays null.
stobject* string_stobject::clone() const {
    string_stobject* copy = new string_stobject(sign());
    copy->set_value(value());
    return copy;
}

void string_stobject::read_binary(CAbstrFile& file, int) {
    // The text read lies in the stream's scratch buffer, which the next ReadString overwrites, so
    // set_value has to copy it now.
    set_value(file.ReadString());
}

void string_stobject::write_binary(CAbstrFile& file) const {
    file.WriteString(value());
}

// Unlike the number and character kinds, an empty text is accepted here and stored as an empty
// string, not as null.
int string_stobject::set_value_text(const char* value) {
    ZV_REQUIRE(value, "val");
    set_value(value);
    return 1;
}

string_stobject::~string_stobject() {
    item_arena::free(text);
}

void string_stobject::set_value(const char* value) {
    set_value(value, value ? std::strlen(value) : 0);
}

// The copy is complete before the old text is freed, so value may point into the item's present
// text, and an allocation that throws leaves the item as it was.
void string_stobject::set_value(const char* value, std::size_t length) {
    char* copy = nullptr;
    if (value) {
        copy = static_cast<char*>(item_arena::allocate(length + 1));
        std::memcpy(copy, value, length);
        copy[length] = '\0';
    }
    item_arena::free(text);
    text = copy;
}

stobject* boolean_stobject::clone() const {
    return CloneValue(*this);
}

void boolean_stobject::read_binary(CAbstrFile& file, int) {
    value = file.ReadBool();
}

void boolean_stobject::write_binary(CAbstrFile& file) const {
    file.WriteBool(value);
}

// "TRUE" and "False" are accepted; other words, such as "yes", return 0 and leave the value alone.
int boolean_stobject::set_value_text(const char* text) {
    ZV_REQUIRE(text, "val");
    if (EqualsIgnoringCase(text, "true"))
        value = 1;
    else if (EqualsIgnoringCase(text, "false"))
        value = 0;
    else
        return 0;
    return 1;
}

stobject* character_stobject::clone() const {
    return CloneValue(*this);
}

void character_stobject::read_binary(CAbstrFile& file, int) {
    value = file.ReadByte();
}

void character_stobject::write_binary(CAbstrFile& file) const {
    file.WriteByte(value);
}

const char* character_stobject::value_text() {
    // The single character has no terminator after it, so its length is passed along; a zero
    // character gives an empty text.
    return keep_text(&value, value ? 1 : 0);
}

int character_stobject::set_value_text(const char* text) {
    ZV_REQUIRE(text, "val");
    if (!*text)
        return 0;
    // Only the first character counts: "abc" stores 'a'.
    value = *text;
    return 1;
}

stobject* double_stobject::clone() const {
    return CloneValue(*this);
}

void double_stobject::read_binary(CAbstrFile& file, int) {
    value = file.ReadDouble();
}

void double_stobject::write_binary(CAbstrFile& file) const {
    file.WriteDouble(value);
}

// "%.7f" of a large value runs to over 300 characters, so the text is sized to fit.
const char* double_stobject::value_text() {
    // The first call only measures, the second writes. 0.5 becomes "0.5000000", 9 characters, so
    // the string gets 10 to leave snprintf room for its terminator.
    int length = std::snprintf(nullptr, 0, "%.7f", value);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), "%.7f", value);
    return keep_text(text.data(), static_cast<std::size_t>(length));
}

int double_stobject::set_value_text(const char* text) {
    ZV_REQUIRE(text, "val");
    if (!*text)
        return 0;
    errno = 0;
    // A text such as "1e400" is out of range and refused, with the old value still in place.
    double converted = std::strtod(text, nullptr);
    if (errno == ERANGE) {
        errno = 0;
        zv_default_beep();
        return 0;
    }
    value = converted;
    return 1;
}
