// The sample project of samples/builder: its resource file opens in the builder over the sample
// universe, every class known. With ZV_WRITE_GOLDEN=1 the file is first written anew from here.
#include "CDisplayableClass.h"
#include "CResourceProject.h"
#include "FormFixture.h"
#include "ProjectFixture.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using zvtest::Attribute;
using zvtest::Chain;
using zvtest::Procedure;

const std::string SamplePath = std::string(ZV_SAMPLE_DIR) + "/shop.zvt";

void WriteSample(const std::string& path) {
    zvtest::ResourceFixture file(0xEFFE, "shop");
    zvtest::Widget customer = file.AddForm("CUSTOMER", 1, "Customer", {0, 0, 320, 200});
    customer.Add(zvkind::Label, {10, 12, 80, 16}, "Name:");
    customer.Add(zvkind::EditStr, {100, 10, 180, 21}, "")
        .Bind(Chain{Attribute("CUSTOMER", "name", "STRING")});
    customer.Add(zvkind::Label, {10, 42, 80, 16}, "Age:");
    customer.Add(zvkind::EditInt, {100, 40, 60, 21}, "").Bind(Chain{Attribute("CUSTOMER", "age", "INTEGER")});
    customer.Add(zvkind::Checkbox, {100, 70, 120, 17}, "VIP")
        .Bind(Chain{Attribute("CUSTOMER", "vip", "BOOLEAN")});
    customer.Add(zvkind::Button, {100, 130, 75, 23}, "Accept")
        .Event(zvid::Mouse, zvid::OnClick)
        .Call(Chain{Procedure("CUSTOMER", "accept", "")});
    zvtest::Widget order = file.AddForm("ORDER", 1, "Order", {0, 0, 240, 120});
    order.Add(zvkind::Label, {10, 12, 80, 16}, "Amount:");
    order.Add(zvkind::EditInt, {100, 10, 60, 21}, "").Bind(Chain{Attribute("ORDER", "amount", "INTEGER")});
    order.Add(zvkind::Checkbox, {100, 40, 100, 17}, "Paid")
        .Bind(Chain{Attribute("ORDER", "paid", "BOOLEAN")});
    file.SaveAsText(path);
}

class SampleProjectTest : public ProjectTest {};

TEST_F(SampleProjectTest, OpensOverTheSampleUniverseWithEveryClassKnown) {
    const char* rewrite = std::getenv("ZV_WRITE_GOLDEN");
    if (rewrite && std::string(rewrite) == "1")
        WriteSample(SamplePath);
    const std::string path = installation.File("shop.zvt");
    ASSERT_TRUE(CopyFileA(SamplePath.c_str(), path.c_str(), FALSE)) << SamplePath;
    StartManager();

    CResourceProject* project = manager->OpenResourceFile(path.c_str(), FALSE, FALSE, FALSE);

    ASSERT_NE(nullptr, project);
    EXPECT_TRUE(zvf_is_text_base(project->GetBase()));
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].caption << ": " << boxes.Boxes()[0].text;
    for (const char* name : {"CUSTOMER", "ORDER"}) {
        CDisplayableClass* cls = project->FindDisplayableClass(name);
        ASSERT_NE(nullptr, cls) << name;
        EXPECT_NE(nullptr, cls->GetRepositoryClass()) << name;
    }
    EXPECT_NE(nullptr, project->GetStaticControls());
    EXPECT_NO_THROW(project->SelfCheck());
}

} // namespace
