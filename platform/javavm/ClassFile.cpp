// Reads class files with every read bounded by the file's length; a fault anywhere is a
// ClassFormat exception inside, a refusal with its reason outside.
#include "ClassFile.h"

#include <stdexcept>

namespace javavm {
namespace {

constexpr uint32_t kMagic = 0xCAFEBABE;

// Thrown from any depth of the parser and caught only in ClassFile::Parse, which turns it into the
// error text.
struct ClassFormat : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads numbers with the highest byte first and moves on past what it read. It does not own the
// bytes, which must outlive it.
class BigEndianReader {
public:
    BigEndianReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t U1() { return static_cast<uint8_t>(Take(1)); }
    uint16_t U2() { return static_cast<uint16_t>(Take(2)); }
    uint32_t U4() { return static_cast<uint32_t>(Take(4)); }
    // The high half is read in a statement of its own, because the operands of | have no fixed
    // order of evaluation and the halves could otherwise be swapped.
    uint64_t U8() {
        uint64_t high = U4();
        return high << 32 | U4();
    }
    std::string Bytes(size_t n) {
        Need(n);
        std::string text(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return text;
    }
    void Skip(size_t n) {
        Need(n);
        pos_ += n;
    }
    bool AtEnd() const { return pos_ == size_; }

private:
    // pos_ never passes size_, so the subtraction cannot wrap, whereas pos_ + n could for a huge
    // n.
    void Need(size_t n) const {
        if (size_ - pos_ < n)
            throw ClassFormat("truncated class file");
    }
    uint64_t Take(size_t n) {
        Need(n);
        uint64_t value = 0;
        for (size_t i = 0; i < n; ++i)
            value = value << 8 | data_[pos_ + i];
        pos_ += n;
        return value;
    }
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// Walks the file once from front to back and fills the ClassFile it was given. The order of the
// reads is the layout of the format, so no step can be moved.
class Parser {
public:
    Parser(const uint8_t* data, size_t size, ClassFile& out) : in_(data, size), out_(out) {}

    void Run() {
        if (in_.U4() != kMagic)
            throw ClassFormat("bad magic number");
        out_.minorVersion = in_.U2();
        out_.majorVersion = in_.U2();
        // Names are looked up in the pool from here on, so it must be complete and checked first.
        // The check waits for the whole pool because an entry may refer to a later one.
        ReadPool();
        CheckPool();
        out_.flags = in_.U2();
        out_.thisClass = ClassName(in_.U2());
        // Index 0 means there is no super class, as for java/lang/Object, and must not reach
        // ClassName, which refuses it.
        uint16_t super = in_.U2();
        out_.superClass = super == 0 ? std::string() : ClassName(super);
        for (uint16_t n = in_.U2(); n > 0; --n)
            out_.interfaces.push_back(ClassName(in_.U2()));
        ReadMembers(out_.fields);
        ReadMembers(out_.methods);
        SkipAttributes();
        if (!in_.AtEnd())
            throw ClassFormat("extra bytes after the class attributes");
    }

private:
    // The stored count is one more than the highest slot, so a count of 5 means slots 1 to 4. Slot
    // 0 stays a default entry with tag 0.
    void ReadPool() {
        uint16_t count = in_.U2();
        if (count == 0)
            throw ClassFormat("empty constant pool count");
        out_.pool.assign(count, Constant());
        for (uint16_t i = 1; i < count; ++i) {
            Constant& c = out_.pool[i];
            c.tag = in_.U1();
            if (ReadEntry(c)) {
                // With a count of 5, a long in slot 4 would need slot 5 and is refused; one in
                // slot 3 takes slot 4 as well and ends the loop.
                if (i + 1 >= count)
                    throw ClassFormat("long or double in the last pool slot");
                ++i; // a long or a double takes two slots
            }
        }
    }

    // Reads the body of one entry; true when it takes two slots.
    bool ReadEntry(Constant& c) {
        switch (c.tag) {
        case kUtf8:
            c.text = in_.Bytes(in_.U2());
            return false;
        case kInteger:
        case kFloat:
            c.bits = in_.U4();
            return false;
        case kLong:
        case kDouble:
            c.bits = in_.U8();
            return true;
        case kClass:
        case kString:
        case kMethodType:
        case kModule:
        case kPackage:
            c.first = in_.U2();
            return false;
        // The first part of a method handle is a single byte, a reference kind and not a pool
        // index.
        case kMethodHandle:
            c.first = in_.U1();
            c.second = in_.U2();
            return false;
        case kFieldref:
        case kMethodref:
        case kInterfaceMethodref:
        case kNameAndType:
        case kDynamic:
        case kInvokeDynamic:
            c.first = in_.U2();
            c.second = in_.U2();
            return false;
        default:
            throw ClassFormat("unknown constant pool tag " + std::to_string(c.tag));
        }
    }

    // Tag 0 marks the unused slots, so an index that lands on the second half of a long or double
    // fails here too.
    bool IsTag(uint16_t index, uint8_t tag) const {
        return index > 0 && index < out_.pool.size() && out_.pool[index].tag == tag;
    }

    void Expect(uint16_t index, uint8_t tag) const {
        if (!IsTag(index, tag))
            throw ClassFormat("constant pool index " + std::to_string(index) + " of the wrong kind");
    }

    static bool IsMemberRef(uint8_t tag) {
        return tag == kFieldref || tag == kMethodref || tag == kInterfaceMethodref;
    }

    // Checks the kind of each entry's targets but does not follow them further; the targets are
    // checked when the loop reaches them.
    void CheckPool() const {
        for (const Constant& c : out_.pool) {
            switch (c.tag) {
            case kClass:
            case kString:
            case kMethodType:
            case kModule:
            case kPackage:
                Expect(c.first, kUtf8);
                break;
            case kFieldref:
            case kMethodref:
            case kInterfaceMethodref:
                Expect(c.first, kClass);
                Expect(c.second, kNameAndType);
                break;
            case kNameAndType:
                Expect(c.first, kUtf8);
                Expect(c.second, kUtf8);
                break;
            // The first number of these entries points into the bootstrap methods attribute and
            // not into the pool, so only the second is checked.
            case kDynamic:
            case kInvokeDynamic:
                Expect(c.second, kNameAndType);
                break;
            case kMethodHandle:
                // The range test on the second index comes before the lookup it protects. Index 0
                // passes it but has tag 0, which is no member reference.
                if (c.first < 1 || c.first > 9 || c.second >= out_.pool.size() ||
                    !IsMemberRef(out_.pool[c.second].tag))
                    throw ClassFormat("bad method handle");
                break;
            default:
                break;
            }
        }
    }

    const std::string& Utf8(uint16_t index) const {
        Expect(index, kUtf8);
        return out_.pool[index].text;
    }

    // Takes two steps, from the class entry to the Utf8 entry holding its name. The reference
    // points into the pool, which must not be resized while it is in use.
    const std::string& ClassName(uint16_t index) const {
        Expect(index, kClass);
        return Utf8(out_.pool[index].first);
    }

    // Serves fields and methods alike, since both are stored as flags, name, descriptor and
    // attributes. The descriptor's text is taken over without checking its syntax.
    void ReadMembers(std::vector<ClassMember>& members) {
        for (uint16_t n = in_.U2(); n > 0; --n) {
            ClassMember m;
            m.flags = in_.U2();
            m.name = Utf8(in_.U2());
            m.descriptor = Utf8(in_.U2());
            SkipAttributes();
            members.push_back(std::move(m));
        }
    }

    // The contents are passed over, but the name index must still be a Utf8 entry and the length
    // must fit in the rest of the file.
    void SkipAttributes() {
        for (uint16_t n = in_.U2(); n > 0; --n) {
            Utf8(in_.U2());
            in_.Skip(in_.U4());
        }
    }

    BigEndianReader in_;
    ClassFile& out_;
};

} // namespace

bool ClassFile::Parse(const uint8_t* data, size_t size, ClassFile* out, std::string* error) {
    *out = ClassFile();
    // Parser fills *out as it goes, so a fault halfway leaves parts behind, and the handler
    // empties it again. Exceptions other than ClassFormat, such as running out of memory, pass
    // through to the caller.
    try {
        Parser(data, size, *out).Run();
        return true;
    } catch (const ClassFormat& e) {
        *error = e.what();
        *out = ClassFile();
        return false;
    }
}

} // namespace javavm
