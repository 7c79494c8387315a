/*
 * Checks exact decimal arithmetic: sums cut to hundredths, products cut to a chosen number of
 * places, and conversion from doubles and typed text. The sums and products are tables whose rows
 * each run through one parameterised body, so a new case needs only a row. The row's name becomes
 * part of the test's name, so it must be unique within its table and use letters and digits only.
 */
#include "numbers/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel {
namespace {

struct SumCase {
    const char* name;
    std::vector<std::string> texts;
    // Empty when the whole sum must be refused, not just one text.
    std::optional<std::string> expected;
    // Names the row in test listings instead of dumping its bytes.
    friend void PrintTo(const SumCase& c, std::ostream* os) { *os << c.name; }
};

class FlooredSumTest : public testing::TestWithParam<SumCase> {};

TEST_P(FlooredSumTest, SumsExactlyAndFloors) {
    const SumCase& c = GetParam();
    // The views borrow from the row's own strings, so they must not outlive the parameter.
    const std::vector<std::string_view> views(c.texts.begin(), c.texts.end());
    EXPECT_EQ(FlooredHundredthsSum(views), c.expected);
}

// The cut comes after the addition: 1.239 + 0.001 is exactly 1.240 and gives 1.24, where cutting
// each text first would give 1.23. A text without a leading number adds zero, so "12kg", "abc", ""
// and "1.2.3" make 12 + 0 + 0 + 1.2 = 13.20.
INSTANTIATE_TEST_SUITE_P(
    Table, FlooredSumTest,
    testing::Values(
        SumCase{"Nothing", {}, "0.00"}, SumCase{"Zeros", {"0", " 0", "0"}, "0.00"},
        SumCase{"LoneTwoHundredths", {"0.02"}, "0.02"},  // a single sum floors this to 0.01
        SumCase{"TwoRows", {"0.14", "8.64"}, "8.78"},    // a single sum gives 8.77
        SumCase{"SignedForm", {" 0.14", " 8.64", " 0"}, "8.78"},
        SumCase{"TenTenths", std::vector<std::string>(10, "0.1"), "1.00"},
        SumCase{"FloorsBelowHundredths", {"1.239", "0.001"}, "1.24"},
        SumCase{"NegativeFloorsDown", {"-0.001"}, "-0.01"},
        SumCase{"NegativeExact", {"-1.5", "0.25"}, "-1.25"},
        SumCase{"CancelsToZero", {"-3.3", "3.3"}, "0.00"},
        SumCase{"LeadingNumberOnly", {"12kg", "abc", "", "1.2.3"}, "13.20"},
        SumCase{"BlanksInsideIgnored", {"1 2.5", "\t0.5\n"}, "13.00"},
        SumCase{"FullWidth", {"１２．５"}, "12.50"},
        SumCase{"ExponentForms", {"1.5E+02", "2e-2", "1e"}, "151.02"},
        SumCase{"LargeAndSmall", {"1E+20", "0.01"}, "100000000000000000000.01"},
        SumCase{
            "ManyDigits", {"0.1400000000000000000000001", "8.6399999999999999999999999"}, "8.78"},
        SumCase{"LongZeroTail", {"100." + std::string(100'000, '0'), "0.14"}, "100.14"},
        SumCase{"BeyondDoubleRange", {"1e400"}, std::nullopt},
        SumCase{"BeyondDoubleRangeCancels", {"1e400", "-1e400"}, std::nullopt}),
    [](const testing::TestParamInfo<SumCase>& info) { return info.param.name; });

// The product of what the designer sees, cut once: the unit weight's arithmetic.
struct ProductCase {
    const char* name;
    double a;
    // Kept as a float so that Shortest sees single precision: 57.6f must become 57.6, not the
    // longer digits of its widened double.
    float b;
    int decimals;                       // the cut of a × b
    // The floored product counted in units of the last kept place: 360.0 at one decimal is 3600
    // steps. Empty when the count does not fit 64 bits, while the text still has every digit.
    std::optional<std::int64_t> steps;  // FloorSteps
    std::string text;                   // FloorText
    friend void PrintTo(const ProductCase& c, std::ostream* os) { *os << c.name; }
};

class DecimalProductTest : public testing::TestWithParam<ProductCase> {};

TEST_P(DecimalProductTest, MultipliesTheShownDecimalsAndFloorsOnce) {
    const ProductCase& c = GetParam();
    const std::optional<Decimal> a = Decimal::Shortest(c.a);
    const std::optional<Decimal> b = Decimal::Shortest(c.b);
    // Stops here, because the next line dereferences both.
    ASSERT_TRUE(a && b);
    const Decimal product = *a * *b;
    EXPECT_EQ(product.FloorSteps(c.decimals), c.steps);
    EXPECT_EQ(product.FloorText(c.decimals), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecimalProductTest,
    testing::Values(
        // Binary arithmetic gives 869.9999... and 359.99998...
        ProductCase{"BronzeHundredCm3", 8.7, 100.0f, 0, 870, "870"},
        ProductCase{"SingleVolume", 6.25, 57.6f, 1, 3600, "360.0"},
        ProductCase{"CutsTowardMinusInfinity", -8.7, 0.001f, 2, -1, "-0.01"},
        ProductCase{"PositiveCutToZero", 8.7, 0.001f, 2, 0, "0.00"},
        ProductCase{"ZeroHasNoSign", -0.0, 5.0f, 2, 0, "0.00"},
        ProductCase{"ManyDigits", 0.1, 0.1f, 3, 10, "0.010"},
        ProductCase{"BeyondInt64", 1e300, 1e30f, 0, std::nullopt, "1" + std::string(330, '0')}),
    [](const testing::TestParamInfo<ProductCase>& info) { return info.param.name; });

// Both operands are too long for a 64-bit integer. The exponents add, -3 + 0 = -3, and differing
// signs make the product negative.
TEST(DecimalTest, MultipliesLongDigitStrings) {
    const Decimal a(false, "12345678901234567890123", -3);
    const Decimal b(true, "98765432109876543210", 0);
    EXPECT_EQ(a * b, Decimal(true, "1219326311370217952249611949260778341714830", -3));
    EXPECT_EQ(a * Decimal(), Decimal());
}

TEST(DecimalTest, ShortestAndNearestDoubleRoundTrip) {
    EXPECT_FALSE(Decimal::Shortest(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(Decimal::Shortest(std::nanf("")));
    EXPECT_EQ(Decimal::Shortest(57.6f), Decimal(false, "576", -1));
    // Equality is by value, not spelling: 0015000 × 10^-11 is 1.5 × 10^-7.
    EXPECT_EQ(Decimal::Shortest(-1.5e-7), Decimal(true, "0015000", -11));
    EXPECT_EQ(Decimal(true, "8700", -3).NearestDouble(), -8.7);
    // Outside double range the answer is NaN in both directions, neither infinity nor zero.
    EXPECT_TRUE(std::isnan(Decimal(false, "1", 400).NearestDouble()));
    EXPECT_TRUE(std::isnan(Decimal(false, "1", -400).NearestDouble()));
}

TEST(DecimalTest, ReadsTheLenientNumberExactly) {
    EXPECT_EQ(ReadDecimalLenient(" １２．５０kg"), Decimal(false, "125", -1));
    // The digits 00014 have four decimals and the exponent is 3, so the scale is 3 - 4 = -1 and
    // the value -1.4.
    EXPECT_EQ(ReadDecimalLenient("-0.0014e+3x"), Decimal(true, "14", -1));
    EXPECT_EQ(ReadDecimalLenient("abc"), Decimal());
    EXPECT_EQ(ReadDecimalLenient("-0.000"), Decimal());
}

}  // namespace
}  // namespace quorvel
