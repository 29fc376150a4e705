// Values of simple items: their binary payloads, their texts and the rules by which a text is
// accepted.
#include "simple_stobject.h"

#include "zvfileio/classlib/Contract.h"
#include "zvfileio/streams/CAbstrFile.h"
#include "zvfileio/system/DefaultBeep.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// Old files stored the default colour as 0.
constexpr int kDefaultColour = 0x40000000;
constexpr int kFirstVersionWithColourZero = 3;

bool EqualsIgnoringCase(const char* text, const char* word) {
    for (; *text && *word; ++text, ++word)
        if (std::tolower(static_cast<unsigned char>(*text)) != *word)
            return false;
    return *text == *word;
}

template <class Item> Item* CloneValue(const Item& source) {
    Item* copy = new Item(source.sign());
    copy->value = source.value;
    return copy;
}

} // namespace

const char* simple_stobject::keep_text(std::string text) {
    text_ = std::move(text);
    return text_.c_str();
}

stobject* integer_stobject::clone() const {
    return CloneValue(*this);
}

void integer_stobject::read_binary(CAbstrFile& file, int version) {
    value = file.ReadInt();
    if (resource_version(version) < kFirstVersionWithColourZero && sign() == sign_color && value == 0)
        value = kDefaultColour;
}

void integer_stobject::write_binary(CAbstrFile& file) const {
    file.WriteInt(value);
}

const char* integer_stobject::value_text() {
    return keep_text(std::to_string(value));
}

int integer_stobject::set_value_text(const char* text) {
    ZV_REQUIRE(text, "val");
    if (!*text)
        return 0;
    errno = 0;
    unsigned long converted = std::strtoul(text, nullptr, 0);
    if (errno == ERANGE) {
        errno = 0;
        zv_default_beep();
        return 0;
    }
    value = static_cast<int>(converted);
    return 1;
}

stobject* string_stobject::clone() const {
    string_stobject* copy = new string_stobject(sign());
    copy->set_value(value());
    return copy;
}

void string_stobject::read_binary(CAbstrFile& file, int) {
    set_value(file.ReadString());
}

void string_stobject::write_binary(CAbstrFile& file) const {
    file.WriteString(value());
}

int string_stobject::set_value_text(const char* value) {
    ZV_REQUIRE(value, "val");
    set_value(value);
    return 1;
}

void string_stobject::set_value(const char* value) {
    is_null = value == nullptr;
    text = value ? value : "";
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
    return keep_text(std::string(value ? 1 : 0, value));
}

int character_stobject::set_value_text(const char* text) {
    ZV_REQUIRE(text, "val");
    if (!*text)
        return 0;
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
    int length = std::snprintf(nullptr, 0, "%.7f", value);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), "%.7f", value);
    text.resize(static_cast<std::size_t>(length));
    return keep_text(std::move(text));
}

int double_stobject::set_value_text(const char* text) {
    ZV_REQUIRE(text, "val");
    if (!*text)
        return 0;
    errno = 0;
    double converted = std::strtod(text, nullptr);
    if (errno == ERANGE) {
        errno = 0;
        zv_default_beep();
        return 0;
    }
    value = converted;
    return 1;
}
