/*
 * Checks the feeder calculation from the typed input texts to the displayed output texts, along
 * with the material family, sleeve and density helpers. Most tests start from one steel block,
 * change a few fields and run CheckFeeder, so a table row holds just its difference from that
 * block and the results it pins. Successful sizings, sizings without a feeder and invalid inputs
 * have separate fixtures, because each shows a different set of outputs. The expected texts are
 * rounded hand results, so a change to a formula, a default or a rounding rule shows up here.
 */
#include "feeder/feeder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quorvel::feeder {
namespace {

// The worked check: a steel block 200 x 150 x 100 mm (Mc 2.30 as the panel floors it, S 1300,
// V 3000 cm3, 23.4 kg at 7.8 g/cm3), one bare top feeder with H = D, the steel defaults.
FeederInputs SteelBlock() {
    // Fields not set here keep the defaults of FeederInputs, and the expected texts depend on
    // them: one top feeder, efficiency 14, a 5 mm step and no gating weight. Changing such a
    // default moves results throughout the tables.
    FeederInputs in;
    in.Mc = "2.30";
    in.Surface = "1300";
    in.Volume = "3000";
    in.CastWeight = "23.4";
    in.Density = "7.8";
    in.Ratio = "1.2";
    in.NeckRatio = "1.1";
    in.Shrinkage = "5";
    in.HeightRatio = "1";
    return in;
}

using Change = std::function<void(FeederInputs&)>;
using Field = std::string FeederOutputs::*;

// Failure messages name a table row by its name.
template <typename Case>
requires requires(const Case& c) {
    c.name;
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case structs. FamilyCase has no name member; the constraint leaves it to its own overload
// further down.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// At 13.5 cm the modulus is 0.2 · 13.5 = 2.70, short of 1.2 · 2.30 = 2.76; at 14 cm it is 2.80.
// The volume rule is already met at 130 mm, so the modulus governs. The feed is 0.14 · 2155.1 =
// 301.7 against 0.05 · (3000 + 2155.1) = 257.8.
TEST(CheckFeeder, WorkedCheckGivesEveryOutput) {
    FeederInputs in = SteelBlock();
    // Without this the two time texts would stay empty, as the row NoBWithoutTimes shows.
    in.B = "2";
    const FeederCheck check = CheckFeeder(in);
    // Compared as a whole, so the fields not set below, such as the neck texts and Status, are
    // checked to keep their default values.
    FeederOutputs expected;
    expected.RequiredModulus = "2.76";
    expected.Diameter = "140";
    expected.Height = "140.0";
    expected.EffectiveModulus = "2.80";
    expected.ModulusRatio = "1.22";
    expected.FeederVolume = "2155.1";
    expected.FeederWeight = "16.81";
    expected.TotalFeederWeight = "16.81";
    expected.FeedAvailable = "301.7";
    expected.FeedNeeded = "257.8";
    expected.Governing = "モジュラス";
    expected.TimeRatio = "1.48";
    expected.CastingTime = "10.6";
    expected.FeederTime = "15.7";
    expected.PouredWeight = "40.21";
    expected.Yield = "58.2";
    EXPECT_EQ(check.texts, expected);
    ASSERT_TRUE(check.shape.has_value());
    // SizeFeeder works out a neck side for a top feeder too, here 4 · 1.1 · 2.30 · 10 = 101.2 mm;
    // the shape must not carry it.
    EXPECT_EQ(*check.shape, (FeederShape{FeederType::Top, 1, 140, 140, 0}));
}

// One row: an edit applied to SteelBlock, and pairs of output member and text. Outputs that a row
// does not list go unchecked, so a row can stay with the figures its edit is about.
struct SizedCase {
    const char* name;
    Change change;
    std::vector<std::pair<Field, std::string>> expected;
};

class SizedFeederTest : public testing::TestWithParam<SizedCase> {};

TEST_P(SizedFeederTest, GivesTheHandComputedTexts) {
    FeederInputs in = SteelBlock();
    GetParam().change(in);
    const FeederCheck check = CheckFeeder(in);
    // field is a pointer to member, so one loop can read whichever outputs the row names.
    for (const auto& [field, text] : GetParam().expected) {
        EXPECT_EQ(check.texts.*field, text);
    }
}

using O = FeederOutputs;

// Hand computations. Exothermic: 1.4·0.2·D >= 2.76 first at D = 10 cm, V_F = π·10³/4.
// Deduction: Mc' = 2.30·1300/(1300 − π·D²/4); at 16.5 cm 1.2·Mc' = 3.303 > 3.300 fails, at
// 17 cm 3.344 <= 3.400 passes, although 14 cm passed without it. A meet exactly: 1.2·0.2·D
// = 1.1·1.2 at D = 5.5 cm, which binary arithmetic misses by one unit in the last place.
INSTANTIATE_TEST_SUITE_P(
    Table, SizedFeederTest,
    testing::Values(
        SizedCase{"NoBWithoutTimes",
                  [](FeederInputs&) {},
                  {{&O::CastingTime, ""},
                   {&O::FeederTime, ""},
                   {&O::NeckModulus, ""},
                   {&O::NeckSide, ""},
                   {&O::Status, ""}}},
        SizedCase{"BlankBIsNoB",
                  [](FeederInputs& in) { in.B = " \t　"; },
                  {{&O::CastingTime, ""}, {&O::Diameter, "140"}, {&O::Status, ""}}},
        SizedCase{"Exothermic",
                  [](FeederInputs& in) {
                      // Both values are set by hand, because the inputs carry the numbers and not
                      // the sleeve choice; they equal the Exothermic defaults tested below. The
                      // limit is 2.76 / 0.28 = 9.86 cm, which the 5 mm step raises to 100 mm.
                      in.Mef = "1.4";
                      in.Efficiency = "35";
                  },
                  {{&O::Diameter, "100"},
                   {&O::FeederVolume, "785.4"},
                   {&O::FeederWeight, "6.13"},
                   {&O::FeedAvailable, "274.9"},
                   {&O::FeedNeeded, "189.3"},
                   {&O::Yield, "79.3"}}},
        SizedCase{"DeductionNeedsALargerFeeder",
                  [](FeederInputs& in) { in.Deduct = true; },
                  {{&O::Diameter, "170"},
                   {&O::RequiredModulus, "3.34"},
                   {&O::ModulusRatio, "1.22"},
                   {&O::FeederVolume, "3858.7"},
                   {&O::FeederWeight, "30.10"},
                   {&O::Yield, "43.7"}}},
        SizedCase{"DeductionIgnoredOnASideFeeder",
                  [](FeederInputs& in) {
                      // The side factor is 1/6, so D must reach 2.76 · 6 = 16.56 cm and 170 mm is
                      // taken. The row above gives 170 mm as well; the required modulus of 2.76
                      // instead of 3.34 is what proves that the deduction was left out.
                      in.Deduct = true;
                      in.Type = FeederType::Side;
                      // Would be refused if it were read, as SurfaceZeroWithDeduction shows for a
                      // top feeder.
                      in.Surface = "0";
                  },
                  {{&O::Diameter, "170"},
                   {&O::RequiredModulus, "2.76"},
                   {&O::EffectiveModulus, "2.83"},
                   {&O::NeckModulus, "2.53"},
                   {&O::NeckSide, "101.2"},
                   {&O::Status, ""}}},
        SizedCase{"ExactModulusMeet",
                  [](FeederInputs& in) {
                      // The small volume keeps the other rule out of the way: 0.09 · V_F >= 0.05 ·
                      // 100 is first met at 45 mm, so the result rests on the exact meet at 55 mm.
                      // Without the slack in RuleHolds the search would go on to 60 mm.
                      in.Mc = "1.2";
                      in.Mef = "1.2";
                      in.Ratio = "1.1";
                      in.Volume = "100";
                      // Zero is a valid casting weight, and the yield then comes out as 0.0
                      // because the feeder still weighs 1.02 kg.
                      in.CastWeight = "0";
                  },
                  {{&O::Diameter, "55"},
                   {&O::RequiredModulus, "1.32"},
                   {&O::EffectiveModulus, "1.32"},
                   {&O::ModulusRatio, "1.10"},
                   {&O::Governing, "モジュラス"},
                   {&O::PouredWeight, "1.02"},
                   {&O::Yield, "0.0"}}},
        // Aluminium boss: D_mod 55 mm, D_vol 90 mm (0.14·858.8 = 120.2 >= 0.06·2000.2 = 120.0).
        SizedCase{"VolumeGoverns",
                  [](FeederInputs& in) {
                      // One step earlier, at 85 mm, the feed falls short: 0.14 · 723.5 = 101.3
                      // against 0.06 · 1864.9 = 111.9. The height follows from the ratio, 1.5 · 90
                      // = 135 mm.
                      in.Mc = "0.93";
                      in.Volume = "1141.4";
                      in.CastWeight = "3.08";
                      in.Density = "2.7";
                      in.Shrinkage = "6";
                      in.HeightRatio = "1.5";
                  },
                  {{&O::Diameter, "90"},
                   {&O::Height, "135.0"},
                   {&O::FeedAvailable, "120.2"},
                   {&O::FeedNeeded, "120.0"},
                   {&O::Governing, "体積"}}},
        // 0.09·V_F >= 0.05·3800 first at 14 cm, where the modulus rule is met first too.
        SizedCase{"BothGovern",
                  [](FeederInputs& in) { in.Volume = "3800"; },
                  {{&O::Diameter, "140"}, {&O::Governing, "モジュラス・体積"}}},
        SizedCase{"TwoFeedersShareTheVolume",
                  [](FeederInputs& in) { in.Count = "2"; },
                  {{&O::Diameter, "140"},
                   {&O::TotalFeederWeight, "33.62"},
                   {&O::FeedNeeded, "182.8"},
                   {&O::PouredWeight, "57.02"},
                   {&O::Yield, "41.0"}}},
        SizedCase{"GatingWeightInTheYield",
                  [](FeederInputs& in) { in.GatingWeight = "2"; },
                  {{&O::PouredWeight, "42.21"}, {&O::Yield, "55.4"}}},
        // Ductile-iron plate, side feeder in an insulating sleeve: 0.225·D >= 1.727 at 8 cm.
        SizedCase{"SideFeederWithNeck",
                  [](FeederInputs& in) {
                      // The factor 0.225 is 1.2 · 1.5 / (4 · 1.5 + 2), and 0.225 · 8 = 1.80. The
                      // neck side of 4 · 1.57 · 10 = 62.8 mm stays below the 80 mm diameter, so
                      // Status remains empty.
                      in.Mc = "1.57";
                      in.Volume = "3600";
                      in.CastWeight = "25.56";
                      in.Density = "7.1";
                      in.Ratio = "1.1";
                      in.NeckRatio = "1";
                      in.Shrinkage = "3";
                      in.Type = FeederType::Side;
                      in.HeightRatio = "1.5";
                      in.Mef = "1.2";
                      in.Efficiency = "30";
                  },
                  {{&O::Diameter, "80"},
                   {&O::Height, "120.0"},
                   {&O::FeederVolume, "603.2"},
                   {&O::FeedAvailable, "181.0"},
                   {&O::FeedNeeded, "126.1"},
                   {&O::NeckModulus, "1.57"},
                   {&O::NeckSide, "62.8"},
                   {&O::TimeRatio, "1.31"},
                   {&O::Status, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Sizes the same 80 mm feeder as SideFeederWithNeck, but with a wider neck. Density and casting
// weight stay those of the steel block, hence a yield of 23.4 / (23.4 + 4.70) = 83.3 %.
TEST(CheckFeeder, NeckWiderThanTheFeederWarnsAndShowsEverything) {
    FeederInputs in = SteelBlock();
    in.Mc = "1.57";
    in.Volume = "3600";
    in.Ratio = "1.1";
    in.NeckRatio = "1.3";  // neck side 4·1.3·1.57·10 = 81.64 mm > D 80 mm
    in.Shrinkage = "3";
    in.Type = FeederType::Side;
    in.HeightRatio = "1.5";
    in.Mef = "1.2";
    in.Efficiency = "30";
    const FeederCheck check = CheckFeeder(in);
    EXPECT_EQ(check.texts.Status, "ネックが押湯径より太くなります");
    // A warning does not suppress the results, unlike the errors below: the diameter, the yield
    // and the shape are all still given.
    EXPECT_EQ(check.texts.statusKind, StatusKind::Warning);
    EXPECT_EQ(check.texts.Diameter, "80");
    EXPECT_EQ(check.texts.NeckSide, "81.6");
    EXPECT_EQ(check.texts.Yield, "83.3");
    ASSERT_TRUE(check.shape.has_value());
    // The shape carries the unrounded side, whereas the text above shows 81.6.
    EXPECT_DOUBLE_EQ(check.shape->neckSideMm, 81.64);
    EXPECT_EQ(check.shape->type, FeederType::Side);
}

// A row whose inputs are all valid but lead to no feeder, either because feeding is impossible or
// because the search runs out of diameters.
struct NoFeederCase {
    const char* name;
    Change change;
    std::string requiredModulus;
    std::string status;
};

class NoFeederTest : public testing::TestWithParam<NoFeederCase> {};

// SizeFeeder sets the required modulus before it can give up, so that text remains while the
// others stay empty. The comparison covers the whole struct, so a leftover diameter or weight
// would fail the test.
TEST_P(NoFeederTest, ShowsOnlyTheRequiredModulus) {
    FeederInputs in = SteelBlock();
    GetParam().change(in);
    const FeederCheck check = CheckFeeder(in);
    FeederOutputs expected;
    expected.RequiredModulus = GetParam().requiredModulus;
    expected.Status = GetParam().status;
    expected.statusKind = StatusKind::Error;
    EXPECT_EQ(check.texts, expected);
    EXPECT_FALSE(check.shape.has_value());
}

// With the deduction at ratio 3, 0.2·D·(1300 − π·D²/4) peaks near 4072 below the 8970 needed,
// and beyond D = 40.7 cm the footprint covers the whole surface; without it D = 345 mm passes.
INSTANTIATE_TEST_SUITE_P(
    Table, NoFeederTest,
    testing::Values(NoFeederCase{"EfficiencyEqualsShrinkage",
                                 [](FeederInputs& in) { in.Efficiency = "5"; }, "2.76",
                                 "押湯効率が体積収縮率以下のため補給できません"},
                    NoFeederCase{"EfficiencyBelowShrinkage",
                                 [](FeederInputs& in) {
                                     // The row above has efficiency equal to shrinkage, where the
                                     // feed is short by 0.05 · 3000 = 150 cm3 at any diameter;
                                     // this one is below it, and the gap widens as the feeder
                                     // grows.
                                     in.Efficiency = "4";
                                     in.Deduct = true;  // the fixed Ratio·Mc, not Mc'(D)
                                 },
                                 "2.76", "押湯効率が体積収縮率以下のため補給できません"},
                    NoFeederCase{"VolumeBeyond3000mm", [](FeederInputs& in) { in.Volume = "1e9"; },
                                 "2.76", "径3000mmまでに条件を満たす押湯がありません"},
                    NoFeederCase{"FootprintEatsTheFace",
                                 [](FeederInputs& in) {
                                     // The required text is still 3 · 2.30 = 6.90 without the
                                     // deduction, since no diameter was found at which to apply
                                     // it.
                                     in.Deduct = true;
                                     in.Ratio = "3";
                                 },
                                 "6.90", "径3000mmまでに条件を満たす押湯がありません"},
                    NoFeederCase{"EachFeederOnHalfTheFace",
                                 [](FeederInputs& in) {
                                     // Each feeder has 650 cm2 to itself, so 0.2·D·(650 − π·D²/4)
                                     // would have to reach 2.76 · 650 = 1794 but peaks near 1440.
                                     // One feeder with the same deduction passes at 170 mm.
                                     in.Deduct = true;
                                     in.Count = "2";
                                 },
                                 "2.76", "径3000mmまでに条件を満たす押湯がありません"}),
    [](const auto& info) { return std::string(info.param.name); });

// Counterpart of FootprintEatsTheFace: 0.2 · 34.5 meets 3 · 2.30 = 6.90 exactly, so it is the
// deduction and not the high ratio that leaves that row without a feeder.
TEST(CheckFeeder, DeductionRatio3WithoutItPasses) {
    FeederInputs in = SteelBlock();
    in.Ratio = "3";
    EXPECT_EQ(CheckFeeder(in).texts.Diameter, "345");
}

// One row: an edit that makes at least one input invalid, and the caption that the error message
// must name.
struct InvalidCase {
    const char* name;
    Change change;
    const char* caption;
};

class InvalidInputTest : public testing::TestWithParam<InvalidCase> {};

// Unlike the cases without a feeder, even the required modulus must be empty here, because no
// calculation starts from unreadable inputs.
TEST_P(InvalidInputTest, NamesTheFirstInvalidInputAndShowsNothing) {
    FeederInputs in = SteelBlock();
    GetParam().change(in);
    const FeederCheck check = CheckFeeder(in);
    FeederOutputs expected;
    expected.Status = std::string("入力を確認してください：") + GetParam().caption;
    expected.statusKind = StatusKind::Error;
    EXPECT_EQ(check.texts, expected);
    EXPECT_FALSE(check.shape.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Table, InvalidInputTest,
    testing::Values(
        InvalidCase{"McZero", [](FeederInputs& in) { in.Mc = "0"; }, "モジュラス"},
        InvalidCase{"McEmpty", [](FeederInputs& in) { in.Mc = ""; }, "モジュラス"},
        InvalidCase{"McAbove1000", [](FeederInputs& in) { in.Mc = "1000.1"; }, "モジュラス"},
        InvalidCase{"McNotANumber", [](FeederInputs& in) { in.Mc = "2,3"; }, "モジュラス"},
        InvalidCase{"SurfaceZeroWithDeduction",
                    [](FeederInputs& in) {
                        // The deduction has to be on in the surface rows; a top feeder without it
                        // does not read this box at all.
                        in.Surface = "0";
                        in.Deduct = true;
                    },
                    "放熱面積"},
        InvalidCase{"SurfaceAbove1e9",
                    [](FeederInputs& in) {
                        in.Surface = "1.1e9";
                        in.Deduct = true;
                    },
                    "放熱面積"},
        InvalidCase{"SurfaceBeforeVolume",
                    [](FeederInputs& in) {
                        // Two boxes are wrong at once, and the message names the surface, so this
                        // row fixes the order in which they are checked.
                        in.Surface = "x";
                        in.Volume = "x";
                        in.Deduct = true;
                    },
                    "放熱面積"},
        InvalidCase{"VolumeZero", [](FeederInputs& in) { in.Volume = "0"; }, "補給する体積"},
        InvalidCase{"CastWeightNegative", [](FeederInputs& in) { in.CastWeight = "-0.01"; },
                    "鋳物重量"},
        InvalidCase{"CastWeightAbove1e6", [](FeederInputs& in) { in.CastWeight = "1000001"; },
                    "鋳物重量"},
        InvalidCase{"DensityEmpty", [](FeederInputs& in) { in.Density = ""; }, "密度"},
        InvalidCase{"DensityAbove25", [](FeederInputs& in) { in.Density = "25.01"; }, "密度"},
        InvalidCase{"RatioZero", [](FeederInputs& in) { in.Ratio = "0"; }, "モジュラス比"},
        InvalidCase{"NeckRatioAbove10", [](FeederInputs& in) { in.NeckRatio = "11"; }, "ネック比"},
        InvalidCase{"Shrinkage100", [](FeederInputs& in) { in.Shrinkage = "100"; }, "体積収縮率"},
        InvalidCase{"ShrinkageZero", [](FeederInputs& in) { in.Shrinkage = "0"; }, "体積収縮率"},
        InvalidCase{"HeightRatioZero", [](FeederInputs& in) { in.HeightRatio = "0"; }, "高さ/直径"},
        InvalidCase{"CountFraction", [](FeederInputs& in) { in.Count = "1.5"; }, "押湯の数"},
        InvalidCase{"CountZero", [](FeederInputs& in) { in.Count = "0"; }, "押湯の数"},
        InvalidCase{"Count100", [](FeederInputs& in) { in.Count = "100"; }, "押湯の数"},
        InvalidCase{"MefBelowOne", [](FeederInputs& in) { in.Mef = "0.99"; }, "MEF"},
        InvalidCase{"MefAbove10", [](FeederInputs& in) { in.Mef = "10.5"; }, "MEF"},
        InvalidCase{"EfficiencyAbove100", [](FeederInputs& in) { in.Efficiency = "100.5"; },
                    "押湯効率"},
        InvalidCase{"StepZero", [](FeederInputs& in) { in.Step = "0"; }, "径の刻み"},
        InvalidCase{"StepFraction", [](FeederInputs& in) { in.Step = "2.5"; }, "径の刻み"},
        InvalidCase{"Step101", [](FeederInputs& in) { in.Step = "101"; }, "径の刻み"},
        InvalidCase{"BZero", [](FeederInputs& in) { in.B = "0"; }, "凝固定数B"},
        InvalidCase{"BAbove1000", [](FeederInputs& in) { in.B = "1001"; }, "凝固定数B"},
        InvalidCase{"GatingWeightEmpty", [](FeederInputs& in) { in.GatingWeight = ""; },
                    "湯口系重量"},
        // Efficiency <= Shrinkage is no input error: an invalid box is named first.
        InvalidCase{"InvalidBeatsNoFeed",
                    [](FeederInputs& in) {
                        // Equal to the block's shrinkage of 5, which alone would give the message
                        // about impossible feeding. The gating weight must still win, so reading
                        // all boxes has to come before sizing.
                        in.Efficiency = "5";
                        in.GatingWeight = "-1";
                    },
                    "湯口系重量"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same unreadable surface is tried three ways: top without deduction and side with deduction
// accept it, top with deduction refuses it. Both conditions are therefore needed before the box
// counts.
TEST(ReadFeederInputs, SurfaceIsReadOnlyWithDeductionOnATopFeeder) {
    FeederInputs in = SteelBlock();
    in.Surface = "abc";
    EXPECT_TRUE(ReadFeederInputs(in).values.has_value());
    in.Type = FeederType::Side;
    in.Deduct = true;
    EXPECT_TRUE(ReadFeederInputs(in).values.has_value());
    in.Type = FeederType::Top;
    EXPECT_EQ(ReadFeederInputs(in).invalidCaption, "放熱面積");
}

// Full-width digits, the full-width point, tabs and ideographic spaces must read like their plain
// forms. A whole number may carry a zero fraction, as in 5.0, while 2.5 for the step is refused in
// the table above.
TEST(ReadFeederInputs, AcceptsFullWidthBlanksAndWholeNumberForms) {
    FeederInputs in = SteelBlock();
    in.Mc = "２．３０";
    in.Volume = " 3000\t";
    in.Density = "　７．８　";
    in.Count = "２";
    in.Step = "5.0";
    in.B = "２";
    const ReadOutcome read = ReadFeederInputs(in);
    // Stops the test here if reading failed, because the lines below dereference the values.
    ASSERT_TRUE(read.values.has_value()) << read.invalidCaption;
    // Compared exactly and not within a tolerance: the text must give the same double as the
    // literal.
    EXPECT_EQ(read.values->Mc, 2.30);
    EXPECT_EQ(read.values->Volume, 3000);
    EXPECT_EQ(read.values->Density, 7.8);
    EXPECT_EQ(read.values->Count, 2);
    EXPECT_EQ(read.values->Step, 5);
    EXPECT_EQ(read.values->B, 2.0);
    in.Count = "2.0";
    EXPECT_EQ(ReadFeederInputs(in).values->Count, 2);
}

// The accepted side of limits whose refused side is in the invalid table, for example 1000 here
// and 1000.1 there for Mc. Shrinkage stops at 99.9 because 100 itself is refused.
TEST(ReadFeederInputs, BoundsThatAreInside) {
    FeederInputs in = SteelBlock();
    in.Mc = "1000";
    in.CastWeight = "0";
    in.Density = "25";
    in.Mef = "1";
    in.Efficiency = "100";
    in.Count = "99";
    in.Step = "100";
    in.B = "1000";
    in.GatingWeight = "1e6";
    in.Shrinkage = "99.9";
    EXPECT_TRUE(ReadFeederInputs(in).values.has_value()) << ReadFeederInputs(in).invalidCaption;
}

// At 13.7 cm the modulus is 2.74 and fails; 13.8 cm meets 2.76 exactly. The default step of 5 mm
// skips this diameter and gives 140.
TEST(SizeFeeder, StepOneSearchesEveryMillimetre) {
    FeederInputs in = SteelBlock();
    in.Step = "1";
    // 0.2·D >= 2.76 first at D = 13.8 cm.
    EXPECT_EQ(CheckFeeder(in).texts.Diameter, "138");
}

struct FamilyCase {
    const char* entry;
    Family family;
};

// Prints the entry text, since this struct has no name for the shared template to use.
void PrintTo(const FamilyCase& c, std::ostream* os) {
    *os << c.entry;
}

class FamilyOfEntryTest : public testing::TestWithParam<FamilyCase> {};

TEST_P(FamilyOfEntryTest, ReadsTheLeadingLetters) {
    EXPECT_EQ(FamilyOfEntry(GetParam().entry), GetParam().family) << GetParam().entry;
}

// FCD450 also begins with FC, so the longer prefix has to win over grey iron. Letter case does not
// matter, but the match starts at the very first character: a leading blank, or letters found
// further in, do not count. C1020 shows that a lone C is not enough for copper.
INSTANTIATE_TEST_SUITE_P(
    Table, FamilyOfEntryTest,
    testing::Values(
        FamilyCase{"FCD450_7.1", Family::DuctileIron},
        FamilyCase{"fcd400_7.0", Family::DuctileIron}, FamilyCase{"FC250_7.3", Family::GreyIron},
        FamilyCase{"Fc200_7.2", Family::GreyIron}, FamilyCase{"SC450_7.8", Family::Steel},
        FamilyCase{"SCS13_7.9", Family::Steel}, FamilyCase{"ADC12_2.7", Family::Aluminium},
        FamilyCase{"AC4C_2.7", Family::Aluminium}, FamilyCase{"ad1_2.7", Family::Aluminium},
        FamilyCase{"CAC406_8.8", Family::Copper}, FamilyCase{"BC6_8.7", Family::Copper},
        FamilyCase{"YBsC3_8.5", Family::Copper}, FamilyCase{"C1020_8.9", Family::Other},
        FamilyCase{"ＦＣ２５０_7.3", Family::Other},  // full-width letters stay
        FamilyCase{" FC250_7.3", Family::Other},      // the whole text
        FamilyCase{"鋳鉄_7.3", Family::Other}, FamilyCase{"F", Family::Other},
        FamilyCase{"", Family::Other}));

// The rows are in the index order of FamilyAt, each with its ratio, neck ratio and shrinkage as
// texts.
TEST(Families, TextsDefaultsAndTheMaterialInForce) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"鋳鋼", {"1.2", "1.1", "5"}},     {"ダクタイル鋳鉄", {"1.1", "1", "3"}},
        {"ねずみ鋳鉄", {"1.1", "1", "2"}}, {"アルミニウム合金", {"1.2", "1.1", "6"}},
        {"銅合金", {"1.2", "1.1", "5"}},   {"その他", {"1.2", "1.1", "5"}},
    };
    // expected has six rows, so a new family needs a row here or the loop would index past its
    // end.
    for (int i = 0; i < kFamilyCount; ++i) {
        const FamilyDefaults d = DefaultsOf(FamilyAt(i));
        EXPECT_EQ(FamilyTexts()[i], expected[i].first);
        EXPECT_EQ((std::vector<std::string>{std::string(d.ratio), std::string(d.neckRatio),
                                            std::string(d.shrinkage)}),
                  expected[i].second)
            << i;
    }
    // Indexes on either side of the valid range, such as the -1 of an empty selection, fall back
    // to Other.
    EXPECT_EQ(FamilyAt(6), Family::Other);
    EXPECT_EQ(FamilyAt(-1), Family::Other);
    EXPECT_EQ(FamilyOf({false, 2, "FCD450_7.1", std::nullopt}), Family::DuctileIron);
    // The same entry as the line above, but with the first member true the entry's letters are
    // ignored.
    EXPECT_EQ(FamilyOf({true, 2, "FCD450_7.1", 7.1}), Family::Other);
    EXPECT_EQ(FamilyOf({false, -1, "", std::nullopt}), Family::Other);
}

// The list positions of the texts matter as well as the values, so the first and last are checked
// by index.
TEST(Sleeves, ChoiceSetsMefAndEfficiencyExceptCustom) {
    EXPECT_EQ(SleeveTexts()[0], "なし");
    EXPECT_EQ(SleeveTexts()[3], "任意");
    // The dereferences below need a value, so a missing one ends the test here.
    ASSERT_TRUE(DefaultsOf(Sleeve::Insulating).has_value());
    EXPECT_EQ(DefaultsOf(Sleeve::Insulating)->mef, "1.2");
    EXPECT_EQ(DefaultsOf(Sleeve::Insulating)->efficiency, "30");
    EXPECT_EQ(DefaultsOf(Sleeve::Exothermic)->mef, "1.4");
    EXPECT_EQ(DefaultsOf(Sleeve::Exothermic)->efficiency, "35");
    EXPECT_EQ(DefaultsOf(Sleeve::None)->efficiency, "14");
    // No defaults exist for the custom choice, so there is nothing to replace the user's own
    // figures with.
    EXPECT_FALSE(DefaultsOf(Sleeve::Custom).has_value());
}

TEST(DensityText, ShortestDecimalWithoutTrailingPointZero) {
    EXPECT_EQ(DensityText(7.3), "7.3");
    EXPECT_EQ(DensityText(7.25), "7.25");
    EXPECT_EQ(DensityText(7.0), "7");
    // The sum is not the double nearest to 0.3, and all 17 digits are needed to read the same
    // value back.
    EXPECT_EQ(DensityText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(DensityText(1e-5), "0.00001");  // never an exponent
    EXPECT_EQ(DensityText(std::nullopt), "");
}

}  // namespace
}  // namespace quorvel::feeder
