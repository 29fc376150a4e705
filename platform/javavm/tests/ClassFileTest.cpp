/*
 * Tests the class file parser on bytes that a writer builds in memory, so no compiled class is
 * needed. One large class checks that what was written comes back, and every shorter prefix of it
 * must be refused. A bare class serves for damage at chosen offsets, since its layout is short
 * enough to count by hand. Parses is for checks that need only the verdict, not the parsed file or
 * the error text.
 */
#include "ClassFile.h"
#include "ClassFileWriter.h"

#include <gtest/gtest.h>

#include <cstring>

using javafixtures::ClassFileWriter;
using javavm::ClassFile;

namespace {

// Writes one class and keeps the pool slot of each constant it asks for, so that a test can look
// the constant up in the parsed pool. Order matters in the constructor: methodRef must exist
// before the handle that refers to it.
struct Fixture {
    ClassFileWriter writer{"pkg/Shape", "java/lang/Object", 0x0421};
    uint16_t integer, floating, longValue, doubleValue, string, fieldRef, methodRef, interfaceRef, handle,
        type, dynamic, invoke, module, package;

    Fixture() {
        writer.Interface("java/lang/Runnable").Interface("pkg/Named");
        writer.Field(0x0019, "SIDES", "I").Field(0x0002, "name", "Ljava/lang/String;");
        writer.Method(0x0001, "<init>", "()V").Method(0x0401, "area", "(D[I)D");
        integer = writer.Integer(-7);
        floating = writer.Float(1.5f);
        // Needs 33 bits, so a parser that dropped the high half of a long would be caught.
        longValue = writer.Long(0x123456789LL);
        doubleValue = writer.Double(2.25);
        string = writer.String("text");
        fieldRef = writer.MemberRef(javavm::kFieldref, "pkg/Shape", "name", "Ljava/lang/String;");
        methodRef = writer.MemberRef(javavm::kMethodref, "pkg/Shape", "area", "(D[I)D");
        interfaceRef = writer.MemberRef(javavm::kInterfaceMethodref, "java/lang/Runnable", "run", "()V");
        handle = writer.MethodHandle(5, methodRef);
        type = writer.MethodType("()V");
        dynamic = writer.Dynamic(javavm::kDynamic, 0, "c", "I");
        invoke = writer.Dynamic(javavm::kInvokeDynamic, 0, "run", "()Ljava/lang/Runnable;");
        module = writer.Module("shapes");
        package = writer.Package("pkg");
        writer.Attribute("SourceFile", {0, 1});
    }
};

bool Parses(const std::vector<uint8_t>& bytes) {
    ClassFile file;
    std::string error;
    return ClassFile::Parse(bytes.data(), bytes.size(), &file, &error);
}

} // namespace

TEST(ClassFile, ReadsEveryConstantTagAndEveryMember) {
    Fixture f;
    std::vector<uint8_t> bytes = f.writer.Bytes();
    ClassFile file;
    std::string error;
    ASSERT_TRUE(ClassFile::Parse(bytes.data(), bytes.size(), &file, &error)) << error;

    EXPECT_EQ(0x0421, file.flags);
    EXPECT_EQ("pkg/Shape", file.thisClass);
    EXPECT_EQ("java/lang/Object", file.superClass);
    // The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ((std::vector<std::string>{"java/lang/Runnable", "pkg/Named"}), file.interfaces);
    ASSERT_EQ(2u, file.fields.size());
    EXPECT_EQ(0x0019, file.fields[0].flags);
    EXPECT_EQ("SIDES", file.fields[0].name);
    EXPECT_EQ("Ljava/lang/String;", file.fields[1].descriptor);
    ASSERT_EQ(2u, file.methods.size());
    EXPECT_EQ("area", file.methods[1].name);
    EXPECT_EQ("(D[I)D", file.methods[1].descriptor);
    EXPECT_EQ(0x0401, file.methods[1].flags);

    const std::vector<javavm::Constant>& pool = file.pool;
    // -7 in 32 bits is 0xFFFFFFF9; the comparison also fails if the value is sign-extended to 64
    // bits.
    EXPECT_EQ(0xFFFFFFF9u, pool[f.integer].bits);
    float single;
    // Narrowed before the copy, so that the four bytes taken are the low ones whatever the byte
    // order.
    uint32_t singleBits = static_cast<uint32_t>(pool[f.floating].bits);
    std::memcpy(&single, &singleBits, sizeof single);
    EXPECT_EQ(1.5f, single);
    EXPECT_EQ(0x123456789u, pool[f.longValue].bits);
    EXPECT_EQ(0, pool[f.longValue + 1].tag) << "a long takes two slots";
    double twice;
    std::memcpy(&twice, &pool[f.doubleValue].bits, sizeof twice);
    EXPECT_EQ(2.25, twice);
    // A string constant holds the slot of its text, not the text, so the lookup goes through the
    // pool twice; type, module and package below do the same.
    EXPECT_EQ("text", pool[pool[f.string].first].text);
    EXPECT_EQ(javavm::kFieldref, pool[f.fieldRef].tag);
    EXPECT_EQ(javavm::kInterfaceMethodref, pool[f.interfaceRef].tag);
    EXPECT_EQ(5, pool[f.handle].first);
    EXPECT_EQ(f.methodRef, pool[f.handle].second);
    EXPECT_EQ("()V", pool[pool[f.type].first].text);
    EXPECT_EQ(javavm::kDynamic, pool[f.dynamic].tag);
    EXPECT_EQ(javavm::kInvokeDynamic, pool[f.invoke].tag);
    EXPECT_EQ("shapes", pool[pool[f.module].first].text);
    EXPECT_EQ("pkg", pool[pool[f.package].first].text);
}

TEST(ClassFile, RefusesEveryPrefixOfAValidFile) {
    std::vector<uint8_t> bytes = Fixture().writer.Bytes();
    ASSERT_TRUE(Parses(bytes));
    // Runs from empty input up to one byte short of the whole file.
    for (size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        ClassFile file;
        std::string error;
        EXPECT_FALSE(ClassFile::Parse(bytes.data(), size, &file, &error));
        EXPECT_FALSE(error.empty());
        // Even a cut in the last bytes, long after the class name, must leave no half-filled
        // result.
        EXPECT_TRUE(file.thisClass.empty());
    }
}

TEST(ClassFile, RefusesDamagedFiles) {
    // A bare class: pool 1 Utf8 "A", 2 Class A; 14 bytes of flags, classes and empty counts follow.
    const std::vector<uint8_t> valid = ClassFileWriter("A", "").Bytes();
    ASSERT_TRUE(Parses(valid));
    struct Case {
        const char* what;
        size_t offset; // from the start, or from the end when fromEnd
        bool fromEnd;
        std::vector<uint8_t> bytes;
    };
    // Counted from the start, the magic number is at 0, the pool count at 8 and the first
    // constant's tag at 10. Counted from the end, this class is at 12, the interface count at 8
    // and the attribute count at 2.
    const Case cases[] = {
        {"wrong magic number", 0, false, {0xCA, 0xFE, 0xBA, 0xBF}},
        {"unknown constant tag", 10, false, {2}},
        {"pool count of zero", 8, false, {0, 0}},
        {"this class naming a Utf8 entry", 12, true, {0, 1}},
        {"this class beyond the pool", 12, true, {0, 9}},
        {"interface count past the end", 8, true, {0, 1}},
        {"attribute count past the end", 2, true, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = valid;
        size_t at = c.fromEnd ? bytes.size() - c.offset : c.offset;
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        EXPECT_FALSE(Parses(bytes));
    }
    std::vector<uint8_t> longer = valid;
    longer.push_back(0);
    EXPECT_FALSE(Parses(longer)) << "extra bytes after the attributes";
}

TEST(ClassFile, RefusesALongInTheLastPoolSlot) {
    ClassFileWriter writer("A", "");
    writer.Long(1);
    std::vector<uint8_t> bytes = writer.Bytes();
    // The long takes slots 3 and 4, which makes the count 5; lowered to 4, it leaves slot 3 as the
    // last one.
    bytes[9] = static_cast<uint8_t>(bytes[9] - 1); // the pool count then ends inside the long
    EXPECT_FALSE(Parses(bytes));
}
