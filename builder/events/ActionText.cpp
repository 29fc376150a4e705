/*
 * Prints a tree of action lists as indented text. WriteActionText makes a ListWriter for one list,
 * whose Write hands the items in position order to WriteInstruction; a nested list goes back
 * through WriteActionText to a new writer with its own level and header flag. A call is instead
 * written by a single writer, with WriteCallText calling itself for arguments and chained calls so
 * that the whole expression stays on one line. The header waits for the first item that needs it,
 * so a list with nothing to print leaves no trace.
 */
#include "ActionText.h"

#include "CSignInfo.h"
#include "ExpressionReaders.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <initializer_list>

using namespace zvid;

namespace {

// Lists of these signs and above (the parts of IF and LOOP, rescue clauses, most binding nodes)
// get no header line.
constexpr int kFirstUnnamedList = 154;

void WriteIndent(std::ostream& out, int level) {
    for (int i = 0; i < level; ++i)
        out << "   ";
}

// The sign table's name, or nothing for a sign it has no row for.
const char* SignName(int code) {
    const char* name = FindSignName(code);
    // A null pointer must not reach the stream operator, so a missing name becomes an empty
    // string.
    return name ? name : "";
}

class ListWriter {
public:
    ListWriter(std::ostream& out, stobject* list, int level) : m_out(out), m_list(list), m_level(level) {}
    void Write();

private:
    void WriteListHeader();
    void WriteInstruction(stobject* item);
    void WriteNamedItem(stobject* item, int level);
    void WriteLoopText(stobject* loop, int level);
    void WriteIfText(stobject* instruction, int level);
    void WriteRescueText(stobject* rescue, int level);
    struct KeywordPart {
        const char* keyword;
        int sign;
    };
    void WriteParts(stobject* instruction, std::initializer_list<KeywordPart> parts, const char* end,
                    int level);
    void WriteKeyword(const char* keyword, int level);
    void WriteCallLine(stobject* call, int level);
    void WriteCallText(stobject* link, int level, bool indented);
    void WriteArgumentsText(stobject* link, int level);
    void WriteLinksText(stobject* link, int level);

    std::ostream& m_out;
    stobject* m_list;
    int m_level;
    // True until the first printable item asks for the header; a writer serves one list, so it is
    // not set again.
    bool m_bHeaderDue = true;
};

void ListWriter::Write() {
    // Position 0 ends the walk, at once for an empty list.
    for (int pos = zvf_get_first_prop_position(m_list); pos; pos = zvf_get_next_prop_position(m_list, pos))
        WriteInstruction(zvf_item_by_position(m_list, pos));
}

void ListWriter::WriteListHeader() {
    if (!m_bHeaderDue)
        return;
    // Cleared before the lookup, so a list without a name settles the question once as well.
    m_bHeaderDue = false;
    const int sign = zvf_get_item_sign(m_list);
    const char* name = sign < kFirstUnnamedList ? FindSignName(sign) : nullptr;
    if (!name)
        return;
    WriteIndent(m_out, m_level);
    m_out << name << "\n";
}

void ListWriter::WriteInstruction(stobject* item) {
    const int sign = zvf_get_item_sign(item);
    const int tag = zvf_get_item_tag(item);
    // Items stand one level below their list's header: with the list at level 1 the header gets
    // three blanks and its items six.
    const int level = m_level + 1;
    switch (sign) {
    case LoopInstruction:
        WriteListHeader();
        return WriteLoopText(item, level);
    case IfInstruction:
        WriteListHeader();
        return WriteIfText(item, level);
    // Returns without asking for the header, so a list of nothing but these items prints nothing.
    case NoOp:
        return;
    case Comment:
        WriteListHeader();
        WriteIndent(m_out, level);
        m_out << SignName(Comment) << zvf_get_prop_str(item) << "\n";
        return;
    case Rescue:
        WriteListHeader();
        return WriteRescueText(item, level);
    case Retry:
        WriteListHeader();
        return WriteKeyword("RETRY", level);
    default:
        break;
    }
    const bool named = sign == Anchor || sign == Reference;
    // Nested lists get m_level, not level, and do not trigger this list's header: a node that only
    // groups lists adds neither a line nor a step of indentation. Other strings that get this far
    // print nothing.
    if (tag == OrderedTag || tag == SortedTag || (tag == StringTag && named)) {
        if (named)
            WriteNamedItem(item, level);
        else if (sign == Callback)
            WriteCallLine(item, level);
        else
            WriteActionText(item, m_out, m_level);
    }
}

void ListWriter::WriteNamedItem(stobject* item, int level) {
    WriteListHeader();
    WriteIndent(m_out, level);
    // Only a string item has its name read; an ordered or sorted one prints empty quotes.
    const char* name = zvf_get_item_tag(item) == StringTag ? zvf_get_prop_str(item) : "";
    m_out << SignName(zvf_get_item_sign(item)) << " (\"" << (name ? name : "") << "\")\n";
}

void ListWriter::WriteKeyword(const char* keyword, int level) {
    WriteIndent(m_out, level);
    m_out << keyword << "\n";
}

// IF and LOOP: a keyword line before each part's instructions, and the closing line.
void ListWriter::WriteParts(stobject* instruction, std::initializer_list<KeywordPart> parts, const char* end,
                            int level) {
    // A missing part still gets its keyword line. At level 1 the keywords stand behind three
    // blanks and the instructions of the parts, one level deeper, behind six.
    for (const KeywordPart& part : parts) {
        WriteKeyword(part.keyword, level);
        if (stobject* list = zvf_get_prop(instruction, part.sign))
            WriteActionText(list, m_out, level);
    }
    WriteKeyword(end, level);
}

void ListWriter::WriteLoopText(stobject* loop, int level) {
    WriteParts(loop, {{"FROM ", From}, {"UNTIL", Until}, {"LOOP", Loop}}, "END -- LOOP", level);
}

// "ELSE" stands also before an empty or missing ELSE part.
void ListWriter::WriteIfText(stobject* instruction, int level) {
    // The condition of an IF lies under the sign Until, the same one a loop uses.
    WriteParts(instruction, {{"IF", Until}, {"THEN", Then}, {"ELSE", Else}}, "END -- IF", level);
}

void ListWriter::WriteRescueText(stobject* rescue, int level) {
    WriteKeyword("RESCUE", level);
    WriteActionText(rescue, m_out, level);
}

void ListWriter::WriteCallLine(stobject* call, int level) {
    WriteListHeader();
    // WriteCallText leaves the line open because it also writes arguments and chained calls; the
    // line break belongs here alone.
    WriteCallText(call, level, true);
    m_out << "\n";
}

void ListWriter::WriteCallText(stobject* link, int level, bool indented) {
    if (indented)
        WriteIndent(m_out, level);
    m_out << GetFeatureValueText(link, false).get();
    // Arguments and chained calls are read from the node found here, not from the link itself.
    // Arguments come first, which gives sum(x).text.
    stobject* named = FindNamedNode(link);
    WriteArgumentsText(named, level);
    WriteLinksText(named, level);
}

void ListWriter::WriteArgumentsText(stobject* link, int level) {
    bool first = true;
    for (int pos = zvf_get_first_prop_position(link); pos; pos = zvf_get_next_prop_position(link, pos)) {
        stobject* argument = zvf_item_by_position(link, pos);
        if (zvf_get_item_sign(argument) != Argument)
            continue;
        m_out << (first ? "(" : ", ");
        first = false;
        if (stobject* value = zvf_get_prop(argument, Callback))
            WriteCallText(value, level + 1, false);
        else
            m_out << "<parameter missed>";
    }
    if (!first)
        m_out << ")";
}

void ListWriter::WriteLinksText(stobject* link, int level) {
    for (int pos = zvf_get_first_prop_position(link); pos; pos = zvf_get_next_prop_position(link, pos)) {
        stobject* further = zvf_item_by_position(link, pos);
        if (zvf_get_item_sign(further) != Callback)
            continue;
        m_out << ".";
        WriteCallText(further, level + 1, false);
    }
}

} // namespace

void WriteActionText(stobject* node, std::ostream& out, int level) {
    ListWriter(out, node, level).Write();
}

bool HasProperties(stobject* node) {
    return zvf_get_children_count(node) > 0;
}
