// The event trees' descriptors and the listing's sign table: the rows that differ on purpose, the
// kinds that pick the views, the signs each table lacks, and the icons every event tree loads.
#include "CEventItemInfo.h"
#include "CSignInfo.h"

#include "CImageList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// One sign as both tables should have it. Without a descriptor name, the icon and kind of the row
// are not compared.
struct Row {
    int sign;
    const char* descriptorName; // null: no descriptor
    int icon;
    int kind;
    const char* signName; // null: no row in the sign table
};

// The same sign can differ between the tables: 60 is Actions in the trees but Rescue in the
// listing, and 114 is Action and Actions. Signs 46 and 112 have only a listing name, and 152 has
// neither.
TEST(EventItemInfo, DescriptorsAndSignTableNameSignsEachForItsReader) {
    const Row rows[] = {
        {60, "Actions", 294, KindCategory, "Rescue"},
        {114, "Action", 294, KindEvent, "Actions"},
        {125, "IsChekced", 294, KindEvent, "IsChecked"},
        {159, "", 302, KindIf, "IF"},
        {157, "", 306, KindLoop, "FROM"},
        {158, "Loop", 309, KindLoopBody, "LOOP"},
        {163, "Comment", 312, KindComment, "-- "},
        {164, "Rescue", 310, KindRescue, "RESCUE"},
        {254, "Set focus", 314, KindSetFocus, nullptr},
        {255, "All edit enabled", 309, 82, nullptr},
        {253, "Display once", 309, 80, nullptr},
        {141, "Base", 309, 34, nullptr},
        {100, "Argument", 296, KindArgument, nullptr},
        {88, "General", 290, KindCategory, nullptr},
        {46, nullptr, 0, 0, "Title"},
        {112, nullptr, 0, 0, "Validate"},
        {152, nullptr, 0, 0, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sign);
        const CEventItemInfo* info = FindEventItemInfo(row.sign);
        ASSERT_EQ(row.descriptorName != nullptr, info != nullptr);
        if (info) {
            EXPECT_STREQ(row.descriptorName, info->GetName());
            EXPECT_EQ(row.icon, info->GetIcon());
            // Images count from 0 at FirstEventIcon, so the image is the distance from that icon.
            EXPECT_EQ(row.icon - FirstEventIcon, info->GetImage());
            EXPECT_EQ(row.kind, info->GetKind());
        }
        const char* name = FindSignName(row.sign);
        if (row.signName)
            EXPECT_STREQ(row.signName, name);
        else
            EXPECT_EQ(nullptr, name);
    }
}

TEST(EventItemInfo, EveryBindablePropertyHasAKindOfItsOwn) {
    std::map<int, int> signOfKind;
    for (int sign = -10; sign < 400; ++sign) {
        const CEventItemInfo* info = FindEventItemInfo(sign);
        // Lower kinds may be shared, as KindCategory is by signs 60 and 88, so they are left out
        // of the check.
        if (!info || info->GetKind() < 16)
            continue;
        // emplace reports false when the kind is already in the map, and the message then names
        // both signs.
        EXPECT_TRUE(signOfKind.emplace(info->GetKind(), sign).second)
            << "kind " << info->GetKind() << " of " << sign << " is also that of "
            << signOfKind[info->GetKind()];
    }
    // 78 is also 93 - 16 + 1, the count of kinds between the two ends checked next. The size has
    // to be checked first, because operator[] adds an entry for a kind that is missing.
    EXPECT_EQ(78u, signOfKind.size());
    EXPECT_EQ(184, signOfKind[16]);
    EXPECT_EQ(267, signOfKind[93]);
}

TEST(EventItemInfo, EventTreeImagesHoldEveryIcon) {
    CImageList images;
    // Asserted, since a count means nothing for a list that could not be made.
    ASSERT_TRUE(CreateEventTreeImages(images));
    EXPECT_EQ(EventIconCount, images.GetImageCount());
}

} // namespace
