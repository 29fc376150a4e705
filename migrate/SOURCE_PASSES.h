// The source passes of the migration, read once from their command strings, and run over a source
// one line at a time: each pass over the line as the passes before it left it, which gives what
// running each pass over the whole file in turn gives, as a pass changes lines one by one.
#pragma once

#include "ARG_MSG.h"

#include <functional>

class SOURCE_PASSES {
public:
    // The passes of commands, in the order they run; bit_of gives the bit of a file mask.
    void make(const std::vector<const char*>& commands,
              const std::function<unsigned(const std::string&)>& bit_of);
    // The bits of the masks of all passes.
    unsigned masks() const { return all_masks; }
    // Runs over line each pass whose masks are among file_masks; gives whether one changed it.
    bool convert_line(ARG_MSG& engine, std::string& line, unsigned file_masks) const;

private:
    struct PASS {
        unsigned masks;
        std::string replacement;
        string_list texts;
        bool whole;
    };

    bool may_hit(const std::string& line) const;

    std::vector<PASS> passes;
    unsigned all_masks = 0;
    // The first two characters of every search text: a line without any of them has no hit of any
    // pass, and most lines of a source are such lines.
    std::vector<bool> first_pairs;
};
