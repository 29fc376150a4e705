// A small model of a program's objects for the evaluator's tests: an account with an owner, and
// chains over it built with the fixture builder and freed with the test.
#pragma once

#include "FormFixture.h"
#include "PropertyIds.h"
#include "RegisteredHost.h"
#include "zvfileio/zvfileio.h"

#include <string>

// ACCOUNT: balance (-7), rate (2.5), owner (a PERSON aged 42, or Void); holder returns the owner,
// deposit adds its argument to the balance, close sets it to 0, fail raises in the program, sum31
// and sum32 add up their 31 or 32 arguments into the balance. PERSON: age, remember stores its
// argument as the age, greet returns it.
struct Bank {
    explicit Bank(zvhost::HostKind kind, bool withOwner = true) : host(kind) {
        using namespace zvhost;
        host.DefineClass("PERSON")
            .AddField("age", "I")
            .AddMethod("remember", "(I)V",
                       [](FakeHost& h, jobject self, const jvalue* args) {
                           h.SetFieldValue(self, "age", MakeInt(args[0].i));
                           return ZeroCell();
                       })
            .AddMethod("greet", "(I)I",
                       [](FakeHost&, jobject, const jvalue* args) { return MakeInt(args[0].i); });
        host.DefineClass("ACCOUNT")
            .AddField("balance", "I")
            .AddField("rate", "D")
            .AddField("owner", "LPERSON;")
            .AddMethod("holder", "()LPERSON;",
                       [](FakeHost& h, jobject self, const jvalue*) { return h.FieldValue(self, "owner"); })
            .AddMethod("deposit", "(I)I",
                       [](FakeHost& h, jobject self, const jvalue* args) {
                           jint total = h.FieldValue(self, "balance").i + args[0].i;
                           h.SetFieldValue(self, "balance", MakeInt(total));
                           return MakeInt(total);
                       })
            .AddMethod("close", "()V",
                       [](FakeHost& h, jobject self, const jvalue*) {
                           h.SetFieldValue(self, "balance", MakeInt(0));
                           return ZeroCell();
                       })
            .AddMethod("fail", "()V",
                       [](FakeHost& h, jobject, const jvalue*) {
                           h.Raise("java/lang/IllegalStateException");
                           return ZeroCell();
                       })
            .AddMethod("sum31", "(" + std::string(31, 'I') + ")V", Summing(31))
            .AddMethod("sum32", "(" + std::string(32, 'I') + ")V", Summing(32));
        account = host.NewObject("ACCOUNT");
        person = host.NewObject("PERSON");
        host.SetFieldValue(account, "balance", MakeInt(-7));
        host.SetFieldValue(account, "rate", MakeDouble(2.5));
        host.SetFieldValue(person, "age", MakeInt(42));
        if (withOwner)
            host.SetFieldValue(account, "owner", MakeRef(person));
    }

    static zvhost::MethodBody Summing(int count) {
        return [count](zvhost::FakeHost& h, jobject self, const jvalue* args) {
            jint total = 0;
            for (int i = 0; i < count; ++i)
                total += args[i].i;
            h.SetFieldValue(self, "balance", zvhost::MakeInt(total));
            return zvhost::ZeroCell();
        };
    }

    RegisteredHost host;
    jobject account;
    jobject person;
};

// An item outside every container that the test owns.
class OwnedItem {
public:
    explicit OwnedItem(stobject* item) : item_(item) {}
    ~OwnedItem() { zvf_delete_property(item_); }
    OwnedItem(const OwnedItem&) = delete;
    OwnedItem& operator=(const OwnedItem&) = delete;
    stobject* get() const { return item_; }

private:
    stobject* item_;
};

class OwnedChain : public OwnedItem {
public:
    explicit OwnedChain(const zvtest::Chain& chain) : OwnedItem(zvtest::NewChain(chain)) {}
};

namespace bank {
using zvtest::Arg;
using zvtest::Attribute;
using zvtest::Function;
using zvtest::Link;
using zvtest::Literal;
using zvtest::Procedure;
inline Link Current() {
    return {'*', "ACCOUNT", "Current", "ACCOUNT", {}};
}
inline Link Balance() {
    return zvtest::Attribute("ACCOUNT", "balance", "I");
}
inline Link Rate() {
    return {'v', "ACCOUNT", "rate", "D", {}};
}
inline Link Owner() {
    return zvtest::Attribute("ACCOUNT", "owner", "LPERSON;");
}
inline Link Holder() {
    return zvtest::Function("ACCOUNT", "holder", "()LPERSON;");
}
inline Link Age() {
    return zvtest::Attribute("PERSON", "age", "I");
}
inline Arg IntArg(int value) {
    return {"n", "INTEGER", Literal{zvid::IntegerTag, std::to_string(value)}};
}
inline Arg BalanceArg() {
    return {"n", "INTEGER", zvtest::Chain{Balance()}};
}
} // namespace bank
