// The find/replace tool: one command string names files and switches, and one run lists,
// deletes, or finds or replaces texts in the files line by line, reporting numbered messages.
#pragma once

#include "OPTIONS_SERVER.h"

#include <memory>

class TEXTFILE;

class ARG_MSG {
public:
    virtual ~ARG_MSG() = default;

    void make_from_string(const std::string& command);
    void process(OPTIONS_SERVER& options);

    void find(const string_list& texts, const opt_list& files, bool find_first, bool whole);
    void replace(const std::string& replacement, const string_list& texts, const opt_list& files, bool whole);
    void delete_files(const opt_list& files);
    void show_list(const opt_list& files);

    bool delete_file(const std::string& name);
    std::unique_ptr<TEXTFILE> open_file(const std::string& name, bool for_writing);
    bool close_file(TEXTFILE& file);
    void disp_description();

    // Matching; positions in a line are 1-based and 0 means not found.
    static bool word_char(unsigned char c);
    static bool whole_word(const std::string& line, size_t pos, size_t length);
    static size_t substring_index(const std::string& line, const std::string& text, size_t start, bool whole);
    size_t substrings_index(const std::string& line, const string_list& texts, size_t start, bool whole);
    static std::string evaluate_replacement(const std::string& found, const std::string& replacement);

    // Replaces every hit of texts in line; gives their number.
    int replace_in_line(std::string& line, const std::string& replacement, const string_list& texts,
                        bool whole);

    int found_item_index = 0;

private:
    // substrings_index over a line that stays as it is while the start only grows: hits holds each
    // text's hit from an earlier start (npos before the first search), which holds until the start
    // passes it, so each text is looked for through the line once however many hits it has.
    size_t next_hit(const std::string& line, const string_list& texts, size_t start, bool whole,
                    std::vector<size_t>& hits);
    void report_rejected_command();
    void run_search(const OPTIONS_SERVER& options, const opt_list& files);
    void find_in_file(const string_list& texts, const std::string& name, bool find_first, bool whole,
                      int& files_with_hits);
    void replace_in_file(const std::string& replacement, const string_list& texts, const std::string& name,
                         bool whole, int& files_with_hits);
};
