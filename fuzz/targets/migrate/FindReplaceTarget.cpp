// The migration tool's find/replace engine over a source file. The input is a flag byte (bit 0:
// whole words), the search texts separated by tabs up to the first line feed, the replacement up
// to the next, and the file. Finding and replacing keep every line end and every line without a
// hit; replacing a single text by a marker that the file lacks, and the marker by the text, gives
// the file back byte for byte.
#include "FuzzFiles.h"
#include "FuzzRequire.h"

#include "ARG_MSG.h"
#include "MESSAGE_SERVER.h"

#include <cstdint>

namespace {

const std::string kMarker = "\x01\x02";

std::string Without(std::string text, const char* bytes) {
    std::string kept;
    for (char c : text)
        if (std::string(bytes).find(c) == std::string::npos)
            kept += c;
    return kept;
}

string_list Texts(const std::string& line) {
    string_list texts;
    for (std::size_t start = 0; start <= line.size() && texts.size() < 3;) {
        std::size_t end = std::min(line.find('\t', start), line.size());
        if (end > start)
            texts.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return texts;
}

// The lines of a file, each with its line feed, and the CR/LF run that ends each.
struct Lines {
    std::vector<std::string> whole, ends;
};

Lines LinesOf(const std::vector<std::uint8_t>& bytes) {
    Lines lines;
    std::string text(bytes.begin(), bytes.end());
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        lines.whole.push_back(text.substr(start, end - start));
        std::size_t content = lines.whole.back().find_last_not_of("\r\n");
        lines.ends.push_back(lines.whole.back().substr(content == std::string::npos ? 0 : content + 1));
        start = end;
    }
    return lines;
}

// The text as a replacement that gives it back: escaped where it holds an '&'.
std::string Literal(const std::string& text) {
    if (text.find('&') == std::string::npos)
        return text;
    std::string escaped;
    for (char c : text)
        escaped += c == '\\' || c == '&' ? std::string{'\\', c} : std::string{c};
    return escaped;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A last line without a line feed that a replacement empties is gone; every other line stays.
void CheckLineEnds(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after,
                   const string_list& texts) {
    Lines old = LinesOf(before), now = LinesOf(after);
    fuzz_require(now.whole.size() == old.whole.size() ||
                     (now.whole.size() + 1 == old.whole.size() && old.ends.back().empty()),
                 "replacing keeps the lines");
    for (std::size_t i = 0; i < now.whole.size(); ++i) {
        fuzz_require(EndsWith(now.ends[i], old.ends[i]), "a replaced line keeps its line end");
        bool hit = false;
        for (const std::string& text : texts)
            hit = hit || old.whole[i].find(text) != std::string::npos;
        fuzz_require(hit || old.whole[i] == now.whole[i], "a line without a hit stays as it was");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        OUTPUT_SERVER::po().make(std::nullopt, 'n');
        MESSAGE_SERVER::pm().set_echo(false);
        return true;
    }();
    (void)quiet;
    if (size == 0)
        return 0;
    bool whole = data[0] & 1;
    std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::size_t texts_end = std::min(input.find('\n'), input.size());
    std::size_t replacement_end =
        std::min(input.find('\n', std::min(texts_end + 1, input.size())), input.size());
    string_list texts = Texts(Without(input.substr(0, texts_end), "\r"));
    std::string replacement = Without(input.substr(texts_end, replacement_end - texts_end), "\r\n");
    std::string body = replacement_end < input.size() ? input.substr(replacement_end + 1) : std::string();
    if (texts.empty())
        return 0;

    std::string path = fuzz_fresh_folder() + "/source.e";
    fuzz_write_file(path, body.data(), body.size());
    ARG_MSG engine;
    engine.find(texts, string_list{path}, false, whole);
    engine.replace(replacement, texts, string_list{path}, whole);
    CheckLineEnds(std::vector<std::uint8_t>(body.begin(), body.end()), fuzz_read_file(path), texts);

    std::string text = Without(texts[0], "\x01\x02");
    std::string original = Without(body, "\x01\x02");
    if (text.empty())
        return 0;
    fuzz_write_file(path, original.data(), original.size());
    engine.replace(kMarker, {text}, string_list{path}, whole);
    engine.replace(Literal(text), {kMarker}, string_list{path}, whole);
    std::vector<std::uint8_t> back = fuzz_read_file(path);
    fuzz_require(std::string(back.begin(), back.end()) == original,
                 "replacing a text by a marker and back gives the file back");
    return 0;
}
