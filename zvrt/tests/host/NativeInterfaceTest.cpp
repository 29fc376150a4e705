#include "NativeInterface.h"

#include "RegisteredHost.h"

#include <stdexcept>
#include <vector>

using namespace zvhost;
using ::testing::ElementsAre;

TEST(NativeInterface, OnlyVersion0xEFFEIsAnEiffelProgramAndTheVersionIsAskedEveryTime) {
    struct Case {
        jint version;
        bool eiffel;
    } cases[] = {{0xEFFE, true}, {0, false}, {JNI_VERSION_1_2, false}, {0xEFFF, false}, {0x1EFFE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        RegisteredHost host(HostKind::Java);
        host.SetVersion(c.version);
        EXPECT_EQ(c.eiffel, zvrt_is_eiffel_host());
        EXPECT_EQ(c.eiffel, zvrt_is_eiffel_host());
        EXPECT_THAT(host.Slots(), ElementsAre(4, 4));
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
    EXPECT_THAT(host.Slots(), ElementsAre(6, 144, 154, 15));
    zvrt_clear_current_object();
    EXPECT_EQ(nullptr, CurrentObject());
    EXPECT_FALSE(zvrt_exception_pending());
}

TEST(NativeInterface, AMissingDisplayManagerOrFieldWritesNothingAndLeavesNothingPending) {
    struct Case {
        const char* what;
        const char* field;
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
    host.FailNext(154, [](FakeHost&) { throw 42; });
    zvrt_set_current_object(object);
    EXPECT_STREQ("Unknown exception in function \"zvrt_set_current_object\"", zvrt_pending_exception_text());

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
    zvrt_clear_exception();
}
