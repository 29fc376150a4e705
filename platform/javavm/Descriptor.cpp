/*
 * Measures and splits the type descriptors of Java class files. FieldDescriptorLength does the
 * real work: it measures one descriptor at a given position, and the other functions call it to
 * test a whole text or to step through a parameter list.
 */
#include "Descriptor.h"

#include <cstring>

namespace javavm {
namespace {

struct PrimitiveType {
    char code;
    const char* keyword;
};

const PrimitiveType kPrimitives[] = {
    {'B', "byte"}, {'C', "char"},  {'D', "double"},  {'F', "float"}, {'I', "int"},
    {'J', "long"}, {'S', "short"}, {'Z', "boolean"}, {'V', "void"},
};

} // namespace

const char* PrimitiveKeyword(char code) {
    for (const PrimitiveType& type : kPrimitives)
        if (type.code == code)
            return type.keyword;
    return nullptr;
}

size_t FieldDescriptorLength(const std::string& text, size_t pos) {
    size_t start = pos;
    while (pos < text.size() && text[pos] == '[')
        ++pos;
    // The format allows at most 255 array dimensions, and brackets with no type after them are no
    // descriptor.
    if (pos - start > 255 || pos >= text.size())
        return 0;
    char kind = text[pos];
    if (kind == 'L') {
        size_t end = text.find(';', pos);
        return end == std::string::npos || end == pos + 1 ? 0 : end + 1 - start;
    }
    // strchr also finds the terminating zero, so a zero character needs its own test. V is left
    // out because void is only valid as a result.
    return std::strchr("BCDFIJSZ", kind) != nullptr && kind != '\0' ? pos + 1 - start : 0;
}

bool IsFieldDescriptor(const std::string& text) {
    return !text.empty() && FieldDescriptorLength(text, 0) == text.size();
}

bool SplitMethodDescriptor(const std::string& text, std::vector<std::string>* params, std::string* result) {
    params->clear();
    if (text.empty() || text[0] != '(')
        return false;
    size_t pos = 1;
    // For "(D[I)V" the steps are "D" at 1 and "[I" at 2, then the loop stops at 4 and "V" remains
    // as the result.
    while (pos < text.size() && text[pos] != ')') {
        size_t length = FieldDescriptorLength(text, pos);
        if (length == 0)
            return false;
        params->push_back(text.substr(pos, length));
        pos += length;
    }
    if (pos >= text.size())
        return false;
    *result = text.substr(pos + 1);
    return *result == "V" || IsFieldDescriptor(*result);
}

} // namespace javavm
