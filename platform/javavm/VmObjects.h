// The objects of the stand-in machine. Classes, fields and methods live as long as the
// machine; strings, arrays and throwables live while a reference to them is held.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace javavm {

class Machine;
struct VmObject;
struct VmClass;

// One argument or result, 8 bytes wide like the native interface's value union.
union VmValue {
    uint8_t z;
    int8_t b;
    uint16_t c;
    int16_t s;
    int32_t i;
    int64_t j;
    float f;
    double d;
    VmObject* l;
};

struct VmObject {
    VmClass* klass = nullptr;
    virtual ~VmObject() = default;
};

struct VmString : VmObject {
    std::string utf; // modified UTF-8, as the native interface hands it out
};

struct VmArray : VmObject {
    std::vector<VmObject*> items; // only of objects that live as long as the machine
};

struct VmThrowable : VmObject {
    std::string message;
};

// What an object of a class of the class path holds: the state its natives keep.
struct VmInstanceState {
    virtual ~VmInstanceState() = default;
};

struct VmInstance : VmObject {
    std::unique_ptr<VmInstanceState> state;
};

// A declared field or method, and the java.lang.reflect object that stands for it.
struct VmMember : VmObject {
    VmClass* declaring = nullptr;
    uint16_t flags = 0;
    std::string name;
    std::string descriptor;
};

struct VmClass : VmObject {
    std::string name; // internal ("pkg/Name", "[I"), or the keyword of a primitive type ("int")
    uint16_t modifiers = 0;
    bool primitive = false;
    VmClass* super = nullptr;
    VmClass* component = nullptr; // of an array class
    std::vector<VmClass*> interfaces;
    std::vector<VmMember*> fields;
    std::vector<VmMember*> methods;
};

using NativeBody = std::function<VmValue(Machine&, VmObject* self, const VmValue* args)>;

// A method the machine can run; its address is the method identifier handed out.
struct VmNative {
    const char* className;
    const char* name;
    const char* signature;
    bool isStatic;
    NativeBody body;
};

} // namespace javavm
