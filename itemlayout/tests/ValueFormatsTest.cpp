/*
 * Checks that a printf-style format is used only when its conversions suit the kind of value, and
 * that a fallback format takes over otherwise. One test puts a table of formats to the yes-or-no
 * check; the other formats real values and looks at the fallback and the length limit.
 */
#include "ValueFormats.h"

#include <gtest/gtest.h>

TEST(ValueFormats, OnlyTheOneConversionOfTheValuesKindIsAccepted) {
    struct Case {
        const char* format;
        ZvrtFormatKind kind;
        bool fits;
    };
    // The rows mark the borders: "%%" is no conversion, "lf" passes but "Lf" and "lld" do not, and
    // a Flag takes plain text or "%d".
    const Case cases[] = {
        {"%.1f", ZvrtFormatKind::Real, true},         {"%+08.2lf EUR", ZvrtFormatKind::Real, true},
        {"100%% %g", ZvrtFormatKind::Real, true},     {"%e %e", ZvrtFormatKind::Real, false},
        {"%d", ZvrtFormatKind::Real, false},          {"%Lf", ZvrtFormatKind::Real, false},
        {"%.300f", ZvrtFormatKind::Real, false},      {"%*f", ZvrtFormatKind::Real, false},
        {"%s", ZvrtFormatKind::Real, false},          {"%n", ZvrtFormatKind::Integer, false},
        {"%5d items", ZvrtFormatKind::Integer, true}, {"%lld", ZvrtFormatKind::Integer, false},
        {"%x", ZvrtFormatKind::Integer, true},        {"no number", ZvrtFormatKind::Integer, false},
        {"%-10s", ZvrtFormatKind::String, true},      {"%s%s", ZvrtFormatKind::String, false},
        {"[%c]", ZvrtFormatKind::Character, true},    {"Yes", ZvrtFormatKind::Flag, true},
        {"%d", ZvrtFormatKind::Flag, true},           {"%s", ZvrtFormatKind::Flag, false},
        {"50%", ZvrtFormatKind::Flag, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(c.fits, zvrt_format_fits(c.format, c.kind));
    }
}

TEST(ValueFormats, AFormatThatDoesNotFitGivesTheFallbackAndTheResultIsBounded) {
    EXPECT_EQ("2.5", zvrt_format_double("%.1f", "%.3f", 2.5, 39));
    // Null and the empty string fall back like a wrong conversion.
    for (const char* hostile : {"%s", "%n", "%.300f", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ("2.500", zvrt_format_double(hostile, "%.3f", 2.5, 39)) << (hostile ? hostile : "null");
    EXPECT_EQ("Void", zvrt_format_string("%s%n", "%s", "Void", 155));
    EXPECT_EQ(std::string(10, ' ') + "12", zvrt_format_int(ZvrtFormatKind::Integer, "%12d", "%d", 12, 99));
    // The limit cuts from the right: of eleven blanks and "1" the first three blanks remain.
    EXPECT_EQ("   ", zvrt_format_int(ZvrtFormatKind::Integer, "%12d", "%d", 1, 3));
}
