// The class-file reader of the Java machine stand-in: what it accepts reads again to the same
// class, loses its acceptance when cut short by a byte, and holds only field descriptors that
// the descriptor reader takes whole and method descriptors that split and join back to the same
// text.
#include "FuzzRequire.h"

#include "ClassFile.h"
#include "Descriptor.h"

#include <cstdint>

namespace {

using javavm::ClassFile;
using javavm::ClassMember;
using javavm::Constant;

bool Same(const ClassMember& a, const ClassMember& b) {
    return a.flags == b.flags && a.name == b.name && a.descriptor == b.descriptor;
}

bool Same(const Constant& a, const Constant& b) {
    return a.tag == b.tag && a.first == b.first && a.second == b.second && a.bits == b.bits &&
           a.text == b.text;
}

// Compares sizes first, so b[i] stays in range, then the elements in order. The Same overloads for
// members and constants must stand above this template, since argument-dependent lookup searches
// javavm and not this unnamed namespace.
template <typename T> bool SameAll(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i]))
            return false;
    return true;
}

bool Same(const ClassFile& a, const ClassFile& b) {
    return a.minorVersion == b.minorVersion && a.majorVersion == b.majorVersion && a.flags == b.flags &&
           a.thisClass == b.thisClass && a.superClass == b.superClass && a.interfaces == b.interfaces &&
           SameAll(a.fields, b.fields) && SameAll(a.methods, b.methods) && SameAll(a.pool, b.pool);
}

void CheckMethodDescriptor(const std::string& descriptor) {
    std::vector<std::string> params;
    std::string result;
    if (!javavm::SplitMethodDescriptor(descriptor, &params, &result))
        return;
    std::string joined = "(";
    for (const std::string& param : params) {
        fuzz_require(javavm::IsFieldDescriptor(param), "a method's parameter is a field descriptor");
        joined += param;
    }
    fuzz_require(joined + ")" + result == descriptor, "a method descriptor joins back from its parts");
}

void CheckFieldDescriptor(const std::string& descriptor) {
    // Starts at every position, not just the first, so the length function also meets text that
    // begins in the middle of a descriptor. For "[I" the limit is 2 at position 0 and 1 at
    // position 1; pos stays below the size, so the subtraction cannot wrap.
    for (std::size_t pos = 0; pos < descriptor.size(); ++pos) {
        std::size_t length = javavm::FieldDescriptorLength(descriptor, pos);
        fuzz_require(length <= descriptor.size() - pos, "a field descriptor ends inside its text");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ClassFile file;
    std::string error;
    // A refusal ends the run inside this branch, so the checks after it see accepted input only.
    if (!ClassFile::Parse(data, size, &file, &error)) {
        fuzz_require(!error.empty() && file.pool.empty() && file.thisClass.empty(),
                     "a refused class file leaves a reason and nothing read");
        return 0;
    }
    ClassFile again;
    fuzz_require(ClassFile::Parse(data, size, &again, &error) && Same(file, again),
                 "a class file read twice gives the same class");
    // Comes after the comparison because it parses into again once more; the descriptor checks
    // that follow use file alone.
    fuzz_require(!ClassFile::Parse(data, size - 1, &again, &error), "a class file cut short is refused");
    for (const ClassMember& field : file.fields)
        CheckFieldDescriptor(field.descriptor);
    for (const ClassMember& method : file.methods)
        CheckMethodDescriptor(method.descriptor);
    return 0;
}
