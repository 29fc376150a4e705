// simple_stobject and its five value kinds: items that carry one value and give it as text.
#pragma once

#include "stobject.h"

#include <string>

class simple_stobject : public stobject {
public:
    ~simple_stobject() override;
    // The value as text, in the item's own buffer until the next call; null for a null string.
    virtual const char* value_text() = 0;
    // 1 when the text was accepted and stored, 0 when refused.
    virtual int set_value_text(const char* text) = 0;

protected:
    using stobject::stobject;
    // Copies the text into the item's buffer, which is made on the first call. A project holds
    // about a million simple items and few of them are ever asked for their text, so the buffers
    // are kept apart from the items.
    const char* keep_text(const char* text, std::size_t length);
};

class integer_stobject : public simple_stobject {
public:
    explicit integer_stobject(int sign = 0) : simple_stobject(sign, tag_integer) {}
    stobject* clone() const override;
    void read_binary(CAbstrFile& file, int version) override;
    void write_binary(CAbstrFile& file) const override;
    const char* value_text() override;
    int set_value_text(const char* text) override;
    // A value read from a file of that version word: old files stored the default colour as 0.
    void take_read_value(int read, int version);

    int value = 0;
};

class string_stobject : public simple_stobject {
public:
    explicit string_stobject(int sign = 0) : simple_stobject(sign, tag_string) {}
    stobject* clone() const override;
    void read_binary(CAbstrFile& file, int version) override;
    void write_binary(CAbstrFile& file) const override;
    const char* value_text() override { return value(); }
    int set_value_text(const char* text) override;

    ~string_stobject() override;
    const char* value() const { return text; }
    // A null text makes the value null.
    void set_value(const char* value);
    void set_value(const char* value, std::size_t length);

private:
    char* text = nullptr;
};

class boolean_stobject : public simple_stobject {
public:
    explicit boolean_stobject(int sign = 0) : simple_stobject(sign, tag_boolean) {}
    stobject* clone() const override;
    void read_binary(CAbstrFile& file, int version) override;
    void write_binary(CAbstrFile& file) const override;
    const char* value_text() override { return value ? "true" : "false"; }
    int set_value_text(const char* text) override;

    int value = 1;
};

class character_stobject : public simple_stobject {
public:
    explicit character_stobject(int sign = 0) : simple_stobject(sign, tag_character) {}
    stobject* clone() const override;
    void read_binary(CAbstrFile& file, int version) override;
    void write_binary(CAbstrFile& file) const override;
    const char* value_text() override;
    int set_value_text(const char* text) override;

    char value = 0;
};

class double_stobject : public simple_stobject {
public:
    explicit double_stobject(int sign = 0) : simple_stobject(sign, tag_double) {}
    stobject* clone() const override;
    void read_binary(CAbstrFile& file, int version) override;
    void write_binary(CAbstrFile& file) const override;
    const char* value_text() override;
    int set_value_text(const char* text) override;

    double value = 0.0;
};
