// The texts of the numbered messages, read from the message file, and their printed forms.
#pragma once

#include "MESSAGE.h"

class TEXTFILE;

class MESSAGE_HANDLER {
public:
    enum { cannot_open = 1, not_actual = 2 };

    void init(const std::string& path);
    bool load(TEXTFILE& file);
    std::string msg_text(int number, const MESSAGE_PARAMS& parameters, bool append) const;
    static std::string prepare_message_string(const std::string& text, const MESSAGE_PARAMS& parameters,
                                              bool append);
    // The number that the digits at the start of text spell (0 without digits).
    static int get_num(const std::string& text);

    int error_code = 0;
    bool has_error = false;
    std::vector<opt_string> text; // by number - 1; none where the file gave no text

private:
    static opt_string line_text(const std::string& line, int number);
};
