// A format error of the store. Raised as a pointer to a new object; whoever catches it deletes it.
#pragma once

#include <cstdio>

class mexception {
public:
    enum Code {
        BadTag = 8,      // value: the tag of no item kind
        ReadingFile = 9, // value: the system error code, or -1
    };

    mexception(int code, int value) : code(code), value(value) {
        if (value == -1)
            std::snprintf(message, sizeof message, "%s.", CodeText(code));
        else
            std::snprintf(message, sizeof message, "%s,\nLine: %d", CodeText(code), value);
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
                                            "Reading file"};
        if (code < 0 || code >= static_cast<int>(sizeof texts / sizeof texts[0]))
            return "Internal";
        return texts[code];
    }

    int code;
    int value; // -1 when there is none
    char message[76];
};
