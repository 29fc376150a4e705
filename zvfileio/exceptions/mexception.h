// A format error of the store. Raised as a pointer to a new object; whoever catches it deletes it.
#pragma once

#include <cstdio>

class mexception {
public:
    enum Code {
        BadTag = 8,         // value: the tag of no item kind
        ReadingFile = 9,    // value: the line of a text file, the system error code, or -1
        NestedTooDeep = 10, // value: the deepest nesting of containers the store writes and reads
    };
    // What the value is, which the message names.
    enum class Value { None, Tag, Line, SystemError, Limit };

    // The value's kind follows from the code: a tag for code 8, the limit for code 10, else a
    // line; -1 is no value.
    mexception(int code, int value) : mexception(code, value, KindFor(code, value)) {}
    // detail, when given, says what stopped the read (the word of a line, what was expected).
    mexception(int code, int value, Value kind, const char* detail = nullptr) : code(code), value(value) {
        if (kind == Value::None && detail)
            std::snprintf(message, sizeof message, "%s: %s", CodeText(code), detail);
        else if (kind == Value::None)
            std::snprintf(message, sizeof message, "%s.", CodeText(code));
        else if (detail)
            std::snprintf(message, sizeof message, "%s,\n%s: %d, %s", CodeText(code), ValueText(kind), value,
                          detail);
        else
            std::snprintf(message, sizeof message, "%s,\n%s: %d", CodeText(code), ValueText(kind), value);
    }
    virtual ~mexception() = default;

    static const char* CodeText(int code) {
        static const char* const texts[] = {"None",
                                            "Generic",
                                            "This is impossible",
                                            "Bad property path",
                                            "Missed format character '}'",
                                            "Unexpected character",
                                            "Bad BOOLEAN constant",
                                            "Bad signature",
                                            "Bad object tag",
                                            "Reading file",
                                            "Items nested too deep"};
        if (code < 0 || code >= static_cast<int>(sizeof texts / sizeof texts[0]))
            return "Internal";
        return texts[code];
    }

    int code;
    int value; // -1 when there is none
    char message[160];

private:
    static Value KindFor(int code, int value) {
        if (value == -1)
            return Value::None;
        return code == BadTag ? Value::Tag : code == NestedTooDeep ? Value::Limit : Value::Line;
    }
    static const char* ValueText(Value kind) {
        switch (kind) {
        case Value::Tag:
            return "Tag";
        case Value::SystemError:
            return "System error";
        case Value::Limit:
            return "Deepest nesting";
        default:
            return "Line";
        }
    }
};
