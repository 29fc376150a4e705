/*
 * Drives the entries that read, write and call through a feature chain or a literal, and looks at
 * both halves of their contract: the value that comes back and the exception left pending. Most
 * tests build a bank on a fake host, point a chain at one of its features and call an entry on an
 * object. As a success leaves the slot alone, a text checked after several calls belongs to the
 * last one that failed.
 */
#include "GuardedEntries.h"

#include "BankModel.h"

#include <stdexcept>
#include <string>

using namespace zvhost;
using namespace bank;

namespace {

// A literal of the tag under a holder that the test owns.
class OwnedLiteral {
public:
    OwnedLiteral(int tag, const char* text)
        : holder_(zvf_create_property(zvid::OrderedTag, zvid::Callback, nullptr)),
          item_(itemlayout::AppendLiteral(holder_.get(), zvid::OrderedTag, tag, text)) {}
    stobject* get() const { return item_; }

private:
    // Has to stay declared before item_: members are initialized in the order of declaration, and
    // item_ is appended under this holder.
    OwnedItem holder_;
    stobject* item_;
};

} // namespace

TEST(GuardedEntries, AFailureLeavesOnePendingExceptionAndTheDefault) {
    Bank bank(HostKind::Java);
    OwnedChain missing({Attribute("ACCOUNT", "nothing", "I")});
    OwnedChain unknown({Attribute("NOPE", "balance", "I")});
    OwnedChain balance({Balance()});

    EXPECT_EQ(0, zvrt_get_integer(bank.account, missing.get()));
    EXPECT_STREQ("field not found \nACCOUNT.nothing", zvrt_pending_exception_text());
    // The second failure replaces the first. A class that isn't found is named alone, where a
    // missing feature is named as class, dot and feature.
    EXPECT_EQ(0.0, zvrt_get_double(bank.account, unknown.get()));
    EXPECT_STREQ("class not found \nNOPE", zvrt_pending_exception_text());
    // The default follows the type of the result: a null pointer for a string, a cell with no bit
    // set for a field value.
    EXPECT_EQ(nullptr, zvrt_get_string(bank.account, unknown.get()));
    EXPECT_EQ(0, CellBits(zvrt_get_eif_field_value(bank.account, unknown.get())));

    // A success neither clears nor replaces what is pending.
    EXPECT_EQ(-7, zvrt_get_integer(bank.account, balance.get()));
    EXPECT_STREQ("class not found \nNOPE", zvrt_pending_exception_text());
}

TEST(GuardedEntries, LiteralsAreTheirOwnValueOfTheGettersType) {
    RegisteredHost host(HostKind::Java);
    OwnedLiteral number(zvid::IntegerTag, "12");
    OwnedLiteral text(zvid::StringTag, "Smith");
    // A literal needs no object to be read from, hence the null one; the text "12" comes back as
    // the number 12.
    EXPECT_EQ(12, zvrt_get_integer(nullptr, number.get()));
    EXPECT_STREQ("Smith", zvrt_get_string(nullptr, text.get()));
    // Both sides are pointers, so this compares addresses: reading the literal twice gives the
    // same text in the same place.
    EXPECT_EQ(zvrt_get_string(nullptr, text.get()), zvrt_get_string(nullptr, text.get()));
    EXPECT_TRUE(zvrt_is_literal(text.get()));
    EXPECT_TRUE(host.Log().empty());
    EXPECT_FALSE(zvrt_exception_pending());

    // The string literal isn't converted to a number: its tag differs from the one the getter
    // wants, so the answer is 0 with an exception pending.
    EXPECT_EQ(0, zvrt_get_integer(nullptr, text.get()));
    EXPECT_STREQ("Uncompatible tags", zvrt_pending_exception_text());
}

TEST(GuardedEntries, StringsOfTheProgramShareOneBuffer) {
    Bank bank(HostKind::Java);
    bank.host.DefineClass("LABEL").AddField("text", "Ljava/lang/String;");
    jobject label = bank.host.NewObject("LABEL");
    OwnedChain text({Attribute("LABEL", "text", "Ljava/lang/String;")});

    // A null string in the field is a proper answer. A failure returns null as well, so only the
    // pending exception tells the two apart.
    EXPECT_EQ(nullptr, zvrt_get_string(label, text.get()));
    EXPECT_FALSE(zvrt_exception_pending());

    bank.host.SetFieldValue(label, "text", MakeRef(bank.host.NewString("0123456789")));
    const char* first = zvrt_get_string(label, text.get());
    EXPECT_STREQ("0123456789", first);
    bank.host.SetFieldValue(label, "text", MakeRef(bank.host.NewString("abcd")));
    // The shorter text is written over the first one, so the pointer from the earlier call now
    // reads "abcd". A caller that wants to keep a text must copy it before the next call.
    EXPECT_EQ(first, zvrt_get_string(label, text.get()));
    EXPECT_STREQ("abcd", first);
    // Twenty characters are more than the ten read first. Only the text is compared here, so the
    // buffer may move when it grows.
    bank.host.SetFieldValue(label, "text", MakeRef(bank.host.NewString("a text of 20 bytes..")));
    EXPECT_STREQ("a text of 20 bytes..", zvrt_get_string(label, text.get()));
}

TEST(GuardedEntries, SettersWriteThroughTheChain) {
    for (HostKind kind : {HostKind::Eiffel, HostKind::Java}) {
        SCOPED_TRACE(KindName(kind));
        Bank bank(kind);
        bank.host.DefineClass("LABEL").AddField("text", "Ljava/lang/String;");
        jobject label = bank.host.NewObject("LABEL");
        OwnedChain balance({Balance()});
        OwnedChain text({Attribute("LABEL", "text", "Ljava/lang/String;")});

        zvrt_set_integer(bank.account, balance.get(), -5);
        EXPECT_EQ(-5, bank.host.FieldValue(bank.account, "balance").i);
        zvrt_set_string(label, text.get(), "Jones");
        EXPECT_EQ("Jones", bank.host.Text(bank.host.FieldValue(label, "text").l));

        // A null text is refused and nothing is written, so the field still holds "Jones".
        zvrt_set_string(label, text.get(), nullptr);
        EXPECT_STREQ("Incorrect string value", zvrt_pending_exception_text());
        EXPECT_EQ("Jones", bank.host.Text(bank.host.FieldValue(label, "text").l));
        zvrt_clear_exception();
    }
}

TEST(GuardedEntries, AnyOtherExceptionIsRecordedUnderTheRoutinesName) {
    Bank bank(HostKind::Java);
    bank.host.DefineClass("GAUGE").AddMethod("boom", "()I", [](FakeHost&, jobject, const jvalue*) -> jvalue {
        throw std::runtime_error("not of the run time");
    });
    jobject gauge = bank.host.NewObject("GAUGE");
    OwnedChain boom({Function("GAUGE", "boom", "()I")});
    zvrt_set_double(gauge, boom.get(), 1.0);
    // The text names the entry that was called; the words of the runtime_error itself are not
    // kept.
    EXPECT_STREQ("Unknown exception in function \"zvrt_set_double\"", zvrt_pending_exception_text());
    // Had boom run, its exception would have been recorded as unknown. The different text shows
    // that the function is refused first.
    zvrt_eif_call_proc(gauge, boom.get());
    EXPECT_STREQ("Incorrect use of function instead of procedure call", zvrt_pending_exception_text());
}
