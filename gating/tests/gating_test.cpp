// The gating chain against worked examples computed by hand, every status, the boxes a method or
// gate position leaves out, and the family starting values.

#include <gtest/gtest.h>

#include <clocale>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "gating/gating.h"
#include "tests/support/scoped_locale.h"

namespace quorvel::gating {
namespace {

using Override = std::pair<Field, std::string>;
using Expected = std::pair<Output, std::string>;

// The worked check: grey iron 25 kg with 3 kg of feeders and 2 kg of gating, method 0 (F 32,
// T 10), top gate, H 200, 6.9 g/cm³, c 0.8, 1 : 0.75 : 0.5, one runner, two 6 mm ingates,
// basin 50, the other boxes at their start-up texts.
GatingInputs WorkedCheck() {
    // The start-up texts fill the boxes this helper does not name, and the steps below replace
    // some of them. The order matters, because a later write to the same box wins.
    GatingInputs in = StartupInputs();
    // The family sets density, discharge, method, coefficient and the three ratio terms together.
    // It has to run before single boxes are changed, or it would overwrite them.
    ApplyFamily(feeder::Family::GreyIron, "", in);
    // The three weights give 25 + 3 + 2 = 30 kg poured for one casting, and a yield of 25/30 =
    // 83.3 %.
    in[Field::CastWeight] = "25";
    in[Field::FeederWeight] = "3";
    in[Field::GatingWeight] = "2";
    // A top gate uses neither the casting height nor the upper height, so the effective head stays
    // at the full 200 mm.
    in.position = Position::Top;
    return in;
}

// Builds a complete input set from the worked check plus the differences a test cares about.
// Method, position and basis are written on each call, so a caller that omits them gets grey iron,
// top gate and poured weight.
GatingInputs With(std::initializer_list<Override> overrides, Method method = Method::GreyIron,
                  Position position = Position::Top, TimeBasis basis = TimeBasis::Poured) {
    GatingInputs in = WorkedCheck();
    for (const auto& [field, text] : overrides) {
        // The text goes in as it stands, with no check here, which is what lets the validation
        // tests plant bad values. If a field is listed twice, the later text wins.
        in[field] = text;
    }
    // Changing the method does not apply the family that goes with it. Density, discharge and
    // ratio stay at the grey iron values, which is why the steel row below overrides all of them
    // but the sprue term, already 1.
    in.method = method;
    in.position = position;
    in.basis = basis;
    return in;
}

// The enumerator's value is the array index, so the order of Output and the layout of OutputTexts
// must match. The result refers into the caller's array, so keep that array in a named variable
// while the text is in use.
const std::string& Text(const OutputTexts& out, Output o) {
    return out[static_cast<std::size_t>(o)];
}

// Follows the whole chain at display precision. The choke area, for example, is 30 kg / (6.9e-6
// kg/mm³ · 9.18 s · 1584.7 mm/s) = 298.8 mm². The ratio 1 : 0.75 : 0.5 then makes the sprue
// 298.8/0.5 = 597.6 and the runner 0.75 · 597.6 = 448.2.
TEST(GatingWorkedCheck, EveryOutput) {
    // Kept in a local because Text returns references into it.
    const OutputTexts out = FormatOutputs(Compute(WorkedCheck()));
    // The two sprue diameters agree only through these numbers: the ratio doubles the choke area
    // for the sprue, and √(200/50) = 2 doubles it for the top.
    const std::vector<Expected> expected = {
        {Output::PouredWeight, "30.00"},
        {Output::Yield, "83.3"},
        {Output::PouringTime, "9.2"},
        {Output::PouringRate, "3.27"},
        {Output::EffectiveHead, "200.0"},
        {Output::ChokeVelocity, "1.58"},
        {Output::ChokeArea, "298.8"},
        {Output::Choke, "堰"},
        {Output::System, "加圧"},
        {Output::SprueArea, "597.6"},
        {Output::SprueDiameter, "27.6"},
        {Output::SprueTopDiameter, "27.6"},
        {Output::RunnerArea, "448.2"},
        {Output::RunnerHeight, "29.9"},
        {Output::RunnerNarrowWidth, "9.7"},
        {Output::RunnerWideWidth, "20.2"},
        {Output::IngateArea, "298.8"},
        {Output::IngateWidth, "24.9"},
        {Output::SprueVelocity, "0.79"},
        {Output::RunnerVelocity, "1.06"},
        {Output::IngateVelocity, "1.58"},
        {Output::RequiredIngateRatio, "3.17"},
        {Output::VelocityNote, "堰の流速が限界流速を超えています"},
        {Output::Status, ""},
    };
    // Stops the test when an output is added to the enum without an expected text here. It has to
    // be an ASSERT, since the loop below walks this list and would pass over the new output in
    // silence.
    ASSERT_EQ(expected.size(), kOutputCount);
    for (const auto& [o, text] : expected) {
        // The output is printed as a number because a scoped enum has no stream operator of its
        // own. Count from 0 in Output to find the one that failed.
        EXPECT_EQ(Text(out, o), text) << "output " << static_cast<int>(o);
    }
}

// The unrounded numbers of the worked check, so that a step that is only close is caught too.
TEST(GatingWorkedCheck, UnroundedSteps) {
    // Reads the result fields directly, before FormatOutputs rounds them. An area of 298.84 would
    // still print as 298.8, but it fails here.
    const GatingResult r = Compute(WorkedCheck());
    // The last factor is √30, the root of the poured weight. The product is 0.8 · 2.0954 · 5.4772
    // = 9.18 s.
    EXPECT_NEAR(r.pouringTime, 0.8 * (1.41 + 10 / 14.59) * 5.477225575, 1e-8);
    // 1980.90888 is √(2 · 9810 · 200), so this field is in mm/s. FormatOutputs divides it by 1000
    // for display.
    EXPECT_NEAR(r.chokeVelocity, 0.8 * 1980.90888, 1e-4);
    EXPECT_NEAR(r.chokeArea, 298.8133, 1e-4);
    // The runner is twice as high as its mean width here: √(448.2/2) = 14.97, against a height of
    // 29.9. The looser tolerance fits the two decimals of the expected value.
    EXPECT_NEAR(r.runnerMeanWidth, 14.97, 0.005);
    // Two ingates share the total area equally.
    EXPECT_NEAR(r.ingateEachArea, r.ingateArea / 2, 1e-12);
    EXPECT_TRUE(r.velocityExceeded);
}

// One row of the table below. The inputs are a full set, while the expected list names just the
// outputs the row is about; the others go unchecked.
struct CaseRow {
    // Becomes the suffix of the GoogleTest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    GatingInputs inputs;
    std::vector<Expected> expected;
};

// Carries no state of its own. It exists so that each row runs as a separate test and a failure is
// reported under the row's name.
class GatingCases : public ::testing::TestWithParam<CaseRow> {};

// Runs once per row. EXPECT is used rather than ASSERT so that one wrong output does not hide the
// others, which helps to find the step where a chain first goes wrong.
TEST_P(GatingCases, Outputs) {
    const OutputTexts out = FormatOutputs(Compute(GetParam().inputs));
    for (const auto& [o, text] : GetParam().expected) {
        EXPECT_EQ(Text(out, o), text) << "output " << static_cast<int>(o);
    }
}

// Each method, each gate position, each choke place (also with equal ratio terms), the weight
// basis, several runners and ingates. Worked by hand from the formulas.
INSTANTIATE_TEST_SUITE_P(
    Table, GatingCases,
    ::testing::Values(
        // 450–1000 kg: 600 kg poured, T 15 → K4 1.35, t = 1.35·∛9000 = 28.08.
        CaseRow{"medium",
                With({{Field::CastWeight, "500"},
                      {Field::FeederWeight, "50"},
                      {Field::GatingWeight, "50"},
                      {Field::Thickness, "15"}},
                     Method::Medium),
                {{Output::PouringTime, "28.1"},
                 {Output::PouringRate, "21.37"},
                 {Output::ChokeArea, "1954.0"},
                 {Output::Status, ""}}},
        // K4 at its thickness limits, on 1000 kg: ∛(W·T)·K4.
        CaseRow{"medium_t10",
                With({{Field::CastWeight, "1000"},
                      {Field::FeederWeight, "0"},
                      {Field::GatingWeight, "0"},
                      {Field::Thickness, "10"}},
                     Method::Medium),
                {{Output::PouringTime, "21.5"}, {Output::Status, ""}}},
        CaseRow{"medium_t20",
                With({{Field::CastWeight, "1000"},
                      {Field::FeederWeight, "0"},
                      {Field::GatingWeight, "0"},
                      {Field::Thickness, "20"}},
                     Method::Medium),
                {{Output::PouringTime, "36.6"}}},
        CaseRow{"medium_t40",
                With({{Field::CastWeight, "1000"},
                      {Field::FeederWeight, "0"},
                      {Field::GatingWeight, "0"},
                      {Field::Thickness, "40"}},
                     Method::Medium),
                {{Output::PouringTime, "51.3"}}},
        CaseRow{"medium_t41",
                With({{Field::CastWeight, "1000"},
                      {Field::FeederWeight, "0"},
                      {Field::GatingWeight, "0"},
                      {Field::Thickness, "41"}},
                     Method::Medium),
                {{Output::PouringTime, "58.6"}}},
        // Steel 100 kg: t = (2.4335 − 0.3953·2)·10 = 16.43; 1 : 2 : 2 puts the choke in the sprue,
        // whose top widens to Ac·√(200/50) = 2·Ac.
        CaseRow{"steel_sprue_choke",
                With({{Field::CastWeight, "90"},
                      {Field::FeederWeight, "8"},
                      {Field::MeltDensity, "7.0"},
                      {Field::Discharge, "0.75"},
                      {Field::RatioRunner, "2"},
                      {Field::RatioIngate, "2"}},
                     Method::Steel),
                {{Output::Yield, "90.0"},
                 {Output::PouringTime, "16.4"},
                 {Output::ChokeVelocity, "1.49"},
                 {Output::ChokeArea, "585.3"},
                 {Output::Choke, "湯口"},
                 {Output::System, "非加圧"},
                 {Output::SprueArea, "585.3"},
                 {Output::SprueDiameter, "27.3"},
                 {Output::SprueTopDiameter, "38.6"},
                 {Output::RunnerArea, "1170.6"},
                 {Output::IngateWidth, "97.5"},
                 {Output::SprueVelocity, "1.49"},
                 {Output::IngateVelocity, "0.74"},
                 {Output::RequiredIngateRatio, "2.97"},
                 {Output::Status, ""}}},
        // K√W: 1.82·√36 = 10.92.
        CaseRow{"square_root",
                With({{Field::CastWeight, "30"},
                      {Field::FeederWeight, "4"},
                      {Field::Coefficient, "1.82"}},
                     Method::SquareRoot),
                {{Output::PouringTime, "10.9"}, {Output::PouringRate, "3.30"}}},
        // K∛W: 2·∛1000 = 20 s, 50 kg/s; aluminium 2.4, c 0.7, 1 : 4 : 4, far below the limit.
        CaseRow{"cube_root",
                With({{Field::CastWeight, "900"},
                      {Field::FeederWeight, "60"},
                      {Field::GatingWeight, "40"},
                      {Field::MeltDensity, "2.4"},
                      {Field::Discharge, "0.7"},
                      {Field::RatioRunner, "4"},
                      {Field::RatioIngate, "4"}},
                     Method::CubeRoot),
                {{Output::PouringTime, "20.0"},
                 {Output::PouringRate, "50.00"},
                 {Output::ChokeArea, "15024.4"},
                 {Output::IngateVelocity, "0.35"},
                 {Output::VelocityNote, ""}}},
        CaseRow{"direct_time",
                With({{Field::Time, "12.5"}}, Method::Direct),
                {{Output::PouringTime, "12.5"},
                 {Output::PouringRate, "2.40"},
                 {Output::ChokeArea, "219.5"}}},
        // 見切り: 200 − 50²/(2·100) = 187.5; 下つぎ: 200 − 100/2 = 150.
        CaseRow{"parting",
                With({}, Method::GreyIron, Position::Parting),
                {{Output::EffectiveHead, "187.5"},
                 {Output::ChokeVelocity, "1.53"},
                 {Output::ChokeArea, "308.6"},
                 {Output::RequiredIngateRatio, "3.07"}}},
        CaseRow{"bottom",
                With({}, Method::GreyIron, Position::Bottom),
                {{Output::EffectiveHead, "150.0"},
                 {Output::ChokeVelocity, "1.37"},
                 {Output::ChokeArea, "345.0"},
                 {Output::SprueArea, "690.1"}}},
        CaseRow{
            "runner_choke",
            With({{Field::RatioSprue, "2"}, {Field::RatioRunner, "1"}, {Field::RatioIngate, "2"}}),
            {{Output::Choke, "湯道"},
             {Output::System, "加圧"},
             {Output::RunnerArea, "298.8"},
             {Output::RunnerHeight, "24.4"},
             {Output::RunnerVelocity, "1.58"},
             {Output::IngateArea, "597.6"}}},
        // Equal terms: the ingate wins over the runner, the runner over the sprue; equal sprue
        // and ingate terms still count as pressurised.
        CaseRow{
            "all_equal",
            With({{Field::RatioSprue, "1"}, {Field::RatioRunner, "1"}, {Field::RatioIngate, "1"}}),
            {{Output::Choke, "堰"},
             {Output::System, "加圧"},
             {Output::SprueArea, "298.8"},
             {Output::SprueTopDiameter, "27.6"},
             {Output::SprueVelocity, "1.58"}}},
        CaseRow{
            "runner_ingate_equal",
            With({{Field::RatioSprue, "2"}, {Field::RatioRunner, "1"}, {Field::RatioIngate, "1"}}),
            {{Output::Choke, "堰"}, {Output::System, "加圧"}, {Output::SprueArea, "597.6"}}},
        CaseRow{
            "sprue_runner_equal",
            With({{Field::RatioSprue, "1"}, {Field::RatioRunner, "1"}, {Field::RatioIngate, "2"}}),
            {{Output::Choke, "湯道"},
             {Output::System, "非加圧"},
             {Output::SprueDiameter, "19.5"},
             {Output::IngateArea, "597.6"}}},
        // Two castings: 58 kg poured; 2·√50 on the castings, 2·√58 on the poured weight.
        CaseRow{"basis_castings",
                With({{Field::Count, "2"}}, Method::SquareRoot, Position::Top, TimeBasis::Castings),
                {{Output::PouredWeight, "58.00"},
                 {Output::Yield, "86.2"},
                 {Output::PouringTime, "14.1"},
                 {Output::PouringRate, "4.10"}}},
        CaseRow{"basis_poured",
                With({{Field::Count, "2"}}, Method::SquareRoot, Position::Top, TimeBasis::Poured),
                {{Output::PouringTime, "15.2"}, {Output::PouringRate, "3.81"}}},
        CaseRow{"runners_and_ingates",
                With({{Field::Runners, "2"},
                      {Field::Ingates, "4"},
                      {Field::RunnerShape, "1.5"},
                      {Field::IngateThickness, "8"}}),
                {{Output::RunnerArea, "448.2"},
                 {Output::RunnerHeight, "18.3"},
                 {Output::RunnerNarrowWidth, "7.9"},
                 {Output::RunnerWideWidth, "16.5"},
                 {Output::IngateWidth, "9.3"}}},
        // Full-width digits and blanks read like ASCII.
        CaseRow{"full_width",
                With({{Field::CastWeight, "２５"},
                      {Field::FeederWeight, " ３．０ "},
                      {Field::Count, "1.0"},
                      {Field::Ingates, "２"}}),
                {{Output::PouredWeight, "30.00"}, {Output::ChokeArea, "298.8"}}}),
    [](const ::testing::TestParamInfo<CaseRow>& info) { return std::string(info.param.name); });

// The note compares the unrounded ingate velocity (1.5847 m/s) with the limit.
TEST(GatingVelocityNote, UnroundedVelocityAgainstLimit) {
    // The ingate is the choke in the worked check, so its velocity equals the choke velocity,
    // 1.5847 m/s. The limit 1.58 raises the note because 1.5847 > 1.58, though both print alike;
    // 1.585 does not.
    const struct {
        const char* limit;
        bool note;
    } rows[] = {{"1.58", true}, {"1.585", false}, {"0.5", true}, {"100", false}};
    for (const auto& row : rows) {
        // Only the limit changes from row to row, so a difference in the note can come from
        // nothing else.
        const OutputTexts out = FormatOutputs(Compute(With({{Field::VelocityLimit, row.limit}})));
        // The limit must not feed back into the velocity: the displayed value is the same in all
        // rows.
        EXPECT_EQ(Text(out, Output::IngateVelocity), "1.58") << row.limit;
        EXPECT_EQ(Text(out, Output::VelocityNote),
                  row.note ? "堰の流速が限界流速を超えています" : "")
            << row.limit;
    }
}

// A bad text for one box, with the caption the status line must then show. The remaining boxes
// keep their valid worked-check texts.
struct InvalidRow {
    Field field;
    const char* text;
    // Written out rather than taken from Caption, so that a caption attached to the wrong field is
    // caught.
    const char* caption;
};

// One value just outside each range (or not a number), on a method and position that use the box.
TEST(GatingValidation, FirstInvalidBoxNamedAndNothingShown) {
    // Two limits depend on another box. The upper height may not exceed the casting height, 100 mm
    // here, so 100.1 fails; the basin depth must stay below the head of 200 mm, so 200 itself
    // fails.
    const InvalidRow rows[] = {
        {Field::CastWeight, "0", "製品重量"},
        {Field::CastWeight, "1000000.1", "製品重量"},
        {Field::Count, "0", "1枠の個数"},
        {Field::Count, "1.5", "1枠の個数"},
        {Field::Count, "100", "1枠の個数"},
        {Field::FeederWeight, "-0.1", "押湯重量"},
        {Field::GatingWeight, "1e7", "湯口系重量"},
        {Field::Fluidity, "0.9", "流動性F"},
        {Field::Thickness, "0.09", "平均肉厚T"},
        {Field::Head, "10001", "鋳込み高さH"},
        {Field::CastingHeight, "0.5", "製品高さC"},
        {Field::UpperHeight, "100.1", "上型側高さP"},
        {Field::UpperHeight, "-1", "上型側高さP"},
        {Field::MeltDensity, "25.5", "溶湯密度"},
        {Field::Discharge, "1.01", "流量係数"},
        {Field::RatioSprue, "0", "湯口比（湯口）"},
        {Field::RatioRunner, "101", "湯口比（湯道）"},
        {Field::RatioIngate, "0.001", "湯口比（堰）"},
        {Field::Runners, "21", "湯道本数"},
        {Field::Ingates, "2.5", "堰数"},
        {Field::RunnerShape, "11", "湯道断面比"},
        {Field::IngateThickness, "501", "堰厚さ"},
        {Field::BasinDepth, "200", "受口湯面高さ"},  // must stay below the head
        {Field::BasinDepth, "0.05", "受口湯面高さ"},
        {Field::VelocityLimit, "", "限界流速"},
        {Field::CastWeight, "abc", "製品重量"},
        {Field::Head, "1,000", "鋳込み高さH"},
    };
    for (const auto& row : rows) {
        // Grey iron uses F and T, and the parting position uses both heights, so each box in the
        // table is really read. Under a top gate the height rows would pass as unused boxes.
        GatingInputs in = With({{row.field, row.text}}, Method::GreyIron, Position::Parting);
        // The result is kept apart from its texts because KindOf needs the status value, not the
        // message.
        const GatingResult r = Compute(in);
        const OutputTexts out = FormatOutputs(r);
        EXPECT_EQ(KindOf(r.status), feeder::StatusKind::Error);
        EXPECT_EQ(Text(out, Output::Status), std::string("入力を確認してください：") + row.caption)
            << row.text;
        // Stops one short of the end because the last output is the status line, which holds the
        // message. This relies on Status staying the last enumerator of Output.
        for (std::size_t i = 0; i + 1 < kOutputCount; ++i) {
            EXPECT_EQ(out[i], "") << row.caption << " output " << i;
        }
    }
    // Boxes that only some methods use.
    EXPECT_EQ(StatusText(Compute(With({{Field::Coefficient, "0.009"}}, Method::CubeRoot))),
              "入力を確認してください：係数K");
    // The upper limit for the time is 3600 s. That value itself is accepted, as the underflow test
    // below shows by getting past the input check with it.
    EXPECT_EQ(StatusText(Compute(With({{Field::Time, "3600.5"}}, Method::Direct))),
              "入力を確認してください：注湯時間");
}

TEST(GatingValidation, RangeLimitsThemselvesAreValid) {
    // The parting position is chosen so that both heights are read. The upper height of 1 equals
    // the casting height, which is allowed, while 9999.9 stays just below the head of 10000 as the
    // basin depth must.
    const GatingInputs in = With({{Field::CastWeight, "1000000"},
                                  {Field::Count, "99"},
                                  {Field::Head, "10000"},
                                  {Field::CastingHeight, "1"},
                                  {Field::UpperHeight, "1"},  // equal to the casting height
                                  {Field::Discharge, "1"},
                                  {Field::Runners, "20"},
                                  {Field::Ingates, "50"},
                                  {Field::BasinDepth, "9999.9"}},
                                 Method::SquareRoot, Position::Parting);
    // Asks ReadInputs alone, so the answer concerns the ranges only. Going through Compute could
    // mix in a later status from the formulas.
    EXPECT_TRUE(ReadInputs(in).valid);
}

// The order belongs to the reader, not to the override list. In both pairs the box expected in the
// message is written second, so a result that followed the order of writing would fail.
TEST(GatingValidation, OrderOfTheChecks) {
    // Two bad boxes: the earlier in the order is named.
    EXPECT_EQ(StatusText(Compute(With({{Field::VelocityLimit, "x"}, {Field::Count, "x"}}))),
              "入力を確認してください：1枠の個数");
    // Both boxes come after the weights; the head is checked before the discharge coefficient.
    EXPECT_EQ(StatusText(Compute(With({{Field::Discharge, "x"}, {Field::Head, "x"}}))),
              "入力を確認してください：鋳込み高さH");
}

// A box the method or gate position does not use is not read, whatever it holds.
TEST(GatingValidation, UnusedBoxesAreNotRead) {
    // Each row pairs a box with a method or position that leaves it out. The upper height appears
    // twice, because neither the top nor the bottom gate needs it.
    const struct {
        Method method;
        Position position;
        Field unused;
    } rows[] = {
        {Method::Medium, Position::Top, Field::Fluidity},
        {Method::Steel, Position::Top, Field::Thickness},
        {Method::GreyIron, Position::Top, Field::Coefficient},
        {Method::SquareRoot, Position::Top, Field::Time},
        {Method::GreyIron, Position::Top, Field::CastingHeight},
        {Method::GreyIron, Position::Top, Field::UpperHeight},
        {Method::GreyIron, Position::Bottom, Field::UpperHeight},
    };
    for (const auto& row : rows) {
        // Checks the predicate first, then the calculation below, so that the two cannot drift
        // apart unnoticed.
        EXPECT_FALSE(IsUsed(row.unused, row.method, row.position));
        // A question mark is no number, so the status would become InvalidInput if the box were
        // read.
        const GatingResult r = Compute(With({{row.unused, "?"}}, row.method, row.position));
        // Cannot ask for Ok: the medium formula on 30 kg poured lies below its 450 kg limit and
        // gives a range warning.
        EXPECT_NE(r.status, Status::InvalidInput) << Caption(row.unused);
        // Ten steps means the chain ran to its end, which is also the count FormatOutputs requires
        // before it shows the head, areas and velocities.
        EXPECT_EQ(r.StepsDone(), 10) << Caption(row.unused);
    }
    // 下つぎ uses the casting height; 見切り also the upper height.
    EXPECT_TRUE(IsUsed(Field::CastingHeight, Method::GreyIron, Position::Bottom));
    // The opposite direction: a predicate that called too many boxes unused would pass the loop
    // above but fail here.
    EXPECT_TRUE(IsUsed(Field::UpperHeight, Method::GreyIron, Position::Parting));
    EXPECT_TRUE(IsUsed(Field::Coefficient, Method::CubeRoot, Position::Top));
    EXPECT_TRUE(IsUsed(Field::Thickness, Method::Medium, Position::Top));
}

// The two errors show the outputs of the steps before them only.
TEST(GatingErrors, PouringTimeNotFound) {
    // The steel formula's coefficient turns negative beyond 1.43·10⁶ kg.
    const OutputTexts out = FormatOutputs(Compute(With({{Field::CastWeight, "1000000"},
                                                        {Field::FeederWeight, "1000000"},
                                                        {Field::GatingWeight, "0"}},
                                                       Method::Steel)));
    // The poured weight is 2·10⁶ kg, and 2.4335 − 0.3953 · log10(2·10⁶) = 2.4335 − 2.4908 is about
    // −0.057, so no positive time exists.
    EXPECT_EQ(Text(out, Output::Status), "注湯時間が求められません");
    // Weight and yield come from step 1, before the time is needed, so they stay visible:
    // 1000000/2000000 = 50 %.
    EXPECT_EQ(Text(out, Output::PouredWeight), "2000000.00");
    EXPECT_EQ(Text(out, Output::Yield), "50.0");
    // Walks from the pouring time up to, but not including, the status line. It relies on Output
    // listing the outputs in the order the steps produce them.
    for (std::size_t i = static_cast<std::size_t>(Output::PouringTime); i + 1 < kOutputCount; ++i) {
        EXPECT_EQ(out[i], "") << "output " << i;
    }
}

// 7E-321 is a subnormal double, above 0 and so a valid weight. Divided by 3600 it would be about
// 1.9E-324, less than half the smallest double (4.9E-324), and rounds to 0.
TEST(GatingErrors, ARateThatUnderflowsFindsNoPouringTime) {
    // 7E-321 kg poured in an hour: W_p/t underflows to 0, and the areas and velocities after it
    // would read 0 and NaN.
    const OutputTexts out = FormatOutputs(Compute(With({{Field::CastWeight, "7E-321"},
                                                        {Field::FeederWeight, "0"},
                                                        {Field::GatingWeight, "0"},
                                                        {Field::Time, "3600"}},
                                                       Method::Direct)));
    EXPECT_EQ(Text(out, Output::Status), "注湯時間が求められません");
    // The weight is not zero, it only prints so with two decimals. The yield is still exact, since
    // the same number is divided by itself.
    EXPECT_EQ(Text(out, Output::PouredWeight), "0.00");
    EXPECT_EQ(Text(out, Output::Yield), "100.0");
    // The pouring time itself is blank too, although it was typed in: time and rate appear
    // together or not at all.
    for (std::size_t i = static_cast<std::size_t>(Output::PouringTime); i + 1 < kOutputCount; ++i) {
        EXPECT_EQ(out[i], "") << "output " << i;
    }
}

// Covers zero as well as a negative head, because a head of exactly 0 would give a choke velocity
// of 0 and a division by it in the choke area.
TEST(GatingErrors, HeadNotPositive) {
    // The second row works out to 10 − 50 = −40.
    const struct {
        Position position;
        const char* head;
        const char* castingHeight;
        const char* upperHeight;
    } rows[] = {
        {Position::Bottom, "50", "100", "50"},    // 50 − 100/2 = 0 exactly
        {Position::Parting, "10", "100", "100"},  // 10 − 100²/200 < 0
    };
    for (const auto& row : rows) {
        // The basin depth is lowered to 5 because it must stay below the head. With the worked
        // check's 50, both rows would stop at the input check and never reach the head
        // calculation.
        const OutputTexts out =
            FormatOutputs(Compute(With({{Field::Head, row.head},
                                        {Field::CastingHeight, row.castingHeight},
                                        {Field::UpperHeight, row.upperHeight},
                                        {Field::BasinDepth, "5"}},
                                       Method::GreyIron, row.position)));
        EXPECT_EQ(Text(out, Output::Status), "有効ヘッドが0以下です");
        // The weights and the time do not depend on the head, so these four match the worked
        // check.
        EXPECT_EQ(Text(out, Output::PouredWeight), "30.00");
        EXPECT_EQ(Text(out, Output::Yield), "83.3");
        EXPECT_EQ(Text(out, Output::PouringTime), "9.2");
        EXPECT_EQ(Text(out, Output::PouringRate), "3.27");
        // The effective head is blank as well; its value of 0 or less is reported by the status
        // line only.
        for (std::size_t i = static_cast<std::size_t>(Output::EffectiveHead); i + 1 < kOutputCount;
             ++i) {
            EXPECT_EQ(out[i], "") << "output " << i;
        }
    }
}

// The range warnings on the basis weight, at their edges; all outputs shown.
TEST(GatingWarnings, FormulaRanges) {
    // Feeders and gating add 5 kg to the typed weight, so 445 means 450 poured. At exactly 450 kg
    // the grey iron formula already warns while the medium one does not; 1000 kg and 100000 kg
    // still belong to the medium and steel formulas. The square root method has no range.
    const struct {
        Method method;
        const char* castWeight;
        TimeBasis basis;
        const char* status;
    } rows[] = {
        {Method::GreyIron, "445", TimeBasis::Poured,
         "式の適用範囲外です（450kg未満の式）"},  // 450 poured
        {Method::GreyIron, "444.99", TimeBasis::Poured, ""},
        {Method::GreyIron, "450", TimeBasis::Castings, "式の適用範囲外です（450kg未満の式）"},
        {Method::GreyIron, "449", TimeBasis::Castings, ""},  // 454 poured, 449 on the casting
        {Method::Medium, "444.99", TimeBasis::Poured, "式の適用範囲外です（450〜1000kgの式）"},
        {Method::Medium, "445", TimeBasis::Poured, ""},
        {Method::Medium, "995", TimeBasis::Poured, ""},
        {Method::Medium, "995.01", TimeBasis::Poured, "式の適用範囲外です（450〜1000kgの式）"},
        {Method::Steel, "99995", TimeBasis::Poured, ""},
        {Method::Steel, "99995.01", TimeBasis::Poured, "式の適用範囲外です（100000kg以下の式）"},
        {Method::SquareRoot, "100000", TimeBasis::Poured, ""},
    };
    for (const auto& row : rows) {
        // The basis decides which weight is compared: 449 kg on the castings stays quiet although
        // 454 kg are poured.
        const GatingResult r = Compute(
            With({{Field::CastWeight, row.castWeight}}, row.method, Position::Top, row.basis));
        const OutputTexts out = FormatOutputs(r);
        EXPECT_EQ(Text(out, Output::Status), row.status) << row.castWeight;
        // A row with a non-empty message expects a warning, one without expects no status at all.
        EXPECT_EQ(KindOf(r.status),
                  *row.status ? feeder::StatusKind::Warning : feeder::StatusKind::None);
        // The ingate width belongs to the last group FormatOutputs fills, so a text here shows
        // that a warning does not cut the chain short as an error does.
        EXPECT_NE(Text(out, Output::IngateWidth), "") << row.castWeight;
    }
}

TEST(GatingFamilies, StartingValues) {
    // The rows follow the index order of FamilyAt. The coefficient is set for each family,
    // including those whose method does not use it.
    const struct {
        int family;
        const char* density;
        const char* discharge;
        Method method;
        const char* coefficient;
        // The sprue, runner and ingate terms of the ratio, in that order.
        const char* s;
        const char* r;
        const char* g;
    } rows[] = {
        {0, "7.0", "0.75", Method::Steel, "2", "1", "2", "2"},
        {1, "6.9", "0.8", Method::SquareRoot, "1.82", "1", "0.75", "0.5"},
        {2, "6.9", "0.8", Method::GreyIron, "2", "1", "0.75", "0.5"},
        {3, "2.4", "0.7", Method::SquareRoot, "2", "1", "4", "4"},
        {4, "7.8", "0.7", Method::SquareRoot, "2", "1", "2", "2"},
        {5, "7.25", "0.75", Method::SquareRoot, "2", "1", "2", "2"},
    };
    for (const auto& row : rows) {
        GatingInputs in = StartupInputs();
        // Set before the family is applied, so the last check in the loop can tell whether
        // ApplyFamily touched a box that is not its own.
        in[Field::Head] = "300";
        // The same density is offered to each family, but only the last row takes it over. The
        // others must keep their own value, so 7.25 in one of them would be an error.
        ApplyFamily(feeder::FamilyAt(row.family), "7.25", in);
        EXPECT_EQ(in[Field::MeltDensity], row.density) << row.family;
        EXPECT_EQ(in[Field::Discharge], row.discharge) << row.family;
        EXPECT_EQ(in.method, row.method) << row.family;
        EXPECT_EQ(in[Field::Coefficient], row.coefficient) << row.family;
        EXPECT_EQ(in[Field::RatioSprue], row.s) << row.family;
        EXPECT_EQ(in[Field::RatioRunner], row.r) << row.family;
        EXPECT_EQ(in[Field::RatioIngate], row.g) << row.family;
        EXPECT_EQ(in[Field::Head], "300") << "a family sets only its own boxes";
    }
}

// The process locale of a German desktop must not turn "30.00" into "30,00".
TEST(GatingTexts, CommaDecimalLocaleChangesNothing) {
    // Must come before the calculation, and stays in force until the end of the test. Reading is
    // covered too, since the input texts hold decimal points such as 6.9.
    const test::ScopedLocale locale("de_DE.UTF-8");
    // Without this the test would pass on a machine that lacks the locale, having checked nothing.
    ASSERT_TRUE(locale.InForce())
        << "the de_DE.UTF-8 locale is missing: run scripts/install-deps.sh";
    // Takes the same inputs as EveryOutput, so a difference from its texts can only come from the
    // locale.
    const OutputTexts out = FormatOutputs(Compute(WorkedCheck()));
    EXPECT_EQ(Text(out, Output::PouredWeight), "30.00");
    EXPECT_EQ(Text(out, Output::ChokeArea), "298.8");
}

}  // namespace
}  // namespace quorvel::gating
