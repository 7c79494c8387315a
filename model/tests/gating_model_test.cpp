// The gating window's model: names, the refill and keep rules over openings, the family memory,
// disabled boxes, the Enter chain and the report block.

#include <gtest/gtest.h>

#include "model/gating_model.h"

namespace quorvel::model {
namespace {

using gating::Field;
using gating::Output;

// Builds a material picked from the list. The tests change position and entry together, so a
// different pair stands for another material, while the same pair given twice must count as the
// same one.
feeder::MaterialInForce Entry(int position, std::string entry) {
    feeder::MaterialInForce m;
    m.position = position;
    m.entry = std::move(entry);
    return m;
}

// Builds a material whose density was typed by hand. The number tells one custom material from
// another; the text shown in the melt density box travels separately, as the last argument of
// Opening.
feeder::MaterialInForce Custom(double density) {
    feeder::MaterialInForce m;
    m.custom = true;
    m.customDensity = density;
    return m;
}

// The default density text "7.3" matters to the tests that pass none: choosing その他 by hand copies
// it into the melt density box.
GatingOpening Opening(std::string castWeight, std::string feederWeight,
                      feeder::MaterialInForce material, std::string density = "7.3") {
    // The members are filled by position, and both weights are strings, so swapping them would
    // still compile and only the computed numbers would show it.
    return {std::move(castWeight), std::move(feederWeight), std::move(material),
            std::move(density)};
}

TEST(GatingNames, EveryControlRoundTrips) {
    // The casts rely on the enum values running from 0 without gaps up to the count. Combos and
    // buttons have no such loop here; the literal names below cover one of each.
    for (std::size_t i = 0; i < gating::kFieldCount; ++i) {
        // The cast picks which alternative of GatingControl is stored. A Field and an Output with
        // the same number must still give different names.
        const GatingControl c = static_cast<Field>(i);
        EXPECT_EQ(ParseGatingName(GatingControlName(c)), c) << GatingControlName(c);
    }
    for (std::size_t i = 0; i < gating::kOutputCount; ++i) {
        const GatingControl c = static_cast<Output>(i);
        EXPECT_EQ(ParseGatingName(GatingControlName(c)), c) << GatingControlName(c);
    }
    // The loops would also pass if both functions agreed on a misspelt name, so these literals pin
    // the spelling itself.
    EXPECT_EQ(ParseGatingName("Gating.CastWeight"), GatingControl{Field::CastWeight});
    EXPECT_EQ(ParseGatingName("Gating.TimeBasis"), GatingControl{GatingCombo::TimeBasis});
    EXPECT_EQ(ParseGatingName("Gating.Status"), GatingControl{Output::Status});
    EXPECT_EQ(ParseGatingName("Gating.Append"), GatingControl{GatingButton::Append});
    // Each entry breaks the name in one way: wrong case, nothing after the dot, no dot, no prefix,
    // another window's prefix, a trailing space, an index. Matching has to be exact.
    for (const char* bad : {"Gating.castweight", "Gating.", "Gating", "CastWeight", "Feeder.Mc",
                            "Gating.CastWeight ", "Gating.Open(0)"}) {
        EXPECT_FALSE(ParseGatingName(bad).has_value()) << bad;
    }
}

TEST(GatingNames, ComboItems) {
    const std::vector<std::string_view> methods = {
        "ねずみ鋳鉄 450kg未満：t=(F/40)(1.41+T/14.59)√W",
        "450〜1000kg：t=K4∛(W·T)",
        "鋳鋼：t=(2.4335-0.3953·logW)√W",
        "t=K√W",
        "t=K∛W",
        "時間を直接入力",
    };
    // The order is part of the contract, because Select and Position work with list positions: 0
    // is the first grey iron formula, 3 is t=K√W and 5 is the time typed directly.
    EXPECT_EQ(GatingComboItems(GatingCombo::Method), methods);
    EXPECT_EQ(GatingComboItems(GatingCombo::TimeBasis),
              (std::vector<std::string_view>{"注湯重量", "製品重量"}));
    EXPECT_EQ(GatingComboItems(GatingCombo::Position),
              (std::vector<std::string_view>{"上つぎ", "見切り", "下つぎ"}));
    EXPECT_EQ(GatingComboItems(GatingCombo::Family).size(), 6u);
    // Position 2 is the number the family test below selects, so a reordered list would change
    // what that test chooses.
    EXPECT_EQ(GatingComboItems(GatingCombo::Family)[2], "ねずみ鋳鉄");
}

// A model that was never opened holds texts but has computed nothing. Its melt density box is
// empty, yet this must not be reported as an input error.
TEST(GatingModelTest, BeforeTheFirstOpeningStartUpTextsAndNoOutputs) {
    const GatingModel model;
    EXPECT_FALSE(model.Opened());
    EXPECT_EQ(model.Text(Field::Count), "1");
    EXPECT_EQ(model.Text(Field::GatingWeight), "0");
    EXPECT_EQ(model.Text(Field::Fluidity), "32");
    EXPECT_EQ(model.Text(Field::Head), "200");
    EXPECT_EQ(model.Text(Field::VelocityLimit), "0.5");
    EXPECT_EQ(model.Text(GatingCombo::Position), "見切り");
    EXPECT_EQ(model.Text(GatingCombo::TimeBasis), "注湯重量");
    EXPECT_EQ(model.Text(GatingCombo::Family), "");
    EXPECT_EQ(model.Text(Field::MeltDensity), "");  // set by the first opening's family
    // Status is one of the outputs walked here, so the loop also proves that there is no message
    // before the first opening.
    for (std::size_t i = 0; i < gating::kOutputCount; ++i) {
        EXPECT_EQ(model.Output(static_cast<Output>(i)), "") << i;
    }
    EXPECT_EQ(model.StatusKind(), feeder::StatusKind::None);
}

// The worked check through the window: grey iron from an FC entry, 上つぎ, 2 kg of gating.
GatingModel WorkedCheck() {
    // The two edits come after Open, which fills the weights and the family boxes. Gating weight
    // and position are not refilled by later openings, so tests that open the model again still
    // have 2 kg and 上つぎ.
    GatingModel model;
    model.Open(Opening("25", "3", Entry(0, "FC250 ねずみ鋳鉄 7.3")));
    model.EditText(Field::GatingWeight, "2");
    model.Select(GatingCombo::Position, 0);
    return model;
}

TEST(GatingModelTest, OpeningFillsAndComputes) {
    const GatingModel model = WorkedCheck();
    EXPECT_EQ(model.Text(GatingCombo::Family), "ねずみ鋳鉄");
    EXPECT_EQ(model.Text(GatingCombo::Method), "ねずみ鋳鉄 450kg未満：t=(F/40)(1.41+T/14.59)√W");
    EXPECT_EQ(model.Text(Field::MeltDensity), "6.9");
    // 25 kg for one casting, 3 kg for its feeder and 2 kg of gating make 30.
    EXPECT_EQ(model.Output(Output::PouredWeight), "30.00");
    // The time is 32/40 × (1.41 + 10/14.59) × √30 = 9.18 s, so 3.27 kg/s. At 0.8 × √(2 × 9.81 ×
    // 0.2) = 1.585 m/s and 6.9 g/cm3 this needs 298.8 mm2.
    EXPECT_EQ(model.Output(Output::ChokeArea), "298.8");
    // The choke velocity over the limit: 1.585 / 0.5 = 3.17.
    EXPECT_EQ(model.Output(Output::RequiredIngateRatio), "3.17");
    EXPECT_EQ(model.Output(Output::Status), "");
    EXPECT_EQ(model.StatusKind(), feeder::StatusKind::None);
}

// Separates three groups of boxes: the weights, refilled by every opening; those a family sets,
// refilled when the material changes; and the rest, which no opening touches. Each box is first
// given a value that differs from what a refill would write.
TEST(GatingModelTest, RefillOnEveryOpeningKeepTheRest) {
    GatingModel model = WorkedCheck();
    model.EditText(Field::Head, "250");
    model.EditText(Field::Count, "2");
    model.EditText(Field::MeltDensity, "7.1");  // a box the family sets
    // The family sets the method too, so this choice must survive the same material and be lost
    // with another one.
    model.Select(GatingCombo::Method, 3);
    model.EditText(Field::CastWeight, "99");  // typed, but the next opening refills it
    model.EditText(Field::FeederWeight, "9");

    // Same material: only the weights are refilled; an empty feeder weight reads "0".
    model.Open(Opening("30", "", Entry(0, "FC250 ねずみ鋳鉄 7.3")));
    EXPECT_EQ(model.Text(Field::CastWeight), "30");
    EXPECT_EQ(model.Text(Field::FeederWeight), "0");
    EXPECT_EQ(model.Text(Field::Head), "250");
    EXPECT_EQ(model.Text(Field::Count), "2");
    EXPECT_EQ(model.Text(Field::MeltDensity), "7.1");
    EXPECT_EQ(model.Position(GatingCombo::Method), 3);
    EXPECT_EQ(model.Position(GatingCombo::Position), 0);
    // Count multiplies the casting and its feeder but not the gating: 30 × 2 + 0 × 2 + 2 = 62. The
    // 2 kg typed before the second opening is still there.
    EXPECT_EQ(model.Output(Output::PouredWeight), "62.00");

    // Another material: the family and its boxes are set again, the kept boxes stay.
    model.Open(Opening("30", "4.5", Entry(1, "SC450 炭素鋼鋳鋼 7.8")));
    EXPECT_EQ(model.Text(GatingCombo::Family), "鋳鋼");
    EXPECT_EQ(model.Text(Field::MeltDensity), "7.0");
    EXPECT_EQ(model.Text(Field::Discharge), "0.75");
    // The steel family brings its own formula, position 2, and so replaces the method 3 chosen by
    // hand.
    EXPECT_EQ(model.Position(GatingCombo::Method), 2);
    EXPECT_EQ(model.Text(Field::RatioRunner), "2");
    EXPECT_EQ(model.Text(Field::FeederWeight), "4.5");
    EXPECT_EQ(model.Text(Field::Head), "250");
    EXPECT_EQ(model.Text(Field::Count), "2");
}

// The model remembers one material, that of the last opening, and not a set of values per
// material. Coming back to an earlier material therefore gives the family's values, not what was
// typed for it before.
TEST(GatingModelTest, FamilyMemoryComparesWithTheMostRecentOpening) {
    GatingModel model;
    model.Open(Opening("10", "", Entry(0, "FC250 ねずみ鋳鉄 7.3")));
    model.EditText(Field::Discharge, "0.6");
    model.Open(Opening("10", "", Entry(2, "AC4C アルミ 2.7")));
    EXPECT_EQ(model.Text(GatingCombo::Family), "アルミニウム合金");
    // Typed again under the second material, so that the 0.8 expected below can only have been
    // written by the third opening.
    model.EditText(Field::Discharge, "0.6");
    // Back to the first material: it differs from the most recent opening's, so the family is set.
    model.Open(Opening("10", "", Entry(0, "FC250 ねずみ鋳鉄 7.3")));
    EXPECT_EQ(model.Text(GatingCombo::Family), "ねずみ鋳鉄");
    // With a memory per material this would read 0.6, the value typed during the first opening.
    EXPECT_EQ(model.Text(Field::Discharge), "0.8");

    // The custom density is a material of its own; its density text is その他's melt density.
    model.Open(Opening("10", "", Custom(7.25), "7.25"));
    EXPECT_EQ(model.Text(GatingCombo::Family), "その他");
    EXPECT_EQ(model.Text(Field::MeltDensity), "7.25");
    // その他 sets t=K√W as its method.
    EXPECT_EQ(model.Position(GatingCombo::Method), 3);
    // Another custom density is another material.
    model.Open(Opening("10", "", Custom(8), "8"));
    // Both openings are custom and differ in the density alone, so the comparison has to include
    // the number. The text is shown as given, "8" and not "8.0".
    EXPECT_EQ(model.Text(Field::MeltDensity), "8");
}

// Choosing a family is a command to set its boxes, not just a change of position. A shortcut that
// returns early when the position is unchanged would break the way back to the family's values.
TEST(GatingModelTest, ChoosingAFamilySetsItsBoxesEvenAtItsPosition) {
    GatingModel model = WorkedCheck();
    model.EditText(Field::RatioIngate, "3");
    model.Select(GatingCombo::Method, 5);
    ASSERT_TRUE(model.Select(GatingCombo::Family, 2));  // the position it already has
    EXPECT_EQ(model.Text(Field::RatioIngate), "0.5");
    // The family also takes the method back from direct time entry to its own formula.
    EXPECT_EQ(model.Position(GatingCombo::Method), 0);
    // その他 chosen by hand takes the density text of the most recent opening.
    ASSERT_TRUE(model.Select(GatingCombo::Family, 5));
    // 7.3 is the density text that the opening carried, while the grey iron family had put 6.9 in
    // this box.
    EXPECT_EQ(model.Text(Field::MeltDensity), "7.3");
    // A position just past the end or below zero is refused with false, and the choice made before
    // it stays, as the last line checks.
    EXPECT_FALSE(model.Select(GatingCombo::Family, 6));
    EXPECT_FALSE(model.Select(GatingCombo::Position, -1));
    EXPECT_FALSE(model.Select(GatingCombo::Method, 6));
    EXPECT_EQ(model.Position(GatingCombo::Family), 5);
}

// Whether a box is enabled follows from the method and the position. A disabled box is left out of
// the input check but keeps its text, which counts again as soon as the box is enabled.
TEST(GatingModelTest, DisabledBoxesKeepTheirTexts) {
    GatingModel model = WorkedCheck();
    model.Select(GatingCombo::Method, 3);
    // t=K√W uses the coefficient K and not the fluidity F, so the two boxes change places.
    EXPECT_FALSE(model.Enabled(Field::Fluidity));
    EXPECT_TRUE(model.Enabled(Field::Coefficient));
    model.EditText(Field::Fluidity, "x");  // a disabled box takes the text
    // "x" is no number, yet there is no error, because the current method does not read this box.
    EXPECT_EQ(model.Output(Output::Status), "");
    model.Select(GatingCombo::Method, 0);
    EXPECT_EQ(model.Text(Field::Fluidity), "x");
    EXPECT_EQ(model.Output(Output::Status), "入力を確認してください：流動性F");
    EXPECT_EQ(model.StatusKind(), feeder::StatusKind::Error);
    // One bad input empties the outputs, even the poured weight, whose own boxes are all valid.
    EXPECT_EQ(model.Output(Output::PouredWeight), "");
    EXPECT_FALSE(model.Enabled(Field::CastingHeight));  // 上つぎ
    model.Select(GatingCombo::Position, 2);
    EXPECT_TRUE(model.Enabled(Field::CastingHeight));
    // The upper height goes with 見切り; 下つぎ needs the casting height alone.
    EXPECT_FALSE(model.Enabled(Field::UpperHeight));
}

// The successor depends on the box, the method and the position passed in, so no model is needed.
// The rows leave the same box under different methods and positions to show where the chain
// branches.
TEST(GatingModelTest, EnterChainSkipsUnusedBoxes) {
    using gating::Method;
    using gating::Position;
    const struct {
        Field from;
        Method method;
        Position position;
        // nullopt ends the chain: the velocity limit is the last box and Enter has nowhere to go
        // from it.
        std::optional<Field> to;
    } rows[] = {
        {Field::CastWeight, Method::GreyIron, Position::Top, Field::Count},
        {Field::GatingWeight, Method::GreyIron, Position::Top, Field::Fluidity},
        {Field::GatingWeight, Method::SquareRoot, Position::Top, Field::Coefficient},
        {Field::Coefficient, Method::SquareRoot, Position::Top, Field::Head},
        {Field::GatingWeight, Method::Direct, Position::Top, Field::Time},
        {Field::Head, Method::GreyIron, Position::Top, Field::MeltDensity},
        {Field::Head, Method::GreyIron, Position::Bottom, Field::CastingHeight},
        {Field::CastingHeight, Method::GreyIron, Position::Bottom, Field::MeltDensity},
        {Field::CastingHeight, Method::GreyIron, Position::Parting, Field::UpperHeight},
        {Field::VelocityLimit, Method::GreyIron, Position::Top, std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(GatingFocusSuccessor(row.from, row.method, row.position), row.to)
            << GatingControlName(row.from);
    }
}

TEST(GatingModelTest, ReportBlockOfTheWorkedCheck) {
    // The choke is the ingate, and the ratio 1 : 0.75 : 0.5 scales the rest from its 298.8 mm2:
    // sprue 298.8 / 0.5 = 597.6, runner 597.6 × 0.75 = 448.2, and ingate width 298.8 / (2 × 6) =
    // 24.9 mm. The yield is 25 / 30 = 83.3%. The last line appears because 1.58 m/s is above the
    // limit of 0.5.
    const std::string expected =
        "[湯口方案]\r\n"
        " 材質系 : ねずみ鋳鉄\r\n"
        " 製品重量 25kg x 1個, 押湯重量 3kg/個, 湯口系重量 2kg\r\n"
        " 注湯時間 : ねずみ鋳鉄 450kg未満：t=(F/40)(1.41+T/14.59)√W (W=注湯重量, F=32, "
        "T=10mm)\r\n"
        " 堰の位置 : 上つぎ, H=200mm, 受口湯面高さ 50mm\r\n"
        " 溶湯密度 6.9g/cm3, 流量係数 0.8, 湯口比 1 : 0.75 : 0.5\r\n"
        " 湯道 1本 (高さ/幅 2), 堰 2本 (厚さ 6mm), 限界流速 0.5m/s\r\n"
        " 注湯重量 30.00kg, 歩留まり 83.3%\r\n"
        " 注湯時間 9.2s, 注湯速度 3.27kg/s\r\n"
        " 有効ヘッド 200.0mm, チョーク流速 1.58m/s, チョーク断面積 298.8mm2 (堰, 加圧)\r\n"
        " 湯口 : 断面積 597.6mm2, 底径 27.6mm, 上径 27.6mm\r\n"
        " 湯道 : 断面積計 448.2mm2, 高さ 29.9mm, 幅 9.7-20.2mm\r\n"
        " 堰 : 断面積計 298.8mm2, 幅 24.9mm\r\n"
        " 流速 : 湯口 0.79m/s, 湯道 1.06m/s, 堰 1.58m/s\r\n"
        " 堰が限界流速になる湯口比 (堰/湯口) : 3.17\r\n"
        " 堰の流速が限界流速を超えています\r\n";
    EXPECT_EQ(WorkedCheck().ReportBlock(), expected);
}

// When a step fails, the block keeps the inputs and the results of the steps before it, then ends
// with the reason. Here the head is 10 - 100²/(2 × 100) = -40 mm.
TEST(GatingModelTest, ReportBlockOfAnErrorShowsTheStepsThatRan) {
    GatingModel model = WorkedCheck();
    model.Select(GatingCombo::Position, 1);
    model.EditText(Field::Head, "10");
    model.EditText(Field::UpperHeight, "100");
    model.EditText(Field::BasinDepth, "5");
    const std::string block = model.ReportBlock();
    EXPECT_NE(block.find(" 堰の位置 : 見切り, H=10mm, C=100mm, P=100mm, 受口湯面高さ 5mm\r\n"),
              std::string::npos);
    // Filling time and rate come from the weight and not from the head, so they are the same as in
    // the worked check.
    EXPECT_NE(block.find(" 注湯時間 9.2s, 注湯速度 3.27kg/s\r\n"), std::string::npos);
    // The trailing space matters: it matches the result line, while the error message, which
    // starts with the same word followed by が, must not match.
    EXPECT_EQ(block.find("有効ヘッド "), std::string::npos);
    EXPECT_TRUE(block.ends_with(" 有効ヘッドが0以下です\r\n")) << block;
}

// The drawing's sizes and label texts: whole once every step ran, none after an error; the
// parting line's place follows P/C even before the numbers are complete.
TEST(GatingModelTest, SketchOfTheWorkedCheckAndOfAnError) {
    // The sketch is a copy of the moment it is asked for, so it is fetched again after each group
    // of edits.
    GatingModel model = WorkedCheck();
    GatingSketch sketch = model.Sketch();
    EXPECT_TRUE(sketch.computed);
    EXPECT_EQ(sketch.position, gating::Position::Top);
    EXPECT_EQ(sketch.choke, gating::Choke::Ingate);
    // The diameter of a circle of 597.6 mm2: √(4 × 597.6 / π) = 27.58. The number is not rounded,
    // while the text shows 27.6.
    EXPECT_NEAR(sketch.sprueDiameter, 27.58, 0.01);
    EXPECT_EQ(sketch.sprueText, "φ27.6 → φ27.6 mm");
    EXPECT_EQ(sketch.runnerText, "29.9 × 9.7〜20.2 mm × 1本");
    EXPECT_EQ(sketch.ingateText, "24.9 × 6 mm × 2");

    model.Select(GatingCombo::Position, 1);
    model.EditText(Field::UpperHeight, "25");
    // 25 mm of upper height over the casting height of 100 mm, which no edit here has changed.
    EXPECT_DOUBLE_EQ(model.Sketch().upperShare, 0.25);
    model.EditText(Field::BasinDepth, "0.5");
    model.EditText(Field::Head, "1");  // 1 - 25²/200 <= 0: the head fails
    sketch = model.Sketch();
    EXPECT_EQ(model.Output(Output::Status), "有効ヘッドが0以下です");
    // computed tells whether the sizes and texts may be used; upperShare holds its value either
    // way.
    EXPECT_FALSE(sketch.computed);
    EXPECT_EQ(sketch.sprueText, "");
    EXPECT_DOUBLE_EQ(sketch.upperShare, 0.25);
    EXPECT_FALSE(GatingModel().Sketch().computed);
}

}  // namespace
}  // namespace quorvel::model
