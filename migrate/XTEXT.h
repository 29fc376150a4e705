// The output file of the find/replace tool: every line break is stored as carriage return, line feed.
#pragma once

#include <cstdio>
#include <string>

class XTEXT {
public:
    ~XTEXT() { close(); }
    void make(const std::string& name); // raises a failure when the file cannot be created
    void close();
    void put_char(char c);
    void put_newline();
    void put(const std::string& s);

    int current_position = 0;

private:
    void write(const char* bytes, size_t count);
    std::FILE* file = nullptr;
};
