// Features dropped from the class trees, written into the item tree as chains qualified by the
// path from the form's class, over real store items: the chains of every kind of step are
// compared with a golden listing, and the documented shapes are checked one by one.
#include "CJavaAttribute.h"
#include "ClassEntry.h"
#include "CurrentRepository.h"
#include "ExpressionReaders.h"
#include "GoldenFile.h"
#include "ItemDump.h"
#include "PackageEntry.h"
#include "PropertyIds.h"
#include "ShopRepositories.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using shoptest::ClassNamed;
using shoptest::FeatureNamed;

namespace {

// Items linked by their parents as a tree's expansion links them, without a tree.
class ItemPath {
public:
    // index is either a position or one of the markers RootClassIndex and AncestorIndex;
    // staticOnly set to 1 is used for classes listed below a Java package.
    CJavaItem* Class(const char* name, int index, unsigned char staticOnly = 0) {
        return Add(std::make_unique<CJavaClass>(ClassNamed(name), index, staticOnly));
    }
    // Looks the name up in the class the last item leads to, so the order of calls spells the
    // path: after Class ORDER_FORM and Feature customer, discount is searched in CUSTOMER. For an
    // unknown name FeatureNamed records the failure, nothing is added and null comes back.
    CJavaItem* Feature(const char* name) {
        ClassEntry* owner = OwnerOfLast();
        AttributeEntry* feature = FeatureNamed(owner, name);
        if (!feature)
            return nullptr;
        if (feature->IsField())
            return Add(std::make_unique<CJavaField>(feature, 0));
        return Add(std::make_unique<CJavaMethod>(feature, 0));
    }
    CJavaItem* Current(const char* className) {
        return Add(std::make_unique<CJavaCurrent>(ClassNamed(className), className));
    }
    CJavaItem* Package(PackageEntry* package) { return Add(std::make_unique<CJavaPackage>(package, 0)); }
    CJavaItem* Last() const { return items_.empty() ? nullptr : items_.back().get(); }

private:
    // The parent is set before the push, while Last() still gives the previous item; afterwards
    // the item would become its own parent. The items live behind unique_ptr, so the plain parent
    // pointers stay valid when the vector grows.
    CJavaItem* Add(std::unique_ptr<CJavaItem> item) {
        item->SetParent(Last());
        items_.push_back(std::move(item));
        return Last();
    }
    // The class whose features the next feature item lists: the last class, or the type of the
    // last feature.
    ClassEntry* OwnerOfLast() const {
        if (auto* classItem = dynamic_cast<CJavaClass*>(Last()))
            return classItem->GetClassEntry();
        auto* feature = dynamic_cast<CJavaAttribute*>(Last());
        return feature ? feature->GetFeature()->GetTypeClass() : nullptr;
    }
    std::vector<std::unique_ptr<CJavaItem>> items_;
};

// The holder of a binding, freed with everything written under it.
struct Holder {
    Holder() : node(zvf_create_property(zvid::OrderedTag, zvid::Action, nullptr)) {}
    ~Holder() { zvf_delete_property(node); }
    stobject* node;
};

// Lets the dropped item write its chain into a new holder and returns the dump followed by the
// path that the readers get from it. The text is a copy, so the holder can be freed on return.
std::string Written(CJavaItem* dropped, ClassEntry* formClass) {
    Holder holder;
    stobject* outer = dropped->BuildQualifierChain(formClass, holder.node);
    std::string text = zvtest::DumpItem(holder.node);
    text += "path: " + std::string(GetFeaturePath(holder.node).get()) + "\n";
    // A wrong return value becomes a line of the listing and so shows up in the golden comparison.
    // Two nulls agree, which covers an item that writes no node.
    if (outer != zvf_get_prop(holder.node, zvid::Callback))
        text += "the outermost node returned is not the holder's child 93\n";
    return text;
}

class ExpressionWriters : public ::testing::Test {
protected:
    void SetUp() override { shoptest::OpenEiffelShop(); }
};

// Collects one titled section per drop and compares the whole listing at the end. The order of the
// sections is part of the golden text, so new cases or a new order need a matching chains.txt.
TEST_F(ExpressionWriters, DroppedFeaturesWriteTheirQualifiedChains) {
    std::string listing;
    // The assertion returns from the lambda alone: a missing item loses its own section while the
    // remaining drops are still recorded.
    auto record = [&listing](const char* what, CJavaItem* dropped, ClassEntry* formClass) {
        ASSERT_NE(nullptr, dropped) << what;
        listing += std::string("# ") + what + "\n" + Written(dropped, formClass);
    };
    ClassEntry* orderForm = ClassNamed("ORDER_FORM");
    const struct {
        const char* what;
        const char* through; // an attribute of the form's class, or null
        const char* feature;
    } eiffel[] = {
        {"an attribute of the form's class", nullptr, "total"},
        {"a constant of the form's class", nullptr, "limit"},
        {"a function reached through an attribute, with two arguments", "customer", "discount"},
        {"a DOUBLE attribute reached through an attribute", "customer", "balance"},
        {"a STRING constant", "customer", "greeting"},
        {"a DOUBLE constant", "customer", "rate"},
        {"a BOOLEAN constant", "customer", "vip"},
        {"a procedure reached through an attribute", "customer", "reset"},
        {"a procedure with an argument", nullptr, "submit"},
    };
    for (const auto& drop : eiffel) {
        // A new path for every row, because items pile up in it and each becomes the parent of the
        // next.
        ItemPath path;
        path.Class("ORDER_FORM", 0);
        if (drop.through)
            path.Feature(drop.through);
        record(drop.what, path.Feature(drop.feature), orderForm);
    }
    {
        ItemPath path;
        path.Class("ORDER_FORM", 0);
        // The ancestor's item hangs below the form's class, as it does when the user opens
        // BASE_FORM inside ORDER_FORM.
        path.Class("BASE_FORM", AncestorIndex);
        record("a procedure listed under an ancestor of the form's class", path.Feature("close"), orderForm);
    }
    {
        ItemPath path;
        path.Class("ORDER_FORM", 0);
        record("Current", path.Current("ORDER_FORM"), orderForm);
    }
    {
        ItemPath path;
        // The path starts at CUSTOMER, not at the form's class that is passed along, unlike the
        // drops above.
        path.Class("CUSTOMER", RootClassIndex);
        record("a feature under the root class of a features tree", path.Feature("name"), orderForm);
    }
    {
        ItemPath path;
        path.Class("ORDER_FORM", 0);
        record("the form's class itself", path.Last(), orderForm);
    }
    {
        ItemPath path;
        path.Class("NOTE", RootClassIndex);
        // A null form class stands for the one that could not be found.
        record("a form's class that the repository lacks", path.Feature("text"), nullptr);
    }
    // From here on the Java repository is the current one and class lookups go there, so the
    // Eiffel drops have to be finished first.
    shoptest::OpenJavaShop();
    PackageEntry* shop = CurrentRepository->FindPackage("shop");
    ASSERT_NE(nullptr, shop);
    const struct {
        const char* what;
        const char* through;
        const char* feature;
    } java[] = {
        {"a static Java field", nullptr, "COUNT"},
        {"a static double field", nullptr, "ratio"},
        {"a feature reached through a static field", "DEFAULT", "value"},
        {"a static method with unnamed arguments", nullptr, "add"},
        {"a static procedure", nullptr, "reset"},
    };
    for (const auto& drop : java) {
        ItemPath path;
        path.Package(shop);
        path.Class("shop.Counter", 0, 1);
        if (drop.through)
            path.Feature(drop.through);
        record(drop.what, path.Feature(drop.feature), nullptr);
    }
    EXPECT_TRUE(zvtest::MatchesGolden("chains.txt", listing));
}

// The documented shapes, independent of the golden listing.
TEST_F(ExpressionWriters, AnAttributeOfTheFormsOwnClassIsOneNode) {
    ItemPath path;
    path.Class("ORDER_FORM", 0);
    Holder holder;
    stobject* outer = path.Feature("total")->BuildQualifierChain(ClassNamed("ORDER_FORM"), holder.node);
    ASSERT_NE(nullptr, outer);
    EXPECT_EQ(1, zvf_get_children_count(holder.node));
    EXPECT_EQ(nullptr, zvf_get_prop(outer, zvid::Callback));
    EXPECT_STREQ("ORDER_FORM", zvf_get_prop_str(zvf_get_prop(outer, zvid::ClassName)));
    EXPECT_STREQ("total", zvf_get_prop_str(zvf_get_prop(outer, zvid::FeatureName)));
    EXPECT_STREQ("INTEGER", zvf_get_prop_str(zvf_get_prop(outer, zvid::Signature)));
    EXPECT_EQ('V', zvf_get_prop_char(zvf_get_prop(outer, zvid::FeatureKind)));
}

// A feature of type DOUBLE gets the lower-case form of its letter: balance v, rate c and discount
// f, against V, C and F for other types. Constants also carry a value, whose tag follows the
// constant's type.
TEST_F(ExpressionWriters, KindLettersFollowTheFeatureAndTheDoubleClass) {
    const struct {
        const char* owner;
        const char* feature;
        char kind;
        int valueTag; // of 109, 0 for none
    } cases[] = {
        {"CUSTOMER", "name", 'V', 0},
        {"CUSTOMER", "balance", 'v', 0},
        {"CUSTOMER", "greeting", 'C', zvid::StringTag},
        {"CUSTOMER", "rate", 'c', zvid::DoubleTag},
        {"CUSTOMER", "vip", 'C', zvid::BooleanTag},
        {"ORDER_FORM", "limit", 'C', zvid::IntegerTag},
        {"CUSTOMER", "discount", 'f', 0},
        {"CUSTOMER", "orders", 'F', 0},
        {"CUSTOMER", "reset", 'P', 0},
        // The store has no kind for a 64-bit integer: the value stays text.
        {"CUSTOMER", "big", 'C', zvid::StringTag},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.feature);
        ItemPath path;
        path.Class(c.owner, RootClassIndex);
        // The cast keeps a null as null, so the assertion below still catches a feature that was
        // not found.
        auto* item = static_cast<CJavaAttribute*>(path.Feature(c.feature));
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(c.kind, item->GetKindLetter());
        Holder holder;
        ASSERT_FALSE(item->Describe(holder.node)) << "Eiffel features are never static";
        EXPECT_EQ(c.kind, zvf_get_prop_char(zvf_get_prop(holder.node, zvid::FeatureKind)));
        // Features without a value have no such property, which the comparison maps to 0.
        stobject* value = zvf_get_prop(holder.node, zvid::Value);
        EXPECT_EQ(c.valueTag, value ? zvf_get_item_tag(value) : 0);
    }
}

} // namespace
