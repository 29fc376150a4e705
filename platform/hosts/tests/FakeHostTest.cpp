/*
 * Drives a fake Java or Eiffel host through the JNI function table that Env() returns, the way
 * native code reaches a real one. A case builds a host of one kind, defines classes on it, makes
 * calls through env, then compares the results, the stored field values and the texts in Faults(),
 * where the host notes misuse while the test runs on. Faults, handles and pending exceptions
 * belong to one host, so table-driven tests build a new one for each row. The two kinds differ
 * mainly in which signatures they answer, how they report a failed lookup, and how they treat
 * strings and global references.
 */
#include "FakeHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>

using namespace zvhost;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// An account class as both kinds of program would offer it.
void DefineAccount(FakeHost& host) {
    // The signatures are written in the Java form for both kinds. An Eiffel host answers for the
    // same members under its fixed ones: "owner" under "I" and "deposit" under "()I".
    host.DefineClass("ACCOUNT")
        .AddField("balance", "I")
        .AddField("open", "Z")
        .AddField("rate", "D")
        .AddField("owner", "LPERSON;")
        .AddMethod("deposit", "(II)I", [](FakeHost& h, jobject self, const jvalue* args) {
            // Adds both arguments to the stored balance and writes the sum back, so the result of
            // a second call shows that the first one changed the object.
            jint total = h.FieldValue(self, "balance").i + args[0].i + args[1].i;
            h.SetFieldValue(self, "balance", MakeInt(total));
            return MakeInt(total);
        });
}

// Calls through the variable-list slot, as the tree view and the displayable object do.
jint CallIntV(JNIEnv* env, jobject object, jmethodID method, ...) {
    // A va_list carries neither the number nor the types of its arguments, so the host must take
    // them from the method's definition when it reads the list.
    va_list list;
    va_start(list, method);
    jint result = (*env)->CallIntMethodV(env, object, method, list);
    // The list must be ended before the function returns, which is why the result waits in a
    // local.
    va_end(list);
    return result;
}

} // namespace

TEST(FakeHost, UnusedSlotsAreFaultsNamingTheSlot) {
    // ACCOUNT is not defined on this host and the calls pass null ids and handles, yet only the
    // two slot faults are expected and none about the arguments.
    FakeHost host(HostKind::Java);
    JNIEnv* env = host.Env();
    (*env)->NewObjectA(env, host.ClassHandle("ACCOUNT"), nullptr, nullptr);
    (*env)->CallLongMethod(env, nullptr, nullptr, 1, 2.0);
    // The numbers are positions in the JNI function table, and both lists are expected in the
    // order of the calls.
    EXPECT_THAT(host.Faults(),
                ElementsAre("unused slot 30 NewObjectA called", "unused slot 52 CallLongMethod called"));
    EXPECT_THAT(host.Slots(), ElementsAre(30, 52));
}

// An Eiffel program answers the fixed signatures, and "Z" for a BOOLEAN field (a form's accepted flag).
TEST(FakeHost, LookupsFollowTheHostKind) {
    // In the Eiffel rows "I" finds an integer, a boolean and a reference alike, but not the double
    // "rate", which needs "D". "Z" finds the boolean "open" and not the integer "balance".
    struct Case {
        HostKind kind;
        const char* name;
        const char* signature;
        bool found;
        // A failed lookup on a Java host leaves an exception pending; an Eiffel host just returns
        // null, so a caller has to test the id itself.
        bool pendingAfterFailure;
    } cases[] = {
        {HostKind::Java, "balance", "I", true, false},      {HostKind::Java, "balance", "J", false, true},
        {HostKind::Java, "owner", "LPERSON;", true, false}, {HostKind::Eiffel, "balance", "I", true, false},
        {HostKind::Eiffel, "open", "I", true, false},       {HostKind::Eiffel, "owner", "I", true, false},
        {HostKind::Eiffel, "rate", "D", true, false},       {HostKind::Eiffel, "rate", "I", false, false},
        {HostKind::Eiffel, "open", "Z", true, false},       {HostKind::Eiffel, "balance", "Z", false, false},
        {HostKind::Eiffel, "missing", "I", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.signature);
        FakeHost host(c.kind);
        DefineAccount(host);
        JNIEnv* env = host.Env();
        jfieldID id = (*env)->GetFieldID(env, host.ClassHandle("ACCOUNT"), c.name, c.signature);
        EXPECT_EQ(c.found, id != nullptr);
        EXPECT_EQ(c.pendingAfterFailure, host.ExceptionPending());
        // Asking for a field that is not there is an ordinary question with a negative answer, so
        // neither kind may count it as a fault.
        EXPECT_THAT(host.Faults(), IsEmpty());
    }
}

TEST(FakeHost, EiffelRoutinesAreFoundUnderTheFixedSignaturesAndTakeTheirArguments) {
    FakeHost host(HostKind::Eiffel);
    DefineAccount(host);
    JNIEnv* env = host.Env();
    jobject account = host.NewObject("ACCOUNT");
    jclass cls = (*env)->GetObjectClass(env, account);
    EXPECT_EQ(nullptr, (*env)->GetMethodID(env, cls, "deposit", "(II)I"));
    // The Eiffel signature names only the result. The two integer parameters do not appear in it,
    // although the calls below pass them.
    jmethodID deposit = (*env)->GetMethodID(env, cls, "deposit", "()I");
    ASSERT_NE(nullptr, deposit);
    jvalue args[2] = {MakeInt(5), MakeInt(7)};
    // The balance starts at 0, so the array call gives 0 + 5 + 7 = 12 and the variable-list call
    // then gives 12 + 3 + 4 = 19. Both ways in reach the same routine and the same object.
    EXPECT_EQ(12, (*env)->CallIntMethodA(env, account, deposit, args));
    EXPECT_EQ(19, CallIntV(env, account, deposit, 3, 4));
    EXPECT_THAT(host.Faults(), IsEmpty());
}

TEST(FakeHost, HandlesLiveAboveFourGigabytesAndACutHandleIsAFault) {
    FakeHost host(HostKind::Java);
    DefineAccount(host);
    JNIEnv* env = host.Env();
    jobject account = host.NewObject("ACCOUNT");
    // With handles above 32 bits, code that keeps one in an int loses part of it and is noticed.
    // The check needs a 64-bit build.
    EXPECT_GT(reinterpret_cast<std::uintptr_t>(account), 0xFFFFFFFFu);
    jfieldID balance = (*env)->GetFieldID(env, host.ClassHandle("ACCOUNT"), "balance", "I");
    // Keeps the low 32 bits, as a trip through a 32-bit integer would: 0x100000010 would become
    // 0x10.
    auto cut = reinterpret_cast<jobject>(reinterpret_cast<std::uintptr_t>(account) & 0xFFFFFFFFu);
    (*env)->GetIntField(env, cut, balance);
    // An ASSERT, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(1u, host.Faults().size());
    EXPECT_THAT(host.Faults()[0], HasSubstr("GetIntField given a bad object handle"));
}

TEST(FakeHost, ReadingAFieldThroughASlotOfAnotherTypeIsAFault) {
    // A successful lookup does not make every slot fit. Java's "open" is a "Z" field and may not
    // be read as an int, while Eiffel's "open" may. Eiffel's "owner" is found under "I" and still
    // faults in GetIntField.
    struct Case {
        HostKind kind;
        const char* field;
        const char* signature;
        bool fault;
    } cases[] = {
        {HostKind::Java, "open", "Z", true},
        {HostKind::Eiffel, "open", "I", false},
        // An Eiffel reference read as an int would lose its upper half.
        {HostKind::Eiffel, "owner", "I", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        FakeHost host(c.kind);
        DefineAccount(host);
        JNIEnv* env = host.Env();
        jobject account = host.NewObject("ACCOUNT");
        // Set to true so that the row without a fault has to read 1, which a default of 0 could
        // not pass for.
        host.SetFieldValue(account, "open", MakeBoolean(true));
        jfieldID id = (*env)->GetFieldID(env, host.ClassHandle("ACCOUNT"), c.field, c.signature);
        jint value = (*env)->GetIntField(env, account, id);
        EXPECT_EQ(c.fault, !host.Faults().empty());
        // The value is checked only where the read was allowed; after a fault the test expects
        // nothing of it.
        if (!c.fault) {
            EXPECT_EQ(1, value);
        }
    }
}

TEST(FakeHost, EiffelLongSlotsCarryReferencesWholeAndIntegersSignExtended) {
    FakeHost host(HostKind::Eiffel);
    DefineAccount(host);
    host.DefineClass("PERSON");
    JNIEnv* env = host.Env();
    jobject account = host.NewObject("ACCOUNT");
    jobject person = host.NewObject("PERSON");
    jclass cls = host.ClassHandle("ACCOUNT");
    host.SetFieldValue(account, "balance", MakeInt(-3));
    // Both ids come from lookups under "I", though one field holds a reference and the other an
    // integer. The long slots must therefore go by the field's own type.
    jfieldID owner = (*env)->GetFieldID(env, cls, "owner", "I");
    jfieldID balance = (*env)->GetFieldID(env, cls, "balance", "I");
    (*env)->SetLongField(env, account, owner, MakeRef(person).j);
    EXPECT_EQ(person, host.FieldValue(account, "owner").l);
    // GetLongField returns a signed number, so it is cast and compared as plain bits.
    EXPECT_EQ(CellBits(MakeRef(person)),
              static_cast<unsigned long long>((*env)->GetLongField(env, account, owner)));
    // The 32-bit -3 must be widened with its sign. Filling the upper half with zeros would give
    // 4294967293.
    EXPECT_EQ(-3, (*env)->GetLongField(env, account, balance));
    EXPECT_THAT(host.Faults(), IsEmpty());
}

TEST(FakeHost, OnlyAskingAndClearingAreAllowedWhileAnExceptionIsPending) {
    FakeHost host(HostKind::Java);
    JNIEnv* env = host.Env();
    EXPECT_EQ(nullptr, (*env)->FindClass(env, "NoSuchClass"));
    ASSERT_NE(nullptr, (*env)->ExceptionOccurred(env));
    EXPECT_EQ("java/lang/NoClassDefFoundError", host.PendingExceptionClass());
    // The failed FindClass and the question about its exception are both allowed, so the fault
    // expected further down can only come from NewStringUTF.
    EXPECT_THAT(host.Faults(), IsEmpty());
    (*env)->NewStringUTF(env, "late");
    EXPECT_THAT(host.Faults(), ElementsAre("NewStringUTF called with an exception pending"));
    (*env)->ExceptionClear(env);
    EXPECT_EQ(nullptr, (*env)->ExceptionOccurred(env));
}

TEST(FakeHost, StringTextsMustBeReleasedToTheStringThatGaveThem) {
    FakeHost host(HostKind::Eiffel);
    JNIEnv* env = host.Env();
    jstring name = (*env)->NewStringUTF(env, "Smith");
    EXPECT_EQ(5, (*env)->GetStringUTFLength(env, name));
    const char* text = (*env)->GetStringUTFChars(env, name, nullptr);
    EXPECT_STREQ("Smith", text);
    // The count is of texts still out at the moment of asking. It is gone from the list after the
    // release below, unlike a recorded fault, which stays.
    EXPECT_THAT(host.Faults(), ElementsAre("1 string texts never released"));
    (*env)->ReleaseStringUTFChars(env, name, text);
    EXPECT_THAT(host.Faults(), IsEmpty());
}

// A Java machine reads the text it is given as its own UTF-8 and hands out its characters so; bytes
// that are no such UTF-8 stand as U+FFFD and are a fault. An Eiffel program keeps bytes as they are.
TEST(FakeHost, AJavaMachinesStringsAreCharactersBehindItsOwnUtf8) {
    struct Case {
        const char* what;
        HostKind kind;
        std::string given;  // to NewStringUTF
        std::string text;   // Text, in the standard UTF-8
        std::string handed; // by GetStringUTFChars
        // Set where the given bytes are not valid in the host's own form. The row must then show a
        // fault as well as the replacement characters.
        bool fault;
    };
    // The "5" stands in a literal of its own because a hex escape would swallow it as another
    // digit. EB wants two continuation bytes and meets a blank, so it alone becomes U+FFFD. ED A0
    // BD and ED B8 80 are D83D and DE00, together U+1F600. F0 begins nothing in the machine's form
    // and the three bytes after it are bare continuations, hence four replacements. C1 81 would be
    // 0x41, which fits one byte, so both bytes are refused.
    const Case cases[] = {
        {"ASCII", HostKind::Java, "Smith", "Smith", "Smith", false},
        {"two and three bytes", HostKind::Java,
         "Zo\xC3\xAB \xE2\x82\xAC"
         "5",
         "Zo\xC3\xAB \xE2\x82\xAC"
         "5",
         "Zo\xC3\xAB \xE2\x82\xAC"
         "5",
         false},
        {"code-page bytes", HostKind::Java,
         "Zo\xEB \x80"
         "5",
         "Zo\xEF\xBF\xBD \xEF\xBF\xBD"
         "5",
         "Zo\xEF\xBF\xBD \xEF\xBF\xBD"
         "5",
         true},
        {"a character beyond U+FFFF as two surrogates", HostKind::Java, "\xED\xA0\xBD\xED\xB8\x80",
         "\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80", false},
        {"the standard four bytes", HostKind::Java, "\xF0\x9F\x98\x80",
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", true},
        {"an overlong sequence", HostKind::Java, "\xC1\x81", "\xEF\xBF\xBD\xEF\xBF\xBD",
         "\xEF\xBF\xBD\xEF\xBF\xBD", true},
        {"Eiffel bytes", HostKind::Eiffel,
         "Zo\xEB \x80"
         "5",
         "Zo\xEB \x80"
         "5",
         "Zo\xEB \x80"
         "5",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost host(c.kind);
        JNIEnv* env = host.Env();
        jstring string = (*env)->NewStringUTF(env, c.given.c_str());
        EXPECT_EQ(c.text, host.Text(string));
        // The length is in bytes of the handed form: the surrogate row expects 6, though its
        // standard text has 4.
        EXPECT_EQ(static_cast<jsize>(c.handed.size()), (*env)->GetStringUTFLength(env, string));
        const char* chars = (*env)->GetStringUTFChars(env, string, nullptr);
        EXPECT_EQ(c.handed, chars);
        (*env)->ReleaseStringUTFChars(env, string, chars);
        // Sends the expected text through the standard form and back. It runs before the fault
        // check, so in rows without a fault this trip must not cause one either.
        EXPECT_EQ(c.text, host.Text(host.NewString(c.text))) << "the tests' side speaks the standard UTF-8";
        EXPECT_EQ(c.fault, !host.Faults().empty());
    }
}

TEST(FakeHost, AgreedFeaturesAreFoundUnderTheirOwnSignatureByBothKinds) {
    for (HostKind kind : {HostKind::Eiffel, HostKind::Java}) {
        SCOPED_TRACE(kind == HostKind::Eiffel ? "Eiffel" : "Java");
        FakeHost host(kind);
        host.DefineClass("NODE")
            .AddAgreedField("hWnd", "J")
            .AddAgreedMethod("zv_item", "(I)Ljava/lang/Object;",
                             [](FakeHost&, jobject self, const jvalue* args) {
                                 // Gives the object back for 1 and null for other numbers, so
                                 // receiving the node proves that the argument arrived.
                                 return MakeRef(args[0].i == 1 ? self : nullptr);
                             });
        JNIEnv* env = host.Env();
        jobject node = host.NewObject("NODE");
        jclass cls = (*env)->GetObjectClass(env, node);
        // Even the Eiffel host finds an agreed method under its full signature, where an ordinary
        // one such as "deposit" answers only to the fixed form.
        jmethodID item = (*env)->GetMethodID(env, cls, "zv_item", "(I)Ljava/lang/Object;");
        ASSERT_NE(nullptr, item);
        jvalue one = MakeInt(1);
        EXPECT_EQ(node, (*env)->CallObjectMethodA(env, node, item, &one));
        jfieldID window = (*env)->GetFieldID(env, cls, "hWnd", "J");
        ASSERT_NE(nullptr, window);
        (*env)->SetLongField(env, node, window, 0x123456789abLL);
        // The value needs 41 bits; cut to 32 it would read 0x456789ab.
        EXPECT_EQ(0x123456789abLL, host.FieldValue(node, "hWnd").j);
        // The name alone is not enough: with "(J)" in place of "(I)" the method is not found. On
        // the Java host that leaves an exception pending, which the next call clears.
        EXPECT_EQ(nullptr, (*env)->GetMethodID(env, cls, "zv_item", "(J)Ljava/lang/Object;"));
        (*env)->ExceptionClear(env);
        EXPECT_THAT(host.Faults(), IsEmpty());
    }
}

// As a machine does, a field keeps the object a global reference stood for after the reference is
// deleted, and a method called through a global reference sees its object.
TEST(FakeHost, FieldsAndMethodsSeeTheObjectBehindAGlobalReference) {
    FakeHost host(HostKind::Java);
    host.DefineClass("PERSON");
    DefineAccount(host);
    JNIEnv* env = host.Env();
    jobject account = host.NewObject("ACCOUNT");
    jobject person = host.NewObject("PERSON");
    jclass cls = host.ClassHandle("ACCOUNT");
    jobject global = (*env)->NewGlobalRef(env, person);
    (*env)->SetObjectField(env, account, (*env)->GetFieldID(env, cls, "owner", "LPERSON;"), global);
    (*env)->DeleteGlobalRef(env, global);
    // The field must give the person's own handle, not the deleted reference, so the host has to
    // resolve a reference when it is stored.
    EXPECT_EQ(person, host.FieldValue(account, "owner").l);

    // This reference is never deleted and the list of faults still has to be empty, so a live
    // global reference is no fault, unlike an unreleased text.
    jobject accountRef = (*env)->NewGlobalRef(env, account);
    jvalue args[2] = {MakeInt(5), MakeInt(7)};
    EXPECT_EQ(
        12, (*env)->CallIntMethodA(env, accountRef, (*env)->GetMethodID(env, cls, "deposit", "(II)I"), args));
    // Read through the first handle, to show that the routine changed the account itself.
    EXPECT_EQ(12, host.FieldValue(account, "balance").i);
    EXPECT_THAT(host.Faults(), IsEmpty());
}

// A global reference is a handle of its own for the same object, valid until it is deleted.
TEST(FakeHost, AJavaMachineGivesOutGlobalReferencesThatEndWhenDeleted) {
    FakeHost host(HostKind::Java);
    DefineAccount(host);
    JNIEnv* env = host.Env();
    jobject account = host.NewObject("ACCOUNT");
    jobject global = (*env)->NewGlobalRef(env, account);
    ASSERT_NE(nullptr, global);
    // The handles differ though the object is one, so native code has to compare with IsSameObject
    // and not with ==.
    EXPECT_NE(account, global);
    EXPECT_EQ(1, host.LiveGlobalRefs());
    EXPECT_TRUE((*env)->IsSameObject(env, account, global));
    jclass cls = (*env)->GetObjectClass(env, global);
    EXPECT_TRUE((*env)->IsSameObject(env, cls, host.ClassHandle("ACCOUNT")));
    (*env)->DeleteGlobalRef(env, global);
    EXPECT_EQ(0, host.LiveGlobalRefs());
    EXPECT_THAT(host.Faults(), IsEmpty());
    (*env)->DeleteGlobalRef(env, global);
    (*env)->GetObjectClass(env, global);
    // The deleted handle is refused both for a second delete and for ordinary use, and each
    // attempt adds a fault of its own.
    EXPECT_THAT(host.Faults(), ElementsAre(HasSubstr("DeleteGlobalRef given a bad global reference"),
                                           HasSubstr("GetObjectClass given a bad object handle")));

    // An Eiffel host has no global references: the request returns null and is a fault.
    FakeHost eiffel(HostKind::Eiffel);
    EXPECT_EQ(nullptr, (*eiffel.Env())->NewGlobalRef(eiffel.Env(), eiffel.NewObject("ACCOUNT")));
    EXPECT_THAT(eiffel.Faults(), ElementsAre(HasSubstr("NewGlobalRef asked of an Eiffel program")));
}
