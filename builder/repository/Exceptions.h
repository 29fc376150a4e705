// The repository's exceptions. A class that is not found travels by value, a project that is not
// found by pointer (the catcher deletes it), an array index out of range by value.
#pragma once

#include "MyString.h"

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
