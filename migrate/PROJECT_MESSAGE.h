// The list of numbered messages of a run: kept errors, echoed as they come, displayed at the end.
#pragma once

#include "MESSAGE.h"

#include <memory>

class PROJECT_MESSAGE {
public:
    virtual ~PROJECT_MESSAGE() = default;

    void make(const std::string& file);
    void message(int number, MESSAGE_PARAMS parameters);
    void add(std::unique_ptr<MESSAGE> m);
    void display(const opt_string& head, const opt_string& tail);
    virtual void display_message(const MESSAGE& m) = 0;
    int messages_count() const { return static_cast<int>(messages.size()); }
    void set_echo(bool on) { echo_on = on; }
    bool not_ignore(const MESSAGE& m) const;
    void add_msg(std::unique_ptr<MESSAGE> m) { messages.push_back(std::move(m)); }
    virtual void print(const std::string& x) = 0;

    std::vector<int> disabled_messages;
    std::vector<int> disabled_types;
    bool echo_on = false;
    int errors_count = 0;
    int max_error_count = 0;
    std::vector<std::unique_ptr<MESSAGE>> messages;
};

// Messages printed through the output target, wrapped to a line width.
class STANDARD_MESSAGES : public PROJECT_MESSAGE {
public:
    void error(int number, MESSAGE_PARAMS parameters);
    void info(int number, MESSAGE_PARAMS parameters);
    void print(const std::string& x) override;
    void display_message(const MESSAGE& m) override;
    static std::string prepare_message(const std::string& text, int indent, int width);

    int width = 75;
};
