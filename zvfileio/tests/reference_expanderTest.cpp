// Expansion of references into copies of their anchors' actions around a save, and the collapse
// that takes the copies back, through the store's exports.
#include "ActionListSupport.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

using namespace storetest;
using zvtest::ScratchFolder;

namespace {

// Y (61) calls y1 and refers to A; A (60) calls a1, refers to B and calls a2; B (62) calls b1,
// refers to C and calls b2; C (63) calls c1 and c2. The references are registered in the given
// order of the names they carry.
struct Chain {
    Chain(ActionFile& file, const std::string& order = "ABC") {
        form = file.Form();
        y = file.List(form, 61);
        file.Call(y, "y1");
        references['A'] = zvf_add_property(y, Str, kReference, "A");
        a = file.Anchored(form, 60, "A");
        file.Call(a, "a1");
        references['B'] = zvf_add_property(a, Str, kReference, "B");
        file.Call(a, "a2");
        b = file.Anchored(form, 62, "B");
        file.Call(b, "b1");
        references['C'] = zvf_add_property(b, Str, kReference, "C");
        file.Call(b, "b2");
        c = file.Anchored(form, 63, "C");
        file.Call(c, "c1");
        file.Call(c, "c2");
        for (char name : order)
            zvf_add_reference(references[name]);
    }

    stobject* form;
    stobject *y, *a, *b, *c;
    std::map<char, stobject*> references;
};

const char kExpandedY[] = "y1 &A a1 =B b1 =C c1 c2 b2 a2";
const char kExpandedA[] = "@A P a1 &B b1 =C c1 c2 b2 a2";
const char kExpandedB[] = "@B P b1 &C c1 c2 b2";

// Saves the chain expanded, as the builder does, and collapses it again; the tree before the save.
std::string SaveExpandedChain(const std::string& path) {
    ActionFile file;
    Chain chain(file);
    std::string before = Describe(chain.form);
    zvf_expand_anchors_referenceses();
    file.SaveAs(path);
    zvf_collapse_anchors_references();
    EXPECT_EQ(before, Describe(chain.form));
    return before;
}

stobject* FormList(zvbase* base, int sign) {
    return zvf_get_prop(zvf_get_form(base, "ORDER", 1), sign);
}

} // namespace

TEST(reference_expander, ChainsCopyEveryActionOnceInWhateverOrderReferencesCome) {
    std::string order = "ABC";
    do {
        SCOPED_TRACE("references registered in the order " + order);
        ActionFile file;
        Chain chain(file, order);
        std::string before = Describe(chain.form);
        zvf_expand_anchors_referenceses();
        EXPECT_EQ(kExpandedY, Contents(chain.y));
        EXPECT_EQ(kExpandedA, Contents(chain.a));
        EXPECT_EQ(kExpandedB, Contents(chain.b));
        EXPECT_EQ("@C P c1 c2", Contents(chain.c));
        zvf_collapse_anchors_references();
        EXPECT_EQ(before, Describe(chain.form));
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(reference_expander, ExpandedSaveReopensAndCollapsesToTheTreeBeforeTheSave) {
    ScratchFolder folder;
    std::string path = folder.File("chain.zvf");
    std::string before = SaveExpandedChain(path);

    OpenedFile opened(path);
    ASSERT_NE(nullptr, opened.base);
    EXPECT_EQ(kExpandedY, Contents(FormList(opened.base, 61))) << "the file carries the copies";
    zvf_expand_anchors_referenceses();
    EXPECT_EQ(kExpandedY, Contents(FormList(opened.base, 61))) << "copies read are not copied again";
    zvf_collapse_anchors_references();
    EXPECT_EQ(before, Describe(zvf_get_form(opened.base, "ORDER", 1)));
    EXPECT_EQ(3, zvf_get_anchors_count(opened.base));
}

TEST(reference_expander, TheRunTimeStripKeepsTheInlineCopies) {
    ScratchFolder folder;
    std::string path = folder.File("chain.zvf");
    SaveExpandedChain(path);

    OpenedFile opened(path);
    ASSERT_NE(nullptr, opened.base);
    zvf_remove_anchors_references(opened.base);
    EXPECT_EQ("y1 a1 =B b1 =C c1 c2 b2 a2", Contents(FormList(opened.base, 61)));
    EXPECT_EQ("a1 b1 =C c1 c2 b2 a2", Contents(FormList(opened.base, 60)));
    EXPECT_EQ(0, zvf_get_anchors_count(opened.base));
    zvf_collapse_anchors_references();
    EXPECT_EQ("a1 b1 =C c1 c2 b2 a2", Contents(FormList(opened.base, 60))) << "freed references stay freed";
}

// A's list holds an IF whose THEN list is itself anchored and refers to C: the copy in Y holds
// neither that anchor nor the reference, so a reopened file has no second anchor of that name.
TEST(reference_expander, NestedPartsAreCopiedWithoutAnchorsOrReferences) {
    ScratchFolder folder;
    std::string path = folder.File("nested.zvf");
    std::string before;
    {
        ActionFile file;
        stobject* form = file.Form();
        file.Call(file.Anchored(form, 63, "C"), "c1");
        stobject* a = file.Anchored(form, 60, "A");
        file.Call(a, "a1");
        stobject* then = file.Anchor(file.If(a), "T");
        file.Call(then, "t1");
        file.Reference(then, "C");
        stobject* y = file.List(form, 61);
        file.Reference(y, "A");
        before = Describe(form);

        zvf_expand_anchors_referenceses();
        EXPECT_EQ("&A a1 159{156[] 160[t1 =C c1] 161[]}", Contents(y));
        EXPECT_EQ("@A P a1 159{156[] 160[@T P t1 &C c1] 161[]}", Contents(a));
        file.SaveAs(path);
        zvf_collapse_anchors_references();
        EXPECT_EQ(before, Describe(form));
    }
    OpenedFile opened(path);
    ASSERT_NE(nullptr, opened.base);
    EXPECT_EQ(3, zvf_get_anchors_count(opened.base));
    zvf_collapse_anchors_references();
    EXPECT_EQ(before, Describe(zvf_get_form(opened.base, "ORDER", 1)));
}

// The items after a reference are taken for its copies only when they are exactly the copies.
TEST(reference_expander, FileSavedWithoutExpansionOpensWithoutLosingInstructions) {
    ScratchFolder folder;
    std::string path = folder.File("plain.zvf");
    std::string before;
    {
        ActionFile file;
        stobject* form = file.Form();
        stobject* a = file.Anchored(form, 60, "A");
        file.Call(a, "a1");
        file.Call(a, "a2");
        stobject* prefix = file.List(form, 61);
        file.Reference(prefix, "A");
        file.Call(prefix, "a1");
        stobject* other = file.List(form, 62);
        file.Reference(other, "A");
        file.Call(other, "a1");
        file.Call(other, "x");
        file.Reference(file.List(form, 64), "A");
        before = Describe(form);
        file.SaveAs(path);
    }
    OpenedFile opened(path);
    ASSERT_NE(nullptr, opened.base);
    zvf_collapse_anchors_references();
    EXPECT_EQ(before, Describe(zvf_get_form(opened.base, "ORDER", 1)));
    zvf_expand_anchors_referenceses();
    EXPECT_EQ("&A a1 a2 a1", Contents(FormList(opened.base, 61)));
}

// P and Q refer to each other, S to itself, D to P; Y refers to all of them and to a missing
// anchor. A reference that leads into a cycle, or to no anchor, gets no copies.
TEST(reference_expander, MissingAnchorsAndCyclesExpandToNothing) {
    ActionFile file;
    stobject* form = file.Form();
    stobject* p = file.Anchored(form, 60, "P");
    file.Call(p, "p1");
    file.Reference(p, "Q");
    stobject* q = file.Anchored(form, 62, "Q");
    file.Call(q, "q1");
    file.Reference(q, "P");
    stobject* s = file.Anchored(form, 63, "S");
    file.Call(s, "s1");
    file.Reference(s, "S");
    stobject* d = file.Anchored(form, 64, "D");
    file.Call(d, "d1");
    file.Reference(d, "P");
    stobject* y = file.List(form, 61);
    for (const char* name : {"Nowhere", "P", "S", "D"})
        file.Reference(y, name);
    std::string before = Describe(form);

    zvf_expand_anchors_referenceses();
    EXPECT_EQ("&Nowhere &P &S &D d1", Contents(y));
    EXPECT_EQ("@P P p1 &Q", Contents(p));
    EXPECT_EQ("@S P s1 &S", Contents(s));
    zvf_collapse_anchors_references();
    EXPECT_EQ(before, Describe(form));
}

// Each of 40 anchors refers twice to the next, so a full expansion would copy 2^40 actions; the
// pass gives up within its budget and leaves every list as it was.
TEST(reference_expander, ExpansionThatWouldDoubleAtEveryStepEndsUnexpanded) {
    ActionFile file;
    stobject* form = file.Form();
    for (int level = 0; level < 40; ++level) {
        stobject* list = file.Anchored(form, 1000 + level, ("A" + std::to_string(level)).c_str());
        file.Call(list, "c");
        for (int twice = 0; twice < 2; ++twice)
            file.Reference(list, ("A" + std::to_string(level + 1)).c_str());
    }
    stobject* y = file.List(form, 61);
    file.Reference(y, "A0");
    std::string before = Describe(form);

    zvf_expand_anchors_referenceses();
    EXPECT_EQ("&A0", Contents(y));
    EXPECT_EQ(before, Describe(form));
    zvf_collapse_anchors_references();
    EXPECT_EQ(before, Describe(form));
}

// The widget that holds anchor A goes before a save; the reference to A in another form then has
// nothing to expand, and the lists hold no freed item.
TEST(reference_expander, FreeingAnAnchorsWidgetBeforeASaveIsSafe) {
    struct Case {
        const char* way;
        std::function<void(zvbase*, stobject* form, stobject* widget)> free;
    };
    const Case cases[] = {
        {"delete the widget", [](zvbase*, stobject*, stobject* widget) { zvf_delete_property(widget); }},
        {"remove its form", [](zvbase* base, stobject* form, stobject*) { zvf_remove_form(base, form); }},
        {"strip its anchors", [](zvbase*, stobject*, stobject* widget) { zvf_remove_anchors(widget); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        ScratchFolder folder;
        std::string path = folder.File("freed.zvf");
        {
            ActionFile file;
            stobject* holder = file.Form("ORDER", 2);
            stobject* widget = file.List(file.List(holder, 51), 7);
            file.Call(file.Anchored(widget, 60, "A"), "a1");
            stobject* y = file.List(file.Form(), 61);
            file.Reference(y, "A");
            file.Call(y, "y1");
            c.free(file.Base(), holder, widget);
            EXPECT_EQ(0, zvf_get_anchors_count(file.Base()));
            EXPECT_EQ(nullptr, zvf_find_anchor_by_name("A"));
            zvf_expand_anchors_referenceses();
            file.SaveAs(path);
            zvf_collapse_anchors_references();
            EXPECT_EQ("&A y1", Contents(y));
        }
        OpenedFile opened(path);
        ASSERT_NE(nullptr, opened.base);
        zvf_collapse_anchors_references();
        EXPECT_EQ("&A y1", Contents(FormList(opened.base, 61)));
    }
}

TEST(reference_expander, ClosingAFileDropsItsItemsFromTheCurrentFilesLists) {
    ActionFile file;
    stobject* y = file.List(file.Form(), 61);
    file.Reference(y, "A");
    zvbase* other = zvf_new_base("C:\\Other", kEiffel);
    zvf_add_anchor(zvf_add_property(zvf_add_form(other, "OTHER", 1, ""), Str, kAnchor, "A"));
    ASSERT_EQ(1, zvf_get_anchors_count(file.Base()));
    zvf_close_base(other);
    EXPECT_EQ(0, zvf_get_anchors_count(file.Base()));
    EXPECT_EQ(nullptr, zvf_find_anchor_by_name("A"));
    zvf_expand_anchors_referenceses();
    EXPECT_EQ("&A", Contents(y));
}

// A new file's insert position is 0, so copies are looked for, and go, at the front of a list.
TEST(reference_expander, CopyAndRemoveCountEveryItemTheyInsertOrFree) {
    ActionFile file;
    Chain chain(file);
    stobject* near_copies = file.List(chain.form, 70);
    stobject* copies = file.List(chain.form, 71);
    for (const char* item : {"a1", "=B", "b1", "=C", "c1", "c2", "b2", "a2", "z"}) {
        if (item[0] == '=')
            zvf_add_property(copies, Str, kExpandedReference, item + 1);
        else
            file.Call(copies, item);
        if (std::string(item) != "c2")
            zvf_add_prop(near_copies,
                         zvf_clone_prop(zvf_item_by_position(copies, zvf_get_children_count(copies))));
    }
    EXPECT_EQ(0, zvf_remove_actions_without_anchor(chain.a, near_copies));
    EXPECT_EQ("a1 =B b1 =C c1 b2 a2 z", Contents(near_copies));
    EXPECT_EQ(8, zvf_remove_actions_without_anchor(chain.a, copies));
    EXPECT_EQ("z", Contents(copies));

    EXPECT_EQ(8, zvf_copy_actions_without_anchor(chain.a, copies));
    EXPECT_EQ("a1 =B b1 =C c1 c2 b2 a2 z", Contents(copies));
}
