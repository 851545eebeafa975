/*
 * Checks the conversions between text and time values, and the subtraction the countdown needs.
 * The reader takes the longest leading number and gives 0 when there is none, while the
 * whole-number reader refuses a text that does not fit as a whole and says so in its return value.
 * The writer gives at most fifteen significant digits, which hides binary noise. Tables of cases
 * feed the parameterized tests; single tests cover locale, range, drift and the round trip.
 */
#include "core/time_value.h"
#include "tests/core/case_name.h"
#include "tests/core/comma_locale.h"
#include "tests/core/whole_number_entries.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

struct ReadCase {
    const char* text;
    double expected;
    // GoogleTest prints a failing case's parameter through this operator.
    friend std::ostream& operator<<(std::ostream& out, const ReadCase& c)
    {
        return out << '"' << c.text << "\" reads as " << c.expected;
    }
};

class ReadTimeValue : public testing::TestWithParam<ReadCase> { };

// Catches a reader that accepts too much (C library forms) or stops in the wrong place.
TEST_P(ReadTimeValue, ReadsTheLeadingNumber)
{
    // The comparison is exact, so \"1.2.3\" must give the very double the compiler makes of 1.2.
    // Zeros compare equal whatever their sign, so \"-0\" passes as 0.
    EXPECT_EQ(read_time_value(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// An exponent counts only when it has digits: \"1e+2x\" reads as 100, but \"1e+\" stops before the
// e and reads as 1. \"0x1A\" stops at the x and gives 0. The last entry is a full-width character
// cut off after two of its three UTF-8 bytes. GoogleTest needs a distinct name for each case,
// which case_name derives from the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTimeValue,
    testing::Values(ReadCase{"30", 30}, ReadCase{" 30秒", 30}, ReadCase{"\t  42", 42}, ReadCase{"12.5", 12.5},
                    ReadCase{".5", 0.5}, ReadCase{"5.", 5}, ReadCase{"1.2.3", 1.2}, ReadCase{"1e3", 1000},
                    ReadCase{"1E3", 1000}, ReadCase{"2.5e-1", 0.25}, ReadCase{"1e+2x", 100},
                    ReadCase{"1e", 1}, ReadCase{"1e+", 1}, ReadCase{"1ex", 1}, ReadCase{"-10", -10},
                    ReadCase{"+7", 7}, ReadCase{"-.5", -0.5}, ReadCase{"abc", 0}, ReadCase{"", 0},
                    ReadCase{"   ", 0}, ReadCase{".", 0}, ReadCase{"-", 0}, ReadCase{"+-3", 0},
                    ReadCase{"- 3", 0}, ReadCase{"e5", 0}, ReadCase{"inf", 0}, ReadCase{"nan", 0},
                    ReadCase{"infinity", 0}, ReadCase{"0x1A", 0}, ReadCase{"1,5", 1}, ReadCase{"1 000", 1},
                    ReadCase{"007", 7}, ReadCase{"30秒", 30}, ReadCase{"３０", 30}, ReadCase{"0.000", 0},
                    ReadCase{"-0", 0},
                    // What a full-width input method types reads as its ASCII form; Arabic-Indic
                    // digits too. Every other rule stays: no full-width exponent, no blank inside.
                    ReadCase{"７０９５", 7095}, ReadCase{"\u3000３０秒", 30}, ReadCase{"－１２．５", -12.5},
                    ReadCase{"＋７", 7}, ReadCase{"3０", 30}, ReadCase{"１ｅ３", 1}, ReadCase{"３　０", 3},
                    ReadCase{"－ ３", 0}, ReadCase{"٣٠", 30}, ReadCase{"۳۰", 30}, ReadCase{"\xEF\xBC", 0}),
    [](const auto& row) { return case_name(row.param.text); });

// Catches a reader or writer that follows the process locale (a comma as decimal separator).
TEST(TimeValue, IgnoresTheProcessLocale)
{
    double read = 0;
    double read_comma = 0;
    std::string written;
    {
        // The inner block ends this object's life before the checks run, so the results are
        // carried out in the variables above.
        const CommaLocale locale;
        if (!locale.switched)
            GTEST_SKIP() << "no German or French locale installed";
        read = read_time_value("12.5");
        // A reader that followed the locale would give 12.5 here; stopping at the comma gives 12.
        read_comma = read_time_value("12,5");
        written = time_value_text(7.5);
    }
    EXPECT_EQ(read, 12.5);
    EXPECT_EQ(read_comma, 12);
    EXPECT_EQ(written, "7.5");
}

// Catches values that could put "inf" or "nan" on the screen or crash the reader.
TEST(TimeValue, NumbersBeyondTheRangeOfADoubleSaturate)
{
    constexpr double max = std::numeric_limits<double>::max();
    EXPECT_EQ(read_time_value("1e400"), max);
    EXPECT_EQ(read_time_value("-1e400"), -max);
    EXPECT_EQ(read_time_value(std::string(400, '9')), max);
    // The exponent itself does not fit a signed 64-bit integer, so it must saturate too.
    EXPECT_EQ(read_time_value("1e99999999999999999999"), max);
    EXPECT_EQ(read_time_value("1e-400"), 0);
    EXPECT_EQ(read_time_value("0." + std::string(500, '0') + "1"), 0);
    // The leading zeros and the exponent cancel out: 1e-31 times 1e31 is 1. Judging the range
    // before applying the exponent could lose the value.
    EXPECT_EQ(read_time_value("0.0000000000000000000000000000001e31"), 1);
    // Length alone is no overflow: 500 leading zeros add nothing, unlike the 400 nines above.
    EXPECT_EQ(read_time_value(std::string(500, '0') + "3"), 3);
    // Rounding to fifteen digits lifts this text slightly above the largest double, so reading it
    // back depends on saturation.
    EXPECT_EQ(time_value_text(max), "1.79769313486232E+308");
    // Doubles of this size lie so far apart that taking away 5 changes nothing.
    EXPECT_EQ(time_value_text(max - 5), "1.79769313486232E+308");
    EXPECT_EQ(time_value_text(-max), "-1.79769313486232E+308");
    EXPECT_EQ(time_value_text(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(time_value_text(std::numeric_limits<double>::quiet_NaN()), "0");
}

struct TextCase {
    double value;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& out, const TextCase& c)
    {
        return out << c.value << " is written \"" << c.expected << '"';
    }
};

class TimeValueText : public testing::TestWithParam<TextCase> { };

// Catches binary-rounding noise, trailing zeros, exponents and a lost minus sign on screen.
TEST_P(TimeValueText, WritesTheDisplayForm)
{
    EXPECT_EQ(time_value_text(GetParam().value), GetParam().expected);
}

// Plain notation runs from 0.00001 up to just below 1e15; beyond either end the exponent form
// takes over. Rounding comes first: 99999999999999.95 carries to 100000000000000, which still has
// fifteen digits and stays plain. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeValueText,
    testing::Values(TextCase{100, "100"}, TextCase{0, "0"}, TextCase{-0.0, "0"}, TextCase{-3, "-3"},
                    TextCase{12.5, "12.5"}, TextCase{0.5, "0.5"}, TextCase{-0.5, "-0.5"},
                    TextCase{0.1 + 0.2, "0.3"}, TextCase{10.1 - 1, "9.1"}, TextCase{2.0000000000000004, "2"},
                    TextCase{999999999999999, "999999999999999"},
                    TextCase{-999999999999999, "-999999999999999"}, TextCase{123456.789, "123456.789"},
                    TextCase{1.0 / 3, "0.333333333333333"}, TextCase{0.00001, "0.00001"},
                    TextCase{0.000001, "1E-6"}, TextCase{-1.5e-7, "-1.5E-7"}, TextCase{1e15, "1E+15"},
                    TextCase{1.5e20, "1.5E+20"}, TextCase{99999999999999.95, "100000000000000"},
                    // Subnormal: no more digits than the value holds.
                    TextCase{1e-320, "1E-320"}, TextCase{5e-324, "5E-324"}, TextCase{-2.5e-315, "-2.5E-315"},
                    TextCase{2.2250738585072e-308, "2.2250738585072E-308"}),
    [](const auto& row) { return case_name(row.param.value); });

// Catches drift from repeated subtraction: a custom 10.1 must count 9.1, 8.1, ... exactly.
TEST(TimeValue, FractionalCountdownShowsNoRoundingNoise)
{
    // Plain subtraction would keep the binary error of 10.1 while the value shrinks: after ten
    // steps it leaves about 0.0999999999999996, which fifteen digits would show.
    double t = read_time_value("10.1");
    const char* expected[] = {"9.1", "8.1", "7.1", "6.1", "5.1", "4.1", "3.1", "2.1", "1.1", "0.1"};
    for (const char* text : expected) {
        // Each result is the next input, so an error left by one step would carry into the
        // following ones.
        t = subtract_seconds(t, 1);
        EXPECT_EQ(time_value_text(t), text);
    }
    EXPECT_EQ(time_value_text(subtract_seconds(t, 1)), "-0.9");
    EXPECT_EQ(subtract_seconds(12.5, 5), 7.5);
    EXPECT_EQ(subtract_seconds(3, 5), -2);
    EXPECT_EQ(time_value_text(subtract_seconds(read_time_value("1e-7"), 1)), "-0.9999999");
    // The lower limit stays finite: a penalty there leaves the time unchanged instead of reaching
    // minus infinity.
    EXPECT_EQ(subtract_seconds(-std::numeric_limits<double>::max(), 5), -std::numeric_limits<double>::max());
}

// Catches a text form that does not read back as itself.
TEST(TimeValue, TextFormReadsBackToTheSameText)
{
    // The texts are compared because 1.0 / 3 has more digits than its text, so the number read
    // back may differ while its text must not.
    for (double v : {12.5, -0.5, 1.0 / 3, 1e-7, 6.02e23, -1.79769313486231e308, 99999999999999.9}) {
        const std::string text = time_value_text(v);
        EXPECT_EQ(time_value_text(read_time_value(text)), text) << v;
    }
}

class WholeNumberText : public testing::TestWithParam<WholeNumberEntry> { };

// Catches a password check that accepts trailing junk or non-numbers.
TEST_P(WholeNumberText, NeedsTheWholeText)
{
    // Starts at a value other than 0, so a reader that reports success without storing a number
    // cannot pass for one that read 0.
    double v = -1;
    const bool read = read_whole_number_text(GetParam().entry, v);
    // Must stop the test on a mismatch, since the number is dereferenced below and an entry that
    // is refused has none.
    ASSERT_EQ(read, GetParam().number.has_value()) << GetParam();
    if (read) {
        EXPECT_EQ(v, *GetParam().number) << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, WholeNumberText, testing::ValuesIn(whole_number_entries()),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
