/*
 * Feeds small project descriptions to hv30::Universe::Read and checks the message for text it
 * refuses, and the projects, clusters, classes and ids for text it accepts. Each description gets
 * a universe of its own, so no state carries over. The expected ids follow the order of the items
 * in the text, so adding an item shifts the numbers after it.
 */
#include "Universe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Universe, MalformedDescriptionsNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"class A\n", "line 1: \"class\" outside a project"},
        {"project\n", "line 1: project takes one name"},
        {"project p\nbuild maybe\n", "line 2: \"build\" is no statement of a project"},
        {"project p\ncluster c C:\\c\nattribute a T\n", "line 3: \"attribute\" is no statement of a cluster"},
        {"project p\ncluster c C:\\c\nclass A\nclients B\n",
         "line 4: \"clients\" is no statement of a class"},
        {"project p\ncluster c C:\\c\nclass A\nattribute a T\nargument x T\n",
         "line 5: \"argument\" is not understood here"},
        {"# comment\n\nproject p\ncluster c C:\\c\nclass A\nfunction f\n", "line 6: function takes 2 words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        hv30::Universe universe;
        std::string error;
        EXPECT_FALSE(universe.Read(c.text, error));
        EXPECT_EQ(c.error, error);
    }
}

TEST(Universe, IdsFollowTheDescriptionAndNamesOutsideTheProjectGetTheirOwn) {
    hv30::Universe universe;
    std::string error;
    ASSERT_TRUE(universe.Read("project p\nfolder C:\\my projects\\p\ncluster c C:\\c d\nclass ARRAY [A]\n"
                              "constant greeting STRING Hello, world\nproject q\n",
                              error))
        << error;
    ASSERT_EQ(2u, universe.Projects().size());
    const hv30::Project& p = universe.Projects()[0];
    EXPECT_EQ(1, p.id);
    EXPECT_EQ("C:\\my projects\\p", p.folder);
    EXPECT_EQ("C:\\c d", p.clusters[0].path);
    EXPECT_EQ(3, p.clusters[0].classes[0].id);
    EXPECT_EQ("Hello, world", p.clusters[0].classes[0].features[0].value);
    // Numbering runs through the text: p is 1, its cluster 2, ARRAY 3, the constant 4, and so q is
    // 5. The first unknown name then gets 6.
    EXPECT_EQ(5, universe.Projects()[1].id);
    EXPECT_EQ(3, universe.ClassId(p, "ARRAY[A]"));
    const int outside = universe.ClassId(p, "PERSON");
    EXPECT_EQ(6, outside);
    EXPECT_EQ(outside, universe.ClassId(p, "PERSON"));
    EXPECT_EQ("PERSON", *universe.ClassName(p, outside));
    EXPECT_EQ(0, universe.ClassId(p, ""));
}

} // namespace
