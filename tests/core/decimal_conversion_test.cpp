/*
 * Holds the portable number conversions to fixed results and, where the standard library can
 * convert, to the same results as the standard-backed functions. Reading, scientific writing and
 * rounding are covered, with values at both ends of a double's range. A last test repeats one call
 * of each under a comma locale.
 */
#include "core/decimal_conversion.h"
#include "tests/core/comma_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// The texts the time value's reader hands over: digits and an exponent, some at the edges of a
// double's range, where a fallback most easily parts from the standard functions.
const char* const read_texts[] = {
    "0e0",
    "15e-1",
    "-15e-1",
    "101e-1",
    "7095e0",
    "1.5",
    "-0.25e2",
    "123456789012345678e0",
    "17976931348623157e292",
    "17976931348623159e292",
    "1e400",
    "-1e400",
    "1e-400",
    "2225073858507201e-323",
    "5e-324",
    "3e-324",
    "2e-324",
    "24703282292062327e-340",
    "9007199254740993e0",
    "1e22",
    "1e23",
    "8.9e-1",
};

TEST(DecimalConversion, ReadsAsTheStandardFunctionWould)
{
    EXPECT_EQ(decimal::portable::read("15e-1"), 1.5);
    EXPECT_EQ(decimal::portable::read("-0.25e2"), -25.0);
    // Overflow and underflow both read as no value, but a zero stays a valid 0.0 whatever its
    // exponent.
    EXPECT_EQ(decimal::portable::read("1e400"), std::nullopt);
    EXPECT_EQ(decimal::portable::read("1e-400"), std::nullopt);
    EXPECT_EQ(decimal::portable::read("0e-400"), 0.0);
    EXPECT_EQ(decimal::portable::read("5e-324"), std::numeric_limits<double>::denorm_min());
    // The skip leaves the test here, so the fixed expectations above are checked on every
    // platform.
    if (!decimal::standard_library_converts())
        GTEST_SKIP() << "no standard conversions to compare with";
    // Two empty results compare equal, so rejected texts must be rejected by both. Among the rest,
    // 9007199254740993 lies halfway between two doubles and goes to the even one,
    // 9007199254740992.
    for (const char* text : read_texts)
        EXPECT_EQ(decimal::portable::read(text), decimal::read(text)) << text;
}

TEST(DecimalConversion, WritesAsTheStandardFunctionWould)
{
    EXPECT_EQ(decimal::portable::scientific(0.1, 14), "1.00000000000000e-01");
    EXPECT_EQ(decimal::portable::scientific(-1.5e20, 0), "-2e+20");
    // Precision -1 asks for the fewest digits that read back as the same double.
    EXPECT_EQ(decimal::portable::scientific(0.1, -1), "1e-01");
    EXPECT_EQ(decimal::portable::scientific(std::numeric_limits<double>::denorm_min(), -1), "5e-324");
    // 10.1 - 1 is already the double nearest 9.1, so rounding must leave it alone.
    EXPECT_EQ(decimal::portable::rounded(10.1 - 1, 14), 9.1);
    // The sixteenth decimal, 6, rounds up and the carry runs through all the nines to 0.1.
    EXPECT_EQ(decimal::portable::rounded(0.0999999999999996, 15), 0.1);
    if (!decimal::standard_library_converts())
        GTEST_SKIP() << "no standard conversions to compare with";
    const double values[] = {0.1,
                             9.1,
                             -12.5,
                             1.0 / 3,
                             2.0 / 3,
                             1e15 + 0.5,
                             123456.789e-300,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             4.35e-320,
                             0.5,
                             2.5e-5};
    for (const double value : values) {
        for (const int precision : {-1, 0, 1, 5, 14, 16}) {
            EXPECT_EQ(decimal::portable::scientific(value, precision), decimal::scientific(value, precision))
                << value << " at precision " << precision;
        }
        // Keeps 1e15 + 0.5 and the largest double out of the rounding comparison. At 300 decimals,
        // 123456.789e-300 still has digits to round and becomes 123457e-300.
        if (std::fabs(value) < 1e14) {
            for (const int decimals : {1, 2, 14, 300})
                EXPECT_EQ(decimal::portable::rounded(value, decimals), decimal::rounded(value, decimals))
                    << value << " to " << decimals << " decimals";
        }
    }
}

// snprintf and strtod follow the process locale; the portable functions must not.
TEST(DecimalConversion, PortableFunctionsIgnoreTheProcessLocale)
{
    // Declared outside the block so that the comparisons run after the locale is restored.
    std::optional<double> read;
    std::string written;
    double rounded = 0;
    {
        const CommaLocale locale;
        if (!locale.switched)
            GTEST_SKIP() << "no German or French locale installed";
        // A reader that followed the locale would stop at the point and return 12.
        read = decimal::portable::read("12.5");
        written = decimal::portable::scientific(7.5, 3);
        rounded = decimal::portable::rounded(9.0999999999999996, 14);
    }
    EXPECT_EQ(read, 12.5);
    EXPECT_EQ(written, "7.500e+00");
    EXPECT_EQ(rounded, 9.1);
}

}  // namespace
