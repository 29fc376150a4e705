// Written unbuffered, so the file holds everything reported so far even if the run stops.
#include "XTEXT.h"

#include "LISTS.h"

// Closing first lets one object write several files in turn without leaking the earlier handle.
void XTEXT::make(const std::string& name) {
    close();
    // Binary mode: in text mode the C runtime would turn the "\r\n" of a break into "\r\r\n".
    file = std::fopen(name.c_str(), "wb");
    if (!file)
        throw FAILURE("cannot create '" + name + "'");
    std::setvbuf(file, nullptr, _IONBF, 0);
    current_position = 0;
}

void XTEXT::close() {
    if (file)
        std::fclose(file);
    // The destructor closes again; null makes that second call do nothing.
    file = nullptr;
}

void XTEXT::write(const char* bytes, size_t count) {
    if (file && std::fwrite(bytes, 1, count, file) == count)
        current_position += static_cast<int>(count);
}

void XTEXT::put_char(char c) {
    if (c == '\n' || c == '\r')
        put_newline();
    else
        write(&c, 1);
}

void XTEXT::put_newline() {
    write("\r\n", 2);
}

void XTEXT::put(const std::string& s) {
    for (char c : s)
        put_char(c);
}
