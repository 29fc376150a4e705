// A numbered message with its parameters, and its kinds: errors are kept and counted,
// information is printed at once, a fatal error stops the run.
#pragma once

#include "LISTS.h"

using MESSAGE_PARAMS = std::vector<opt_string>;

class MESSAGE {
public:
    MESSAGE(int number, MESSAGE_PARAMS parameters) : number(number), parameters(std::move(parameters)) {}
    virtual ~MESSAGE() = default;

    int type() const;
    virtual bool is_error() const { return type() == 1; }
    bool is_equal(const MESSAGE& other) const;
    virtual void do_action() const {}
    virtual bool to_add() const { return true; }
    virtual std::string out() const;

    int number;
    MESSAGE_PARAMS parameters;
    bool append_param = false;

protected:
    std::string text() const;
};

class ERROR : public MESSAGE {
public:
    using MESSAGE::MESSAGE;
    bool is_error() const override { return true; }
};

class WARNING : public MESSAGE {
public:
    using MESSAGE::MESSAGE;
    bool is_error() const override { return false; }
};

class INFORMATION : public MESSAGE {
public:
    using MESSAGE::MESSAGE;
    bool is_error() const override { return false; }
    bool to_add() const override { return false; }
    std::string out() const override { return text(); }
};

class FATAL_ERROR : public MESSAGE {
public:
    using MESSAGE::MESSAGE;
    bool to_add() const override { return false; }
    void do_action() const override;
};

// The printed form of a number as a message parameter.
inline opt_string param(long long value) {
    return std::to_string(value);
}
