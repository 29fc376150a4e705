// The command-string grammar: tokens, quotes, switches and their values, response files, and the
// switch checks that the find/replace tool reports.
#include "ADVANCED_ARGUMENTS.h"
#include "COMMAND_LINE.h"
#include "OPTIONS_SERVER.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

// A backslash escapes a quote or another backslash and otherwise stands for itself: \"x\" gives
// "x" with its quotes, a\\b gives a\b, and \ZV stays \ZV. Quotes group white space and may end
// inside a token, so "a b"c is the one token a bc. The ends of the string differ: leading white
// space gives an empty first token, while trailing white space or a last "" adds none.
TEST(AdvancedArguments, TokenisesQuotesEscapesAndWhiteSpace) {
    struct CASE {
        const char* command;
        string_list tokens;
    } cases[] = {
        {"a b", {"a", "b"}},
        {"a \t  b", {"a", "b"}},
        {"-s:\"two words\" x.e", {"-s:two words", "x.e"}},
        {R"(-s:\"x\")", {"-s:\"x\""}},
        {R"(\"a b\")", {"\"a", "b\""}},
        {R"(a\\b)", {"a\\b"}},
        {R"(\ZV a\b)", {"\\ZV", "a\\b"}},
        {"\"a b\"c", {"a bc"}},
        {"\"\" b", {"", "b"}},
        {"a \"\"", {"a"}},
        {" a", {"", "a"}},
        {"a ", {"a"}},
        {"", {}},
    };
    for (const CASE& c : cases) {
        // Names the command in a failure message, as every case runs through the same lines.
        SCOPED_TRACE(c.command);
        EXPECT_EQ(ADVANCED_ARGUMENTS::parse_string(c.command), c.tokens);
    }
}

// Commas and semicolons both part values, empty pieces are dropped, and the values of a repeated
// switch are joined in order: -s:a /s=b -s:c gives a, b, c. The first colon or equals sign outside
// quotes ends the name, so -s:a:b has the value a:b. An absent switch gives nullopt, whereas -r:
// gives an empty list.
TEST(AdvancedArguments, SplitsSwitchesIntoNamesAndValues) {
    struct CASE {
        const char* command;
        const char* name;
        opt_list values;
    } cases[] = {
        {"-s:a,b;c", "s", string_list{"a", "b", "c"}},
        {"-s:,a,,b,", "s", string_list{"a", "b"}},
        {"-s:a /s=b f.e -s:c", "s", string_list{"a", "b", "c"}},
        {"-r:", "r", string_list{}},
        {"-s:a:b", "s", string_list{"a:b"}},
        {"-w -rf", "s", std::nullopt},
        {"-S:x", "s", std::nullopt},
        {R"(-s\"a:b\"=c)", "s\"a:b\"", string_list{"c"}},
    };
    // One object takes every command, so a value left over from the command before would show up
    // in the cases that expect nullopt.
    ADVANCED_ARGUMENTS args;
    // Without this, -S:x would answer to the name s and its nullopt case would fail.
    args.case_sensitive(true);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.command);
        args.make_from_string(c.command);
        EXPECT_EQ(args.list_switch_values(c.name), c.values);
    }
}

// The quoted colon in \"k:v\" does not make a list switch, so it counts as a simple one. The bare
// - and the nameless -=y land in none of the three results.
TEST(AdvancedArguments, TellsSimpleSwitchesFromListSwitchesAndFiles) {
    ADVANCED_ARGUMENTS args;
    args.make_from_string(R"(-w /RF -r:x - a.e -\"k:v\" -=y)");
    EXPECT_EQ(args.simple_switches(), (string_list{"w", "RF", "\"k:v\""}));
    EXPECT_EQ(args.list_switches(), (string_list{"r"}));
    EXPECT_EQ(args.files(), (string_list{"a.e"}));
    EXPECT_TRUE(args.has_simple_switch("rf")); // not case-sensitive unless asked
    args.case_sensitive(true);
    EXPECT_FALSE(args.has_simple_switch("rf"));
}

// A problem sets last_error_code, yet a.e is still found after it, so one bad argument does not
// cost the rest of the command. The last case is the counterpart that must leave the code at 0.
TEST(AdvancedArguments, RecordsGrammarProblemsWithoutStopping) {
    struct CASE {
        const char* command;
        int code;
    } cases[] = {
        {"a.e -", ADVANCED_ARGUMENTS::bare_prefix},
        {"-:x a.e", ADVANCED_ARGUMENTS::empty_list_name},
        {"@ a.e", ADVANCED_ARGUMENTS::bad_response_file},
        {"@no_such_file.rsp a.e", ADVANCED_ARGUMENTS::bad_response_file},
        {"-w a.e", 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.command);
        // A new object for each case, so that a code recorded by one cannot pass for the result of
        // the next.
        ADVANCED_ARGUMENTS args;
        args.make_from_string(c.command);
        // Both switch lists are read before the code is checked, so a problem noted as late as
        // that reading is seen as well.
        args.simple_switches();
        args.list_switches();
        EXPECT_EQ(args.last_error_code, c.code);
        EXPECT_EQ(args.files(), (string_list{"a.e"}));
    }
}

// The arguments of a response file take the place of its @ argument, between first.e and last.e,
// and a line break parts them as a space does. An @ argument found inside the file stays as it is
// written, so never.e must not appear.
TEST(AdvancedArguments, ExpandsResponseFilesOnce) {
    zvtest::ScratchFolder dir;
    migrate_test::write_file(dir.File("inner.rsp"), "never.e\r\n");
    migrate_test::write_file(dir.File("args.rsp"), "-s:a\r\n\"b c\" -w\n@" + dir.File("inner.rsp"));
    ADVANCED_ARGUMENTS args;
    args.make_from_string("first.e @" + dir.File("args.rsp") + " last.e");
    EXPECT_EQ(args.arguments,
              (string_list{"first.e", "-s:a", "b c", "-w", "@" + dir.File("inner.rsp"), "last.e"}));
    // The inner @ argument that stays unexpanded does not count as an error.
    EXPECT_EQ(args.last_error_code, 0);
}

// A quoted program name ends at its closing quote and an unquoted one at the first white space;
// the white space after it goes too. With no closing quote the whole line is the name, which
// leaves no arguments.
TEST(AdvancedArguments, SkipsTheProgramNameOfACommandLine) {
    struct CASE {
        const char* line;
        const char* arguments;
    } cases[] = {
        {R"("C:\Program Files\zv\zvmigrate.exe"  -l a.e)", "-l a.e"},
        {"zvmigrate.exe\t-l", "-l"},
        {"zvmigrate.exe", ""},
        {R"("C:\a b\zvmigrate.exe")", ""},
        {R"("unterminated -l)", ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ADVANCED_ARGUMENTS::arguments_of_command_line(c.line), c.arguments);
    }
}

TEST(AdvancedArguments, FileAccessKeepsOnlyExistingFiles) {
    zvtest::ScratchFolder dir;
    migrate_test::write_file(dir.File("here.e"), "x");
    ADVANCED_ARGUMENTS args;
    // The space inside the first literal is what parts the two paths in the command.
    args.make_from_string(dir.File("here.e ") + dir.File("gone.e"));
    EXPECT_EQ(args.files(), (string_list{dir.File("here.e"), dir.File("gone.e")}));
    // Set after the command was taken in, and it still changes what files() gives: the check is
    // made on reading, not on parsing.
    args.file_access(true);
    EXPECT_EQ(args.files(), (string_list{dir.File("here.e")}));
    args.make_from_string(dir.File("gone.e"));
    // When no named file exists the result is nullopt, not an empty list.
    EXPECT_EQ(args.files(), std::nullopt);
}

// Letter case matters for some switches: -L and -S:x are refused, while -RF, -W and /R:x pass. The
// replacement needs exactly one value, so both -r: with none and -r:a,b with two give not_once.
TEST(OptionsServer, ChecksSwitchesAndReportsTheLastError) {
    struct CASE {
        const char* command;
        int code; // 0: accepted
        const char* type;
        const char* name;
    } cases[] = {
        {"-x a.e", ARG_ERROR::not_allowed, "SIMPLE", "x"},
        {"-q:1 a.e", ARG_ERROR::not_allowed, "LIST", "q"},
        {"-S:x a.e", ARG_ERROR::not_allowed, "LIST", "S"},
        {"-L a.e", ARG_ERROR::not_allowed, "SIMPLE", "L"},
        {"-r: -s:a a.e", ARG_ERROR::not_once, "ONCE", "r"},
        {"-r:a,b -s:c a.e", ARG_ERROR::not_once, "ONCE", "r"},
        {"-RF -W -FO -D -F /R:x -s:y -l a.e", 0, "", ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.command);
        OPTIONS_SERVER options;
        options.make_from_string(c.command);
        EXPECT_EQ(options.has_error, c.code != 0);
        // An accepted command has no last error to look into.
        if (c.code == 0)
            continue;
        // A fatal check, as the lines below dereference the error.
        ASSERT_TRUE(options.last_error());
        EXPECT_EQ(options.last_error()->code, c.code);
        EXPECT_EQ(options.last_error()->type, std::string(c.type));
        EXPECT_EQ(options.last_error()->name, std::string(c.name));
    }
}

TEST(OptionsServer, ReadsEverySwitchIntoItsField) {
    OPTIONS_SERVER options;
    options.make_from_string("-RF -W -FO -D -F /R:x -s:y;z -l a.e b.*");
    EXPECT_TRUE(options.recurs_find && options.whole_words && options.file_output && options.del_files &&
                options.find_first && options.show_list);
    EXPECT_EQ(options.replace_with, std::string("x"));
    EXPECT_EQ(options.search_for, (string_list{"y", "z"}));
    // The wildcard is kept as written; the options do not expand it into file names.
    EXPECT_EQ(options.file_list, (string_list{"a.e", "b.*"}));

    // Without switches the flags are off and the two optional texts are empty, so a caller can
    // tell a missing /r or /s from a given one.
    OPTIONS_SERVER plain;
    plain.make_from_string("a.e");
    EXPECT_FALSE(plain.has_error || plain.recurs_find || plain.show_list || plain.replace_with ||
                 plain.search_for);
}

// Two separate objects: the test fails if the error is held in state that they share.
TEST(OptionsServer, ANewCommandStartsWithoutTheOldError) {
    OPTIONS_SERVER rejected;
    rejected.make_from_string("-x a.e");
    OPTIONS_SERVER accepted;
    accepted.make_from_string("-w a.e");
    EXPECT_FALSE(accepted.has_error);
    EXPECT_FALSE(accepted.last_error());
}

TEST(CommandLine, TestsValuesAgainstAllowedOnes) {
    COMMAND_LINE checker;
    EXPECT_EQ(checker.value(string_list{"a", "b"}, string_list{"a", "b", "c"}), (string_list{"a", "b"}));
    EXPECT_FALSE(checker.has_error);
    // One value outside the allowed ones rejects the whole list, not just that value.
    EXPECT_EQ(checker.value(string_list{"a", "x"}, string_list{"a", "b"}), std::nullopt);
    ASSERT_TRUE(checker.last_error);
    EXPECT_EQ(checker.last_error->code, ARG_ERROR::bad_value);

    // A second checker, so that the errors tested below cannot be those of the first.
    COMMAND_LINE once;
    // Unlike value, once_value hands back a value that is not allowed and leaves the refusal to
    // last_error.
    EXPECT_EQ(once.once_value(string_list{"x"}, string_list{"a"}, "r"), std::string("x"));
    ASSERT_TRUE(once.last_error);
    EXPECT_EQ(once.last_error->code, ARG_ERROR::bad_value);
    EXPECT_EQ(once.last_error->type, std::string("ONCE"));
    EXPECT_EQ(once.once_value(std::nullopt, std::nullopt, "r"), std::nullopt);
    // The newer error replaces the bad_value of the call before.
    EXPECT_EQ(once.last_error->code, ARG_ERROR::not_once);
}
