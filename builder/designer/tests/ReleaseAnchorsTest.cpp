/*
 * Checks what happens to references when the widget holding their anchor is deleted. Both tests
 * build a form in a resource fixture, call ReleaseAnchors on the holder and then delete it. A
 * reference in another widget must be reported and removed; one inside the holder goes silently.
 */
#include "ReleaseAnchors.h"

#include "FormFixture.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

using namespace zvid;

namespace {

// Counts the item itself and everything below it, depth first; position 0 ends the walk over the
// children.
int CountSigned(stobject* item, int sign) {
    int count = zvf_get_item_sign(item) == sign ? 1 : 0;
    for (int pos = zvf_get_first_prop_position(item); pos; pos = zvf_get_next_prop_position(item, pos))
        count += CountSigned(zvf_item_by_position(item, pos), sign);
    return count;
}

} // namespace

TEST(ReleaseAnchors, AReferenceElsewhereToADeletedAnchorIsReportedAndRemovedWithIt) {
    zvtest::ResourceFixture file;
    zvtest::Widget form = file.AddForm("CUSTOMER", 1, "Customer");
    zvtest::Widget holder = form.Add(zvkind::Button, {10, 10, 80, 24}, "Save");
    holder.Event(General, OnEnter).Anchor("X").Comment("shared");
    zvtest::Widget other = form.Add(zvkind::Button, {10, 40, 80, 24}, "Other");
    other.Event(Mouse, OnClick).Reference("X");
    holder.Event(General, OnExit).Reference("X");
    stobject* root = zvf_get_form_root(file.Base());
    // One reference sits in the other widget and one in the holder itself.
    ASSERT_EQ(CountSigned(root, Reference), 2);

    // Hooked before the call, so that the box is recorded.
    zvtest::MessageBoxHook boxes;
    // Runs while the holder and its anchor still exist; the deletion follows.
    ReleaseAnchors(holder.Item(), file.Base(), root);
    zvf_delete_property(holder.Item());

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Delete widget");
    EXPECT_NE(boxes.Boxes()[0].text.find("\"X\""), std::string::npos);
    EXPECT_EQ(CountSigned(root, Reference), 0) << "no action is left naming the anchor";
    EXPECT_EQ(zvf_find_anchor_by_name("X"), nullptr);
    EXPECT_EQ(zvf_get_anchors_count(file.Base()), 0);
}

TEST(ReleaseAnchors, AnAnchorReferredToOnlyFromInsideGoesWithoutABox) {
    zvtest::ResourceFixture file;
    zvtest::Widget form = file.AddForm("CUSTOMER", 1, "Customer");
    zvtest::Widget holder = form.Add(zvkind::Button, {10, 10, 80, 24}, "Save");
    holder.Event(General, OnEnter).Anchor("Y").Comment("shared");
    // The only reference lies within the holder, so nothing outside loses its action.
    holder.Event(General, OnExit).Reference("Y");
    zvtest::MessageBoxHook boxes;
    ReleaseAnchors(holder.Item(), file.Base(), zvf_get_form_root(file.Base()));
    zvf_delete_property(holder.Item());
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(zvf_find_anchor_by_name("Y"), nullptr);
}
