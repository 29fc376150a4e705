// A file that cannot be created leaves the output on the screen.
#include "PROJECT_OUTPUT.h"

#include <cstdio>

// Routes text to the screen, a file, both or neither by a target letter that make sets and each
// put tests. A file stays in use while its name is unchanged, and a missing name or a failed
// creation turns the target to the screen.
void PROJECT_OUTPUT::make(const opt_string& file, char letter) {
    separator = ", ";
    bool to_file = letter == 'f' || letter == 'b';
    bool name_changed = file != file_name || !file;
    if (to_file && name_changed && was_file_used)
        close();
    target = letter;
    if (!to_file) {
        // The file object is left in place, so a later 'f' or 'b' with the same name goes on with
        // it.
        was_file_used = false;
        return;
    }
    try {
        // After a failed creation output is null, so the same name is tried again.
        if (name_changed || !output) {
            output.reset();
            file_name = file;
            if (!file)
                throw FAILURE("no output file");
            auto made = std::make_unique<XTEXT>();
            made->make(*file);
            output = std::move(made);
        }
        was_file_used = true;
    } catch (const FAILURE&) {
        target = 's';
        was_file_used = false;
    }
}

void PROJECT_OUTPUT::close() {
    if (!was_file_used)
        return;
    was_file_used = false;
    target = 's';
    file_name.reset();
    output.reset();
}

void PROJECT_OUTPUT::put(const opt_string& x) {
    const std::string& text = x ? *x : std::string("Void");
    if (is_to_screen()) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
    if (is_to_file() && output)
        output->put(text);
}

void PROJECT_OUTPUT::put_newline() {
    if (is_to_screen()) {
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (is_to_file() && output)
        output->put_newline();
}

void PROJECT_OUTPUT::putln(const opt_string& x) {
    put(x);
    put_newline();
}
