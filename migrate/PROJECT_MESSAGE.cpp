// A missing or stale message file leaves one warning (number 0) at the head of the list.
#include "PROJECT_MESSAGE.h"

#include "MESSAGE_CODE.h"
#include "MESSAGE_HANDLER.h"
#include "MESSAGE_SERVER.h"

#include <algorithm>

// Wraps message numbers in message objects and hands them to add, which drops disabled ones, runs
// the action of the rest, and then prints or keeps each. Kept messages wait in the list until
// display prints them, so the warning made here stands at the head only if this runs before other
// messages are kept. Printing is left to virtual methods, which the standard class sends to the
// output target.
void PROJECT_MESSAGE::make(const std::string& file) {
    MESSAGE_HANDLER& handler = TEXT_SERVER::msg_handler();
    handler.init(file);
    if (!handler.has_error)
        return;
    if (handler.error_code == MESSAGE_HANDLER::cannot_open)
        add(std::make_unique<MESSAGE>(0, MESSAGE_PARAMS{"Warning : Cannot open message file '", file, "'."}));
    else
        add(std::make_unique<MESSAGE>(0,
                                      MESSAGE_PARAMS{"Warning : Message file '", file, "' is not actual."}));
}

void PROJECT_MESSAGE::message(int number, MESSAGE_PARAMS parameters) {
    switch (MESSAGE_CODE::msg_type(number)) {
    case MESSAGE_CODE::error_type:
        return add(std::make_unique<ERROR>(number, std::move(parameters)));
    case MESSAGE_CODE::fatal_error_type:
        return add(std::make_unique<FATAL_ERROR>(number, std::move(parameters)));
    case MESSAGE_CODE::information_type:
        return add(std::make_unique<INFORMATION>(number, std::move(parameters)));
    case MESSAGE_CODE::warning_type:
        return add(std::make_unique<WARNING>(number, std::move(parameters)));
    default:
        return add(std::make_unique<MESSAGE>(number, std::move(parameters)));
    }
}

// Both lists must be sorted ascending, because a binary search over an unsorted list can miss a
// number that is in it.
bool PROJECT_MESSAGE::not_ignore(const MESSAGE& m) const {
    auto has = [](const std::vector<int>& list, int value) {
        return std::binary_search(list.begin(), list.end(), value);
    };
    return !has(disabled_messages, m.number) && !has(disabled_types, m.type());
}

void PROJECT_MESSAGE::add(std::unique_ptr<MESSAGE> m) {
    if (!not_ignore(*m))
        return;
    // The action runs before the message is tested for keeping, so messages that are only printed
    // act too, while disabled ones do not.
    m->do_action();
    if (!m->to_add()) {
        print(m->out());
        return;
    }
    // Both are taken before the move, which leaves m null. The reference stays good because the
    // list takes over the pointer and the object itself does not move.
    bool is_error = m->is_error();
    const MESSAGE& kept = *m;
    add_msg(std::move(m));
    if (echo_on) {
        print("\n");
        display_message(kept);
        print("\n");
    }
    if (is_error)
        ++errors_count;
}

void PROJECT_MESSAGE::display(const opt_string& head, const opt_string& tail) {
    if (head)
        print(*head + "\n");
    for (const auto& m : messages) {
        // The filter is applied again, since the disabled lists may have changed after the message
        // was kept.
        if (!not_ignore(*m))
            continue;
        display_message(*m);
        print("\n");
    }
    if (tail)
        print(*tail + "\n");
}

void STANDARD_MESSAGES::error(int number, MESSAGE_PARAMS parameters) {
    add(std::make_unique<ERROR>(number, std::move(parameters)));
}

void STANDARD_MESSAGES::info(int number, MESSAGE_PARAMS parameters) {
    // Goes past add: the message is neither filtered nor kept, and its action does not run.
    print(INFORMATION(number, std::move(parameters)).out());
}

void STANDARD_MESSAGES::print(const std::string& x) {
    OUTPUT_SERVER::po().put(x);
}

void STANDARD_MESSAGES::display_message(const MESSAGE& m) {
    // A width of 40 or less, zero and negative included, turns wrapping off.
    print(width > 40 ? prepare_message(m.out(), 0, width) : m.out());
}

// A line longer than width is broken before its last blank within the width (the blank begins
// the next line), or before its width-th character when it has no blank there.
std::string STANDARD_MESSAGES::prepare_message(const std::string& text, int indent, int width) {
    std::string result, margin(std::max(indent, 0), ' ');
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        while (line.size() > static_cast<size_t>(width)) {
            size_t blank = line.find_last_of(' ', width - 1);
            // A blank at position 0 counts as none, since cutting there would remove nothing and
            // the loop would not end. With width 10, "hello world again" is cut at 5 and its rest
            // " world again" at 6, giving "hello", " world" and " again".
            size_t cut = blank == std::string::npos || blank == 0 ? width - 1 : blank;
            result += margin + line.substr(0, cut) + "\n";
            line.erase(0, cut);
        }
        result += margin + line;
        if (end == std::string::npos)
            break;
        result += "\n";
        start = end + 1;
    }
    return result;
}
