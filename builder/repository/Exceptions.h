// The repository's exceptions. A class that is not found travels by value, a project that is not
// found by pointer (the catcher deletes it), an array index out of range by value.
#pragma once

#include "MyString.h"

#include <cstring>
#include <string>

class Exceptions {
public:
    explicit Exceptions(const char* message) : message_(message) {}
    Exceptions(const Exceptions& other) = default;
    virtual ~Exceptions() = default;

    virtual const char* GetName() const { return "Exceptions"; }
    const MyString& GetMessage() const { return message_; }

protected:
    MyString message_;
};

class ClassNotFoundException : public Exceptions {
public:
    using Exceptions::Exceptions;
    const char* GetName() const override { return "ClassNotFoundExceptions"; }
};

class EiffelProjectNotFoundException : public Exceptions {
public:
    using Exceptions::Exceptions;
    const char* GetName() const override { return "ClassNotFoundExceptions"; }
};

class ArrayOutOfBoundsException : public Exceptions {
public:
    using Exceptions::Exceptions;
    const char* GetName() const override { return "ArrayOutOfBoundsException"; }
};

// What a person reads of a class that did not load: its class file is on no element of the class
// path (the message is the file's name alone), or the Java machine refused it (the message goes
// on with the machine's reason).
inline std::string DescribeLoadFailure(const Exceptions& failure) {
    const char* message = failure.GetMessage().c_str();
    if (std::strstr(message, ": ") == nullptr)
        return std::string("No element of the class path holds ") + message + ".";
    return std::string("The Java machine did not load ") + message;
}
