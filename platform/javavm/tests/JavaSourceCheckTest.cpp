// The stand-in Java compiler's check of a source and the lines it writes.
#include "JavaSourceCheck.h"

#include <gtest/gtest.h>

using javavm::CheckJavaSource;
using javavm::SourceCheck;

namespace {

// These lines are fixed to Hello.java, so each case below is checked under that file name. The
// carriage return is part of the line and is compared too.
const std::vector<std::string> kProgress = {"Compiling Hello.java", "Parsing Hello.java",
                                            "\rChecking Hello.java"};

// Gives the whole expected list, so that one comparison also catches missing, surplus or reordered
// lines.
std::vector<std::string> ProgressThen(std::vector<std::string> rest) {
    std::vector<std::string> lines = kProgress;
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

} // namespace

TEST(JavaSourceCheck, ReportsEachKindOfFaultWithItsLineAfterTheProgressLine) {
    struct Case {
        const char* what;
        const char* source;
        std::vector<std::string> result; // the lines after the progress lines
    };
    const Case cases[] = {
        {"brackets inside literals and comments do not count",
         "public class Hello {\n  void f() { int[] a = {1}; String s = \"}\\\"\"; char c = '{'; } // }\n"
         "  /* ) */\n}\n",
         {"\rHello.java: no errors"}},
        {"a block left open",
         "class Hello {\n  void f() {\n}\n",
         {"\rHello.java:3: reached end of file while parsing", "1 error"}},
        {"a closer of another bracket",
         "class Hello {\n  void f( {\n  }\n}\n",
         {"\rHello.java:4: ')' expected", "1 error"}},
        {"a closer without opener", "class Hello {}\n}\n", {"\rHello.java:2: unexpected '}'", "1 error"}},
        {"an unclosed comment and the block it hides",
         "class Hello {\n/* x\n}\n",
         {"\rHello.java:2: unclosed comment", "Hello.java:3: reached end of file while parsing", "2 errors"}},
        {"an unclosed string",
         "class Hello {\n  String s = \"abc;\n}\n",
         {"\rHello.java:2: unclosed string literal", "1 error"}},
        {"the file's class not declared",
         "class Other {}\n",
         {"\rHello.java:1: class Hello is not declared in this file", "1 error"}},
        {"a declaration inside a comment",
         "// class Hello\ninterface Other {}\n",
         {"\rHello.java:1: class Hello is not declared in this file", "1 error"}},
        {"an interface of the name", "interface Hello {}", {"\rHello.java: no errors"}},
        {"a record of the name", "public record Hello(int x, String y) {}\n", {"\rHello.java: no errors"}},
        {"a text block over lines, with quotes, brackets and an escape in it",
         "class Hello {\n  String s = \"\"\"\n    {\"a\" \\\"\"\" ( ]\n    \"\"\";\n}\n",
         {"\rHello.java: no errors"}},
        {"a switch expression",
         "class Hello {\n  int f(int k) {\n    return switch (k) { case 1 -> 10; default -> { yield 0; } };\n"
         "  }\n}\n",
         {"\rHello.java: no errors"}},
        {"a text block left open and the block it hides",
         "class Hello {\n  String s = \"\"\"\n    x\n}\n",
         {"\rHello.java:2: unclosed text block", "Hello.java:4: reached end of file while parsing",
          "2 errors"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SourceCheck check = CheckJavaSource("Hello.java", "Hello", c.source);
        EXPECT_EQ(ProgressThen(c.result), check.lines);
        // The expected flag is derived from the lines: success is the single line with "no
        // errors", while a fault is followed by a count line, so its list has at least two.
        EXPECT_EQ(c.result.size() == 1 && c.result[0].find("no errors") != std::string::npos, check.compiled);
    }
}

TEST(JavaSourceCheck, AnUnreadableSourceIsOneError) {
    // No Parsing or Checking line is expected here, and no carriage return, but the error count
    // still closes the list.
    const SourceCheck check = javavm::UnreadableSource("Gone.java", "C:\\src\\Gone.java");
    EXPECT_FALSE(check.compiled);
    EXPECT_EQ(
        (std::vector<std::string>{"Compiling Gone.java",
                                  "error: cannot read Gone.java (looked for C:\\src\\Gone.java)", "1 error"}),
        check.lines);
}
