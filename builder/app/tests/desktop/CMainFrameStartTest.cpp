// A profile without a usable window placement starts the main frame maximized, which takes the
// desktop's activation.
#include "BuilderAppFixture.h"

namespace {

class MaximizedStartTest : public BuilderAppTest, public ::testing::WithParamInterface<const char*> {
protected:
    std::string Profile() const override { return std::string("[Tip]\r\nStartUp=1\r\n") + GetParam(); }
};

TEST_P(MaximizedStartTest, StartsMaximized) {
    EXPECT_TRUE(Frame()->IsZoomed());
}

INSTANTIATE_TEST_SUITE_P(Placements, MaximizedStartTest,
                         ::testing::Values("", "[Settings]\r\nWindowPos=0,1,-1,-1,-1,-1,20,20,820\r\n",
                                           "[Settings]\r\nWindowPos=0,1,-1,-1,-1,-1,20,20,820,620,7\r\n",
                                           "[Settings]\r\nWindowPos=maximized\r\n"));

} // namespace
