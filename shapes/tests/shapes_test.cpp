/*
 * Runs shape calculations through CalculateShape and compares panel texts and stored numbers with
 * fixed expectations. Table rows check one accepted action on a fresh ShapeResult and ResultPanel;
 * validation rows first run a good box and then demand that a rejected action leaves the panel
 * texts and V, S, Mc and F alone. The persistence tests reuse one result and panel for several
 * actions, because a step that fails keeps the earlier value, so there the order of calls is part
 * of the expectation. Inputs are in millimetres, expected volumes and surfaces in cubic and square
 * centimetres.
 */
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <string>

#include "shapes/shape_result.h"
#include "tests/support/scoped_locale.h"

namespace quorvel {
namespace {

using Texts = std::array<const char*, 5>;

// Builds the inputs of one action, copying each text into its slot. A panel with fewer than five
// boxes still gets five texts; the tables fill the spare ones with "0".
ShapeInputs Inputs(const Texts& texts, bool half = false, const char* count = "1") {
    ShapeInputs inputs;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        inputs.Text[i] = texts[i];
    }
    inputs.half = half;
    inputs.txtN = count;
    return inputs;
}

// The panel texts a row expects; nullptr means "not checked".
struct PanelTexts {
    // The order is type, size, V, S, Mc, F. Rows fill these members by position, so reordering
    // them would shift the expectations without a compile error.
    const char* Label4;
    const char* Label5;
    const char* Label1;
    const char* Label2;
    const char* Label3;
    const char* Label0;
};

// Pairs each expectation with a pointer to its label, so texts are compared by content without
// being copied. EXPECT_EQ rather than ASSERT_EQ lets one run report all wrong labels instead of
// stopping at the first.
void ExpectPanel(const ResultPanel& panel, const PanelTexts& expected) {
    const std::array<std::pair<const char*, const std::string*>, 6> actual = {{
        {expected.Label4, &panel.Label4},
        {expected.Label5, &panel.Label5},
        {expected.Label1, &panel.Label1},
        {expected.Label2, &panel.Label2},
        {expected.Label3, &panel.Label3},
        {expected.Label0, &panel.Label0},
    }};
    // Parallel to `actual`: entry i names pair i, so both lists must change together or a failure
    // names the wrong label.
    const char* names[] = {"Label4", "Label5", "Label1", "Label2", "Label3", "Label0"};
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // The null test has to come first, since comparing a std::string with a null char pointer
        // is undefined behaviour.
        if (actual[i].first != nullptr) {
            EXPECT_EQ(*actual[i].second, actual[i].first) << names[i];
        }
    }
}

// One accepted action. `name` ends up in the test name through RowName, so it must be unique
// within its instantiation and consist of letters, digits and underscores, as GoogleTest requires.
struct ShapeCase {
    const char* name;
    ShapeKind kind;
    Texts text;
    bool half;
    PanelTexts expected;
};

class ShapeTableTest : public testing::TestWithParam<ShapeCase> {};

// Each row runs as the first action of a run.
TEST_P(ShapeTableTest, PanelShowsExpectedTexts) {
    const ShapeCase& c = GetParam();
    // Fresh objects start V, S, Mc and F at 0, so a step that fails shows up as 0 or "?" and not
    // as a leftover from another row.
    ShapeResult result;
    ResultPanel panel;
    // Count "3" differs from the panel's initial "1", so the lblN check at the end proves that the
    // count was copied.
    const CalculateOutcome outcome =
        CalculateShape(c.kind, Inputs(c.text, c.half, "3"), result, panel);
    ASSERT_EQ(outcome.kind, CalculateOutcome::Kind::Shown) << outcome.message;
    ExpectPanel(panel, c.expected);
    EXPECT_EQ(panel.lblN, "3");
}

// A generic lambda, because the ShapeCase and RejectCase tables both use it and all it needs from
// a row is `name`. A full test name then reads
// Cone/ShapeTableTest.PanelShowsExpectedTexts/Frustum.
auto RowName = [](const auto& info) { return std::string(info.param.name); };

constexpr ShapeKind kBox = ShapeKind::Box;
constexpr ShapeKind kPrism = ShapeKind::TriangularPrism;
constexpr ShapeKind kTube = ShapeKind::TubeCylinder;
constexpr ShapeKind kCone = ShapeKind::Cone;
constexpr ShapeKind kSphere = ShapeKind::Sphere;
constexpr ShapeKind kRib = ShapeKind::CrossRib;

INSTANTIATE_TEST_SUITE_P(
    Box, ShapeTableTest,
    testing::Values(ShapeCase{"Plain",
                              kBox,
                              {"100", "50", "10", "0", "0"},
                              false,
                              {"直方体", "100×50×10", "50", "130", "0.38", "15.0"}},
                    ShapeCase{"HoleAlongT",
                              kBox,
                              {"100", "100", "20", "20", "20"},
                              false,
                              {"直方体", "100×100×20(φ20穴)", "193.8", "286.2", "0.67", "10.0"}},
                    ShapeCase{"HoleAlongL",
                              kBox,
                              {"100", "50", "20", "10", "100"},
                              false,
                              {"直方体", "100×50×20(φ10穴)", "92.2", "189.8", "0.48", "7.5"}},
                    ShapeCase{"Fractions",
                              kBox,
                              {"12.3", "45.6", "7.8", "0", "0"},
                              false,
                              {"直方体", "12.3×45.6×7.8", "4.3", "20.2", "0.21", "7.4"}},
                    ShapeCase{"Cube",
                              kBox,
                              {"50", "50", "50", "0", "0"},
                              false,
                              {"直方体", "50×50×50", "125", "150", "0.83", "2.0"}},
                    ShapeCase{"Large",
                              kBox,
                              {"3000", "3000", "1200", "0", "0"},
                              false,
                              {"直方体", "3000×3000×1200", "1.08E+07", "324000", "33.33", "5.0"}},
                    ShapeCase{"SizeTextFromValue",
                              kBox,
                              {"1e2", "050", "10.0", "0", "0"},
                              false,
                              {"直方体", "100×50×10", "50", "130", "0.38", "15.0"}},
                    ShapeCase{"FullWidth",
                              kBox,
                              {"１００", "５０", "１０", "０", "０"},
                              false,
                              {"直方体", "100×50×10", "50", "130", "0.38", "15.0"}},
                    ShapeCase{"FullWidthFraction",
                              kBox,
                              {"１２．５", "１２．５", "５", "0", "0"},
                              false,
                              {"直方体", "12.5×12.5×5", "0.7", "5.6", "0.12", "5.0"}},
                    // The empty hole length reads 0, which equals T = 0: the hole check passes.
                    ShapeCase{"EmptyHoleLengthMatchesZeroT",
                              kBox,
                              {"100", "50", "0", "10", ""},
                              false,
                              {"直方体", "100×50×0(φ10穴)", "0", "98.4", "0.00", "?"}},
                    // A negative hole skips the check and the suffix but still enters V and S.
                    ShapeCase{"NegativeHole",
                              kBox,
                              {"100", "50", "10", "-10", "0"},
                              false,
                              {"直方体", "100×50×10", "50", "128.4", "0.38", "15.0"}},
                    ShapeCase{"NegativeHoleWithLength",
                              kBox,
                              {"100", "50", "10", "-20", "100"},
                              false,
                              {"直方体", "100×50×10", "18.6", "60.8", "0.30", "15.0"}},
                    ShapeCase{"NonNumericHoleIsNoHole",
                              kBox,
                              {"100", "50", "10", "abc", "7"},
                              false,
                              {"直方体", "100×50×10", "50", "130", "0.38", "15.0"}},
                    ShapeCase{"Negative",
                              kBox,
                              {"-100", "-50", "-100", "0", "0"},
                              false,
                              {"直方体", "-100×-50×-100", "-500", "400", "-1.25", "1.5"}}),
    RowName);

// HalfTenths pins the order of rounding: 3.5 × 3.5 × 0.5 = 6.125 is cut to 6.1 before it is
// halved, giving 3.05; cutting after halving would show 3. HoleLargerThanSection and
// ThickerThanLegs are accepted, unlike similar boxes. The 200 mm hole takes 314.1 from 25 and
// leaves V at -289.1; S turns negative too, so Mc comes out positive: 289.1 / 489.4 = 0.59.
INSTANTIATE_TEST_SUITE_P(
    TriangularPrism, ShapeTableTest,
    testing::Values(ShapeCase{"Plain",
                              kPrism,
                              {"100", "50", "10", "0", "0"},
                              false,
                              {"三角柱", "100⊥50×ｔ10", "25", "76.1", "0.32", "15.0"}},
                    ShapeCase{"Hole",
                              kPrism,
                              {"100", "50", "10", "10", "0"},
                              false,
                              {"三角柱", "100⊥50×ｔ10(φ10穴)", "24.3", "77.6", "0.31", "15.0"}},
                    ShapeCase{"HalfTenths",
                              kPrism,
                              {"35", "35", "5", "0", "0"},
                              false,
                              {"三角柱", "35⊥35×ｔ5", "3.05", "18.2", "0.16", "14.0"}},
                    ShapeCase{"Small",
                              kPrism,
                              {"10", "10", "10", "0", "0"},
                              false,
                              {"三角柱", "10⊥10×ｔ10", "0.5", "4.4", "0.11", "2.0"}},
                    ShapeCase{
                        "HoleLargerThanSection",
                        kPrism,
                        {"100", "50", "10", "200", "0"},
                        false,
                        {"三角柱", "100⊥50×ｔ10(φ200穴)", "-289.1", "-489.4", "0.59", "15.0"}},
                    ShapeCase{"EmptyHoleIsNoHole",
                              kPrism,
                              {"100", "50", "10", "", "0"},
                              false,
                              {"三角柱", "100⊥50×ｔ10", "25", "76.1", "0.32", "15.0"}},
                    ShapeCase{"ThickerThanLegs",
                              kPrism,
                              {"10", "10", "100", "0", "0"},
                              false,
                              {"三角柱", "10⊥10×ｔ100", "5", "35.1", "0.14", "0.2"}}),
    RowName);

// Half shapes count their cut faces in S. HalfCylinder takes half of the full 353.43, about
// 176.71, and adds the 5 × 20 cm cut rectangle for 276.7; HalfTube adds two 1 × 10 cm wall strips
// to 172.78 for 192.7. The nullptr entries leave numbers unchecked where a row is about the type,
// the size or a missing F.
INSTANTIATE_TEST_SUITE_P(
    TubeCylinder, ShapeTableTest,
    testing::Values(
        ShapeCase{"Tube",
                  kTube,
                  {"40", "60", "100", "0", "0"},
                  false,
                  {"円筒", "φ60,h100(φ40穴)", "157", "345.5", "0.45", "25.7"}},
        ShapeCase{"HalfTube",
                  kTube,
                  {"40", "60", "100", "0", "0"},
                  true,
                  {"半円筒", "φ60,h100(φ40穴)", "78.5", "192.7", "0.40", "17.8"}},
        ShapeCase{"Cylinder",
                  kTube,
                  {"0", "50", "200", "0", "0"},
                  false,
                  {"円柱", "φ50,h200", "392.6", "353.4", "1.11", "5.0"}},
        ShapeCase{"HalfCylinder",
                  kTube,
                  {"0", "50", "200", "0", "0"},
                  true,
                  {"半円柱", "φ50,h200", "196.3", "276.7", "0.70", "10.0"}},
        ShapeCase{"FlatCylinder",
                  kTube,
                  {"0", "100", "10", "0", "0"},
                  false,
                  {"円柱", "φ100,h10", "78.5", "188.4", "0.41", "20.0"}},
        ShapeCase{"FlatHalfCylinder",
                  kTube,
                  {"0", "100", "10", "0", "0"},
                  true,
                  {"半円柱", "φ100,h10", "39.2", "104.2", "0.37", "15.0"}},
        ShapeCase{"NarrowHoleFlat",
                  kTube,
                  {"10", "100", "50", "0", "0"},
                  false,
                  {"円筒", "φ100,h50(φ10穴)", "388.7", "328.2", "1.18", "4.0"}},
        ShapeCase{"FlatRing",
                  kTube,
                  {"40", "100", "10", "0", "0"},
                  false,
                  {"円筒", "φ100,h10(φ40穴)", "65.9", "175.9", "0.37", "24.9"}},
        // A negative inner diameter passes; no hole suffix, but the type is still a tube.
        ShapeCase{"NegativeInner",
                  kTube,
                  {"-10", "60", "100", "0", "0"},
                  false,
                  {"円筒", "φ60,h100", nullptr, nullptr, nullptr, nullptr}},
        // A thin wall floors s to 0: on a fresh run F stays 0 and shows "?".
        ShapeCase{"WallUnderOneMillimetre",
                  kTube,
                  {"99.5", "100", "100", "0", "0"},
                  false,
                  {"円筒", "φ100,h100(φ99.5穴)", nullptr, nullptr, nullptr, "?"}}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    Cone, ShapeTableTest,
    testing::Values(ShapeCase{"Cone",
                              kCone,
                              {"0", "100", "100", "0", "0"},
                              false,
                              {"円錐", "φ100,h100", "261.7", "254.1", "1.02", "?"}},
                    ShapeCase{"Frustum",
                              kCone,
                              {"20", "100", "100", "0", "0"},
                              false,
                              {"円錐台", "φ20→φ100,h100", "324.6", "284.6", "1.14", "?"}},
                    ShapeCase{"FrustumWithHole",
                              kCone,
                              {"40", "80", "50", "20", "0"},
                              false,
                              {"円錐台", "φ40→φ80,h50(φ20穴)", "130.9", "189.4", "0.69", "?"}},
                    ShapeCase{"HoleAsWideAsSmall",
                              kCone,
                              {"40", "80", "50", "40", "0"},
                              false,
                              {"円錐台", "φ40→φ80,h50(φ40穴)", "83.8", "201.9", "0.41", "?"}},
                    ShapeCase{"Reversed",
                              kCone,
                              {"80", "40", "50", "0", "0"},
                              false,
                              {"円錐台", "φ80→φ40,h50", "146.6", "164.3", "0.89", "?"}},
                    ShapeCase{"Cylinder",
                              kCone,
                              {"60", "60", "100", "0", "0"},
                              false,
                              {"円柱", "φ60,h100", "282.7", "245", "1.15", "?"}},
                    ShapeCase{"BoredCylinder",
                              kCone,
                              {"60", "60", "100", "20", "0"},
                              false,
                              {"円柱", "φ60,h100(φ20穴)", "251.3", "301.5", "0.83", "?"}},
                    ShapeCase{"NonNumericHoleIsNoHole",
                              kCone,
                              {"0", "100", "100", "x", "0"},
                              false,
                              {"円錐", "φ100,h100", "261.7", "254.1", "1.02", "?"}}),
    RowName);

// Mc is cut to tenths but shown with two decimals: 523.5 / 314.1 = 1.666 becomes 1.6 and reads
// 1.60. Hemisphere halves both V and S before the cut, to 261.7 and 157, and lands on the same Mc.
// F is (R + R) / R, so it is 2 whatever the diameter of the row.
INSTANTIATE_TEST_SUITE_P(Sphere, ShapeTableTest,
                         testing::Values(ShapeCase{"Sphere",
                                                   kSphere,
                                                   {"100", "0", "0", "0", "0"},
                                                   false,
                                                   {"球", "φ100", "523.5", "314.1", "1.60", "2.0"}},
                                         ShapeCase{"Hemisphere",
                                                   kSphere,
                                                   {"100", "0", "0", "0", "0"},
                                                   true,
                                                   {"半球", "φ100", "261.7", "157", "1.60", "2.0"}},
                                         ShapeCase{"Fifty",
                                                   kSphere,
                                                   {"50", "0", "0", "0", "0"},
                                                   false,
                                                   {"球", "φ50", "65.4", "78.5", "0.80", "2.0"}},
                                         ShapeCase{"SmallHemisphere",
                                                   kSphere,
                                                   {"33", "0", "0", "0", "0"},
                                                   true,
                                                   {"半球", "φ33", "9.4", "17.1", "0.50", "2.0"}},
                                         ShapeCase{"Fraction",
                                                   kSphere,
                                                   {"12.5", "0", "0", "0", "0"},
                                                   false,
                                                   {"球", "φ12.5", "1", "4.9", "0.20", "2.0"}},
                                         ShapeCase{"FullWidth",
                                                   kSphere,
                                                   {"１２．５", "0", "0", "0", "0"},
                                                   false,
                                                   {"球", "φ12.5", "1", "4.9", "0.20", "2.0"}}),
                         RowName);

// Unequal, traced: V1 50, V2 40 and Vx 10 give V 80. S1 120 and S2 100 give M1 0.41 and M2 0.40,
// so k is 0.9756, f is 1.4918, and 0.41 × 1.4918 = 0.6116 is cut to 0.61. Equal takes the M1 >= M2
// branch with k = 1; TinyPlate and SecondPlateLarger take the other one. SwappedSides keeps M1,
// since b and a enter S1 alike, but Vx is a × c × l = 50, leaving V at 50 + 40 - 50 = 40.
INSTANTIATE_TEST_SUITE_P(
    CrossRib, ShapeTableTest,
    testing::Values(ShapeCase{"Unequal",
                              kRib,
                              {"10", "50", "10", "40", "100"},
                              false,
                              {"リブ", "(10×50)×(10×40)×100", "80", "0", "0.61", "?"}},
                    ShapeCase{"Equal",
                              kRib,
                              {"10", "50", "10", "50", "100"},
                              false,
                              {"リブ", "(10×50)×(10×50)×100", "90", "0", "0.61", "?"}},
                    ShapeCase{"ThickFirst",
                              kRib,
                              {"20", "60", "10", "40", "100"},
                              false,
                              {"リブ", "(20×60)×(10×40)×100", "140", "0", "0.95", "?"}},
                    ShapeCase{"Square",
                              kRib,
                              {"30", "30", "10", "100", "200"},
                              false,
                              {"リブ", "(30×30)×(10×100)×200", "320", "0", "0.98", "?"}},
                    ShapeCase{"SwappedSides",
                              kRib,
                              {"50", "10", "10", "40", "100"},
                              false,
                              {"リブ", "(50×10)×(10×40)×100", "40", "0", "0.61", "?"}},
                    ShapeCase{"TinyPlate",
                              kRib,
                              {"1", "1", "10", "40", "100"},
                              false,
                              {"リブ", "(1×1)×(10×40)×100", "39.1", "0", "0.38", "?"}},
                    ShapeCase{"SecondPlateLarger",
                              kRib,
                              {"10", "40", "20", "60", "100"},
                              false,
                              {"リブ", "(10×40)×(20×60)×100", "140", "0", "0.95", "?"}},
                    // Both plate surfaces floor to 0: both moduli 0, k 0, Mc 0.
                    ShapeCase{"BothModuliZero",
                              kRib,
                              {"0.5", "0.5", "0.5", "0.5", "1"},
                              false,
                              {"リブ", "(0.5×0.5)×(0.5×0.5)×1", "0", "0", "0.00", "?"}},
                    ShapeCase{"NegativeLength",
                              kRib,
                              {"10", "50", "10", "40", "-100"},
                              false,
                              {"リブ", "(10×50)×(10×40)×-100", nullptr, "0", nullptr, "?"}}),
    RowName);

// One refused action and the exact message it must return. There is no `half` member, so these
// rows run with Inputs' default of false.
struct RejectCase {
    const char* name;
    ShapeKind kind;
    Texts text;
    const char* message;
};

class ValidationTest : public testing::TestWithParam<RejectCase> {};

// The first failing check decides the message; the panel and the stored values stay as they are.
TEST_P(ValidationTest, FirstFailingCheckWinsAndPanelStays) {
    const RejectCase& c = GetParam();
    ShapeResult result;
    ResultPanel panel;
    // Moves the labels and numbers off their initial values first, to V 193.8, S 286.2, Mc 0.67
    // and F 10; on a fresh panel a value wrongly reset could not be told from one left alone.
    // Count "7" works the same way, since the rejected action brings "1".
    ASSERT_EQ(CalculateShape(ShapeKind::Box, Inputs({"100", "100", "20", "20", "20"}, false, "7"),
                             result, panel)
                  .kind,
              CalculateOutcome::Kind::Shown);
    const ShapeResult before = result;
    const ResultPanel shown = panel;

    const CalculateOutcome outcome = CalculateShape(c.kind, Inputs(c.text), result, panel);
    EXPECT_EQ(outcome.kind, CalculateOutcome::Kind::Message);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(panel.Label0, shown.Label0);
    EXPECT_EQ(panel.Label1, shown.Label1);
    EXPECT_EQ(panel.Label2, shown.Label2);
    EXPECT_EQ(panel.Label3, shown.Label3);
    EXPECT_EQ(panel.Label4, shown.Label4);
    EXPECT_EQ(panel.Label5, shown.Label5);
    EXPECT_EQ(panel.lblN, shown.lblN);
    // The texts of `result` are left out on purpose of the rule: BeginAction clears them before
    // the checks run, as in CalculateCone, so they may differ after a rejection.
    EXPECT_EQ(result.V, before.V);
    EXPECT_EQ(result.S, before.S);
    EXPECT_EQ(result.Mc, before.Mc);
    EXPECT_EQ(result.F, before.F);
}

namespace m = messages;

// The rows fix the order zero, hole, thickness. ZeroBeforeOtherChecks breaks all three rules and
// gets the zero message. HoleBeforeThinnest has a hole length of 30 that equals none of 100, 20
// and 50, and a T above W, and the hole message wins. HoleAlongWButTAbove changes that length to
// 20, equal to W, so the hole check passes and the thickness check answers. An empty text or a
// word counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Box, ValidationTest,
    testing::Values(
        RejectCase{"LengthZero", kBox, {"0", "50", "10", "0", "0"}, m::kNotNumberOrZero},
        RejectCase{"LengthEmpty", kBox, {"", "50", "10", "0", "0"}, m::kNotNumberOrZero},
        RejectCase{"WidthNotNumber", kBox, {"100", "abc", "10", "0", "0"}, m::kNotNumberOrZero},
        RejectCase{
            "ZeroBeforeOtherChecks", kBox, {"0", "20", "50", "20", "30"}, m::kNotNumberOrZero},
        RejectCase{"HoleMissesEdges", kBox, {"100", "50", "10", "20", "30"}, m::kCoreMustPierce},
        RejectCase{"EmptyHoleLength", kBox, {"100", "50", "10", "20", ""}, m::kCoreMustPierce},
        RejectCase{"HoleBeforeThinnest", kBox, {"100", "20", "50", "20", "30"}, m::kCoreMustPierce},
        RejectCase{"TAboveW", kBox, {"100", "20", "50", "0", "0"}, m::kThinnestIsT},
        RejectCase{"TAboveL", kBox, {"10", "50", "20", "0", "0"}, m::kThinnestIsT},
        RejectCase{"HoleAlongWButTAbove", kBox, {"100", "20", "50", "20", "20"}, m::kThinnestIsT}),
    RowName);

// A word and an empty text get the same message as a typed 0 on this panel.
INSTANTIATE_TEST_SUITE_P(
    TriangularPrism, ValidationTest,
    testing::Values(
        RejectCase{"BaseZero", kPrism, {"0", "50", "10", "0", "0"}, m::kNotNumberOrZero},
        RejectCase{"HeightNotNumber", kPrism, {"100", "x", "10", "0", "0"}, m::kNotNumberOrZero},
        RejectCase{"ThicknessEmpty", kPrism, {"100", "50", "", "0", "0"}, m::kNotNumberOrZero}),
    RowName);

// The inner diameter has to convert, and that is checked first: InnerEmptyBeforeAll gets
// kNotNumber although the outer diameter and length are 0. An inner diameter equal to the outer
// one is already too large, and the same message covers NegativeOuter, since 0 is above -60.
INSTANTIATE_TEST_SUITE_P(
    TubeCylinder, ValidationTest,
    testing::Values(
        RejectCase{"InnerNotNumber", kTube, {"abc", "60", "100", "0", "0"}, m::kNotNumber},
        RejectCase{"InnerEmptyBeforeAll", kTube, {"", "0", "0", "0", "0"}, m::kNotNumber},
        RejectCase{"OuterZero", kTube, {"10", "0", "100", "0", "0"}, m::kNotNumberOrZero},
        RejectCase{"OuterNotNumber", kTube, {"10", "abc", "100", "0", "0"}, m::kNotNumberOrZero},
        RejectCase{"LengthEmpty", kTube, {"0", "50", "", "0", "0"}, m::kNotNumberOrZero},
        RejectCase{"ZeroBeforeHole", kTube, {"70", "0", "100", "0", "0"}, m::kNotNumberOrZero},
        RejectCase{"InnerEqualsOuter", kTube, {"60", "60", "100", "0", "0"}, m::kHoleTooLarge},
        RejectCase{"InnerAboveOuter", kTube, {"70", "60", "100", "0", "0"}, m::kHoleTooLarge},
        RejectCase{"NegativeOuter", kTube, {"0", "-60", "100", "0", "0"}, m::kHoleTooLarge}),
    RowName);

// CalculateCone tests Text[0] with IsNumeric because 0 is a legal small diameter, and ReadDim
// alone would turn "abc" into a pointed cone. That test precedes the zero check, so SmallNotNumber
// gets kNotNumber although the large diameter and height are 0. PointedWithHole compares r1 0 with
// rh 0.5, HoleAboveSmall 1 with 1.5. The cone's zero message ends in a full stop that
// kNotNumberOrZero lacks, so the two constants are not interchangeable.
INSTANTIATE_TEST_SUITE_P(
    Cone, ValidationTest,
    testing::Values(
        RejectCase{"SmallNotNumber", kCone, {"abc", "0", "0", "0", "0"}, m::kNotNumber},
        RejectCase{"SmallEmpty", kCone, {"", "100", "100", "0", "0"}, m::kNotNumber},
        RejectCase{"LargeZero", kCone, {"20", "0", "100", "0", "0"}, m::kNotNumberOrZeroCone},
        RejectCase{"HeightNotNumber", kCone, {"20", "100", "x", "0", "0"}, m::kNotNumberOrZeroCone},
        RejectCase{"ZeroBeforeHole", kCone, {"0", "0", "100", "10", "0"}, m::kNotNumberOrZeroCone},
        RejectCase{"PointedWithHole", kCone, {"0", "100", "100", "10", "0"}, m::kCoreTooThick},
        RejectCase{"HoleAboveSmall", kCone, {"20", "100", "100", "30", "0"}, m::kCoreTooThick}),
    RowName);

// The four sides are tested for 0 before the length is looked at, so ZeroBeforeLength gets kZero
// for its empty second side although the length "x" is no number either. The length has two
// messages, and IsNumeric separates a text that does not convert from a typed 0.
INSTANTIATE_TEST_SUITE_P(
    CrossRib, ValidationTest,
    testing::Values(
        RejectCase{"FirstZero", kRib, {"0", "50", "10", "40", "100"}, m::kZero},
        RejectCase{"FourthNotNumber", kRib, {"10", "50", "10", "abc", "100"}, m::kZero},
        RejectCase{"ZeroBeforeLength", kRib, {"10", "", "10", "40", "x"}, m::kZero},
        RejectCase{"LengthNotNumber", kRib, {"10", "50", "10", "40", "abc"}, m::kNotNumber},
        RejectCase{"LengthEmpty", kRib, {"10", "50", "10", "40", ""}, m::kNotNumber},
        RejectCase{"LengthZero", kRib, {"10", "50", "10", "40", "0"}, m::kLengthAboveZero}),
    RowName);

// Runs one action on a panel with inputs, expecting it to be accepted.
void Accept(ShapeKind kind, const Texts& texts, ShapeResult& result, ResultPanel& panel,
            bool half = false) {
    // ASSERT_EQ leaves this helper but not the test that called it, so after a failure the
    // caller's own checks still run and may fail as well.
    ASSERT_EQ(CalculateShape(kind, Inputs(texts, half), result, panel).kind,
              CalculateOutcome::Kind::Shown);
}

// Runs T as 0, 10 and then a word. With T 0 and nothing stored before, F is still 0 and shows "?";
// the second action stores 15, and the third gives the same V, S and Mc as the first but still
// shows 15.0. Label0 therefore depends on the earlier actions, not just on the inputs.
TEST(PersistenceTest, BoxWithoutThicknessKeepsEarlierF) {
    ShapeResult result;
    ResultPanel panel;
    Accept(kBox, {"100", "50", "0", "0", "0"}, result, panel);
    ExpectPanel(panel, {"直方体", "100×50×0", "0", "100", "0.00", "?"});

    Accept(kBox, {"100", "50", "10", "0", "0"}, result, panel);
    EXPECT_EQ(panel.Label0, "15.0");

    // V and Mc do arrive here: 0 / 100 is a valid division, so Mc becomes 0.00 while F is kept.
    Accept(kBox, {"100", "50", "abc", "0", "0"}, result, panel);
    ExpectPanel(panel, {"直方体", "100×50×0", "0", "100", "0.00", "15.0"});
}

// For a 1 mm cube, V 0.001 and S 0.06 are both cut to 0 at one decimal. V / S then has no value
// and Mc keeps 0.38, while F still arrives as 2.0.
TEST(PersistenceTest, SurfaceFlooringToZeroKeepsEarlierMc) {
    ShapeResult result;
    ResultPanel panel;
    Accept(kBox, {"100", "50", "10", "0", "0"}, result, panel);
    Accept(kBox, {"1", "1", "1", "0", "0"}, result, panel);
    ExpectPanel(panel, {"直方体", "1×1×1", "0", "0", "0.38", "2.0"});
}

// R is 0.05, so V 0.0005 and S 0.0314 are stored as 0, and Divide returns nothing for Mc, which
// stays at the first sphere's 1.6.
TEST(PersistenceTest, SmallSphereKeepsEarlierMc) {
    ShapeResult result;
    ResultPanel panel;
    Accept(kSphere, {"100", "0", "0", "0", "0"}, result, panel);
    Accept(kSphere, {"1", "0", "0", "0", "0"}, result, panel);
    ExpectPanel(panel, {"球", "φ1", "0", "0", "1.60", "2.0"});
}

TEST(PersistenceTest, ValuesCarryAcrossShapes) {
    ShapeResult result;
    ResultPanel panel;
    Accept(kBox, {"100", "50", "10", "0", "0"}, result, panel);
    // A tube wall under 1 mm: s = 0, the tube's F fails and the box's 15.0 stays.
    Accept(kTube, {"99.5", "100", "100", "0", "0"}, result, panel);
    EXPECT_EQ(panel.Label4, "円筒");
    EXPECT_EQ(panel.Label0, "15.0");
    // A cross rib always clears F.
    Accept(kRib, {"10", "50", "10", "40", "100"}, result, panel);
    EXPECT_EQ(panel.Label0, "?");
    // Label0 cannot show whether F is a true 0, so the number itself is checked. CalculateCrossRib
    // assigns these zeros; F was still 15 before it ran.
    EXPECT_EQ(result.F, 0.0f);
    EXPECT_EQ(result.S, 0.0f);
}

TEST(PersistenceTest, ConeWithoutNamingRuleKeepsSizeText) {
    ShapeResult result;
    ResultPanel panel;
    Accept(kBox, {"100", "50", "10", "0", "0"}, result, panel);
    // The small radius is -1 and the hole radius -1.5, so r1 < rh is false and the action passes;
    // a hole of 0 would be rejected as too thick. -1 is not 0, not above 0 and not equal to r2 5,
    // so NameCone writes nothing, and the negative hole adds no suffix.
    Accept(kCone, {"-20", "100", "100", "-30", "0"}, result, panel);
    // BeginAction emptied TypeName, so Label4 goes blank, whereas Label5 changes only through
    // WriteSize and still shows the box.
    EXPECT_EQ(panel.Label4, "");
    EXPECT_EQ(panel.Label5, "100×50×10");
    EXPECT_EQ(panel.Label0, "?");
}

// Two ranges meet here: 1e39 / 10 fits a single, whose limit is about 3.4e38, but multiplying back
// by 10 for the size text does not. MmText then returns nothing, Join drops the whole text and
// WriteSize leaves Label5 alone.
TEST(PersistenceTest, SizeTextBeyondSingleKeepsLabel5) {
    ShapeResult result;
    ResultPanel panel;
    Accept(kBox, {"100", "50", "10", "0", "0"}, result, panel);
    // L and W convert (1e38 cm) but their millimetre texts do not fit a single, nor do V and S.
    Accept(kBox, {"1e39", "1e39", "10", "0", "0"}, result, panel);
    ExpectPanel(panel, {"直方体", "100×50×10", "50", "130", "0.38", nullptr});
    // The hole suffix step then appends to whatever Label5 holds.
    Accept(kBox, {"1e39", "1e39", "10", "10", "10"}, result, panel);
    EXPECT_EQ(panel.Label5, "100×50×10(φ10穴)");
}

// The count is not parsed here: a word and an empty text both reach lblN unchanged, and the empty
// one replaces the earlier "abc".
TEST(PersistenceTest, CountTextCopiedAsTyped) {
    ShapeResult result;
    ResultPanel panel;
    CalculateShape(kBox, Inputs({"100", "50", "10", "0", "0"}, false, "abc"), result, panel);
    EXPECT_EQ(panel.lblN, "abc");
    CalculateShape(kSphere, Inputs({"50", "0", "0", "0", "0"}, false, ""), result, panel);
    EXPECT_EQ(panel.lblN, "");
}

// ReadNumberStrict refuses "", "abc" and "1e400", which overflows to infinity; "0", "-5" and "-0"
// convert but are not above 0. Both groups return before BeginAction.
TEST(SphereTest, NonPositiveDiameterStopsSilently) {
    for (const char* diameter : {"0", "-5", "", "abc", "-0", "1e400"}) {
        ShapeResult result;
        ResultPanel panel;
        Accept(kBox, {"100", "50", "10", "0", "0"}, result, panel);
        // A marker that BeginAction would clear; finding it afterwards proves that the action
        // ended before its first write.
        result.TypeName = "kept";
        const ShapeResult before = result;
        const ResultPanel shown = panel;
        const CalculateOutcome outcome =
            CalculateShape(kSphere, Inputs({diameter, "0", "0", "0", "0"}), result, panel);
        EXPECT_EQ(outcome.kind, CalculateOutcome::Kind::SilentStop) << diameter;
        EXPECT_TRUE(outcome.message.empty());
        EXPECT_EQ(result.V, before.V);
        EXPECT_EQ(result.Mc, before.Mc);
        EXPECT_EQ(result.TypeName, "kept");
        EXPECT_EQ(panel.Label1, shown.Label1);
        EXPECT_EQ(panel.Label5, shown.Label5);
    }
}

// A positive diameter whose radius is 0 as a single (too small, or too large to store): the
// zero check comes after V, S, Mc and F, so V and S are already 0 while Mc and F stay.
TEST(SphereTest, LateZeroCheckAfterComputation) {
    // 1e-320 / 20 is far below the smallest single and rounds to 0; 1e40 / 20 = 5e38 is above the
    // largest, so StoreSingle refuses it and ReadDim returns 0. Both diameters are finite positive
    // doubles, so neither stops at the silent check.
    for (const char* diameter : {"1e-320", "1e40"}) {
        ShapeResult result;
        ResultPanel panel;
        Accept(kBox, {"100", "50", "10", "0", "0"}, result, panel);
        const ResultPanel shown = panel;
        const CalculateOutcome outcome =
            CalculateShape(kSphere, Inputs({diameter, "0", "0", "0", "0"}), result, panel);
        EXPECT_EQ(outcome.kind, CalculateOutcome::Kind::Message) << diameter;
        EXPECT_EQ(outcome.message, m::kNotNumberOrZero);
        // With R = 0, V and S work out to a real 0 and are stored, but Mc is 0 / 0 and F is (0 +
        // 0) / 0, for which Divide returns nothing.
        EXPECT_EQ(result.V, 0.0f);
        EXPECT_EQ(result.S, 0.0f);
        // Exact comparison works because Store rounds the double 0.38 to the nearest single, which
        // is also the value of 0.38f.
        EXPECT_EQ(result.Mc, 0.38f);
        EXPECT_EQ(result.F, 15.0f);
        EXPECT_EQ(panel.Label1, shown.Label1);
        EXPECT_EQ(panel.Label5, shown.Label5);
    }
}

// Calls the display step alone, with numbers at the edges of the text forms. V has exponent 7,
// above the fixed limit of 6. S is held as about 9.9999997E-06, which carries to 1E-05 at seven
// digits, and exponent -5 lies below the fixed range starting at -4. The negative F stays a
// number, while the 0 set further down becomes "?".
TEST(ShowShapeResultTest, WritesFormattedTexts) {
    ShapeResult result;
    result.V = 10800000;
    result.S = 0.00001f;
    result.Mc = 0.38f;
    result.F = -0.5f;
    result.TypeName = "直方体";
    result.CountText = "2";
    ResultPanel panel;
    // ShowShapeResult leaves Label5 to the shapes, so this text has to survive the call.
    panel.Label5 = "size";
    ShowShapeResult(result, panel);
    ExpectPanel(panel, {"直方体", "size", "1.08E+07", "1E-05", "0.38", "-0.5"});
    EXPECT_EQ(panel.lblN, "2");
    result.F = 0;
    result.Mc = -1;
    ShowShapeResult(result, panel);
    EXPECT_EQ(panel.Label0, "?");
    EXPECT_EQ(panel.Label3, "-1.00");
}

// The process locale must not change what the shapes read or show.
TEST(ShapesLocaleTest, CommaDecimalLocaleGivesSameTexts) {
    // This locale writes decimals with a comma. numbers.cpp converts with from_chars and to_chars,
    // which ignore the process locale, whereas strtod or printf would follow it.
    const test::ScopedLocale locale("de_DE.UTF-8");
    // Without this check, a machine that lacks the locale could run the test in another one and
    // pass without proving anything.
    ASSERT_TRUE(locale.InForce())
        << "the de_DE.UTF-8 locale is missing: run scripts/install-deps.sh";
    ShapeResult result;
    ResultPanel panel;
    Accept(kBox, {"12.3", "45.6", "7.8", "0", "0"}, result, panel);
    ExpectPanel(panel, {"直方体", "12.3×45.6×7.8", "4.3", "20.2", "0.21", "7.4"});
    Accept(kSphere, {"１２．５", "0", "0", "0", "0"}, result, panel);
    ExpectPanel(panel, {"球", "φ12.5", "1", "4.9", "0.20", "2.0"});
    EXPECT_EQ(result.Mc, 0.2f);
    // A comma is not a decimal separator, also not in this locale.
    EXPECT_EQ(
        CalculateShape(kBox, Inputs({"12,3", "45.6", "7.8", "0", "0"}), result, panel).message,
        m::kNotNumberOrZero);
}

}  // namespace
}  // namespace quorvel
