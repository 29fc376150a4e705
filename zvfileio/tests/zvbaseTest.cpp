// Resource file handles and their class/form tables through the store's exports.
#include "StoreTestSupport.h"

#include "ResourceFileBuilder.h"

#include <gtest/gtest.h>

using namespace storetest;
using zvtest::ResourceFileBuilder;

namespace {

// Positions count from 1 and 0 ends the walk, so an empty table gives an empty vector. The ids
// keep the table's own order, since sorting them here would hide a table that is out of order.
std::vector<int> FormIds(class_forms* entry) {
    std::vector<int> ids;
    for (int pos = zvf_get_first_class_form(entry); pos; pos = zvf_get_next_class_form(entry, pos))
        ids.push_back(zvf_class_form_item_id(zvf_class_form_item(entry, pos)));
    return ids;
}

// Walks the class table as FormIds walks the forms. The names are copied into strings, so a result
// stays usable after a later rename or removal.
std::vector<std::string> ClassNames(zvbase* base) {
    std::vector<std::string> names;
    for (int pos = zvf_get_first_class(base); pos; pos = zvf_get_next_class(base, pos))
        names.push_back(zvf_class_item_name(zvf_class_item(base, pos)));
    return names;
}

} // namespace

TEST(zvbase, NewHandleIsEmptyAndNotCurrent) {
    // The current resource file is shared by the whole process. It is cleared first because the
    // anchor count of 0 further down holds only while no file is current.
    zvf_set_current_base(nullptr);
    ResourceFileBuilder file("C:\\Work\\Shop", kJava);
    zvbase* base = file.Base();
    EXPECT_EQ(0, zvf_get_resource_version(base));
    EXPECT_EQ(0, zvf_is_text_base(base));
    EXPECT_EQ(0, zvf_has_prefixes(base));
    // As a mask, -1 has every bit set, so this one call shows that no custom flag is on.
    EXPECT_EQ(0, zvf_get_custom_flag(base, -1));
    EXPECT_EQ(kJava, zvf_get_project_type(base));
    EXPECT_STREQ("C:\\Work\\Shop", zvf_get_project_name(base));
    EXPECT_EQ(0, zvf_get_children_count(zvf_get_form_root(base)));
    EXPECT_EQ(0, zvf_get_class_count(base));
    zvf_add_anchor(zvf_add_property(zvf_get_form_root(base), Str, kAnchor, "A"));
    EXPECT_EQ(0, zvf_get_anchors_count(base)) << "nothing is registered without a current resource file";

    zvf_set_project_name(base, "C:\\Elsewhere");
    EXPECT_STREQ("C:\\Elsewhere", zvf_get_project_name(base));
    // 0x6 is 0x2 and 0x4 together. Clearing 0x2 alone must leave 0x4 on, which shows that a call
    // changes just the bits of its mask.
    zvf_set_custom_flag(base, 0x6, 1);
    EXPECT_EQ(1, zvf_get_custom_flag(base, 0x2));
    zvf_set_custom_flag(base, 0x2, 0);
    EXPECT_EQ(0, zvf_get_custom_flag(base, 0x2));
    EXPECT_EQ(1, zvf_get_custom_flag(base, 0x4));
}

TEST(zvbase, FormsTakeSignsFromTheTableInWhateverClass) {
    ResourceFileBuilder file;
    zvbase* base = file.Base();
    // Signs come from one counter for the whole handle, in the order the forms are added: ORDER 3
    // takes 10001 and CUSTOMER 1 takes 10002, though each is the first form of its class.
    stobject* first = file.Form("ORDER", 3, "Order");
    stobject* second = file.Form("CUSTOMER", 1, "Customer");
    EXPECT_EQ(10001, zvf_get_item_sign(first));
    EXPECT_EQ(10002, zvf_get_item_sign(second));
    EXPECT_EQ(Sorted, zvf_get_item_tag(first));
    EXPECT_EQ(zvf_get_form_root(base), zvf_get_parent_prop(first));
    EXPECT_EQ(first, zvf_get_form(base, "ORDER", 3));
    EXPECT_EQ(nullptr, zvf_get_form(base, "ORDER", 4));
    EXPECT_EQ(nullptr, zvf_get_form(base, "order", 3)) << "class names compare exactly";
    EXPECT_EQ(10002, zvf_get_form_sign(base, "CUSTOMER", 1));
    EXPECT_EQ(0, zvf_get_form_sign(base, "NOBODY", 1));
    EXPECT_STREQ("Order", zvf_get_form_alias(base, "ORDER", 3));
    EXPECT_EQ(nullptr, zvf_get_form_alias(base, "ORDER", 9));
    EXPECT_STREQ("CUSTOMER", zvf_get_class_by_sign(base, 10002));
    EXPECT_EQ(nullptr, zvf_get_class_by_sign(base, 10009));
    // The lookup by sign stays within the class it is given. Sign 10002 exists but belongs to
    // CUSTOMER, so asking for it under ORDER gives 0.
    EXPECT_EQ(3, zvf_get_form_id(base, "ORDER", 10001));
    EXPECT_EQ(0, zvf_get_form_id(base, "ORDER", 10002));
    // ORDER was added first, yet CUSTOMER comes first here: the walk follows the names, not the
    // order of adding.
    EXPECT_EQ((std::vector<std::string>{"CUSTOMER", "ORDER"}), ClassNames(base));
    zvf_set_form_alias(base, "ORDER", 3, nullptr);
    EXPECT_STREQ("", zvf_get_form_alias(base, "ORDER", 3)) << "a form always has an alias, so it saves";
    // The new alias is read back by position instead of by id, so both routes must reach the same
    // entry. ORDER has one form, hence position 1.
    zvf_set_form_alias(base, "ORDER", 3, "Big order");
    EXPECT_STREQ("Big order",
                 zvf_class_form_item_alias(zvf_class_form_item(zvf_get_class_forms(base, "ORDER"), 1)));
}

TEST(zvbase, FormIdsStayInOrderAndFreeIdsFollowTheLargest) {
    ResourceFileBuilder file;
    zvbase* base = file.Base();
    // The ids are added out of order on purpose; the table has to bring 5, 2, 9 into 2, 5, 9.
    for (int id : {5, 2, 9})
        file.Form("ORDER", id, "o");
    class_forms* order = zvf_get_class_handle(base, "ORDER");
    EXPECT_EQ(order, zvf_get_class_forms(base, "ORDER"));
    EXPECT_EQ((std::vector<int>{2, 5, 9}), FormIds(order));
    EXPECT_EQ(3, zvf_get_class_forms_count(order));
    // Position 1 holds form 2, which was added second and so bears sign 10002. A result of 2 can
    // therefore only be the id.
    EXPECT_EQ(2, zvf_get_class_forms_sign(order, 1)) << "the id, not the sign";
    // A free id comes back unchanged, so 4 gives 4. A used one gives the largest id plus one: 5
    // gives 9 + 1 = 10, and so does 2 although 3 is free. In a class that does not exist any id is
    // free, so 7 gives 7.
    EXPECT_EQ(4, zvf_is_form_id_used(base, "ORDER", 4));
    EXPECT_EQ(10, zvf_is_form_id_used(base, "ORDER", 5));
    EXPECT_EQ(10, zvf_is_form_id_used(base, "ORDER", 2)) << "even when smaller ids are free";
    EXPECT_EQ(7, zvf_is_form_id_used(base, "NOBODY", 7));

    int sign = zvf_get_form_sign(base, "ORDER", 2);
    // A new id moves the form within the table, here from the first place to the last, but its
    // sign stays. The handle in order is still used after the change.
    zvf_set_new_id(base, "ORDER", 2, 12);
    EXPECT_EQ((std::vector<int>{5, 9, 12}), FormIds(order));
    EXPECT_EQ(sign, zvf_get_form_sign(base, "ORDER", 12));
    EXPECT_EQ(0, zvf_get_form_sign(base, "ORDER", 2));
}

TEST(zvbase, RenamingAndRemovingClassesKeepTheTableInOrder) {
    ResourceFileBuilder file;
    zvbase* base = file.Base();
    for (const char* name : {"BETA", "DELTA", "GAMMA"})
        file.Form(name, 1, name);
    // A renamed class must move to the place of its new name. BETA goes from the front to the end
    // as OMEGA, and below from the end to the front as ALPHA.
    zvf_set_new_class_name(base, "BETA", "OMEGA");
    EXPECT_EQ((std::vector<std::string>{"DELTA", "GAMMA", "OMEGA"}), ClassNames(base));
    // A null name leaves the class as it was.
    zvf_set_new_class_name(base, "OMEGA", nullptr);
    EXPECT_EQ((std::vector<std::string>{"DELTA", "GAMMA", "OMEGA"}), ClassNames(base));
    zvf_set_new_class_name(base, "OMEGA", "ALPHA");
    EXPECT_EQ((std::vector<std::string>{"ALPHA", "DELTA", "GAMMA"}), ClassNames(base));

    stobject* root = zvf_get_form_root(base);
    zvf_remove_class(base, "DELTA");
    EXPECT_EQ((std::vector<std::string>{"ALPHA", "GAMMA"}), ClassNames(base));
    EXPECT_EQ(3, zvf_get_children_count(root)) << "the form containers stay under the root";

    // Unlike removing a class, removing a form also takes its container from under the root. Of
    // the three containers, those of ALPHA and of the removed class DELTA are left.
    zvf_remove_form(base, zvf_get_form(base, "GAMMA", 1));
    EXPECT_EQ(nullptr, zvf_get_form(base, "GAMMA", 1));
    EXPECT_EQ(0, zvf_get_class_forms_count(zvf_get_class_forms(base, "GAMMA")));
    EXPECT_EQ(2, zvf_get_children_count(root));
}

TEST(zvbase, ClosingTheCurrentResourceFileLeavesNone) {
    zvbase* base = zvf_new_base("C:\\P", kEiffel);
    // Anchors are registered with the current file, so this has to come before the zvf_add_anchor
    // calls; it returns the handle it was given.
    EXPECT_EQ(base, zvf_set_current_base(base));
    stobject* list = zvf_add_property(zvf_add_form(base, "A", 1, "a"), Ordered, 60, nullptr);
    zvf_add_anchor(zvf_add_property(list, Str, kAnchor, "first"));
    zvf_add_anchor(zvf_add_property(list, Str, kAnchor, "second"));
    EXPECT_EQ(2, zvf_get_anchors_count(base));
    EXPECT_STREQ("second", zvf_get_prop_str(zvf_get_anchor_handle(base, 1))) << "the latest comes first";
    EXPECT_STREQ("first", zvf_get_prop_str(zvf_find_anchor_by_name("first")));
    zvf_close_base(base);

    // Making a new handle does not make it current. After the close none is, so registering
    // "later" has no effect and the search by name finds nothing.
    ResourceFileBuilder other;
    zvf_add_anchor(zvf_add_property(other.Form("B", 1, "b"), Str, kAnchor, "later"));
    EXPECT_EQ(0, zvf_get_anchors_count(other.Base()));
    EXPECT_EQ(nullptr, zvf_find_anchor_by_name("later"));
    // The same anchor can be registered once its file is current, so the earlier call that did
    // nothing leaves no trace on the item.
    zvf_set_current_base(other.Base());
    zvf_add_anchor(zvf_get_prop(zvf_get_form(other.Base(), "B", 1), kAnchor));
    EXPECT_EQ(1, zvf_get_anchors_count(other.Base()));
    // Done while the builder is still alive, so no later test starts with this file as the current
    // one.
    zvf_set_current_base(nullptr);
}

namespace {

// A current resource file with a form whose list 60 holds anchor "A", its kind and the actions
// 300 and 301, and whose list 61 holds action 400 and a reference to "A".
class zvbaseAnchors : public ::testing::Test {
protected:
    // The file is made current first because the anchor and the reference at the end are
    // registered with whichever file is current.
    void SetUp() override {
        zvf_set_current_base(file.Base());
        form = file.Form("A", 1, "a");
        actions = file.AnchoredList(form, 60, "A");
        for (int sign : {300, 301})
            file.Add(actions, Integer, sign, "1");
        other = file.Add(form, Ordered, 61);
        file.Add(other, Integer, 400, "1");
        zvf_add_anchor(zvf_get_prop(actions, kAnchor));
        zvf_add_reference(file.Add(other, Str, kReference, "A"));
    }
    // Runs before the fixture's members are destroyed, so the current file is cleared while its
    // builder still exists.
    void TearDown() override { zvf_set_current_base(nullptr); }

    ResourceFileBuilder file;
    stobject* form = nullptr;
    stobject* actions = nullptr;
    stobject* other = nullptr;
};

} // namespace

TEST_F(zvbaseAnchors, RemovingAnchorsAndReferencesFreesThemAndTheirKinds) {
    EXPECT_EQ(1, zvf_remove_anchors(zvf_get_prop(actions, kAnchor)));
    EXPECT_EQ(0, zvf_remove_anchors(actions));
    // Only the actions are left, so the anchor's kind went together with the anchor.
    EXPECT_EQ((std::vector<int>{300, 301}), ChildSigns(actions));
    EXPECT_EQ(0, zvf_get_anchors_count(file.Base())) << "a freed anchor leaves the list";
    zvf_remove_anchors_references(file.Base());
    EXPECT_EQ((std::vector<int>{400}), ChildSigns(other));
    // Lists 60 and 61 themselves stay in the form; only items inside them were freed.
    EXPECT_EQ((std::vector<int>{60, 61}), ChildSigns(form));
}

TEST_F(zvbaseAnchors, DeletingAnAnchorDeletesItsReferences) {
    // A reference to a name other than the deleted anchor's, which must survive. The sign alone
    // cannot tell which of the two references is left, so the text is checked as well.
    zvf_add_reference(file.Add(other, Str, kReference, "B"));
    zvf_delete_anchor(zvf_find_anchor_by_name("A"));
    EXPECT_EQ(nullptr, zvf_find_anchor_by_name("A"));
    EXPECT_EQ((std::vector<int>{300, 301}), ChildSigns(actions));
    EXPECT_EQ((std::vector<int>{400, kReference}), ChildSigns(other));
    EXPECT_STREQ("B", zvf_get_prop_str(zvf_get_prop(other, kReference)));
}

// The list stays most recent first whatever leaves it; an item registered again keeps its one
// place, so freeing it cannot leave it behind in the list.
TEST_F(zvbaseAnchors, AnchorListKeepsItsOrderAndEachItemOnce) {
    std::vector<stobject*> lists;
    for (int sign : {62, 63, 64}) {
        // Each anchor is named after its list's sign, so the names read back at the end show the
        // order. After this loop it is 64, 63, 62, A.
        lists.push_back(file.AnchoredList(form, sign, std::to_string(sign).c_str()));
        zvf_add_anchor(zvf_get_prop(lists.back(), kAnchor));
    }
    // Registering 62 again must neither move it to the front nor add a second entry.
    zvf_add_anchor(zvf_get_prop(lists[0], kAnchor));
    // Deleting list 63 frees the anchor inside it, which leaves 64, 62, A; the next anchor, 65,
    // then goes in front.
    zvf_delete_property(lists[1]);
    stobject* later = file.AnchoredList(form, 65, "65");
    zvf_add_anchor(zvf_get_prop(later, kAnchor));
    std::vector<std::string> names;
    for (int pos = 1; pos <= zvf_get_anchors_count(file.Base()); ++pos)
        names.push_back(zvf_get_prop_str(zvf_get_anchor_handle(file.Base(), pos)));
    EXPECT_EQ((std::vector<std::string>{"65", "64", "62", "A"}), names);

    zvf_delete_property(lists[0]);
    EXPECT_EQ(nullptr, zvf_find_anchor_by_name("62"));
    EXPECT_EQ(3, zvf_get_anchors_count(file.Base()));
}

TEST_F(zvbaseAnchors, DeletedItemsLeaveTheLists) {
    // The list with the reference goes first, then the one with the anchor. Both are freed through
    // their containers, not by the calls made for anchors.
    zvf_delete_property(other);
    zvf_delete_property(actions);
    EXPECT_EQ(0, zvf_get_anchors_count(file.Base()));
    EXPECT_EQ(nullptr, zvf_find_anchor_by_name("A"));
    // Deleting a new anchor of that name walks the references: none of them may be a freed one.
    stobject* again = file.AnchoredList(form, 62, "A");
    zvf_add_anchor(zvf_get_prop(again, kAnchor));
    zvf_delete_anchor(zvf_get_prop(again, kAnchor));
    // No children at all means that the kind was deleted along with the anchor.
    EXPECT_EQ(0, zvf_get_children_count(again));
}
