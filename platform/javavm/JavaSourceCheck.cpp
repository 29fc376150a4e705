/*
 * Scans a source text once, character by character, and turns what it finds into compiler-like
 * report lines. CheckJavaSource runs a Scanner, whose mode says whether the current character is
 * code, comment or literal; only code feeds the word tracking and the bracket stack. Faults are
 * gathered as line and message, sorted by line, then given to Finish, which sets the result and
 * adds the count. UnreadableSource goes to Finish directly with a single fault. A Scanner serves
 * one Run: its state, apart from the position, is not reset.
 */
#include "JavaSourceCheck.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace javavm {
namespace {

struct Fault {
    int line;
    std::string message;
};

enum class Mode { Code, LineComment, BlockComment, String, Char, TextBlock };

const char kTextBlockQuotes[] = "\"\"\"";

// The words that declare a type: a record is a class too.
bool IsDeclarationWord(const std::string& word) {
    return word == "class" || word == "interface" || word == "enum" || word == "record";
}

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

char CloserOf(char opener) {
    return opener == '(' ? ')' : opener == '[' ? ']' : '}';
}

class Scanner {
public:
    Scanner(const std::string& text, const std::string& className) : text_(text), className_(className) {}

    std::vector<Fault> Run() {
        for (pos_ = 0; pos_ < text_.size(); ++pos_)
            pos_ += Step(text_[pos_], pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0');
        EndOfText();
        std::stable_sort(faults_.begin(), faults_.end(),
                         [](const Fault& a, const Fault& b) { return a.line < b.line; });
        return faults_;
    }

private:
    // Returns how many characters after c it took as well.
    size_t Step(char c, char next) {
        // Line ends are handled before the mode is looked at, so the line count stays right inside
        // comments and text blocks; for this no step may take a line end as an extra character.
        if (c == '\n')
            return NewLine();
        switch (mode_) {
        case Mode::Code:
            return Code(c, next);
        case Mode::LineComment:
            return 0;
        case Mode::BlockComment:
            return c == '*' && next == '/' ? Leave(1) : 0;
        case Mode::String:
            return Literal(c, next, '"');
        case Mode::Char:
            return Literal(c, next, '\'');
        case Mode::TextBlock:
            return TextBlock(c);
        }
        return 0;
    }

    bool AtTextBlockQuotes() const { return text_.compare(pos_, 3, kTextBlockQuotes) == 0; }

    // A text block runs over lines up to its closing quotes; an escape takes the next character.
    size_t TextBlock(char c) {
        // Taking the next character keeps an escaped quote from counting towards the closing
        // three; a line end is left for NewLine to count.
        if (c == '\\')
            return pos_ + 1 < text_.size() && text_[pos_ + 1] != '\n' ? 1 : 0;
        return AtTextBlockQuotes() ? Leave(2) : 0;
    }

    size_t NewLine() {
        // A string or character literal cannot span lines: it is reported and scanning resumes as
        // code, so that the next line's brackets are checked again.
        if (mode_ == Mode::String || mode_ == Mode::Char)
            ReportUnclosedLiteral();
        if (mode_ != Mode::BlockComment && mode_ != Mode::TextBlock)
            mode_ = Mode::Code;
        EndWord();
        ++line_;
        return 0;
    }

    size_t Leave(size_t taken) {
        mode_ = Mode::Code;
        return taken;
    }

    // An escape takes the next character, unless the line ends there.
    size_t Literal(char c, char next, char quote) {
        if (c == '\\')
            return next == '\n' ? 0 : 1;
        return c == quote ? Leave(0) : 0;
    }

    size_t Code(char c, char next) {
        if (IsWordCharacter(c)) {
            word_ += c;
            return 0;
        }
        EndWord();
        // Blanks and line ends keep the previous word, so "class" and the name may stand on
        // different lines; other characters break the pair, as in "Foo.class; Foo".
        if (!std::isspace(static_cast<unsigned char>(c)))
            previousWord_.clear();
        if (c == '/' && (next == '/' || next == '*')) {
            mode_ = next == '/' ? Mode::LineComment : Mode::BlockComment;
            openedAt_ = line_;
            return 1;
        }
        // Must precede the plain quote test, which would read three quotes as an empty string and
        // the start of another.
        if (c == '"' && AtTextBlockQuotes()) {
            mode_ = Mode::TextBlock;
            openedAt_ = line_;
            return 2;
        }
        if (c == '"' || c == '\'') {
            mode_ = c == '"' ? Mode::String : Mode::Char;
            openedAt_ = line_;
        } else {
            Bracket(c);
        }
        return 0;
    }

    void EndWord() {
        if (word_.empty())
            return;
        // For "class Foo {" the first blank stores "class" as the previous word; the next blank
        // ends "Foo", which then matches when className is "Foo".
        if (IsDeclarationWord(previousWord_) && word_ == className_)
            declared_ = true;
        previousWord_ = std::move(word_);
        word_.clear();
    }

    // After the first bracket that does not pair, the rest would only repeat it.
    void Bracket(char c) {
        if (bracketsBroken_)
            return;
        if (c == '(' || c == '[' || c == '{') {
            open_.push_back(c);
            return;
        }
        if (c != ')' && c != ']' && c != '}')
            return;
        // For "(]" the stack's top wants ')', so the fault reads "')' expected"; a closer on an
        // empty stack is "unexpected".
        if (!open_.empty() && CloserOf(open_.back()) == c) {
            open_.pop_back();
            return;
        }
        bracketsBroken_ = true;
        if (open_.empty())
            Report(line_, std::string("unexpected '") + c + "'");
        else
            Report(line_, std::string("'") + CloserOf(open_.back()) + "' expected");
    }

    void EndOfText() {
        EndWord();
        if (mode_ == Mode::BlockComment)
            Report(openedAt_, "unclosed comment");
        else if (mode_ == Mode::TextBlock)
            Report(openedAt_, "unclosed text block");
        else if (mode_ == Mode::String || mode_ == Mode::Char)
            ReportUnclosedLiteral();
        // After a final line end line_ is already one too far: "a\nb\n" ends with line_ at 3, and
        // the last line is 2.
        const int lastLine = !text_.empty() && text_.back() == '\n' ? line_ - 1 : line_;
        if (!bracketsBroken_ && !open_.empty())
            Report(lastLine, "reached end of file while parsing");
        if (!declared_)
            Report(1, "class " + className_ + " is not declared in this file");
    }

    void ReportUnclosedLiteral() {
        Report(openedAt_, mode_ == Mode::String ? "unclosed string literal" : "unclosed character literal");
    }

    void Report(int line, const std::string& message) { faults_.push_back({line, message}); }

    const std::string& text_;
    const std::string& className_;
    std::vector<Fault> faults_;
    std::vector<char> open_;
    bool bracketsBroken_ = false;
    bool declared_ = false;
    std::string word_;
    std::string previousWord_;
    size_t pos_ = 0;
    int line_ = 1;
    int openedAt_ = 1;
    Mode mode_ = Mode::Code;
};

std::vector<std::string> Progress(const std::string& fileName) {
    return {"Compiling " + fileName, "Parsing " + fileName, "\rChecking " + fileName};
}

// The first result line rewrites the progress line.
SourceCheck Finish(std::vector<std::string> lines, std::vector<std::string> faults) {
    SourceCheck check;
    check.compiled = faults.empty();
    check.lines = std::move(lines);
    const size_t count = faults.size();
    for (std::string& fault : faults)
        check.lines.push_back(std::move(fault));
    if (count > 0)
        check.lines.push_back(std::to_string(count) + (count == 1 ? " error" : " errors"));
    return check;
}

} // namespace

SourceCheck CheckJavaSource(const std::string& fileName, const std::string& className,
                            const std::string& text) {
    std::vector<std::string> faults;
    for (const Fault& fault : Scanner(text, className).Run())
        faults.push_back(fileName + ":" + std::to_string(fault.line) + ": " + fault.message);
    std::vector<std::string> lines = Progress(fileName);
    // Either the success line or the first fault gets the carriage return, so exactly one of them
    // overwrites the "Checking" line.
    if (faults.empty())
        lines.push_back("\r" + fileName + ": no errors");
    else
        faults.front().insert(0, "\r");
    return Finish(std::move(lines), std::move(faults));
}

SourceCheck UnreadableSource(const std::string& fileName, const std::string& path) {
    return Finish({"Compiling " + fileName},
                  {"error: cannot read " + fileName + " (looked for " + path + ")"});
}

} // namespace javavm
