// The readers of feature chains over real store items: dotted paths, a literal's text, and the
// nodes that carry the feature's name and its arguments.
#include "ExpressionReaders.h"

#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One step of a chain: the feature's name (none for a type step) and whether it has arguments.
struct Step {
    const char* name;
    bool arguments;
};

// A holder with the steps hung inward through child 93.
class Chain {
public:
    // Every node becomes the owner of the next one, so the steps a, b give holder, a inside it,
    // and b inside a: the first step is the outermost. A step without a name gets no feature name
    // property at all, not an empty one.
    explicit Chain(const std::vector<Step>& steps)
        : holder_(zvf_create_property(zvid::OrderedTag, zvid::Action, nullptr)) {
        stobject* owner = holder_;
        for (const Step& step : steps) {
            stobject* node = zvf_add_property(owner, zvid::OrderedTag, zvid::Callback, nullptr);
            zvf_add_property(node, zvid::StringTag, zvid::ClassName, "SHOP");
            if (step.name)
                zvf_add_property(node, zvid::StringTag, zvid::FeatureName, step.name);
            zvf_add_property(node, zvid::CharacterTag, zvid::FeatureKind, step.name ? "F" : "T");
            // The arguments node is left empty, as the tests only ask which step carries it.
            if (step.arguments)
                zvf_add_property(node, zvid::OrderedTag, zvid::Argument, nullptr);
            nodes_.push_back(node);
            owner = node;
        }
    }
    // Frees the nested nodes along with the holder; nodes_ merely borrows them.
    ~Chain() { zvf_delete_property(holder_); }
    stobject* Holder() const { return holder_; }
    // An index past the last step gives null, and so does -1, which turns into a huge unsigned
    // value.
    stobject* Node(std::size_t i) const { return i < nodes_.size() ? nodes_[i] : nullptr; }

private:
    stobject* holder_;
    std::vector<stobject*> nodes_;
};

// Each row is one chain with what all the readers must make of it. A type step adds neither a name
// nor a dot to the path, so a type step followed by close reads "close", and the named node is
// then the second one, index 1.
TEST(ExpressionReaders, ChainsGiveTheirPathsNamedNodesAndArgumentNodes) {
    // Three of these names with two dots make 302 characters, and the expected path is cut to 255:
    // 100 + 1 + 100 + 1 + 53. The first name alone still comes back whole. The steps keep bare
    // pointers into this string, so it has to outlive the table.
    const std::string longName(100, 'n');
    const struct {
        const char* what;
        std::vector<Step> steps;
        std::string path, firstName;
        int named, arguments; // index of the expected node, -1 for none
    } cases[] = {
        {"two features", {{"a", false}, {"b", true}}, "a.b", "a", 0, 1},
        {"a type step before a feature", {{nullptr, false}, {"close", true}}, "close", "close", 1, 1},
        {"a type step alone", {{nullptr, false}}, "", "", 0, -1},
        {"arguments on the outer step",
         {{"customer", true}, {"name", false}},
         "customer.name",
         "customer",
         0,
         0},
        {"names that do not fit",
         {{longName.c_str(), false}, {longName.c_str(), false}, {longName.c_str(), false}},
         (longName + "." + longName + "." + longName).substr(0, 255),
         longName,
         0,
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Chain chain(c.steps);
        // The readers return an owning pointer; the temporary lives until the end of the full
        // expression, long enough for the comparison but not for keeping the raw pointer.
        EXPECT_EQ(c.path, GetFeaturePath(chain.Holder()).get());
        EXPECT_EQ(c.path, GetFeatureName(chain.Holder(), true).get());
        EXPECT_EQ(c.firstName, GetFeatureName(chain.Holder(), false).get());
        // Starts from the first node, whereas the readers above start from the holder around it.
        EXPECT_EQ(c.firstName, GetFeatureValueText(chain.Node(0), false).get());
        // With a type step alone there is no named node to find, and the start node itself is
        // expected back, hence index 0 in that row.
        EXPECT_EQ(chain.Node(c.named), FindNamedNode(chain.Node(0)));
        EXPECT_EQ(c.arguments < 0 ? nullptr : chain.Node(c.arguments), FindArgumentsNode(chain.Holder()));
    }
}

// Only the string tag brings quotes. An empty string therefore shows as two quotes, which keeps it
// apart from a literal that has no value.
TEST(ExpressionReaders, LiteralsShowTheirValueAndStringsAreQuoted) {
    const struct {
        int tag;
        const char* value;
        const char* shown;
    } cases[] = {
        {zvid::StringTag, "abc", "\"abc\""}, {zvid::StringTag, "", "\"\""},  {zvid::IntegerTag, "42", "42"},
        {zvid::BooleanTag, "true", "true"},  {zvid::CharacterTag, "x", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        stobject* literal = zvf_create_property(zvid::OrderedTag, zvid::Callback, nullptr);
        zvf_add_property(literal, zvid::CharacterTag, zvid::FeatureKind, "L");
        zvf_add_property(literal, c.tag, zvid::Value, c.value);
        EXPECT_STREQ(c.shown, GetFeatureValueText(literal, true).get());
        EXPECT_STREQ("", GetFeaturePath(literal).get()) << "a literal names no feature";
        zvf_delete_property(literal);
    }
}

// The kind says literal but there is no value property: the text is empty, without the quotes that
// an empty string would get.
TEST(ExpressionReaders, ALiteralWithoutValueShowsNothing) {
    stobject* literal = zvf_create_property(zvid::OrderedTag, zvid::Callback, nullptr);
    zvf_add_property(literal, zvid::CharacterTag, zvid::FeatureKind, "L");
    EXPECT_STREQ("", GetFeatureValueText(literal, true).get());
    zvf_delete_property(literal);
}

} // namespace
