// The parts of a Java class file that reflection answers from: the constant pool, the flags, this
// and the super class, the interfaces, the fields and the methods. Every size and index is checked
// against the bytes given, so a damaged file is refused instead of read past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace javavm {

enum ConstantTag : uint8_t {
    kUtf8 = 1,
    kInteger = 3,
    kFloat = 4,
    kLong = 5,
    kDouble = 6,
    kClass = 7,
    kString = 8,
    kFieldref = 9,
    kMethodref = 10,
    kInterfaceMethodref = 11,
    kNameAndType = 12,
    kMethodHandle = 15,
    kMethodType = 16,
    kDynamic = 17,
    kInvokeDynamic = 18,
    kModule = 19,
    kPackage = 20,
};

// One slot of the constant pool; slot 0 and the slot after a long or double keep tag 0.
struct Constant {
    uint8_t tag = 0;
    uint16_t first = 0;  // the first index (or the reference kind of a method handle)
    uint16_t second = 0; // the second index, where the tag has one
    uint64_t bits = 0;   // the value of an integer, float, long or double, as stored
    std::string text;    // the bytes of a Utf8 entry (modified UTF-8, kept as stored)
};

struct ClassMember {
    uint16_t flags = 0;
    std::string name;
    std::string descriptor;
};

struct ClassFile {
    uint16_t minorVersion = 0;
    uint16_t majorVersion = 0;
    uint16_t flags = 0;
    std::string thisClass;  // internal form, "java/lang/String"
    std::string superClass; // empty for a class without one
    std::vector<std::string> interfaces;
    std::vector<ClassMember> fields;
    std::vector<ClassMember> methods;
    std::vector<Constant> pool;

    // Fills *out from size bytes; false with a short reason in *error when they are not a
    // well-formed class file (nothing beyond data + size is read).
    static bool Parse(const uint8_t* data, size_t size, ClassFile* out, std::string* error);
};

} // namespace javavm
