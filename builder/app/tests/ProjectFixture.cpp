// The sample project's files are written through the store as the builder writes them.
#include "ProjectFixture.h"

#include "CompilerLibrary.h"
#include "EiffelProject.h"
#include "FormFixture.h"
#include "zvfileio/zvfileio.h"

// Brings the manager up over the sample project and down again: StartManager loads the compiler's
// library before it opens the repository, and the destructor deletes the manager before it closes
// that project.
ProjectTest::~ProjectTest() {
    manager.reset();
    CloseEiffelProject();
}

// A failed ASSERT leaves only this function; the calling test runs on.
void ProjectTest::StartManager() {
    manager = std::make_unique<ResourceProjectManager>();
    ASSERT_EQ(1, manager->Init());
    ASSERT_TRUE(LoadCompilerLibrary(nullptr, g_szHvBin, g_szHvDll, CompilerLoadFailure::Fail));
    ASSERT_FALSE(OpenEiffelRepository("shop", g_szHvBin)->IsEmpty());
}

std::string ProjectTest::WriteShopFile(const std::string& name, bool withOrderForm) {
    const std::string path = installation.File(name);
    zvtest::ResourceFixture file(0xEFFE, "shop");
    // Form numbers count per class, so both forms can be number 1.
    file.AddForm("CUSTOMER", 1, "Customer");
    if (withOrderForm)
        file.AddForm("ORDER", 1, "Order");
    file.SaveAs(path);
    return path;
}
