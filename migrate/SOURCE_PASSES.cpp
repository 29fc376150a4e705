// Each pass string is read by the engine's own option parser, as a run of the engine reads it.
#include "SOURCE_PASSES.h"

namespace {
// Packs two characters into an index from 0 to 65535, the first as the high byte: "ab" gives
// 0x6162, or 24930. The unsigned casts keep bytes above 127 from turning negative. The caller must
// ensure that i + 1 is inside the text.
size_t pair_at(const std::string& text, size_t i) {
    return static_cast<unsigned char>(text[i]) << 8 | static_cast<unsigned char>(text[i + 1]);
}
} // namespace

void SOURCE_PASSES::make(const std::vector<const char*>& commands,
                         const std::function<unsigned(const std::string&)>& bit_of) {
    passes.clear();
    all_masks = 0;
    first_pairs.assign(1 << 16, false);
    bool every_text_has_a_pair = true;
    for (const char* command : commands) {
        OPTIONS_SERVER options;
        options.make_from_string(command);
        PASS pass{0, options.replace_with.value_or(""), options.search_for.value_or(string_list{}),
                  options.whole_words};
        // Without a file list the masks stay 0 and convert_line never runs the pass.
        for (const std::string& mask : options.file_list.value_or(string_list{}))
            pass.masks |= bit_of(mask);
        for (const std::string& text : pass.texts) {
            if (text.size() < 2)
                every_text_has_a_pair = false;
            else
                first_pairs[pair_at(text, 0)] = true;
        }
        all_masks |= pass.masks;
        passes.push_back(pass);
    }
    // An empty table tells may_hit to let every line through, as a one-character text can occur
    // where no listed pair does.
    if (!every_text_has_a_pair)
        first_pairs.clear();
}

bool SOURCE_PASSES::may_hit(const std::string& line) const {
    if (first_pairs.empty())
        return true;
    for (size_t i = 0; i + 1 < line.size(); ++i)
        if (first_pairs[pair_at(line, i)])
            return true;
    return false;
}

bool SOURCE_PASSES::convert_line(ARG_MSG& engine, std::string& line, unsigned file_masks) const {
    // One test before the passes is enough: a later pass meets new text only after an earlier one
    // has hit.
    if (line.empty() || !may_hit(line))
        return false;
    int replaced = 0;
    for (const PASS& pass : passes)
        if (pass.masks & file_masks)
            replaced += engine.replace_in_line(line, pass.replacement, pass.texts, pass.whole);
    return replaced > 0;
}
