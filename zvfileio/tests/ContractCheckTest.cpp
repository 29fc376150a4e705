// Callers' programming errors stop the process with a box that names the failed check.
#include "StoreTestSupport.h"

#include "ContractCheck.h"
#include "ResourceFileBuilder.h"

#include <functional>

using namespace storetest;

namespace {

struct Violation {
    const char* expression;
    std::function<void()> call;
};

void ExpectEachToStopTheProcess(const std::vector<Violation>& violations) {
    for (const Violation& v : violations) {
        SCOPED_TRACE(v.expression);
        EXPECT_CONTRACT_FAILURE(v.call(), v.expression);
    }
}

} // namespace

TEST(ContractCheckDeathTest, ResourceFileAndFormChecks) {
    zvtest::ResourceFileBuilder file;
    zvbase* base = file.Base();
    file.Form("A", 1, "a");
    file.Form("A", 2, "b");
    ExpectEachToStopTheProcess({
        {"zvb", [] { zvf_is_text_base(nullptr); }},
        {"zvb", [] { zvf_get_form_root(nullptr); }},
        {"new_eif_prj_name != NULL", [] { zvf_new_base(nullptr, kEiffel); }},
        {"new_eif_prj_name != NULL", [=] { zvf_set_project_name(base, nullptr); }},
        {"file_name", [=] { zvf_save_base(base); }},
        {"class_name", [=] { zvf_get_form(base, nullptr, 1); }},
        {"old_class_name", [=] { zvf_set_new_class_name(base, nullptr, "B"); }},
        {"frm", [=] { zvf_remove_form(base, nullptr); }},
        {"class_frm", [] { zvf_get_class_forms_count(nullptr); }},
        {"cfrms", [] { zvf_class_item_name(nullptr); }},
        {"idsi", [] { zvf_class_form_item_alias(nullptr); }},
        {"pos > 0", [=] { zvf_class_item(base, 0); }},
        {"pos <= count()", [=] { zvf_class_item(base, 2); }},
        {"ndx > 0", [=] { zvf_remove_class(base, "B"); }},
        {"ndx > 0", [=] { zvf_set_form_alias(base, "B", 1, "x"); }},
        {"pos>0", [=] { zvf_set_new_id(base, "A", 3, 4); }},
        {"is_form_id_used(new_id)==new_id", [=] { zvf_set_new_id(base, "A", 1, 2); }},
        {"_only_once == false", [=] { zvf_add_form(base, "A", 2, "again"); }},
    });
}

TEST(ContractCheckDeathTest, ItemChecks) {
    OwnedItem list(zvf_create_property(Ordered, 1, nullptr));
    stobject* child = zvf_add_property(list.get(), Integer, 5, nullptr);
    OwnedItem map(zvf_create_property(Sorted, 2, nullptr));
    zvf_add_property(map.get(), Integer, 5, nullptr);
    OwnedItem detached(zvf_create_property(Str, 3, nullptr));
    zvtest::ResourceFileBuilder file;
    ExpectEachToStopTheProcess({
        {"own", [] { zvf_get_prop(nullptr, 1); }},
        {"p", [] { zvf_get_item_sign(nullptr); }},
        {"p", [] { zvf_get_prop_int(nullptr); }},
        {"stobj", [] { zvf_add_property(nullptr, Integer, 1, nullptr); }},
        {"stobj->parent()", [&] { zvf_add_property(detached.get(), Integer, 1, nullptr); }},
        {"(index >= 1) && (index <= _size)", [&] { zvf_item_by_position(list.get(), 2); }},
        {"pos > 0", [&] { zvf_insert_at_position(list.get(), detached.get(), 0); }},
        {"pos <= count()+1", [&] { zvf_insert_at_position(list.get(), detached.get(), 3); }},
        {"contents.has(child_obj)==false", [&] { zvf_insert_at_position(list.get(), child, 1); }},
        {"new_child->parent() == NULL", [&] { zvf_add_prop(map.get(), child); }},
        {"_only_once == false", [&] { zvf_add_property(map.get(), Boolean, 5, nullptr); }},
        {"oo", [&] { zvf_remove_property(detached.get()); }},
        {"val", [&] { zvf_set_simple_item_value(child, nullptr); }},
        {"pFile", [&] { zvf_write_prop(nullptr, child); }},
        {"pFile", [] { zvf_read_prop(nullptr); }},
        {"p is no root", [&] { zvf_delete_property(zvf_get_form_root(file.Base())); }},
        {"new_child is no root", [&] { zvf_add_prop(list.get(), zvf_get_form_root(file.Base())); }},
        {"p", [] { zvf_save_name_base(nullptr, "names"); }},
        {"ns", [] { zvf_gen_c_const_file(nullptr, "names.h"); }},
    });
}
