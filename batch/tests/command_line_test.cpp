// The command line of quorvel-batch and the date it fixes.

#include <gtest/gtest.h>

#include "batch/script.h"

namespace quorvel::batch {
namespace {

// Checks ParseCommandLine and ParseIsoDate directly, without running the tool. Accepted command
// lines are compared field by field in one test, while rejected ones and dates are parameter
// tables, where a new case is one more row. The argument views point to string literals, so they
// stay valid for the whole test.
std::variant<CommandLine, Error> Parse(std::vector<std::string_view> args) {
    return ParseCommandLine(args);
}

TEST(CommandLine, ScriptAndDate) {
    const auto none = Parse({});
    // Stops the test on an Error, because std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<CommandLine>(none));
    EXPECT_EQ(std::get<CommandLine>(none).script, "-");
    EXPECT_FALSE(std::get<CommandLine>(none).date);

    // The script name may come before the option, and the date is a leap day that exists.
    const auto both = Parse({"a.script", "--date", "2024-02-29"});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(both));
    const CommandLine& line = std::get<CommandLine>(both);
    EXPECT_EQ(line.script, "a.script");
    ASSERT_TRUE(line.date);
    EXPECT_EQ(line.date->year, 2024);
    EXPECT_EQ(line.date->month, 2);
    EXPECT_EQ(line.date->day, 29);

    const auto joined = Parse({"--date=2014-03-05", "b.script"});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(joined));
    ASSERT_TRUE(std::get<CommandLine>(joined).date);
    EXPECT_EQ(std::get<CommandLine>(joined).date->day, 5);
    EXPECT_EQ(std::get<CommandLine>(joined).script, "b.script");

    EXPECT_TRUE(std::get<CommandLine>(Parse({"--version"})).version);
    EXPECT_FALSE(std::get<CommandLine>(Parse({"a.script"})).version);
    // Without "--" this argument would set the version flag, and "-x.script" below would be an
    // unknown option.
    EXPECT_EQ(std::get<CommandLine>(Parse({"--", "--version"})).script, "--version");
    EXPECT_EQ(std::get<CommandLine>(Parse({"-"})).script, "-");
    EXPECT_EQ(std::get<CommandLine>(Parse({"--", "-x.script"})).script, "-x.script");
}

class RejectedCommandLine : public ::testing::TestWithParam<std::vector<std::string_view>> {};

// Looks only at the kind of result, so a changed wording does not break these cases.
TEST_P(RejectedCommandLine, IsAnError) {
    EXPECT_TRUE(std::holds_alternative<Error>(ParseCommandLine(GetParam())));
}

// The pair "--date=" and "2014-03-05" shows that an empty joined value does not fall back on the
// next argument. "--version=1" and "--data" fail because option names are compared whole.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RejectedCommandLine,
    ::testing::Values(std::vector<std::string_view>{"--date"},
                      std::vector<std::string_view>{"--date", "2014-3-5"},
                      std::vector<std::string_view>{"--date="},
                      std::vector<std::string_view>{"--date=2014-02-30"},
                      std::vector<std::string_view>{"--date=", "2014-03-05"},
                      std::vector<std::string_view>{"--version=1"},
                      std::vector<std::string_view>{"--date", "2014-02-30", "a"},
                      std::vector<std::string_view>{"a", "b"}, std::vector<std::string_view>{"-x"},
                      std::vector<std::string_view>{""},
                      std::vector<std::string_view>{"--data", "2014-03-05"}));

struct DateCase {
    const char* text;
    bool valid;
};

class IsoDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(IsoDate, OnlyRealCalendarDates) {
    EXPECT_EQ(ParseIsoDate(GetParam().text).has_value(), GetParam().valid) << GetParam().text;
}

// Both century rules are covered: 2000 is divisible by 400 and has a 29 February, 1900 is not and
// has none. The row with "+014" keeps a sign from passing as one of the four year digits, and the
// row ending in a blank keeps trailing text out.
INSTANTIATE_TEST_SUITE_P(
    Dates, IsoDate,
    ::testing::Values(
        DateCase{"2014-03-05", true}, DateCase{"2000-02-29", true}, DateCase{"2024-02-29", true},
        DateCase{"9999-12-31", true}, DateCase{"0001-01-01", true}, DateCase{"1900-02-29", false},
        DateCase{"2023-02-29", false}, DateCase{"2014-04-31", false}, DateCase{"2014-13-01", false},
        DateCase{"2014-00-10", false}, DateCase{"2014-01-00", false}, DateCase{"0000-01-01", false},
        DateCase{"2014/03/05", false}, DateCase{"2014-03-05 ", false},
        DateCase{"+014-03-05", false}, DateCase{"20140305", false}, DateCase{"", false}));

}  // namespace
}  // namespace quorvel::batch
