/*
 * Checks upper-casing and the shortening of a text to a pixel width. Shortened texts are measured
 * again with the same device context, so the checks hold for whatever font the system supplies.
 */
#include "TextHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

int Width(HDC dc, const std::string& text) {
    SIZE size;
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

} // namespace

TEST(TextHelpers, UpperCasesInPlace) {
    char text[] = "account.zvf";
    zvrt_upper(text);
    EXPECT_STREQ("ACCOUNT.ZVF", text);
    // A null text must be accepted and simply ignored.
    zvrt_upper(nullptr);
}

TEST(TextHelpers, ShortensATextToTheWidthWithAnEllipsis) {
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(nullptr, dc);
    // Widths depend on the selected font, so it is chosen before any measuring.
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    const std::string longText = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    struct Case {
        const char* what;
        std::string text;
        int bufferSize;
        int width;
        // 1 means shortened. 0 means left unchanged, either because the text fits or because there
        // is no room even for the ellipsis.
        int result;
    } cases[] = {
        {"fits", "Name", 64, 200, 0},
        {"too wide", longText, 64, 50, 1},
        {"buffer limits the length", longText, 6, 150, 1},
        {"no room at all", longText, 64, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        char buffer[64];
        std::strcpy(buffer, c.text.c_str());
        EXPECT_EQ(c.result, zvrt_shorten_text(dc, buffer, c.bufferSize, c.width));
        std::string shortened = buffer;
        if (!c.result) {
            EXPECT_EQ(c.text, shortened);
            continue;
        }
        ASSERT_GE(shortened.size(), 3u);
        std::string kept = shortened.substr(0, shortened.size() - 3);
        EXPECT_EQ("...", shortened.substr(kept.size()));
        EXPECT_EQ(0u, c.text.find(kept));
        // The terminating null counts: a buffer size of 6 allows at most two letters and the three
        // dots.
        EXPECT_LE(shortened.size() + 1, static_cast<size_t>(c.bufferSize));
        // Four pixels of the width stay free, so a width of 50 allows 46.
        EXPECT_LE(Width(dc, shortened), c.width - 4);
        // Nothing longer would have fitted.
        std::string longer = c.text.substr(0, kept.size() + 1) + "...";
        // One more letter must break at least one of the two limits, width or buffer.
        EXPECT_TRUE(Width(dc, longer) > c.width - 4 || longer.size() + 1 > static_cast<size_t>(c.bufferSize));
    }
    DeleteDC(dc);
}
