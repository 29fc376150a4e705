// Image lists: masked bitmaps drawn with their mask colour left out, icons, and the drag image.
#include "Framework.h"

#include <gtest/gtest.h>

namespace {

// A 16 x 16 bitmap, its left half one colour and its right half another.
void MakeHalves(CBitmap& bitmap, COLORREF left, COLORREF right) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The bitmap is made compatible with the screen and not with dc, because a new memory context
    // holds a monochrome bitmap and would yield another one.
    CClientDC screen(nullptr);
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 16, 16));
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 8, 16, left);
    dc.FillSolidRect(8, 0, 8, 16, right);
    // A bitmap can be selected into only one context at a time, so it is released here for the
    // image list to use.
    dc.SelectObject(old);
}

TEST(ImageList, MaskedBitmapDrawsWithoutItsMaskColourAndIconsAddAfterIt) {
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 4));
    CBitmap bitmap;
    MakeHalves(bitmap, RGB(0, 255, 0), RGB(200, 0, 0));
    // Add returns the index of the new image. Green is the mask colour, so the left half of the
    // picture becomes transparent.
    EXPECT_EQ(0, images.Add(&bitmap, RGB(0, 255, 0)));
    EXPECT_EQ(1, images.Add(::LoadIconA(nullptr, IDI_APPLICATION)));
    EXPECT_EQ(2, images.GetImageCount());
    int cx = 0, cy = 0;
    ASSERT_TRUE(images.GetIconSize(cx, cy));
    EXPECT_EQ(16, cx);
    EXPECT_EQ(16, cy);

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CClientDC screen(nullptr);
    CBitmap target;
    ASSERT_TRUE(target.CreateCompatibleBitmap(&screen, 16, 16));
    dc.SelectObject(&target);
    dc.FillSolidRect(0, 0, 16, 16, RGB(255, 255, 255));
    ASSERT_TRUE(images.Draw(&dc, 0, CPoint(0, 0), ILD_TRANSPARENT));
    // x = 3 lies in the green left half, where the white background must show through. x = 12 lies
    // in the red right half, which must be drawn.
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(3, 3)) << "mask colour left out";
    EXPECT_EQ(RGB(200, 0, 0), dc.GetPixel(12, 3));

    EXPECT_TRUE(images.Remove(0));
    EXPECT_EQ(1, images.GetImageCount());
}

TEST(ImageList, DetachedListOutlivesItsObjectAndAttachedOneGoesWithIt) {
    HIMAGELIST handle = nullptr;
    {
        CImageList images;
        ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24, 1, 1));
        // Detach empties the object, so its destructor at the end of the block has no list to
        // destroy.
        handle = images.Detach();
    }
    EXPECT_EQ(0, ImageList_GetImageCount(handle)) << "still a list";
    EXPECT_EQ(handle, CImageList::FromHandle(handle)->m_hImageList);
    CImageList owner;
    EXPECT_TRUE(owner.Attach(handle));
    // After Attach the list belongs to owner. Deleting it also clears the member, so the
    // destructor does not free it a second time.
    EXPECT_TRUE(owner.DeleteImageList());
    EXPECT_EQ(nullptr, owner.m_hImageList);
}

TEST(ImageList, DragImageFollowsTheDragWithItsHotSpot) {
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "drag", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
    CImageList image;
    ASSERT_TRUE(image.Create(16, 15, ILC_COLOR24 | ILC_MASK, 6, 4));
    ASSERT_EQ(0, image.Add(::LoadIconA(nullptr, IDI_APPLICATION)));
    // The hot spot is the point within the image that stays under the cursor. BeginDrag must come
    // before DragEnter, which ties the drag to a window.
    ASSERT_TRUE(image.BeginDrag(0, CPoint(3, 4)));
    EXPECT_TRUE(CImageList::DragEnter(&window, CPoint(10, 10)));
    EXPECT_TRUE(CImageList::DragMove(CPoint(40, 30)));
    // Hides the image without ending the drag, so its position and hot spot can still be asked
    // for.
    EXPECT_TRUE(CImageList::DragShowNolock(FALSE));
    POINT at{}, hotSpot{};
    EXPECT_NE(nullptr, CImageList::GetDragImage(&at, &hotSpot));
    // The position is that of the last DragMove, not the point given to DragEnter.
    EXPECT_EQ(CPoint(40, 30), CPoint(at));
    EXPECT_EQ(CPoint(3, 4), CPoint(hotSpot));
    EXPECT_TRUE(CImageList::DragLeave(&window));
    CImageList::EndDrag();
    // After EndDrag there is no drag image left, and null says so.
    EXPECT_EQ(nullptr, CImageList::GetDragImage(&at, &hotSpot));
}

} // namespace
