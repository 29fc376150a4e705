// Callers' programming errors stop the process with a box that names the failed check: an export's
// own check names the export and the argument or condition it broke. Each
// violation is a test of its own: each one starts a process of its own, and a machine under load
// starts a Wine process slowly.
#include "StoreTestSupport.h"

#include "ContractCheck.h"
#include "ResourceFileBuilder.h"

using namespace storetest;

namespace {

// A file with class A's forms 1 and 2, and detached items: an ordered list with one child, a
// map with a child of sign 5, and an item of no container.
class ContractFixture {
public:
    // Builds the state that the violations rely on: ids 1 and 2 are taken in class A, and sign 5
    // is taken in both the list and the map.
    ContractFixture() {
        file.Form("A", 1, "a");
        file.Form("A", 2, "b");
        child = zvf_add_property(list.get(), Integer, 5, nullptr);
        zvf_add_property(map.get(), Integer, 5, nullptr);
    }
    zvbase* Base() { return file.Base(); }

    zvtest::ResourceFileBuilder file;
    OwnedItem list{zvf_create_property(Ordered, 1, nullptr)};
    OwnedItem map{zvf_create_property(Sorted, 2, nullptr)};
    OwnedItem detached{zvf_create_property(Str, 3, nullptr)};
    // Belongs to list, so it is a plain pointer and must not be given an owner of its own.
    stobject* child = nullptr;
};

// One programming error and the text that its box must end with. The call is a plain function
// pointer, so it cannot capture anything and takes what it needs from the fixture.
struct Violation {
    const char* expression; // how the box ends
    void (*call)(ContractFixture&);
};

class ContractCheckDeathTest : public ::testing::TestWithParam<Violation> {};

TEST_P(ContractCheckDeathTest, StopsTheProcessNamingTheCheck) {
    const Violation& v = GetParam();
    // The fixture is built inside the statement, so it exists in the process that is going to be
    // stopped and the test's own process has nothing to clean up.
    EXPECT_CONTRACT_FAILURE(
        {
            ContractFixture f;
            v.call(f);
        },
        v.expression);
}

// Test names may hold only letters, digits and underscores, which the expressions do not satisfy,
// so the index is used. An entry inserted in the middle of a table therefore renames the tests
// after it.
std::string CaseNumber(const ::testing::TestParamInfo<Violation>& info) {
    return std::to_string(info.index);
}

// Texts that start with an export's name come from the export's own check, the bare conditions
// from the code it calls. The fixture has one class, so positions 0 and 2 lie just outside the
// table, and the class "B" is not found. The file was not saved, so saving has no file name. Form
// id 3 does not exist, and id 2 is already in use when form 1 asks for it.
const Violation kResourceFileAndFormChecks[] = {
    {"zvf_is_text_base: NULL was given for the argument zvb",
     [](ContractFixture&) { zvf_is_text_base(nullptr); }},
    {"zvf_get_form_root: NULL was given for the argument zvb",
     [](ContractFixture&) { zvf_get_form_root(nullptr); }},
    {"new_eif_prj_name != NULL", [](ContractFixture&) { zvf_new_base(nullptr, kEiffel); }},
    {"new_eif_prj_name != NULL", [](ContractFixture& f) { zvf_set_project_name(f.Base(), nullptr); }},
    {"file_name", [](ContractFixture& f) { zvf_save_base(f.Base()); }},
    {"zvf_get_form: NULL was given for the argument class_name",
     [](ContractFixture& f) { zvf_get_form(f.Base(), nullptr, 1); }},
    {"zvf_set_new_class_name: NULL was given for the argument old_class_name",
     [](ContractFixture& f) { zvf_set_new_class_name(f.Base(), nullptr, "B"); }},
    {"zvf_remove_form: NULL was given for the argument frm",
     [](ContractFixture& f) { zvf_remove_form(f.Base(), nullptr); }},
    {"zvf_get_class_forms_count: NULL was given for the argument class_frm",
     [](ContractFixture&) { zvf_get_class_forms_count(nullptr); }},
    {"zvf_class_item_name: NULL was given for the argument cfrms",
     [](ContractFixture&) { zvf_class_item_name(nullptr); }},
    {"zvf_class_form_item_alias: NULL was given for the argument idsi",
     [](ContractFixture&) { zvf_class_form_item_alias(nullptr); }},
    {"pos > 0", [](ContractFixture& f) { zvf_class_item(f.Base(), 0); }},
    {"pos <= count()", [](ContractFixture& f) { zvf_class_item(f.Base(), 2); }},
    {"zvf_remove_class: its arguments break the check ndx > 0",
     [](ContractFixture& f) { zvf_remove_class(f.Base(), "B"); }},
    {"ndx > 0", [](ContractFixture& f) { zvf_set_form_alias(f.Base(), "B", 1, "x"); }},
    {"pos>0", [](ContractFixture& f) { zvf_set_new_id(f.Base(), "A", 3, 4); }},
    {"is_form_id_used(new_id)==new_id", [](ContractFixture& f) { zvf_set_new_id(f.Base(), "A", 1, 2); }},
    {"_only_once == false", [](ContractFixture& f) { zvf_add_form(f.Base(), "A", 2, "again"); }},
};

// The list holds one child, so reading position 2 fails, while inserting is allowed up to count +
// 1 = 2 and breaks at 3. The child already sits in the list, so it can neither be inserted there
// again nor added to the map while it has a parent. The item detached is no container and has no
// parent, so it can neither take a property nor be removed from anything. The root of a file may
// not be deleted or put under another item.
const Violation kItemChecks[] = {
    {"zvf_get_prop: NULL was given for the argument own", [](ContractFixture&) { zvf_get_prop(nullptr, 1); }},
    {"zvf_get_item_sign: NULL was given for the argument p",
     [](ContractFixture&) { zvf_get_item_sign(nullptr); }},
    {"zvf_get_prop_int: NULL was given for the argument p",
     [](ContractFixture&) { zvf_get_prop_int(nullptr); }},
    {"zvf_add_property: NULL was given for the argument stobj",
     [](ContractFixture&) { zvf_add_property(nullptr, Integer, 1, nullptr); }},
    {"zvf_add_property: its arguments break the check stobj->parent()",
     [](ContractFixture& f) { zvf_add_property(f.detached.get(), Integer, 1, nullptr); }},
    {"(index >= 1) && (index <= _size)", [](ContractFixture& f) { zvf_item_by_position(f.list.get(), 2); }},
    {"pos > 0", [](ContractFixture& f) { zvf_insert_at_position(f.list.get(), f.detached.get(), 0); }},
    {"pos <= count()+1",
     [](ContractFixture& f) { zvf_insert_at_position(f.list.get(), f.detached.get(), 3); }},
    {"contents.has(child_obj)==false",
     [](ContractFixture& f) { zvf_insert_at_position(f.list.get(), f.child, 1); }},
    {"new_child->parent() == NULL", [](ContractFixture& f) { zvf_add_prop(f.map.get(), f.child); }},
    {"_only_once == false", [](ContractFixture& f) { zvf_add_property(f.map.get(), Boolean, 5, nullptr); }},
    {"zvf_remove_property: its arguments break the check oo",
     [](ContractFixture& f) { zvf_remove_property(f.detached.get()); }},
    {"zvf_set_simple_item_value: its arguments break the check val",
     [](ContractFixture& f) { zvf_set_simple_item_value(f.child, nullptr); }},
    {"zvf_write_prop: NULL was given for the argument pFile",
     [](ContractFixture& f) { zvf_write_prop(nullptr, f.child); }},
    {"zvf_read_prop: NULL was given for the argument pFile",
     [](ContractFixture&) { zvf_read_prop(nullptr); }},
    {"p is no root", [](ContractFixture& f) { zvf_delete_property(zvf_get_form_root(f.Base())); }},
    {"new_child is no root",
     [](ContractFixture& f) { zvf_add_prop(f.list.get(), zvf_get_form_root(f.Base())); }},
    {"zvf_save_name_base: NULL was given for the argument p",
     [](ContractFixture&) { zvf_save_name_base(nullptr, "names"); }},
    {"zvf_gen_c_const_file: NULL was given for the argument ns",
     [](ContractFixture&) { zvf_gen_c_const_file(nullptr, "names.h"); }},
};

// Both tables run through the same test. The numbers start at 0 in each, and the prefix keeps the
// names apart, as in Item/ContractCheckDeathTest.StopsTheProcessNamingTheCheck/0.
INSTANTIATE_TEST_SUITE_P(ResourceFileAndForm, ContractCheckDeathTest,
                         ::testing::ValuesIn(kResourceFileAndFormChecks), CaseNumber);
INSTANTIATE_TEST_SUITE_P(Item, ContractCheckDeathTest, ::testing::ValuesIn(kItemChecks), CaseNumber);

} // namespace
