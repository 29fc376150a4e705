/*
 * Checks how the run time talks to its host program through a JNI function table. A RegisteredHost
 * plays the Java machine and notes the table slot of the calls it gets, so a test can check the
 * result and also the exact order of JNI calls behind it. The slots are the JNI's own numbers: 4
 * GetVersion, 6 FindClass, 15 ExceptionOccurred, 17 ExceptionClear, 144 GetStaticFieldID, 154
 * SetStaticObjectField. The table and the pending exception are state kept between calls, since
 * the zvrt routines take neither as an argument.
 */
#include "NativeInterface.h"

#include "MessageBoxHook.h"
#include "RegisteredHost.h"
#include "zvrt30.h"

#include <string>

#include <stdexcept>
#include <vector>

using namespace zvhost;
using ::testing::ElementsAre;

TEST(NativeInterface, OnlyVersion0xEFFEIsAnEiffelProgramAndTheVersionIsAskedEveryTime) {
    struct Case {
        jint version;
        bool eiffel;
    } cases[] = {{0xEFFE, true}, {0, false}, {JNI_VERSION_1_2, false}, {0xEFFF, false}, {0x1EFFE, false}};
    // 0x1EFFE has the same low 16 bits as 0xEFFE, so it checks that the whole version is compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        RegisteredHost host(HostKind::Java);
        host.SetVersion(c.version);
        EXPECT_EQ(c.eiffel, zvrt_is_eiffel_host());
        // The second call has to reach GetVersion again; a remembered answer would leave a single
        // 4 in the slots.
        EXPECT_EQ(c.eiffel, zvrt_is_eiffel_host());
        EXPECT_THAT(host.Slots(), ElementsAre(4, 4));
    }
}

// Either entry that registers a table tells a version that is neither the Eiffel one nor a Java
// machine's, once, and the table is still taken for a Java machine's.
TEST(NativeInterface, ATableOfAnUnknownVersionIsToldOnceAndTakenForAJavaMachine) {
    struct Case {
        jint version;
        const char* told; // the start of the box's text, or null for no box
    } cases[] = {
        {ZV_EIFFEL_HOST_VERSION, nullptr},
        {JNI_VERSION_1_1, nullptr},
        {JNI_VERSION_1_2, nullptr},
        {0x00010008, nullptr},
        {0x00150000, nullptr},
        {0, "the table answers GetVersion with 0x00000000, which the run time does not know"},
        {0xEFFF, "the table answers GetVersion with 0x0000EFFF, which the run time does not know"},
        {0x12345678, "the table answers GetVersion with 0x12345678, which the run time does not know"},
    };
    struct Entry {
        const char* name;
        void (*call)(JNIEnv*);
    } entries[] = {
        {"set_ni_table", [](JNIEnv* env) { set_ni_table(env); }},
        {"Java_bk_zvlocal_DisplayManager_init",
         [](JNIEnv* env) { Java_bk_zvlocal_DisplayManager_init(env, nullptr); }},
    };
    for (const Entry& entry : entries)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(entry.name) + " " + std::to_string(c.version));
            RegisteredHost host(HostKind::Java);
            host.SetVersion(c.version);
            // The hook must stand before the entry is called, because a real message box would
            // wait for a user.
            zvtest::MessageBoxHook hook;
            entry.call(host.Env());
            std::vector<std::string> texts = hook.Texts();
            if (!c.told) {
                EXPECT_THAT(texts, ::testing::IsEmpty());
                continue;
            }
            ASSERT_EQ(1u, texts.size());
            // A find result of 0 means a prefix, so the text must open like "set_ni_table: the
            // table answers GetVersion with 0x0000EFFF".
            EXPECT_EQ(0u, texts[0].find(std::string(entry.name) + ": " + c.told)) << texts[0];
            for (const char* known : {"ZV_EIFFEL_HOST_VERSION (0xEFFE)", "JNI_VERSION_1_2 (0x00010002)"})
                EXPECT_NE(std::string::npos, texts[0].find(known)) << texts[0];
            EXPECT_FALSE(zvrt_is_eiffel_host());
        }
}

namespace {

struct JavaProgram : ::testing::Test {
    JavaProgram() : host(HostKind::Java) {
        host.DefineClass("bk/zvlocal/DisplayManager").AddStaticField("curObject", "Ljava/lang/Object;");
        object = host.NewObject("app/Main");
    }
    jobject CurrentObject() const { return host.StaticValue("bk/zvlocal/DisplayManager", "curObject").l; }
    RegisteredHost host;
    jobject object;
};

} // namespace

TEST_F(JavaProgram, TheCurrentObjectIsStoredInTheDisplayManagerAndCleared) {
    zvrt_set_current_object(object);
    EXPECT_EQ(object, CurrentObject());
    // Find the class, find the field, store, then ask for an exception, since JNI calls signal
    // failure by leaving one pending. The slots are read before the clearing call adds its own.
    EXPECT_THAT(host.Slots(), ElementsAre(6, 144, 154, 15));
    zvrt_clear_current_object();
    EXPECT_EQ(nullptr, CurrentObject());
    EXPECT_FALSE(zvrt_exception_pending());
}

TEST(NativeInterface, AMissingDisplayManagerOrFieldWritesNothingAndLeavesNothingPending) {
    struct Case {
        const char* what;
        const char* field;
        // The calls stop at the lookup that failed, then fetch and clear its exception. Slot 154
        // is absent, so no store was tried.
        std::vector<int> slots;
    } cases[] = {
        {"no class", nullptr, {6, 15, 17}},
        {"no field", "otherObject", {6, 144, 15, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegisteredHost host(HostKind::Java);
        if (c.field)
            host.DefineClass("bk/zvlocal/DisplayManager").AddStaticField(c.field, "Ljava/lang/Object;");
        zvrt_set_current_object(host.NewObject("app/Main"));
        EXPECT_THAT(host.Slots(), ::testing::ElementsAreArray(c.slots));
        EXPECT_FALSE(zvrt_exception_pending());
    }
}

TEST_F(JavaProgram, AnExceptionOfAnyKindInsideBecomesThePendingOneNamingTheRoutine) {
    // An int is no std::exception, so a handler for std::exception alone would let it escape.
    host.FailNext(154, [](FakeHost&) { throw 42; });
    zvrt_set_current_object(object);
    EXPECT_STREQ("Unknown exception in function \"zvrt_set_current_object\"", zvrt_pending_exception_text());

    // The message "out of memory" does not reach the pending text, and the new exception takes the
    // place of the one left by the failed store.
    host.FailNext(144, [](FakeHost&) { throw std::runtime_error("out of memory"); });
    zvrt_clear_current_object();
    EXPECT_STREQ("Unknown exception in function \"zvrt_clear_current_object\"",
                 zvrt_pending_exception_text());
}

TEST(NativeInterface, WithoutARegisteredTableTheCurrentObjectFailsAsAPendingException) {
    zvrt_set_ni_table(nullptr);
    zvrt_set_current_object(nullptr);
    EXPECT_STREQ("The program has registered no native-interface table", zvrt_pending_exception_text());
    EXPECT_FALSE(zvrt_is_eiffel_host());
    // Drops the exception this test provoked, so that it does not stay pending for a later test.
    zvrt_clear_exception();
}
