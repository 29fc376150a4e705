// The migration tool's command lines: a command string (the input up to its first line feed) and
// the response file "resp" (the rest), which the command names as "@resp". Tokens, written back
// as a command line, parse to the same tokens; a command written back from its arguments gives
// the same switches, values and files; switch names come from switch tokens and list values are
// never empty or hold a delimiter; and the option set of a run is made from any command.
#include "FuzzFiles.h"
#include "FuzzRequire.h"

#include "ADVANCED_ARGUMENTS.h"
#include "OPTIONS_SERVER.h"

#include <unistd.h>

#include <cstdint>

namespace {

// Every token in double quotes, its backslashes and quotes escaped, and ended by a blank, which
// also keeps an empty token (leading white space gives one) when it is the last.
std::string CommandOf(const string_list& tokens) {
    std::string command;
    for (const std::string& token : tokens) {
        command += '"';
        for (char c : token)
            command += c == '\\' || c == '"' ? std::string{'\\', c} : std::string{c};
        command += "\" ";
    }
    return command;
}

struct Grammar {
    string_list simple, lists, files;
    std::vector<opt_list> values;
};

Grammar GrammarOf(ADVANCED_ARGUMENTS& args) {
    Grammar grammar{args.simple_switches(), args.list_switches(), args.files().value_or(string_list{}), {}};
    for (const std::string& name : grammar.lists)
        grammar.values.push_back(args.list_switch_values(name));
    return grammar;
}

bool Same(const Grammar& a, const Grammar& b) {
    return a.simple == b.simple && a.lists == b.lists && a.files == b.files && a.values == b.values;
}

bool IsSwitchToken(ADVANCED_ARGUMENTS& args, const std::string& prefix_less) {
    for (const std::string& token : args.arguments)
        if (token.size() > 1 && (token[0] == '-' || token[0] == '/') &&
            token.compare(1, std::string::npos, prefix_less) == 0)
            return true;
    return false;
}

void CheckGrammar(ADVANCED_ARGUMENTS& args, const Grammar& grammar) {
    for (const std::string& name : grammar.simple)
        fuzz_require(IsSwitchToken(args, name), "a simple switch is a switch token without its prefix");
    for (const opt_list& values : grammar.values) {
        fuzz_require(values.has_value(), "a list switch has a list of values");
        for (const std::string& value : *values)
            fuzz_require(!value.empty() && value.find_first_of(args.value_delimiters) == std::string::npos,
                         "a list value is a non-empty text between delimiters");
    }
}

// Runs the parse in the folder of the response file; the fuzzer keeps its findings in the folder
// it was started in.
template <typename Parse> void InFolder(const std::string& folder, Parse parse) {
    char started_in[4096];
    fuzz_require(getcwd(started_in, sizeof started_in) && chdir(folder.c_str()) == 0,
                 "the host enters the scratch folder");
    parse();
    fuzz_require(chdir(started_in) == 0, "the host goes back to the fuzzer's folder");
}

bool HasResponseToken(const string_list& tokens) {
    for (const std::string& token : tokens)
        if (!token.empty() && token[0] == '@')
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t line_end = input.find('\n');
    std::string command = input.substr(0, line_end);
    std::string response = line_end == std::string::npos ? std::string() : input.substr(line_end + 1);
    const std::string& folder = fuzz_fresh_folder();
    fuzz_write_file(folder + "/resp", response.data(), response.size());

    string_list tokens = ADVANCED_ARGUMENTS::parse_string(command);
    fuzz_require(ADVANCED_ARGUMENTS::parse_string(CommandOf(tokens)) == tokens,
                 "tokens written back as a command parse to the same tokens");

    ADVANCED_ARGUMENTS args;
    InFolder(folder, [&] { args.make_from_string(command); });
    Grammar grammar = GrammarOf(args);
    CheckGrammar(args, grammar);
    if (!HasResponseToken(args.arguments)) {
        ADVANCED_ARGUMENTS again;
        again.make_from_string(CommandOf(args.arguments));
        fuzz_require(again.arguments == args.arguments && Same(GrammarOf(again), grammar),
                     "a command written back from its arguments gives the same switches and files");
    }

    OPTIONS_SERVER options;
    InFolder(folder, [&] { options.make_from_string(command); });
    return 0;
}
