/*
 * Runs one table of number texts through the decimal sum and compares the resulting text exactly,
 * so sign, zero padding and the two decimals count as much as the value. The rows cover the
 * digit-by-digit path, the flooring of negative sums, the lenient reading of each text, and the
 * double fallback that ends without a value.
 */
#include "composition/decimal_sum.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel {
namespace {

struct SumCase {
    const char* name;
    std::vector<std::string> texts;
    std::optional<std::string> expected;
    // Names the row in test listings instead of dumping its bytes.
    friend void PrintTo(const SumCase& c, std::ostream* os) { *os << c.name; }
};

class FlooredSumTest : public testing::TestWithParam<SumCase> {};

TEST_P(FlooredSumTest, SumsExactlyAndFloors) {
    const SumCase& c = GetParam();
    // The views point into the strings of the parameter, which outlives the call.
    const std::vector<std::string_view> views(c.texts.begin(), c.texts.end());
    EXPECT_EQ(FlooredHundredthsSum(views), c.expected);
}

// NegativeFloorsDown counts -0.001 as one unit of 10^-3; the cut to hundredths drops a nonzero
// digit, so the magnitude rises from 0 to 1 and gives "-0.01". LongZeroTail stays exact because
// trailing zeros go before the span is measured; kept, they would pass the 20,000-digit limit.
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

}  // namespace
}  // namespace quorvel
