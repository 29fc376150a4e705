/*
 * Checks how the run time reads and writes fields and calls methods of a host program through a
 * JNI-style function table. A fake host, playing either a Java machine or an Eiffel program, logs
 * the table slot of each call it receives, so a test can compare the exact sequence as well as the
 * values. A successful access is a lookup, a check for a pending exception and then one typed
 * call, chosen by the type letter in the signature. The first tests walk tables of the types, the
 * later ones cover references, the faults and their texts, and an exception raised during a
 * lookup.
 */
#include "HostAccess.h"

#include "RegisteredHost.h"

#include <cstring>
#include <string>
#include <vector>

using namespace zvhost;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// A cell whose every byte is set, so a write shows how many of them reach the program.
jvalue Pattern() {
    // On a little-endian machine the lowest byte comes first, so a one-byte write carries 0x11, a
    // two-byte write 0x2211 and a four-byte write 0x44332211.
    jvalue cell;
    cell.j = static_cast<jlong>(0x8877665544332211ull);
    return cell;
}

// A float fills the low 32 bits of a cell, and widening leaves the upper half zero: 1.5f is
// expected as 0x3FC00000. Stray upper bytes in a result would therefore fail the comparison.
unsigned long long FloatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A double fills the whole cell, so no widening is needed: 2.25 is 0x4002000000000000.
unsigned long long DoubleBits(double value) {
    return CellBits(MakeDouble(value));
}

// ACCOUNT has an instance and a static field of every basic type and a method returning each;
// each method answers its cell and records the argument block it was given.
struct Account {
    explicit Account(HostKind kind) : host(kind) {
        FakeClass& cls = host.DefineClass("ACCOUNT");
        // "Q" and the empty signature name no type the run time knows. They are defined all the
        // same so that the lookup succeeds and the refusal has to come from the run time. The
        // field names follow from the type: "fI", "sI", and plain "f" and "s" for the empty one.
        for (const char* type : {"Z", "B", "C", "S", "I", "J", "F", "D", "Q", ""}) {
            cls.AddField(std::string("f") + type, type);
            cls.AddStaticField(std::string("s") + type, type);
        }
        for (const char* result : {"Z", "B", "C", "S", "I", "J", "F", "D", "V", "Q"}) {
            // The body captures this, so an Account must stay where it was built; a copy's methods
            // would still report to the first object. It reads answer at the time of the call, so
            // a test may set it after construction.
            auto body = [this](FakeHost&, jobject, const jvalue* args) {
                seenArgs = args;
                return answer;
            };
            cls.AddMethod(std::string("m") + result, std::string("(I)") + result, body);
            // The instance and the static method share name, signature and body, so one table row
            // can serve both kinds of call.
            cls.AddStaticMethod(std::string("m") + result, std::string("(I)") + result, body);
        }
        // A signature without parentheses, which the host accepts; the body is there to complete
        // the definition, as the run time must give up before calling it.
        cls.AddMethod("noParens", "I", [](FakeHost&, jobject, const jvalue*) { return MakeInt(1); });
        object = host.NewObject("ACCOUNT");
        cls_ = host.ClassHandle("ACCOUNT");
    }
    RegisteredHost host;
    jobject object;
    jclass cls_;
    jvalue answer = ZeroCell();
    // The address of the block and not its contents, so a test can tell whether the block was
    // passed on or copied.
    const jvalue* seenArgs = nullptr;
};

// One type letter with the slots it must use. For a Java machine the field's type and the
// signature agree; an Eiffel boolean or character field is asked for as "I".
struct FieldCase {
    HostKind kind;
    const char* field;     // the model's field (its type is in its name)
    const char* signature; // what the run time asks with
    // Expected slot numbers for the four kinds of access, each the last call in its sequence.
    int get, getStatic, set, setStatic;
    jvalue stored;                     // what the field holds
    unsigned long long read;           // the cell a read yields
    unsigned long long passed;         // what a write of Pattern() hands to the program
    unsigned long long storedAfterSet; // what the field holds afterwards
};

// Reads must leave the unused upper bytes zero: the byte -2 is expected as 0xFE and the int -2 as
// 0xFFFFFFFE, not sign-extended over the cell. In the Eiffel rows passed and storedAfterSet can
// differ, because the run time hands over a full int and the field keeps what its own type holds:
// 0x01 for the boolean, 0x2211 for the character.
const FieldCase kFieldCases[] = {
    {HostKind::Java, "Z", "Z", 96, 146, 105, 155, MakeBoolean(true), 0x01, 0x11, 0x11},
    {HostKind::Java, "B", "B", 97, 147, 106, 156, MakeByte(-2), 0xFE, 0x11, 0x11},
    {HostKind::Java, "C", "C", 98, 148, 107, 157, MakeChar(0xBEEF), 0xBEEF, 0x2211, 0x2211},
    {HostKind::Java, "S", "S", 99, 149, 108, 158, MakeShort(-3), 0xFFFD, 0x2211, 0x2211},
    {HostKind::Java, "I", "I", 100, 150, 109, 159, MakeInt(-2), 0xFFFFFFFE, 0x44332211, 0x44332211},
    {HostKind::Java, "J", "J", 101, 151, 110, 160, MakeLong(-5), 0xFFFFFFFFFFFFFFFB, 0x8877665544332211,
     0x8877665544332211},
    {HostKind::Java, "F", "F", 102, 152, 111, 161, MakeFloat(1.5f), FloatBits(1.5f), 0x44332211, 0x44332211},
    {HostKind::Java, "D", "D", 103, 153, 112, 162, MakeDouble(2.25), DoubleBits(2.25), 0x8877665544332211,
     0x8877665544332211},
    // An Eiffel program is read and written through "I" and "D" only, booleans and characters included.
    {HostKind::Eiffel, "I", "I", 100, 150, 109, 159, MakeInt(-2), 0xFFFFFFFE, 0x44332211, 0x44332211},
    {HostKind::Eiffel, "Z", "I", 100, 150, 109, 159, MakeBoolean(true), 0x01, 0x44332211, 0x01},
    {HostKind::Eiffel, "C", "I", 100, 150, 109, 159, MakeChar('A'), 0x41, 0x44332211, 0x2211},
    {HostKind::Eiffel, "D", "D", 103, 153, 112, 162, MakeDouble(2.25), DoubleBits(2.25), 0x8877665544332211,
     0x8877665544332211},
};

std::string Trace(const FieldCase& c) {
    return std::string(KindName(c.kind)) + " field " + c.field + " as " + c.signature;
}

} // namespace

TEST(HostAccess, EachTypeLetterReadsAndWritesThroughItsOwnSlot) {
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(Trace(c));
        // A new host for each row, so no value or log entry carries over from the previous type.
        Account account(c.kind);
        FakeHost& host = account.host;
        std::string field = std::string("f") + c.field;
        std::string statik = std::string("s") + c.field;

        host.SetFieldValue(account.object, field, c.stored);
        // Cleared after the setup, so that the slots compared below belong to the read alone.
        host.ClearLog();
        EXPECT_EQ(c.read, CellBits(zvrt_internal_get_field(account.cls_, account.object, field.c_str(),
                                                           c.signature)));
        // The lookup by name and signature (94), the check for a pending exception (15) and the
        // typed read. ElementsAre is exact, so an extra call to the host would fail as well.
        EXPECT_THAT(host.Slots(), ElementsAre(94, 15, c.get));

        host.ClearLog();
        zvrt_internal_set_field(account.cls_, account.object, field.c_str(), c.signature, Pattern());
        EXPECT_THAT(host.Slots(), ElementsAre(94, 15, c.set));
        // Two separate checks: the log shows what the run time handed over, the field what the
        // host made of it.
        EXPECT_EQ(c.passed, CellBits(host.Log().back().value));
        EXPECT_EQ(c.storedAfterSet, CellBits(host.FieldValue(account.object, field)));

        host.ClearLog();
        // The static field is written before it is read, because the setup above gave a value to
        // the instance field only.
        zvrt_internal_set_static_field(account.cls_, statik.c_str(), c.signature, Pattern());
        EXPECT_THAT(host.Slots(), ElementsAre(144, 15, c.setStatic));
        EXPECT_EQ(c.storedAfterSet, CellBits(host.StaticValue("ACCOUNT", statik)));

        host.ClearLog();
        jvalue read = zvrt_internal_get_static_field(account.cls_, statik.c_str(), c.signature);
        EXPECT_THAT(host.Slots(), ElementsAre(144, 15, c.getStatic));
        // Compared with the value the host logged for this read, since c.read belongs to the
        // instance field's starting value.
        EXPECT_EQ(CellBits(host.Log().back().value), CellBits(read));
    }
}

namespace {

// One result letter with its instance and static call slots, the cell the host's method answers
// and the cell the caller must receive.
struct CallCase {
    HostKind kind;
    const char* method;
    const char* signature;
    int call, callStatic;
    jvalue answer;
    unsigned long long result;
};

// Results follow the same rule as field reads: the byte -1 comes back as 0xFF with the rest of the
// cell zero. The "V" rows let the method answer 99 and still expect 0, so a void call must not
// pass on what the host left in the cell.
const CallCase kCallCases[] = {
    {HostKind::Java, "mZ", "(I)Z", 39, 119, MakeBoolean(true), 0x01},
    {HostKind::Java, "mB", "(I)B", 42, 122, MakeByte(-1), 0xFF},
    {HostKind::Java, "mC", "(I)C", 45, 125, MakeChar(0xBEEF), 0xBEEF},
    {HostKind::Java, "mS", "(I)S", 48, 128, MakeShort(-1), 0xFFFF},
    {HostKind::Java, "mI", "(I)I", 51, 131, MakeInt(-1), 0xFFFFFFFF},
    {HostKind::Java, "mJ", "(I)J", 54, 134, MakeLong(-1), 0xFFFFFFFFFFFFFFFF},
    {HostKind::Java, "mF", "(I)F", 57, 137, MakeFloat(1.5f), FloatBits(1.5f)},
    {HostKind::Java, "mD", "(I)D", 60, 140, MakeDouble(2.25), DoubleBits(2.25)},
    {HostKind::Java, "mV", "(I)V", 63, 143, MakeInt(99), 0},
    // An Eiffel routine is called under "()I", "()D" or "()V", whatever its arguments.
    {HostKind::Eiffel, "mI", "()I", 51, 131, MakeInt(-1), 0xFFFFFFFF},
    {HostKind::Eiffel, "mZ", "()I", 51, 131, MakeBoolean(true), 0x01},
    {HostKind::Eiffel, "mD", "()D", 60, 140, MakeDouble(2.25), DoubleBits(2.25)},
    {HostKind::Eiffel, "mV", "()V", 63, 143, MakeInt(99), 0},
};

} // namespace

TEST(HostAccess, EachResultLetterCallsThroughItsOwnSlotWithTheArgumentBlockAsGiven) {
    for (const CallCase& c : kCallCases) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + " " + c.method + c.signature);
        Account account(c.kind);
        FakeHost& host = account.host;
        account.answer = c.answer;
        jvalue block[32] = {};
        block[0] = MakeInt(7);

        host.ClearLog();
        EXPECT_EQ(c.result,
                  CellBits(zvrt_internal_call_method(account.object, c.method, c.signature, block)));
        // An instance call first asks the object for its class (31), then looks the method up (33)
        // and checks for an exception (15). The static call below is given the class and so starts
        // at its own lookup, 113.
        EXPECT_THAT(host.Slots(), ElementsAre(31, 33, 15, c.call));
        EXPECT_EQ(block, account.seenArgs);

        host.ClearLog();
        // Reset, so that the address left by the instance call cannot satisfy the check after the
        // static one.
        account.seenArgs = nullptr;
        EXPECT_EQ(c.result,
                  CellBits(zvrt_internal_call_static_method(account.cls_, c.method, c.signature, block)));
        EXPECT_THAT(host.Slots(), ElementsAre(113, 15, c.callStatic));
        EXPECT_EQ(block, account.seenArgs);
    }
}

TEST(HostAccess, ReferencesTravelWholeThroughTheObjectSlots) {
    RegisteredHost host(HostKind::Java);
    host.DefineClass("ACCOUNT")
        .AddField("owner", "Ljava/lang/String;")
        .AddStaticField("all", "[I")
        .AddMethod("name", "()Ljava/lang/String;",
                   [](FakeHost& h, jobject self, const jvalue*) { return h.FieldValue(self, "owner"); });
    jobject account = host.NewObject("ACCOUNT");
    jclass cls = host.ClassHandle("ACCOUNT");
    jstring owner = host.NewString("Smith");
    jobject all = host.NewArray("I", {MakeInt(1)});

    // Both fields are written before they are read, so the reads below must return the very
    // references stored here.
    zvrt_internal_set_field(cls, account, "owner", "Ljava/lang/String;", MakeRef(owner));
    zvrt_internal_set_static_field(cls, "all", "[I", MakeRef(all));
    EXPECT_EQ(owner, zvrt_internal_get_field(cls, account, "owner", "Ljava/lang/String;").l);
    EXPECT_EQ(all, zvrt_internal_get_static_field(cls, "all", "[I").l);
    EXPECT_EQ(owner, zvrt_internal_call_method(account, "name", "()Ljava/lang/String;", nullptr).l);
    // The log is never cleared here, so it holds all five accesses in order: three slots for each
    // field access and four for the call. "owner" is looked up by 94 for the write and again for
    // the read, so no field id is kept between accesses. Objects ("L...;") and arrays ("[I") share
    // the same slots.
    EXPECT_THAT(host.Slots(),
                ElementsAreArray({94, 15, 104, 144, 15, 154, 94, 15, 95, 144, 15, 145, 31, 33, 15, 36}));
}

namespace {

// A fault to provoke and what must be seen of it, both by the host and by the caller.
struct FailureCase {
    HostKind kind;
    const char* what;
    // Takes the Account as a parameter because the table is built first and each case then runs
    // against a new Account of its own kind.
    std::function<void(Account&)> call;
    std::vector<int> slots;  // every call the program saw
    const char* description; // of the exception thrown
    bool featureException;   // a CFeatureException still without class name, else a plain description
};

std::vector<FailureCase> FailureCases() {
    const jvalue zero = ZeroCell();
    auto getField = [](const char* name, const char* sig) {
        // Captures by value, since the function returned outlives the parameters of its builder;
        // the names and signatures it points to are string literals.
        return [=](Account& a) { zvrt_internal_get_field(a.cls_, a.object, name, sig); };
    };
    auto setField = [zero](const char* name, const char* sig) {
        return [=](Account& a) { zvrt_internal_set_field(a.cls_, a.object, name, sig, zero); };
    };
    auto getStatic = [](const char* name, const char* sig) {
        return [=](Account& a) { zvrt_internal_get_static_field(a.cls_, name, sig); };
    };
    auto setStatic = [zero](const char* name, const char* sig) {
        return [=](Account& a) { zvrt_internal_set_static_field(a.cls_, name, sig, zero); };
    };
    auto call = [](const char* name, const char* sig) {
        return [=](Account& a) { zvrt_internal_call_method(a.object, name, sig, nullptr); };
    };
    auto callStatic = [](const char* name, const char* sig) {
        return [=](Account& a) { zvrt_internal_call_static_method(a.cls_, name, sig, nullptr); };
    };
    // A Java machine leaves a throwable pending after a failed lookup (cleared at once: 15, 17); an
    // Eiffel program answers zero alone.
    return {
        {HostKind::Java, "instance read", getField("fI", "J"), {94, 15, 17}, "field not found \n.fI", true},
        {HostKind::Java, "instance write", setField("fI", "J"), {94, 15, 17}, "field not found\n.fI", true},
        {HostKind::Java,
         "static read",
         getStatic("sI", "J"),
         {144, 15, 17},
         "static field not found \n.sI",
         true},
        {HostKind::Java,
         "static write",
         setStatic("sI", "J"),
         {144, 15, 17},
         "static field not found\n.sI",
         true},
        {HostKind::Eiffel, "instance read", getField("fI", "D"), {94, 15}, "field not found \n.fI", true},
        {HostKind::Eiffel,
         "static write",
         setStatic("sD", "I"),
         {144, 15},
         "static field not found\n.sD",
         true},
        {HostKind::Java,
         "unknown method",
         call("mI", "()I"),
         {31, 33, 15, 17},
         "Unknown procedure \n.mI",
         true},
        {HostKind::Eiffel,
         "unknown method",
         call("nothing", "()I"),
         {31, 33, 15},
         "Unknown procedure \n.nothing",
         true},
        {HostKind::Java,
         "unknown static",
         callStatic("mI", "()I"),
         {113, 15, 17},
         "Unknown static procedure \n.mI",
         true},
        {HostKind::Java,
         "void target",
         [](Account&) { zvrt_internal_call_method(nullptr, "mI", "(I)I", nullptr); },
         {},
         "feature call on void target \n.mI",
         true},
        {HostKind::Java,
         "void object of a field",
         [](Account&) { zvrt_internal_get_field(nullptr, nullptr, "fI", "I"); },
         {},
         "field access on void target \n.fI",
         true},
        // The program accepted signatures that name no type the run time knows: no read, write or
        // call follows the lookup.
        {HostKind::Java, "field of no known type", getField("fQ", "Q"), {94, 15}, "invalid tag", false},
        {HostKind::Java, "field of empty signature", setStatic("s", ""), {144, 15}, "invalid tag", false},
        {HostKind::Java,
         "result of no known type",
         call("mQ", "(I)Q"),
         {31, 33, 15},
         "invalid feature signature",
         false},
        {HostKind::Java,
         "signature without parenthesis",
         call("noParens", "I"),
         {31, 33, 15},
         "invalid feature signature",
         false},
    };
}

} // namespace

// The slot lists show how far each access got. A failed lookup ends after the exception check,
// with 17 added if something was pending; a void target is refused before the host is called at
// all; an unknown type letter is noticed only after a successful lookup.
TEST(HostAccess, FaultsRaiseTheirTextsAndLeaveNoHostExceptionPending) {
    for (const FailureCase& c : FailureCases()) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + " " + c.what);
        Account account(c.kind);
        account.host.ClearLog();
        std::unique_ptr<CZVException> thrown = Thrown([&] { c.call(account); });
        // A call that throws nothing leaves thrown null. ASSERT then leaves the whole test, so the
        // remaining cases do not run.
        ASSERT_NE(nullptr, thrown);
        // The comparison is exact down to the blanks: the texts for field reads have a space
        // before the line break, those for field writes have none.
        EXPECT_STREQ(c.description, thrown->GetDescription());
        auto* feature = dynamic_cast<CFeatureException*>(thrown.get());
        EXPECT_EQ(c.featureException, feature != nullptr);
        if (feature) {
            // The class name is not filled in at this level, which is why the texts have nothing
            // between the line break and the dot.
            EXPECT_FALSE(feature->HasClassName());
        }
        EXPECT_THAT(account.host.Slots(), ElementsAreArray(c.slots));
    }
}

TEST(HostAccess, AProgramExceptionDuringALookupIsClearedBeforeTheRunTimeRaisesItsOwn) {
    // An Eiffel host is used because its failed lookups normally leave nothing pending and end at
    // 15. The 17 expected below therefore shows that clearing depends on a pending exception and
    // not on the kind of host.
    Account account(HostKind::Eiffel);
    // The lookup itself makes the program report an exception.
    account.host.FailNext(94, [](FakeHost& h) { h.Raise("EXCEPTION"); });
    account.host.ClearLog();
    // The field and its signature are valid, so the failure forced on slot 94 is the sole reason
    // for the fault. The caller gets the run time's own text and not the host's "EXCEPTION".
    auto thrown = Thrown([&] { zvrt_internal_get_field(account.cls_, account.object, "fI", "I"); });
    ASSERT_NE(nullptr, thrown);
    EXPECT_STREQ("field not found \n.fI", thrown->GetDescription());
    EXPECT_THAT(account.host.Slots(), ElementsAre(94, 15, 17));
}
