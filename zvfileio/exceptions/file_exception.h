// A failed stream operation. Raised as a pointer to a new object; whoever catches it deletes it.
#pragma once

class file_exception {
public:
    enum Code {
        ReadFailed = 1,
        WriteFailed = 2,
        PastTheEnd = 3, // fewer bytes than asked for, or a position past the end
        LongString = 4, // a string longer than 4095 bytes: kept for its number, never raised, as
                        // the streams read texts of any length
        NoMemory = 5,   // global memory could not be allocated or locked
    };

    file_exception(int code, int value) : code(code), value(value) {}
    virtual ~file_exception() = default;

    int code;
    int value; // the system error code where one applies, else 0
};
