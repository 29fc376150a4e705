// Run-time classes: kind tests and creation by name.
#include "SampleApp.h"

#include <gtest/gtest.h>

#include <memory>

// Checks that objects can be made from a class name and that kind tests follow the inheritance
// chain. Creation goes from a name through CRuntimeClass to a new CObject, whose own run-time
// class must then report the same name. The second test starts from a class instead of a name and
// asks the object about its bases and about unrelated classes.
TEST(RuntimeClass, ClassesAreCreatedByTheNameTheyWereDeclaredWith) {
    const struct {
        const char* name;
        CRuntimeClass* kind; // null when no object may be made
    } cases[] = {
        {"CSampleDoc", RUNTIME_CLASS(CDocument)},
        {"CSampleView", RUNTIME_CLASS(CListView)},
        {"CSampleChildFrame", RUNTIME_CLASS(CMDIChildWnd)},
        {"CFrameWnd", RUNTIME_CLASS(CWnd)},
        {"CView", nullptr}, // declared dynamic only
        {"CNoSuchClass", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The caller owns the new object; the unique_ptr deletes it through CObject, or holds null
        // for a name that gives none.
        std::unique_ptr<CObject> object(CRuntimeClass::CreateObject(c.name));
        EXPECT_EQ(c.kind != nullptr, object != nullptr);
        if (object) {
            EXPECT_TRUE(object->IsKindOf(c.kind));
            EXPECT_STREQ(c.name, object->GetRuntimeClass()->m_lpszClassName);
        }
    }
}

TEST(RuntimeClass, KindTestsFollowTheBaseClasses) {
    std::unique_ptr<CObject> view(RUNTIME_CLASS(CSampleView)->CreateObject());
    ASSERT_NE(nullptr, view);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CView)));
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(view->IsKindOf(RUNTIME_CLASS(CFrameWnd)));
    // A checked downcast gives null for a class that is not a base, and the same address for one
    // that is.
    EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(CDocument, view.get()));
    EXPECT_EQ(view.get(), DYNAMIC_DOWNCAST(CListView, view.get()));
}
