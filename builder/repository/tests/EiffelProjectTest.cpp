/*
 * Loads small Eiffel universes, written as text, through the compiler library's hvcall functions
 * and checks the resulting tree of clusters, classes, features and arguments. The repository is a
 * single object for the whole process: opening a project fills it, closing empties it, and opening
 * another project replaces its contents. The fixture therefore closes it and opens bank before a
 * test and closes it again afterwards. Most tests walk the loaded tree, while others read a call
 * log or an allocation count to check how the library is used and that closing gives the memory
 * back.
 */
#include "AllocationCounter.h"
#include "CompilerFixture.h"
#include "EiffelAttributeEntry.h"
#include "EiffelClassEntry.h"
#include "EiffelClusterEntry.h"
#include "EiffelProject.h"

#include <gtest/gtest.h>

namespace {

using zvtest::CallLog;

// The tests depend on the order of these lines, since they look up clusters, classes and features
// by position as well as by name. A line such as expanded, inherit or clients belongs to the class
// or feature above it. PERSON and OUTSIDE are declared nowhere on purpose, LOOP_A and LOOP_B
// inherit each other, and the last cluster of bank repeats a name already used.
const char* const bankUniverse = R"(# Two clusters of a bank, and a second project without basic classes.
project bank
folder C:\bank
cluster kernel C:\bank\kernel
class ANY
class DISPLAYABLE
inherit ANY
class INTEGER
expanded
inherit ANY
class REAL
expanded
inherit ANY
class ARRAY [INTEGER]
generic INTEGER
inherit ANY
class ARRAY[ACCOUNT]
generic ACCOUNT
inherit ANY
class ARRAY[DISPLAYABLE]
generic DISPLAYABLE
inherit ANY
class ARRAYED_LIST
inherit ANY
class INT_TABLE
inherit ARRAY[INTEGER]
class LOOP_A
inherit LOOP_B
class LOOP_B
inherit LOOP_A
cluster bank C:\bank\bank
class ACCOUNT
inherit DISPLAYABLE OUTSIDE
attribute balance INTEGER
attribute owner PERSON
clients BANK
constant max_balance INTEGER 1000000
function interest REAL
argument rate REAL
argument years INTEGER
procedure deposit
argument amount INTEGER
procedure transfer
argument to PERSON
procedure reset
function total INTEGER
class SAVINGS
deferred
inherit ACCOUNT
class EXPANDED_ACCOUNT
expanded
inherit ACCOUNT
cluster bank C:\bank\again
class LOST
project payroll
cluster payroll C:\payroll
class EMPLOYEE
project locked
closed
cluster locked C:\locked
class SECRET
)";

// Gives a test the loaded bank project. A test that needs an exact record of one opening uses
// plain TEST instead, because SetUp has already made library calls.
class EiffelProjectTest : public testing::Test {
protected:
    // The universe must be set before the opening that reads it. Closing first matters because a
    // project that is already open under the same name is not read again. A fatal failure here
    // keeps the test body from running on an empty repository.
    void SetUp() override {
        zvtest::UseUniverse(bankUniverse);
        CloseEiffelProject();
        project = OpenEiffelRepository("bank", "C:\\Halvern\\bin");
        ASSERT_FALSE(project->IsEmpty());
    }
    void TearDown() override { CloseEiffelProject(); }

    EiffelClassEntry* Class(const char* name) {
        auto* found = dynamic_cast<EiffelClassEntry*>(project->FindClass(name));
        EXPECT_NE(nullptr, found) << name;
        return found;
    }

    // Points to the shared repository and is not owned by the test. It stays valid when another
    // project is opened, but then shows that project's classes.
    EiffelProject* project = nullptr;
};

TEST_F(EiffelProjectTest, ClustersAndClassesComeInTheCompilersOrder) {
    EXPECT_EQ(&TheEiffelProject(), project);
    EXPECT_STREQ("bank", project->GetProjectName().c_str());
    EXPECT_GT(project->GetProjectId(), 0);
    // The universe lists three clusters for bank: kernel, bank and bank again. The repeated one is
    // dropped together with its class LOST, which the lookup below confirms.
    ASSERT_EQ(2, project->GetCount()) << "the second cluster named bank is refused";
    auto* kernel = dynamic_cast<EiffelClusterEntry*>(project->ItemAt(0)->GetPackage());
    auto* bank = dynamic_cast<EiffelClusterEntry*>(project->ItemAt(1)->GetPackage());
    ASSERT_TRUE(kernel && bank);
    EXPECT_STREQ("kernel", kernel->GetName().c_str());
    EXPECT_STREQ("bank", bank->GetName().c_str());
    EXPECT_EQ(project, bank->GetProject());
    // ACCOUNT, SAVINGS and EXPANDED_ACCOUNT keep their order in the universe, so the last of them
    // is at position 2.
    ASSERT_EQ(3, bank->GetCount());
    EXPECT_STREQ("ACCOUNT", bank->ItemAt(0)->GetName().c_str());
    EXPECT_STREQ("EXPANDED_ACCOUNT", bank->ItemAt(2)->GetName().c_str());
    EXPECT_EQ(nullptr, project->FindClass("LOST"));
    // The universe writes this name with a blank before the bracket, the other arrays without one.
    // Removing it lets one spelling find them all. The class is the fifth of kernel, hence
    // position 4.
    EXPECT_STREQ("ARRAY[INTEGER]", kernel->ItemAt(4)->GetName().c_str()) << "blanks removed";

    EiffelClassEntry* savings = Class("SAVINGS");
    EXPECT_EQ(bank, savings->GetPackage());
    // The abstract bit comes from the deferred line under SAVINGS; ACCOUNT has no such line and is
    // just public.
    EXPECT_EQ(ModifierPublic | ModifierAbstract, savings->GetModifiers());
    EXPECT_EQ(ModifierPublic, Class("ACCOUNT")->GetModifiers());
    EXPECT_TRUE(Class("INTEGER")->IsExpanded());
    EXPECT_EQ(savings, project->FindClassById(savings->GetClassId()));
    // Basic classes carry id 0, so a search for 0 must find nothing rather than one of them.
    EXPECT_EQ(nullptr, project->FindClassById(0));
}

TEST_F(EiffelProjectTest, BasicClassesStandInOnlyWhereTheProjectHasNone) {
    EiffelClassEntry* integer = Class("INTEGER");
    EXPECT_NE(BasicEiffelClass("INTEGER"), integer);
    EXPECT_NE(0, integer->GetClassId());
    EXPECT_EQ(BasicEiffelClass("BOOLEAN"), project->FindClass("BOOLEAN"));
    // Names are compared with their case, for project classes and basic ones alike.
    EXPECT_EQ(nullptr, project->FindClass("integer"));
    for (const char* name : {"BOOLEAN", "INTEGER", "STRING", "CHARACTER", "REAL", "DOUBLE"}) {
        SCOPED_TRACE(name);
        EiffelClassEntry* basic = BasicEiffelClass(name);
        ASSERT_NE(nullptr, basic);
        EXPECT_EQ(nullptr, basic->GetPackage());
        EXPECT_EQ(0, basic->GetClassId());
        EXPECT_EQ(ModifierPublic, basic->GetModifiers());
        EXPECT_TRUE(basic->IsEmpty());
    }
    EXPECT_EQ(nullptr, BasicEiffelClass("ANY"));
    // Basic classes have no ancestors to search, so one conforms to itself and not to another.
    EXPECT_FALSE(BasicEiffelClass("BOOLEAN")->ConformsTo(BasicEiffelClass("INTEGER")));
    EXPECT_TRUE(BasicEiffelClass("BOOLEAN")->ConformsTo(BasicEiffelClass("BOOLEAN")));
}

TEST_F(EiffelProjectTest, FeaturesAndTheirTexts) {
    EiffelClassEntry* account = Class("ACCOUNT");
    // The rows follow the declaration order of ACCOUNT and are matched by position. The text is
    // the name, the arguments in brackets joined by a comma without a blank, then a colon and the
    // result type. A feature without arguments has no brackets, and a type that names no known
    // class, here PERSON, prints as a question mark.
    struct Case {
        const char* name;
        bool field;
        bool isPublic;
        const char* text;
    } cases[] = {
        {"balance", true, true, "balance: INTEGER"},
        {"owner", true, false, "owner: ?"},
        {"max_balance", true, true, "max_balance: INTEGER"},
        {"interest", false, true, "interest(rate: REAL,years: INTEGER): REAL"},
        {"deposit", false, true, "deposit(amount: INTEGER)"},
        {"transfer", false, true, "transfer(to: ?)"},
        {"reset", false, true, "reset"},
        {"total", false, true, "total: INTEGER"},
    };
    // Stops the test before the loop would index past the features; the table must have the same
    // length.
    ASSERT_EQ(8, account->GetCount());
    for (int i = 0; i < 8; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        AttributeEntry* feature = account->ItemAt(i);
        EXPECT_STREQ(c.name, feature->GetName().c_str());
        EXPECT_EQ(c.field, feature->IsField());
        // The clients line under owner limits its export to BANK, which takes the public bit away.
        // The other features have no clients line and stay public.
        EXPECT_EQ(c.isPublic, (feature->GetModifiers() & ModifierPublic) != 0);
        // The static bit is absent even from the constant max_balance.
        EXPECT_EQ(0, feature->GetModifiers() & ModifierStatic);
        EXPECT_EQ(account, feature->GetOwner());
        EXPECT_STREQ(c.text, feature->GetText().c_str());
    }
}

TEST_F(EiffelProjectTest, ConstantsTypesAndArguments) {
    EiffelClassEntry* account = Class("ACCOUNT");
    // The second argument is a type, which the Eiffel search does not use, so an empty text does
    // as well as a real one.
    auto* constant = dynamic_cast<FieldEntry*>(account->FindFeature("max_balance", ""));
    auto* balance = dynamic_cast<FieldEntry*>(account->FindFeature("balance", ""));
    ASSERT_TRUE(constant && balance);
    EXPECT_TRUE(constant->IsConstant());
    // The value is kept as the text the compiler gave, not as a number.
    EXPECT_STREQ("1000000", constant->GetConstantValue().c_str());
    EXPECT_FALSE(balance->IsConstant());
    EXPECT_EQ(Class("INTEGER"), balance->GetTypeClass());
    EXPECT_STREQ("INTEGER", balance->GetType().c_str());

    auto* deposit = dynamic_cast<MethodEntry*>(account->FindFeature("deposit", ""));
    auto* interest = dynamic_cast<MethodEntry*>(account->FindFeature("interest", ""));
    auto* transfer = dynamic_cast<MethodEntry*>(account->FindFeature("transfer", ""));
    ASSERT_TRUE(deposit && interest && transfer);
    // A procedure has no result: its type class is null and its type name is empty, not a word
    // such as void.
    EXPECT_FALSE(deposit->IsFunction());
    EXPECT_EQ(nullptr, deposit->GetTypeClass());
    EXPECT_STREQ("", deposit->GetType().c_str());
    EXPECT_TRUE(interest->IsFunction());
    EXPECT_STREQ("REAL", interest->GetType().c_str());
    EXPECT_EQ(Class("REAL"), interest->GetTypeClass());
    MyList<ArgumentEntry*>& arguments = interest->GetArguments();
    ASSERT_EQ(2, arguments.GetCount());
    EXPECT_STREQ("years", arguments[1]->GetName().c_str());
    EXPECT_EQ(Class("INTEGER"), arguments[1]->GetTypeClass());
    EXPECT_FALSE(interest->HasUnresolvedArguments());
    // The arguments are requested before the question, as they were for interest above. The type
    // PERSON has no class, so this single argument leaves the method unresolved.
    transfer->GetArguments();
    EXPECT_TRUE(transfer->HasUnresolvedArguments());
}

TEST_F(EiffelProjectTest, FeaturesAreFoundInTheClassThenItsAncestors) {
    EiffelClassEntry* savings = Class("SAVINGS");
    // SAVINGS declares no features of its own, so the search goes on to ACCOUNT and returns
    // ACCOUNT's own entry, as its owner shows. The nonsense type proves that just the name counts.
    AttributeEntry* inherited = savings->FindFeature("balance", "whatever type");
    ASSERT_NE(nullptr, inherited);
    EXPECT_EQ(Class("ACCOUNT"), inherited->GetOwner());
    EXPECT_EQ(nullptr, savings->FindFeature("missing", ""));
    EXPECT_EQ(nullptr, Class("LOOP_A")->FindFeature("missing", "")) << "an ancestor cycle ends the search";
    MyList<ClassEntry*>& ancestors = Class("ACCOUNT")->GetAncestors();
    ASSERT_EQ(1, ancestors.GetCount()) << "OUTSIDE names no class of the project";
    EXPECT_EQ(Class("DISPLAYABLE"), ancestors[0]);
}

// Conformance follows the inherit lines upwards, as from SAVINGS through ACCOUNT and DISPLAYABLE
// to ANY. An expanded class breaks this on either side: EXPANDED_ACCOUNT inherits ACCOUNT and
// still does not conform to it. Two arrays compare by their elements, so ARRAY[ACCOUNT] conforms
// to ARRAY[DISPLAYABLE] although neither inherits the other. LOOP_A must give false for ANY
// instead of circling for ever.
TEST_F(EiffelProjectTest, Conformance) {
    struct Case {
        const char* from;
        const char* to;
        bool conforms;
    } cases[] = {
        {"ACCOUNT", "ACCOUNT", true},
        {"ACCOUNT", "DISPLAYABLE", true},
        {"SAVINGS", "ANY", true},
        {"DISPLAYABLE", "ACCOUNT", false},
        {"EXPANDED_ACCOUNT", "ACCOUNT", false},
        {"ACCOUNT", "EXPANDED_ACCOUNT", false},
        {"INTEGER", "ANY", false},
        {"ARRAY[ACCOUNT]", "ARRAY[DISPLAYABLE]", true},
        {"ARRAY[DISPLAYABLE]", "ARRAY[ACCOUNT]", false},
        {"ARRAY[INTEGER]", "ARRAY[ACCOUNT]", false},
        {"ARRAY[ACCOUNT]", "ANY", true},
        {"INT_TABLE", "ARRAY[INTEGER]", true},
        {"ARRAY[INTEGER]", "INT_TABLE", false},
        {"LOOP_A", "ANY", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        EXPECT_EQ(c.conforms, Class(c.from)->ConformsTo(Class(c.to)));
    }
    // SAVINGS reaches DISPLAYABLE through ACCOUNT, while ANY lies above it and does not.
    EXPECT_TRUE(Class("SAVINGS")->IsFormClass());
    EXPECT_FALSE(Class("ANY")->IsFormClass());
}

TEST_F(EiffelProjectTest, Arrays) {
    // INT_TABLE is an array by inheritance but has no generic parameter of its own, so it answers
    // no element class. ARRAYED_LIST shows that a name starting with ARRAY is not enough.
    struct Case {
        const char* name;
        bool array;
        const char* element;
    } cases[] = {
        {"ARRAY[INTEGER]", true, "INTEGER"}, {"ARRAY[ACCOUNT]", true, "ACCOUNT"},
        {"INT_TABLE", true, nullptr},        {"ARRAYED_LIST", false, nullptr},
        {"ACCOUNT", false, nullptr},         {"LOOP_A", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EiffelClassEntry* entry = Class(c.name);
        EXPECT_EQ(c.array, entry->IsArray());
        EXPECT_EQ(c.element ? Class(c.element) : nullptr, entry->GetArrayElementClass());
    }
}

TEST_F(EiffelProjectTest, OpeningTheSameProjectAgainAsksTheCompilerNothing) {
    // The log starts after SetUp has loaded bank, so it records just the calls made from here on.
    CallLog log;
    // The folder differs from the one in SetUp; the project name alone decides that nothing is
    // read.
    EXPECT_EQ(project, OpenEiffelRepository("bank", "elsewhere"));
    EXPECT_TRUE(log.Lines().empty());
    OpenEiffelRepository("payroll", "C:\\Halvern\\bin");
    EXPECT_FALSE(log.Lines().empty());
    EXPECT_NE(nullptr, project->FindClass("EMPLOYEE"));
    EXPECT_EQ(BasicEiffelClass("INTEGER"), project->FindClass("INTEGER"));
    EXPECT_FALSE(project->FindClass("EMPLOYEE")->IsFormClass()) << "payroll has no DISPLAYABLE";
}

TEST_F(EiffelProjectTest, AProjectThatIsNotFoundOrCannotBeOpenedLeavesTheRepositoryEmpty) {
    // The three names fail at different points: nobody is not in the universe, locked is there but
    // marked closed, and Bank differs from bank in case.
    for (const char* name : {"nobody", "locked", "Bank"}) {
        SCOPED_TRACE(name);
        CallLog log;
        EXPECT_TRUE(OpenEiffelRepository(name, "")->IsEmpty());
        const std::vector<std::string> lines = log.Lines();
        ASSERT_FALSE(lines.empty());
        // However far the opening got, closing the universe must be its last call.
        EXPECT_EQ("hvcall_close_universe()", lines.back());
        for (const std::string& line : lines)
            EXPECT_EQ(std::string::npos, line.find("misuse")) << line;
    }
    EXPECT_FALSE(OpenEiffelRepository("bank", "")->IsEmpty()) << "an empty repository is read again";
}

TEST_F(EiffelProjectTest, LoadingLeavesNothingBehindOnceCleared) {
    // SetUp has loaded bank already, so the count is taken after closing, to compare two empty
    // states.
    CloseEiffelProject();
    const long before = zvtest::LiveAllocations();
    OpenEiffelRepository("bank", "");
    // Asking for ancestors brings whatever is built on demand into the count as well.
    Class("ACCOUNT")->GetAncestors();
    CloseEiffelProject();
    EXPECT_EQ(before, zvtest::LiveAllocations());
}

TEST(EiffelProjectLoad, ReadsThroughTheLibraryInItsOrder) {
    // Ids run in the order of the lines: project 1, cluster 2, A 3, x 4, f 5, a 6 and LIST[A] 7.
    // INTEGER is not declared here and appears in the log as class 8.
    zvtest::UseUniverse(R"(project tiny
cluster main C:\tiny
class A
attribute x INTEGER
function f A
argument a A
class LIST[A]
generic A
)");
    // Closing before the log starts keeps earlier work out, so the log holds one opening from
    // start to end.
    CloseEiffelProject();
    CallLog log;
    OpenEiffelRepository("tiny", "");
    // A call that yields a list leaves it in the library, so its count and elements are fetched
    // before the next hvcall; element positions start at 1 there. Attributes are asked for a
    // constant value, functions for arguments. Just LIST[A] has a template, which leads to its
    // generic list. The spelling extrenal is the library's own name and must stay.
    const std::vector<std::string> expected = {
        "hvcall_open_universe()",
        "hvcall_get_project_id(\"tiny\")",
        "hvcall_open_project(1)",
        "hvcall_get_project_clusters()",
        "pass_array_count_to_external()",
        "pass_array_element_to_extrenal(1)",
        "hvcall_get_cluster_name(2)",
        "hvcall_get_cluster_classes(2,1)",
        "pass_array_count_to_external()",
        "pass_array_element_to_extrenal(1)",
        "pass_array_element_to_extrenal(2)",
        "hvcall_get_class_name(3)",
        "hvcall_is_expanded(3)",
        "hvcall_ancestors(3)",
        "pass_array_count_to_external()",
        "hvcall_own_features(3)",
        "pass_array_count_to_external()",
        "pass_array_element_to_extrenal(1)",
        "pass_array_element_to_extrenal(2)",
        "hvcall_is_attribute(3,4)",
        "hvcall_get_feature_name(3,4)",
        "hvcall_get_feature_type(3,4)",
        "hvcall_get_class_name(8)",
        "hvcall_get_feature_clients(3,4)",
        "pass_array_count_to_external()",
        "hvcall_is_constant(3,4)",
        "hvcall_get_constant_value(3,4)",
        "hvcall_is_attribute(3,5)",
        "hvcall_get_feature_name(3,5)",
        "hvcall_get_feature_type(3,5)",
        "hvcall_get_class_name(3)",
        "hvcall_get_arguments(3,5)",
        "pass_array_count_to_external()",
        "pass_array_element_to_extrenal(1)",
        "hvcall_get_entity_name(3,5,6)",
        "hvcall_get_entity_type(3,5,6)",
        "hvcall_get_feature_clients(3,5)",
        "pass_array_count_to_external()",
        "hvcall_is_deferred(3)",
        "hvcall_get_template(3)",
        "hvcall_get_class_name(7)",
        "hvcall_is_expanded(7)",
        "hvcall_ancestors(7)",
        "pass_array_count_to_external()",
        "hvcall_own_features(7)",
        "pass_array_count_to_external()",
        "hvcall_is_deferred(7)",
        "hvcall_get_template(7)",
        "hvcall_get_formal_generic_list(7)",
        "pass_array_count_to_external()",
        "pass_array_element_to_extrenal(1)",
        "hvcall_get_fg_name(7,1)",
        "hvcall_get_class_id(\"A\",0)",
        "hvcall_close_project()",
        "hvcall_close_universe()",
    };
    EXPECT_EQ(expected, log.Lines());
    // Without the fixture there is no TearDown, so the test empties the shared repository itself.
    CloseEiffelProject();
}

} // namespace
