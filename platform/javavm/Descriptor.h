// Field and method descriptors of the class-file format ("I", "[Ljava/lang/String;",
// "(D[I)V"), split into the descriptors of their parts.
#pragma once

#include <string>
#include <vector>

namespace javavm {

// The length of the field descriptor that starts at text[pos], or 0 when none does there.
size_t FieldDescriptorLength(const std::string& text, size_t pos);

bool IsFieldDescriptor(const std::string& text);

// The keyword of a primitive type's code ('I' "int", 'V' "void"), or null for another code.
const char* PrimitiveKeyword(char code);

// Splits "(params)result"; false for a malformed descriptor. The result may be "V".
bool SplitMethodDescriptor(const std::string& text, std::vector<std::string>* params, std::string* result);

} // namespace javavm
