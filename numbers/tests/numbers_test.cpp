/*
 * Checks reading numbers from text, writing them in general and fixed forms, and the checked steps
 * that store, divide and floor them. Most cases sit in tables, each run through a parameterised
 * body; the lenient reader's table feeds two bodies, so a row added there must hold for both.
 * Expected texts are compared character by character, while numbers are compared with ==, which
 * does not tell 0.0 from -0.0. The last tests depend on the process locale: one requires the
 * environment's locale to be in force, the other switches to a comma-decimal one and repeats a
 * sample of the calls.
 */
#include "numbers/numbers.h"

#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "tests/support/scoped_locale.h"

namespace quorvel {
namespace {

struct StrictCase {
    const char* name;
    std::string text;
    // Empty when the text must be refused; a reading of zero is a different result.
    std::optional<double> expected;
};

class ReadNumberStrictTest : public testing::TestWithParam<StrictCase> {};

TEST_P(ReadNumberStrictTest, ReadsWholeTextOrFails) {
    const StrictCase& c = GetParam();
    const std::optional<double> value = ReadNumberStrict(c.text);
    // Presence is compared first and ends the test on a mismatch, so the dereference below never
    // meets an empty optional.
    ASSERT_EQ(value.has_value(), c.expected.has_value()) << "text: \"" << c.text << "\"";
    if (c.expected) {
        EXPECT_EQ(*value, *c.expected);
    }
}

// Too large and too small differ: "1e400" is refused, while "1e-400" reads as zero. Only blanks
// and tabs are trimmed at the ends, so the line feed in "12\n" makes the text fail. "inf" and
// "nan" are words that from_chars accepts, yet they must fail because the result is not finite. In
// the ideographic-space row the literal is split before the 8, since a hexadecimal escape takes
// every hex digit that follows and would swallow it.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadNumberStrictTest,
    testing::Values(
        StrictCase{"Empty", "", std::nullopt}, StrictCase{"OnlyBlanks", "   ", std::nullopt},
        StrictCase{"Letters", "abc", std::nullopt},
        StrictCase{"DigitGrouping", "1,000", std::nullopt},
        StrictCase{"CommaDecimal", "12,5", std::nullopt},
        StrictCase{"Infinity", "inf", std::nullopt},
        StrictCase{"InfinityWord", "infinity", std::nullopt},
        StrictCase{"NotANumber", "nan", std::nullopt},
        StrictCase{"Hexadecimal", "0x10", std::nullopt},
        StrictCase{"Overflow", "1e400", std::nullopt},
        StrictCase{"NegativeOverflow", "-1e400", std::nullopt},
        StrictCase{"HugeExponent", "1e99999999999999999999", std::nullopt},
        StrictCase{"ZeroWithHugeExponent", "0e99999999999999999999", 0.0},
        StrictCase{"Underflow", "1e-400", 0.0}, StrictCase{"Denormal", "4.9e-324", 4.9e-324},
        StrictCase{"BareExponent", "1e", std::nullopt},
        StrictCase{"ExponentSignOnly", "1e+", std::nullopt},
        StrictCase{"PointOnly", ".", std::nullopt}, StrictCase{"SignOnly", "-", std::nullopt},
        StrictCase{"TwoPoints", "1.2.3", std::nullopt},
        StrictCase{"BlankInside", "1 2", std::nullopt},
        StrictCase{"TrailingLetter", "12mm", std::nullopt},
        StrictCase{"TrailingLineFeed", "12\n", std::nullopt},
        StrictCase{"DoubleSign", "--3", std::nullopt}, StrictCase{"BlanksAround", " 12.5 ", 12.5},
        StrictCase{"TabsAround", "\t7\t", 7.0}, StrictCase{"PlusSign", "+3", 3.0},
        StrictCase{"NegativeFraction", "-.5", -0.5}, StrictCase{"TrailingPoint", "5.", 5.0},
        StrictCase{"Exponent", "1e2", 100.0}, StrictCase{"UpperExponentWithSign", "1E+2", 100.0},
        StrictCase{"NegativeExponent", "25e-1", 2.5}, StrictCase{"LeadingZeros", "0100", 100.0},
        StrictCase{"FullWidth", "１２．５", 12.5},
        StrictCase{"FullWidthSignAndExponent", "－１ｅ＋２", -100.0},
        StrictCase{"FullWidthUpperExponent", "２Ｅ３", 2000.0},
        StrictCase{"IdeographicSpaces",
                   "\xE3\x80\x80"
                   "8\xE3\x80\x80",
                   8.0},
        StrictCase{"FullWidthPlus", "＋４", 4.0},
        StrictCase{"FullWidthComma", "１，０００", std::nullopt},
        StrictCase{"ShiftedExponent", "0.000000000000000000000000000001e30", 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct LenientCase {
    const char* name;
    std::string text;
    // A plain double, because the lenient reader has no failure result: a text without a leading
    // number gives 0.
    double expected;
};

class ReadNumberLenientTest : public testing::TestWithParam<LenientCase> {};

TEST_P(ReadNumberLenientTest, ReadsLeadingNumber) {
    const LenientCase& c = GetParam();
    EXPECT_EQ(ReadNumberLenient(c.text), c.expected) << "text: \"" << c.text << "\"";
}

// Infinity equals itself, so overflow rows can go through the same EXPECT_EQ as the finite ones.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Blanks, tabs and line feeds are removed before scanning, so "1\n2" joins to 12; a carriage
// return is not removed and ends the number, so "1\r2" gives 1. An exponent counts only with
// digits: "1e+" is 1, but "1e2x" is 100. "0x10" stops at the x and leaves 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadNumberLenientTest,
    testing::Values(
        LenientCase{"Empty", "", 0}, LenientCase{"Letters", "abc", 0},
        LenientCase{"NumberThenText", "12abc", 12}, LenientCase{"BlanksInside", " 1 2 3", 123},
        LenientCase{"LineFeedInside", "1\n2", 12}, LenientCase{"TabBeforePoint", "1\t.5", 1.5},
        LenientCase{"CarriageReturnStops", "1\r2", 1}, LenientCase{"SignOnly", "-", 0},
        LenientCase{"IncompleteExponent", "1e", 1},
        LenientCase{"IncompleteSignedExponent", "1e+", 1},
        LenientCase{"ExponentThenText", "1e2x", 100}, LenientCase{"SecondSignStops", "5-3", 5},
        LenientCase{"SecondPointStops", ".5.", 0.5}, LenientCase{"CommaStops", "1,5", 1},
        LenientCase{"PlusSign", "+5", 5}, LenientCase{"FullWidth", "１２kg", 12},
        LenientCase{"Overflow", "1e400", kInf}, LenientCase{"NegativeOverflow", "-1e400", -kInf},
        LenientCase{"Underflow", "1e-400", 0}, LenientCase{"Infinity", "inf", 0},
        LenientCase{"Hexadecimal", "0x10", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The exact decimal total reads the text that LeadingNumberText cuts: it must be the number the
// lenient reader reads, for every row above.
TEST_P(ReadNumberLenientTest, LeadingNumberTextReadsTheSame) {
    const LenientCase& c = GetParam();
    const std::string lead = LeadingNumberText(c.text);
    // No leading number gives an empty text, which the strict reader would refuse, so only the
    // expected zero is checked.
    if (lead.empty()) {
        EXPECT_EQ(c.expected, 0) << "text: \"" << c.text << "\"";
    } else if (std::isinf(c.expected)) {
        // The two readers part here: the lenient one returns infinity for "1e400" and the strict
        // one refuses the same text.
        EXPECT_FALSE(ReadNumberStrict(lead).has_value()) << "lead: \"" << lead << "\"";
    } else {
        // Comparing the optional with a plain double also fails when it is empty, so no separate
        // presence check is needed.
        EXPECT_EQ(ReadNumberStrict(lead), c.expected) << "lead: \"" << lead << "\"";
    }
}

// The result is the mapped and compacted text, not a slice of the input: blanks inside are gone
// and full-width characters have become ASCII. An exponent without digits is cut off, so "7e+"
// leaves "7".
TEST(LeadingNumberTextTest, CutsTheNumberOut) {
    EXPECT_EQ(LeadingNumberText(" 1 2.5 kg"), "12.5");
    EXPECT_EQ(LeadingNumberText("１．５ｅ２kg"), "1.5e2");
    EXPECT_EQ(LeadingNumberText("-0.14\n"), "-0.14");
    EXPECT_EQ(LeadingNumberText("7e+"), "7");
    EXPECT_EQ(LeadingNumberText("abc"), "");
}

// Length alone must not decide the result: a long row of digits may overflow, underflow or be an
// ordinary value. Leading zeros before the 7 add nothing, while zeros after the 1 multiply it
// beyond double range.
TEST(ReadNumberLongTextTest, HundredThousandCharacters) {
    const std::size_t n = 100'000;
    EXPECT_FALSE(ReadNumberStrict("1" + std::string(n - 1, '0')).has_value());
    EXPECT_EQ(ReadNumberLenient("1" + std::string(n - 1, '0')), kInf);
    EXPECT_EQ(ReadNumberStrict("0." + std::string(n - 3, '0') + "1"), 0.0);
    EXPECT_EQ(ReadNumberStrict("1." + std::string(n - 2, '0')), 1.0);
    EXPECT_EQ(ReadNumberStrict(std::string(n - 1, '0') + "7"), 7.0);
    EXPECT_EQ(ReadNumberStrict(std::string(n / 2, ' ') + "2.5" + std::string(n / 2, ' ')), 2.5);
    EXPECT_EQ(ReadNumberLenient(std::string(n, ' ')), 0.0);
    EXPECT_EQ(ReadNumberLenient("4" + std::string(n, '\n') + "2"), 42.0);
    // Many digits after the point must still round correctly.
    EXPECT_EQ(ReadNumberStrict("0.1" + std::string(n - 4, '0') + "1"), 0.1);
    std::string fullWidth;
    // An ideographic space takes three bytes, so n / 3 of them make 99,999 bytes on each side of
    // the digit. They become trimmable only after they have been mapped to plain blanks.
    for (std::size_t i = 0; i < n / 3; ++i) {
        fullWidth += "\xE3\x80\x80";  // ideographic spaces
    }
    EXPECT_EQ(ReadNumberStrict(fullWidth + "３" + fullWidth), 3.0);
}

TEST(NormalizeNumberTextTest, MapsFullWidthAndKeepsOtherBytes) {
    EXPECT_EQ(NormalizeNumberText("０１２３４５６７８９．－＋Ｅｅ\xE3\x80\x80"),
              "0123456789.-+Ee ");
    // Full-width letters other than the two exponent letters are left as they are, along with the
    // rest of the non-ASCII text.
    EXPECT_EQ(NormalizeNumberText("長さ12ｍｍ"), "長さ12ｍｍ");
    EXPECT_EQ(NormalizeNumberText("\xEF\xBC"), "\xEF\xBC");  // a cut sequence stays as it is
}

struct TextCase {
    const char* name;
    // A double in both tables that use this type; the single-precision test narrows it before the
    // call.
    double value;
    std::string expected;
};

class SingleToTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(SingleToTextTest, GeneralForm) {
    // The cast rounds to the nearest single first, so the expected text describes that single and
    // not the decimal typed in the table.
    EXPECT_EQ(SingleToText(static_cast<float>(GetParam().value)), GetParam().expected);
}

// At most seven significant digits are written and trailing zeros are dropped. The form is fixed
// from 0.0001 up to 9999999 and scientific outside that range. The tie rows use values that a
// single holds exactly: 1234566.5 goes to 1234567, where rounding to even would give 1234566.
// Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Table, SingleToTextTest,
    testing::Values(
        TextCase{"Integer", 50, "50"}, TextCase{"Tenths", 193.8, "193.8"},
        TextCase{"Hundredths", 0.38, "0.38"}, TextCase{"SevenDigits", 1234567.8, "1234568"},
        TextCase{"LargeFixed", 324000, "324000"}, TextCase{"Scientific", 10800000, "1.08E+07"},
        TextCase{"TenMillion", 10000000, "1E+07"}, TextCase{"LargestFixed", 9999999, "9999999"},
        TextCase{"SmallScientific", 0.00001, "1E-05"}, TextCase{"SmallestFixed", 0.0001, "0.0001"},
        TextCase{"Negative", -0.5, "-0.5"}, TextCase{"NegativeScientific", -10800000, "-1.08E+07"},
        TextCase{"Zero", 0, "0"}, TextCase{"NegativeZero", -0.0, "0"},
        TextCase{"TieAwayFromZero", 1234566.5, "1234567"},
        TextCase{"NegativeTieAwayFromZero", -1234566.5, "-1234567"},
        TextCase{"CarryIntoScientific", 9999999.5, "1E+07"},
        TextCase{"FractionTieAwayFromZero", 7.8203125, "7.820313"},
        TextCase{"NegativeFractionTie", -7.8203125, "-7.820313"},
        TextCase{"Largest", FLT_MAX, "3.402823E+38"},
        TextCase{"SmallestDenormal", 1.401298464324817e-45, "1.401298E-45"},
        TextCase{"Denormal", 1e-40, "9.999946E-41"}),
    [](const auto& info) { return std::string(info.param.name); });

class DoubleToTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(DoubleToTextTest, GeneralForm) {
    EXPECT_EQ(DoubleToText(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DoubleToTextTest,
    testing::Values(TextCase{"Sum", 0.1 + 0.2, "0.3"},
                    TextCase{"Third", 1.0 / 3, "0.333333333333333"},
                    TextCase{"FifteenDigits", 123456789012345, "123456789012345"},
                    TextCase{"Scientific", 1e15, "1E+15"},
                    TextCase{"Rounded", 1234567890123456, "1.23456789012346E+15"},
                    TextCase{"Small", 0.00001, "1E-05"}, TextCase{"Fixed", 0.0001, "0.0001"},
                    TextCase{"SingleWidened", static_cast<double>(0.38f), "0.379999995231628"},
                    TextCase{"Negative", -2.5, "-2.5"}, TextCase{"Zero", 0, "0"},
                    TextCase{"HugeExponent", 1e300, "1E+300"},
                    TextCase{"TieAwayFromZero", 1234567890123445, "1.23456789012345E+15"},
                    TextCase{"NegativeTie", -1234567890123445, "-1.23456789012345E+15"},
                    TextCase{"FractionTie", 21 * 0x1p-20, "2.00271606445313E-05"},
                    TextCase{"CarryIntoScientific", 999999999999999.5, "1E+15"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FixedCase {
    const char* name;
    // A single whose exact binary value is what gets rounded: 0.15f lies just above 0.15, so one
    // decimal gives 0.2.
    float value;
    int decimals;
    std::string expected;
};

class FormatFixedTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTest, RoundsExactValueHalvesAway) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected);
}

// Exact halves go away from zero: 0.125 gives 0.13 and -0.125 gives -0.13. A result of zero
// carries no sign, so -0.004 is 0.00. 0.49999997f must give 0, although adding 0.5 to it in single
// precision would already round up to 1. 1e17f at two decimals is about 10^19 hundredths, more
// than a signed 64-bit integer can count.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatFixedTest,
    testing::Values(
        FixedCase{"OneDecimal", 15.0f, 1, "15.0"}, FixedCase{"TwoDecimals", 1.0f, 2, "1.00"},
        FixedCase{"Negative", -0.5f, 1, "-0.5"}, FixedCase{"StoredJustBelow", 0.38f, 2, "0.38"},
        FixedCase{"StoredJustAbove", 0.15f, 1, "0.2"}, FixedCase{"Tie", 0.125f, 2, "0.13"},
        FixedCase{"NegativeTie", -0.125f, 2, "-0.13"},
        FixedCase{"TieAtOddDigit", 0.375f, 2, "0.38"},
        FixedCase{"NegativeRoundsToZero", -0.004f, 2, "0.00"},
        FixedCase{"NegativeZero", -0.0f, 1, "0.0"}, FixedCase{"Carry", 9.96f, 1, "10.0"},
        FixedCase{"CarryFromZero", 0.996f, 2, "1.00"}, FixedCase{"NoDecimals", 2.5f, 0, "3"},
        FixedCase{"Large", 10800000.0f, 1, "10800000.0"},
        FixedCase{"Largest", FLT_MAX, 2, "340282346638528859811704183484516925440.00"},
        FixedCase{"Tiny", 1e-30f, 2, "0.00"}, FixedCase{"TieOneDecimal", 0.25f, 1, "0.3"},
        FixedCase{"NegativeTieOneDecimal", -0.25f, 1, "-0.3"},
        FixedCase{"TieWithCarry", 99.5f, 0, "100"}, FixedCase{"NegativeHalf", -0.5f, 0, "-1"},
        FixedCase{"JustBelowHalf", 0.49999997f, 0, "0"},
        FixedCase{"NegativeCarry", -9.96f, 1, "-10.0"},
        FixedCase{"BeyondTwoToThe63Units", 1e17f, 2, "99999998430674944.00"},
        FixedCase{"ManyDecimals", 0.125f, 45, "0.125000000000000000000000000000000000000000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// These rules differ from FormatFixed: 0.125 gives 0.12 here and 0.13 there, and a negative value
// keeps its minus sign even when it rounds to zero. A literal that looks like a tie may not be
// one: 2.675 is stored slightly below that value, so 2.67 is plain rounding down.
TEST(PrintfFixedTest, TiesToEvenAndTheSignAsPrintf) {
    const struct {
        double value;
        int decimals;
        const char* expected;
    } rows[] = {
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-0.125, 2, "-0.12"},
        {-0.001, 2, "-0.00"},
        {-0.0, 1, "-0.0"},
        {2.675, 2, "2.67"},
        {83.33333, 1, "83.3"},
        {9.995, 2, "9.99"},
        {9.9951, 2, "10.00"},
        {1e20, 1, "100000000000000000000.0"},
        {1e300, 0,
         "10000000000000000525047602552044202487044685811081591549158541155118024579889081957863713"
         "75080447864043704443832883878176942523235360430575644792184786706982848387200926575803737"
         "83023379478809005936895323497079994508111903896764088007465274278014249457925878882005684"
         "2838115669472196386865459400540160"},
        {0.1, 30, "0.100000000000000005551115123126"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(PrintfFixed(row.value, row.decimals), row.expected) << row.value;
    }
}

// The same digits as snprintf in the C locale, over many doubles of every magnitude.
TEST(PrintfFixedTest, AgreesWithSnprintf) {
    // snprintf takes its decimal point from the process locale, so this must be in force before
    // the expected texts are made.
    const test::ScopedLocale c("C");
    // A fixed start gives the same numbers on every run, so a failure can be repeated. It must not
    // be zero, because the shifts and exclusive ors below would then return zero for ever.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        // Drawn in its own statement, as is the exponent below, so the order of the two draws is
        // fixed. The top 53 bits divided by 2^53 give a mantissa from 0 up to but not including 1,
        // with no rounding.
        const std::uint64_t bits = next();
        // A mantissa at random, an exponent between 2^-30 and 2^70, some exact halves.
        const double mantissa = static_cast<double>(bits >> 11) / 9007199254740992.0;
        const int exponent = static_cast<int>(next() % 101) - 30;
        double x = std::ldexp(mantissa, exponent);
        if (i % 5 == 0) {
            // For example, x = 0.3 gives floor(2.4) + 0.5 = 2.5 and then 0.3125, which three
            // decimals must round to the even 0.312.
            x = std::ldexp(std::floor(x * 8) + 0.5, -3);  // ends in 1/16: a tie at 1..4 decimals
        }
        // Multiples of five are alternately odd and even, so the values built just above occur
        // with both signs.
        if (i % 2 == 1) {
            x = -x;
        }
        for (int n = 0; n <= 4; ++n) {
            // Ample room: x stays below 2^70 in size, so the longest text is a sign, 22 digits, a
            // point and four decimals.
            char expected[400];
            std::snprintf(expected, sizeof expected, "%.*f", n, x);
            // Ends the test at the first difference, so one error does not print thousands of
            // failures.
            ASSERT_EQ(PrintfFixed(x, n), expected) << x << " with " << n << " decimals";
        }
    }
}

// The blank fills the place of the minus sign, and negative zero counts as not negative. The
// argument's type picks the digits: a float is written like SingleToText and a double with up to
// fifteen digits, as 1.0 / 3 shows.
TEST(SignedNumberTextTest, LeadingBlankWhenNotNegative) {
    EXPECT_EQ(SignedNumberText(4), " 4");
    EXPECT_EQ(SignedNumberText(0), " 0");
    EXPECT_EQ(SignedNumberText(-3), "-3");
    EXPECT_EQ(SignedNumberText(-32768), "-32768");
    EXPECT_EQ(SignedNumberText(4.5f), " 4.5");
    EXPECT_EQ(SignedNumberText(10.0f), " 10");
    EXPECT_EQ(SignedNumberText(-0.0f), " 0");
    EXPECT_EQ(SignedNumberText(-3.0f), "-3");
    EXPECT_EQ(SignedNumberText(10800000.0f), " 1.08E+07");
    EXPECT_EQ(SignedNumberText(4.5), " 4.5");
    EXPECT_EQ(SignedNumberText(-0.25), "-0.25");
    EXPECT_EQ(SignedNumberText(1.0 / 3), " 0.333333333333333");
}

TEST(StoreSingleTest, FailsOutsideSingleRange) {
    // Halfway between FLT_MAX, which is 2^128 - 2^104, and 2^128. Both powers and their difference
    // are exact in a double, so the tests can stand on the boundary and one step inside it.
    const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    EXPECT_EQ(StoreSingle(0.38), 0.38f);
    EXPECT_EQ(StoreSingle(FLT_MAX), FLT_MAX);
    EXPECT_EQ(StoreSingle(std::nextafter(limit, 0.0)), FLT_MAX);  // rounds down to FLT_MAX
    EXPECT_EQ(StoreSingle(-std::nextafter(limit, 0.0)), -FLT_MAX);
    EXPECT_FALSE(StoreSingle(limit).has_value());  // the tie rounds to 2^128
    EXPECT_FALSE(StoreSingle(1e39).has_value());
    EXPECT_FALSE(StoreSingle(-1e39).has_value());
    EXPECT_FALSE(StoreSingle(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FALSE(StoreSingle(std::nan("")).has_value());
    // Too small for a single is not a failure: the value is stored as zero.
    EXPECT_EQ(StoreSingle(1e-50), 0.0f);
}

// -0.04 × 10 = -0.4 floors to -1 and gives -0.1, where cutting toward zero would give 0.
TEST(FloorToTest, FloorsTowardMinusInfinity) {
    EXPECT_EQ(FloorTo(-0.04, 10), -0.1);
    EXPECT_EQ(FloorTo(1.29, 10), 1.2);
    EXPECT_EQ(FloorTo(-1.21, 10), -1.3);
    EXPECT_EQ(FloorTo(0.6116, 100), 0.61);
    EXPECT_EQ(FloorTo(2.0, 10), 2.0);
    // x itself is finite here; the refusal comes from the product, which overflows before the
    // floor is taken.
    EXPECT_FALSE(FloorTo(1e308, 10).has_value());
    EXPECT_FALSE(FloorTo(std::numeric_limits<double>::infinity(), 10).has_value());
}

TEST(DivideTest, ZeroDivisorFails) {
    EXPECT_EQ(Divide(1, 4), 0.25);
    EXPECT_FALSE(Divide(1, 0).has_value());
    EXPECT_FALSE(Divide(0, 0).has_value());
    // Negative zero compares equal to zero, so it is refused as a divisor as well.
    EXPECT_FALSE(Divide(0, -0.0).has_value());
}

// The text is read strictly, divided as a double and rounded to single once at the end; an empty
// result from any of these steps is passed on. "100" with divisor 20 gives 5.
TEST(ReadDimensionTest, MillimetresToSingleCentimetres) {
    EXPECT_EQ(ReadDimension("100", 10), 10.0f);
    EXPECT_EQ(ReadDimension("1e2", 10), 10.0f);
    EXPECT_EQ(ReadDimension("100", 20), 5.0f);
    EXPECT_EQ(ReadDimension("-5", 20), -0.25f);
    EXPECT_EQ(ReadDimension("12.3", 10), static_cast<float>(12.3 / 10));
    EXPECT_EQ(ReadDimension("１２．５", 10), 1.25f);
    EXPECT_EQ(ReadDimension("1e-300", 10), 0.0f);  // converts, then rounds to a zero single
    EXPECT_FALSE(ReadDimension("", 10).has_value());
    EXPECT_FALSE(ReadDimension("abc", 10).has_value());
    // 1e300 / 10 is still a finite double, so this one fails at the single-precision step; 1e400
    // below already fails in the reader.
    EXPECT_FALSE(ReadDimension("1e300", 10).has_value());  // does not fit a single
    EXPECT_FALSE(ReadDimension("1e400", 10).has_value());
}

// The test main takes the environment's locale, as the programs do, so that the run of the suites
// under LC_ALL=de_DE.UTF-8 reads and writes numbers in a comma-decimal process. A locale the
// system lacks, or a main that never took it, leaves the process in "C" and fails here.
TEST(LocaleTest, TheEnvironmentsLocaleIsInForce) {
    // An empty name makes newlocale look the locale up in the environment, without changing the
    // one the process uses. That makes it an independent reference for the comparison below.
    const locale_t wanted = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
    ASSERT_NE(wanted, static_cast<locale_t>(nullptr))
        << "the environment names a locale this system lacks";
    // Copied into a string before freelocale, since the returned pointer may refer to data of the
    // locale being released.
    const std::string wantedPoint = nl_langinfo_l(RADIXCHAR, wanted);
    freelocale(wanted);
    // localeconv describes the process's current locale, so this fails when the environment asks
    // for a comma and the process still uses a point.
    EXPECT_EQ(std::localeconv()->decimal_point, wantedPoint)
        << "the process locale is " << std::setlocale(LC_ALL, nullptr);
}

// The process locale must not change how numbers are read or written.
TEST(NumbersLocaleTest, CommaDecimalLocaleChangesNothing) {
    const test::ScopedLocale locale("de_DE.UTF-8");
    // Ends the test if the switch failed: in a locale with a decimal point the checks below could
    // pass without showing anything.
    ASSERT_TRUE(locale.InForce())
        << "the de_DE.UTF-8 locale is missing: run scripts/install-deps.sh";
    EXPECT_EQ(ReadNumberStrict("12.5"), 12.5);
    // The comma stays refused even where it is the locale's own decimal separator.
    EXPECT_FALSE(ReadNumberStrict("12,5").has_value());
    EXPECT_EQ(ReadNumberLenient("3.25kg"), 3.25);
    EXPECT_EQ(ReadDimension("１２．５", 10), 1.25f);
    // The writers must likewise keep the point, in fixed and in scientific form.
    EXPECT_EQ(SingleToText(193.8f), "193.8");
    EXPECT_EQ(SingleToText(10800000.0f), "1.08E+07");
    EXPECT_EQ(DoubleToText(0.1 + 0.2), "0.3");
    EXPECT_EQ(FormatFixed(0.38f, 2), "0.38");
    EXPECT_EQ(SignedNumberText(4.5f), " 4.5");
}

}  // namespace
}  // namespace quorvel
