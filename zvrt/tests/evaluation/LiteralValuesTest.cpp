/*
 * Reads the values of literal and constant expression items, which the tests build by hand from a
 * kind letter and a value property. The tag found on the value decides which member of the
 * returned cell is filled, and the caller may name the tag expected or pass 0 to take whatever is
 * stored. Strings come back as the stored text or as new strings of the host's program. The
 * functions tested here throw their failures, so the tests catch these with Thrown and look at no
 * pending slot.
 */
#include "LiteralValues.h"

#include "PropertyIds.h"
#include "RegisteredHost.h"
#include "zvfileio/zvfileio.h"

#include <functional>
#include <string>

using namespace zvhost;
using ::testing::ElementsAre;

namespace {

// An expression item with its kind letter (none for 0) and, when asked, a value item.
class Expression {
public:
    // Kind 0 leaves the letter's property out altogether, which is how the tests below bring about
    // the "Tag missed" faults.
    explicit Expression(char kind) : item_(zvf_create_property(zvid::SortedTag, zvid::Callback, nullptr)) {
        if (kind)
            zvf_set_prop_char(zvf_add_property(item_, zvid::CharacterTag, zvid::FeatureKind, nullptr), kind);
    }
    ~Expression() { zvf_delete_property(item_); }
    // The destructor deletes item_, so a copy would delete the same item twice.
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;
    // Adds the value property without content; the caller stores into it through the pointer
    // returned.
    stobject* Value(int tag) { return zvf_add_property(item_, tag, zvid::Value, nullptr); }
    stobject* Item() const { return item_; }

private:
    stobject* item_;
};

} // namespace

TEST(LiteralValues, EachValueTagFillsItsMemberOfAZeroedCell) {
    struct Case {
        const char* what;
        int tag;
        std::function<void(stobject*)> store;
        // The whole cell as one 64-bit number, so bits left over outside the filled member would
        // show. The integer -2 gives 0xFFFFFFFE with a zero upper half, and the character 0xE9
        // stays 0xE9 without being extended by its sign. The double 2.25 is 1.125 times 2, which
        // gives the exponent bits 0x400 and a fraction starting with 2.
        unsigned long long cell;
    } cases[] = {
        {"integer", zvid::IntegerTag, [](stobject* v) { zvf_set_prop_int(v, -2); }, 0xFFFFFFFE},
        {"boolean", zvid::BooleanTag, [](stobject* v) { zvf_set_prop_boo(v, 1); }, 0x01},
        {"character", zvid::CharacterTag, [](stobject* v) { zvf_set_prop_char(v, 'A'); }, 0x41},
        {"character above 127", zvid::CharacterTag, [](stobject* v) { zvf_set_prop_char(v, '\xE9'); }, 0xE9},
        {"double", zvid::DoubleTag, [](stobject* v) { zvf_set_prop_double(v, 2.25); }, 0x4002000000000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Expression literal('L');
        c.store(literal.Value(c.tag));
        EXPECT_EQ(c.cell, CellBits(zvrt_internal_get_literal_value(literal.Item(), c.tag, false)));
        // With 0 as the expected tag the stored tag alone decides, and the cell must come out the
        // same.
        EXPECT_EQ(c.cell, CellBits(zvrt_internal_get_literal_value(literal.Item(), 0, false)));
    }
}

TEST(LiteralValues, AStringIsTheStoredTextOrEachTimeANewStringOfTheProgram) {
    RegisteredHost host(HostKind::Java);
    // A constant is read the same way as a literal.
    Expression constant('C');
    zvf_set_prop_str(constant.Value(zvid::StringTag), "Smith");
    stobject* value = zvf_get_prop(constant.Item(), zvid::Value);

    jvalue stored = zvrt_internal_get_literal_value(constant.Item(), zvid::StringTag, false);
    // Without the request for a new string, the reference member carries the address of the stored
    // characters. It is no object of the host and must not be used as one.
    EXPECT_EQ(static_cast<const void*>(zvf_get_prop_str(value)), static_cast<const void*>(stored.l));
    EXPECT_EQ(stored.l, zvrt_internal_get_literal_value(constant.Item(), 0, false).l);
    EXPECT_TRUE(host.Log().empty());

    jobject first = zvrt_internal_get_literal_value(constant.Item(), 0, true).l;
    jobject second = zvrt_internal_get_literal_value(constant.Item(), 0, true).l;
    EXPECT_NE(first, second);
    EXPECT_EQ("Smith", host.Text(first));
    EXPECT_EQ("Smith", host.Text(second));
    // Both strings take the same pair of host calls, so nothing is kept from the first to spare
    // the second.
    EXPECT_THAT(host.Slots(), ElementsAre(167, 15, 167, 15));
}

TEST(LiteralValues, KindLetterLIsALiteral) {
    Expression literal('L');
    Expression constant('c');
    EXPECT_TRUE(zvrt_internal_is_literal(literal.Item()));
    EXPECT_FALSE(zvrt_internal_is_literal(constant.Item()));
}

TEST(LiteralValues, FaultsRaiseTheirTexts) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* description;
    } cases[] = {
        {"no item", [] { zvrt_internal_is_literal(nullptr); },
         "InternalError (zvrt_internal_is_literal).\nHandle is Void"},
        {"no kind letter",
         [] {
             Expression e(0);
             zvrt_internal_is_literal(e.Item());
         },
         "Tag missed"},
        {"no kind letter for the value",
         [] {
             // The value is there and could be read, yet the missing kind letter is enough to
             // fail.
             Expression e(0);
             e.Value(zvid::IntegerTag);
             zvrt_internal_get_literal_value(e.Item(), 0, false);
         },
         "Tag missed"},
        {"no value",
         [] {
             Expression e('L');
             zvrt_internal_get_literal_value(e.Item(), 0, false);
         },
         "InternalError (zvrt_internal_get_literal_value).\nLiteral handle is Void"},
        {"another tag expected",
         [] {
             // The text looks like a number, but tags are compared and nothing is converted, so
             // asking for an integer fails.
             Expression e('L');
             zvf_set_prop_str(e.Value(zvid::StringTag), "12");
             zvrt_internal_get_literal_value(e.Item(), zvid::IntegerTag, false);
         },
         "Uncompatible tags"},
        {"a container as value",
         [] {
             // Expecting tag 0 lets the container past the comparison of tags; it then fails
             // because its tag is none that a literal can have.
             Expression e('L');
             e.Value(zvid::OrderedTag);
             zvrt_internal_get_literal_value(e.Item(), 0, false);
         },
         "Unknown literal value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto thrown = Thrown(c.call);
        ASSERT_NE(nullptr, thrown);
        EXPECT_STREQ(c.description, thrown->GetDescription());
    }
}

TEST(LiteralValues, AStringTheProgramCannotMakeIsNamedInTheFailure) {
    struct Case {
        bool raises;
        // When the host raised an exception, the text is put together as for a feature: a line
        // break, an empty class name, a dot and the literal. Otherwise the literal simply follows
        // the message.
        const char* description;
        bool featureException;
    } cases[] = {
        {true, "Can't get literal \n.abc", true},
        {false, "Can't get literal abc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        RegisteredHost host(HostKind::Java);
        // Has to be set up before the literal is read, as it makes the next call of that slot
        // fail. The second case fails without raising anything in the host.
        host.FailNext(167, [&c](FakeHost& h) {
            if (c.raises)
                h.Raise("java/lang/OutOfMemoryError");
        });
        Expression literal('L');
        zvf_set_prop_str(literal.Value(zvid::StringTag), "abc");
        auto thrown = Thrown([&] { zvrt_internal_get_literal_value(literal.Item(), 0, true); });
        ASSERT_NE(nullptr, thrown);
        EXPECT_STREQ(c.description, thrown->GetDescription());
        EXPECT_EQ(c.featureException, dynamic_cast<CFeatureException*>(thrown.get()) != nullptr);
    }
}
