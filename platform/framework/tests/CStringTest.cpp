// CString: searching, slicing, editing and formatting, with out-of-range arguments.
#include "CString.h"

#include <gtest/gtest.h>

// Runs CString calls on literal texts and compares the results with values worked out by hand.
// Each test builds its own strings and shares nothing with the others. Within the editing and
// buffer tests the order matters, as a step works on the text the step before it left.
TEST(CString, FindAndReverseFind) {
    const CString text("c:\\work\\forms.zvf");
    const struct {
        const char* what;
        int found;
    } cases[] = {
        {"Find('\\\\')", text.Find('\\')},           {"Find('\\\\', 3)", text.Find('\\', 3)},
        {"Find(\"forms\")", text.Find("forms")},     {"Find('x')", text.Find('x')},
        {"Find('c', 99)", text.Find('c', 99)},       {"ReverseFind('\\\\')", text.ReverseFind('\\')},
        {"ReverseFind('?')", text.ReverseFind('?')}, {"FindOneOf(\".:\")", text.FindOneOf(".:")},
    };
    // Matched to cases by index, so a new case needs its result at the same place. The colon is at
    // 1, the backslashes at 2 and 7 and the dot at 13, so FindOneOf gives 1.
    const int expected[] = {2, 7, 8, -1, -1, 7, -1, 1};
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(expected[i], cases[i].found);
    }
}

TEST(CString, SlicesStayInsideTheText) {
    const CString text("Builder");
    EXPECT_EQ(CString("ild"), text.Mid(2, 3));
    EXPECT_EQ(CString("der"), text.Mid(4));
    EXPECT_EQ(CString(""), text.Mid(40));
    // A negative start counts as 0.
    EXPECT_EQ(CString("Builder"), text.Mid(-3));
    EXPECT_EQ(CString("Bu"), text.Left(2));
    EXPECT_EQ(CString("Builder"), text.Left(99));
    EXPECT_EQ(CString("er"), text.Right(2));
    EXPECT_EQ(CString(""), text.Right(-1));
    // Index 7 equals the length and reads the terminator.
    EXPECT_EQ('\0', text.GetAt(7));
}

TEST(CString, EditingOperations) {
    CString text("  Zorvel  Form  ");
    text.TrimLeft();
    text.TrimRight();
    EXPECT_EQ(CString("Zorvel  Form"), text);
    EXPECT_EQ(1, text.Replace("  ", " - "));
    EXPECT_EQ(CString("Zorvel - Form"), text);
    text.MakeUpper();
    EXPECT_EQ(CString("ZORVEL - FORM"), text);
    EXPECT_EQ(0, text.CompareNoCase("zorvel - form"));
    EXPECT_GT(text.Compare("ZORVEL"), 0);
    EXPECT_EQ(2, text.Remove(' '));
    EXPECT_EQ(CString("ZORVEL-FORM"), text);
    // Drops "-FORM", the five characters from index 6.
    text.Delete(6, 5);
    text.Insert(0, "[");
    // An index past the end appends.
    text.Insert(99, ']');
    EXPECT_EQ(CString("[ZORVEL]"), text);
    EXPECT_EQ(3, CString("a&b&&c").Replace('&', '+'));
    EXPECT_EQ(0, CString("abc").Replace("", "x")) << "an empty pattern replaces nothing";
}

TEST(CString, FormatMeasuresLongResults) {
    CString text;
    const std::string path(3000, 'p');
    text.Format("Zorvel Builder - %s - [Form:%.4s]", path.c_str(), "Customer");
    // 17 characters stand before the path; the 14 after it are " - " and "[Form:Cust]", as %.4s
    // keeps four letters.
    EXPECT_EQ(17 + 3000 + 14, text.GetLength());
    EXPECT_EQ(CString("[Form:Cust]"), text.Right(11));
}

TEST(CString, BufferTakesTheLengthOfWhatWasWritten) {
    CString text("old");
    char* buffer = text.GetBuffer(32);
    strcpy(buffer, "written");
    text.ReleaseBuffer();
    EXPECT_EQ(CString("written"), text);
    text.GetBufferSetLength(3);
    // An explicit length cuts the three characters to two; without one the length runs to the
    // terminator.
    text.ReleaseBuffer(2);
    EXPECT_EQ(CString("wr"), text);
}

TEST(CString, LoadStringReadsTheStringTable) {
    CString text;
    EXPECT_TRUE(text.LoadString(128)); // the sample's main frame title
    EXPECT_EQ(CString("Sample MDI"), text);
    // A failed load also clears the title read before.
    EXPECT_FALSE(text.LoadString(4711));
    EXPECT_TRUE(text.IsEmpty());
}
