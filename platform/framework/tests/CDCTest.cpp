// Device contexts and GDI objects: drawing into a memory bitmap, selection, ownership.
#include "CDC.h"

#include <gtest/gtest.h>

TEST(CDC, DrawsIntoAMemoryBitmapAndGivesBackWhatWasSelected) {
    CDC screen;
    screen.Attach(GetDC(nullptr));
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 20, 10));
    // SelectObject hands back the bitmap that was in the context before. The test keeps it because
    // it has to be selected again at the end.
    CBitmap* old = memory.SelectObject(&bitmap);
    ASSERT_NE(nullptr, old);
    memory.FillSolidRect(0, 0, 20, 10, RGB(0, 0, 255));
    memory.SetPixel(3, 4, RGB(255, 0, 0));
    // (19, 9) is the last pixel of the 20 x 10 bitmap, so this also checks that the fill reaches
    // the far corner.
    EXPECT_EQ(RGB(0, 0, 255), memory.GetPixel(19, 9));
    EXPECT_EQ(RGB(255, 0, 0), memory.GetPixel(3, 4));
    // bitmap is declared after memory and is destroyed first, so it must no longer be selected by
    // then.
    EXPECT_EQ(bitmap.m_hObject, memory.SelectObject(old)->m_hObject);
    // A context from GetDC is given back with ReleaseDC, so it is detached before the destructor
    // can treat it as its own.
    ReleaseDC(nullptr, screen.Detach());
}

TEST(CGdiObject, AnOwnerDeletesItsObjectAndADetachedOneSurvives) {
    HGDIOBJ deleted = nullptr;
    {
        CBrush brush(RGB(1, 2, 3));
        deleted = brush.m_hObject;
        ASSERT_NE(nullptr, deleted);
    }
    // GetObjectType returns 0 for a handle that no longer names a GDI object.
    EXPECT_EQ(0, GetObjectType(deleted));
    HGDIOBJ kept = nullptr;
    {
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        kept = pen.Detach();
    }
    EXPECT_EQ(static_cast<DWORD>(OBJ_PEN), GetObjectType(kept));
    EXPECT_EQ(kept, CGdiObject::FromHandle(kept)->m_hObject);
    DeleteObject(kept);
}
