// The feeder window's model: what an opening refills and what it keeps, the family memory, the
// sleeve and unit choices, the report block, and the control names.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/main_model.h"
#include "platform/platform.h"

namespace quorvel::model {
namespace {

using F = FeederControl;

// N is the highest index and not the count: DEN(3) is loaded too, and a test below selects it for
// its unreadable density.
const char* kMaterials =
    "[DENSITY]\r\nN=3\r\nDEN(0)=SC450_7.8\r\nDEN(1)=FCD450_7.1\r\nDEN(2)=AC4C_2.7\r\n"
    "DEN(3)=no density\r\n";

// Each test gets a new model with the materials loaded and the first one, of density 7.8, in
// force. The feeder window has not been opened yet, so a test registers its units and then calls
// OpenFeeder.
class FeederModelTest : public ::testing::Test {
  protected:
    // The clock is replaced by one set date, so that no result depends on the day of the run.
    FeederModelTest() : model([] { return Date{2014, 3, 5}; }) {
        model.LoadMaterials(ProfileFileFromBytes(kMaterials));
    }

    // The result is dereferenced unchecked, so the name must be that of a real control.
    ControlId Id(const char* name) { return *ParseControlName(name); }
    void Set(const char* name, const char* text) { model.EditText(Id(name), text); }
    // A box of a x b x c mm, `count` pieces, registered into `row`.
    void RegisterBox(int row, const char* a, const char* b, const char* c,
                     const char* count = "1") {
        // The boxes must be filled before enter(0) is clicked, and the row's unit button comes
        // last, since it takes over the shape just entered. Rows count from 0, while the window
        // shows them from Unit1.
        Set("Text1(0)", a);
        Set("Text2(0)", b);
        Set("Text3(0)", c);
        Set("txtN(0)", count);
        model.Click(Id("enter(0)"));
        model.Click({Control::Unit, row});
    }
    std::string Show(F control) { return feeder().Text(control).value_or("<none>"); }
    FeederModel& feeder() { return model.Feeder(); }

    MainModel model;
};

// The expected texts fall into two groups: the window's own inputs start with defaults, while all
// that comes from the composition, and the results, stay empty.
TEST_F(FeederModelTest, BeforeTheFirstOpeningStartUpTextsAndNoOutputs) {
    const std::vector<std::pair<F, std::string>> expected = {
        {F::Unit, ""},
        {F::Mc, ""},
        {F::Surface, ""},
        {F::Volume, ""},
        {F::CastWeight, ""},
        {F::Density, ""},
        {F::Family, ""},
        {F::Ratio, ""},
        {F::NeckRatio, ""},
        {F::Shrinkage, ""},
        {F::Type, "上置き押湯"},
        {F::HeightRatio, "1.5"},
        {F::Count, "1"},
        {F::Sleeve, "なし"},
        {F::Mef, "1"},
        {F::Efficiency, "14"},
        {F::Step, "5"},
        {F::Deduct, "0"},
        {F::B, ""},
        {F::GatingWeight, "0"},
        {F::RequiredModulus, ""},
        {F::Diameter, ""},
        {F::Status, ""},
    };
    for (const auto& [control, text] : expected) {
        EXPECT_EQ(Show(control), text) << FeederControlName(control);
    }
    // A button has no text, which is not the same as an empty one.
    EXPECT_FALSE(feeder().Text(F::Open));
    EXPECT_TRUE(feeder().Items(F::Unit).empty());
    feeder().EditText(F::HeightRatio, "2");
    feeder().Select(F::Sleeve, 2);
    EXPECT_EQ(Show(F::HeightRatio), "1.5") << "the window is not open yet";
    EXPECT_EQ(Show(F::Sleeve), "なし");
}

// Sizes are typed in mm and worked out in cm. The first box is 10 x 5 x 1, with volume 50 and
// surface 130, so its modulus of 0.3846 shows as 0.38. The block's 3000 / 1300 = 2.3077 shows as
// 2.30 and the cube's 64 / 96 as 0.66: the digits are cut, not rounded.
TEST_F(FeederModelTest, AnOpeningRefillsFromTheComposition) {
    RegisterBox(0, "100", "50", "10", "3");  // V 50, Mc 0.38, three pieces
    RegisterBox(3, "200", "150", "100");     // the worked block: V 3000, S 1300, Mc 2.30
    RegisterBox(5, "40", "40", "40", "2");   // V 64, S 96, Mc 0.66
    model.OpenFeeder();
    const std::vector<std::string> units = feeder().Items(F::Unit);
    ASSERT_EQ(units.size(), 10u);
    EXPECT_EQ(units[0], "Unit1 直方体 Mc=0.38");
    EXPECT_EQ(units[2], "Unit3  Mc=");
    EXPECT_EQ(Show(F::Unit), "Unit4 直方体 Mc=2.30") << "the largest modulus of the last total";
    EXPECT_EQ(Show(F::Mc), "2.30");
    EXPECT_EQ(Show(F::Surface), "1300");
    EXPECT_EQ(Show(F::Volume), "3278.0");  // 3·50 + 3000 + 2·64
    EXPECT_EQ(Show(F::CastWeight), model.Text(Id("TotalWeight")));
    // The weight adds up the rows' weights, each already cut to two decimals: 128 cm³ at 7.8 gives
    // 0.9984, which counts as 0.99. Working from the total volume of 3278 would give 25.568
    // instead.
    EXPECT_EQ(Show(F::CastWeight), "25.56");  // 1.17 + 23.4 + 0.99
    EXPECT_EQ(Show(F::Density), "7.8");
    EXPECT_EQ(Show(F::Family), "鋳鋼");
    EXPECT_EQ(Show(F::Ratio), "1.2");
    EXPECT_EQ(Show(F::Status), "");
    // The required modulus is 1.2 · 2.30 = 2.76. The diameter goes up in steps of 5 mm: 12.5 cm
    // gives 2.68, too little, and 13 cm gives 2.79.
    EXPECT_EQ(Show(F::Diameter), "130") << "(3/14)·D >= 2.76 at h 1.5 first at 13 cm";

    feeder().Select(F::Unit, 5);
    EXPECT_EQ(Show(F::Mc), "0.66");
    EXPECT_EQ(Show(F::Surface), "96");
    // An unregistered row can be chosen but has no modulus. The status then names the missing
    // input and the results are emptied, so no numbers of the unit chosen before remain.
    feeder().Select(F::Unit, 2);  // never registered
    EXPECT_EQ(Show(F::Mc), "");
    EXPECT_EQ(Show(F::Surface), "0");
    EXPECT_EQ(Show(F::Status), "入力を確認してください：モジュラス");
    EXPECT_EQ(Show(F::RequiredModulus), "");
}

// Two kinds of input are told apart: those taken from the composition are refilled on each
// opening, and those that belong to the window stay. The family values are in between and stay
// only while the material is the same.
TEST_F(FeederModelTest, ASecondOpeningKeepsTheWindowsOwnInputs) {
    RegisterBox(0, "200", "150", "100");
    model.OpenFeeder();
    feeder().EditText(F::Mc, "9");
    feeder().EditText(F::Ratio, "1.3");
    feeder().EditText(F::HeightRatio, "1");
    feeder().EditText(F::Count, "2");
    feeder().Select(F::Type, 1);
    feeder().Select(F::Sleeve, 1);
    feeder().SetChecked(F::Deduct, true);
    feeder().EditText(F::B, "2");
    feeder().EditText(F::GatingWeight, "1.5");
    RegisterBox(1, "100", "100", "100");  // a heavier unit of the same material

    model.OpenFeeder();
    // The typed 9 is lost. The new cube has a modulus of 1000 / 600 = 1.66, below the 2.30 of the
    // first unit, so the first unit is chosen again. Volume and weight do grow with the cube: 3000
    // + 1000 and 23.4 + 7.8.
    EXPECT_EQ(Show(F::Mc), "2.30") << "refilled on every opening";
    EXPECT_EQ(Show(F::Volume), "4000.0");
    EXPECT_EQ(Show(F::CastWeight), "31.2");
    EXPECT_EQ(Show(F::Ratio), "1.3") << "same material: the family boxes keep their texts";
    EXPECT_EQ(Show(F::Family), "鋳鋼");
    // The values 1.2 and 30 were never typed. They came with the choice of sleeve 1 and are kept
    // along with it.
    for (const auto& [control, text] :
         std::vector<std::pair<F, std::string>>{{F::HeightRatio, "1"},
                                                {F::Count, "2"},
                                                {F::Type, "横押湯"},
                                                {F::Sleeve, "保温スリーブ"},
                                                {F::Mef, "1.2"},
                                                {F::Efficiency, "30"},
                                                {F::Deduct, "1"},
                                                {F::B, "2"},
                                                {F::GatingWeight, "1.5"}}) {
        EXPECT_EQ(Show(control), text) << FeederControlName(control);
    }
}

// An opening compares the material in force with that of the opening before. Only a difference
// sets the family and its values anew, so the steps below depend on each other and on their order.
TEST_F(FeederModelTest, TheFamilyFollowsAChangeOfTheMaterialInForce) {
    RegisterBox(0, "200", "150", "100");
    model.OpenFeeder();
    feeder().EditText(F::Ratio, "1.5");
    model.SelectMaterial(1);  // FCD450
    model.OpenFeeder();
    EXPECT_EQ(Show(F::Family), "ダクタイル鋳鉄");
    EXPECT_EQ(Show(F::Ratio), "1.1");
    EXPECT_EQ(Show(F::NeckRatio), "1");
    EXPECT_EQ(Show(F::Shrinkage), "3");
    EXPECT_EQ(Show(F::Density), "7.1");

    // The same entry selected again is the same material.
    feeder().Select(F::Family, 3);
    model.SelectMaterial(1);
    model.OpenFeeder();
    EXPECT_EQ(Show(F::Family), "アルミニウム合金");
    EXPECT_EQ(Show(F::Shrinkage), "6");

    // The custom density: その他, and a new custom density is a new material.
    model.EditText(Id("txtUser"), "7.256");
    model.SetChecked(Id("chkDen"), true);
    model.OpenFeeder();
    EXPECT_EQ(Show(F::Family), "その他");
    EXPECT_EQ(Show(F::Density), "7.25") << "floored as the weights use it";
    // The typed 4 stays while the custom density is the same and goes back to the family's 5 once
    // the density becomes 7.3.
    feeder().EditText(F::Shrinkage, "4");
    model.OpenFeeder();
    EXPECT_EQ(Show(F::Shrinkage), "4");
    model.EditText(Id("txtUser"), "7.3");
    model.OpenFeeder();
    EXPECT_EQ(Show(F::Shrinkage), "5");
    EXPECT_EQ(Show(F::Density), "7.3");

    // Back to the list: the entry at the most recent opening was none (custom).
    feeder().Select(F::Family, 0);
    model.SetChecked(Id("chkDen"), false);
    model.OpenFeeder();
    EXPECT_EQ(Show(F::Family), "ダクタイル鋳鉄");
    model.SelectMaterial(3);  // its density text "ity" does not read
    model.OpenFeeder();
    EXPECT_EQ(Show(F::Family), "その他");
    EXPECT_EQ(Show(F::Density), "");
    EXPECT_EQ(Show(F::Status), "入力を確認してください：密度");
}

// Choosing the family that is already selected is not skipped. It puts the three values back, so a
// user can undo typed changes this way.
TEST_F(FeederModelTest, ChoosingAFamilySetsItsValuesEvenAtItsPosition) {
    RegisterBox(0, "200", "150", "100");
    model.OpenFeeder();
    feeder().EditText(F::Ratio, "2");
    feeder().EditText(F::NeckRatio, "2");
    feeder().EditText(F::Shrinkage, "9");
    feeder().Select(F::Family, 0);
    EXPECT_EQ(Show(F::Ratio), "1.2");
    EXPECT_EQ(Show(F::NeckRatio), "1.1");
    EXPECT_EQ(Show(F::Shrinkage), "5");
    feeder().Select(F::Family, 2);
    EXPECT_EQ(Show(F::Ratio), "1.1");
    EXPECT_EQ(Show(F::Shrinkage), "2");
    feeder().Select(F::Family, 6);  // beyond the list: nothing
    EXPECT_EQ(Show(F::Family), "ねずみ鋳鉄");
}

// At a height ratio of 1 the cylinder's modulus is a fifth of its diameter, and the sleeve
// multiplies it. To reach 2.76, sleeve 2 with its 1.4 needs 9.86 cm, so 100 mm, and no sleeve
// needs 13.8 cm, so 140 mm.
TEST_F(FeederModelTest, SleeveChoiceAndTypedSleeveValues) {
    RegisterBox(0, "200", "150", "100");
    model.OpenFeeder();
    feeder().EditText(F::HeightRatio, "1");
    feeder().Select(F::Sleeve, 2);
    EXPECT_EQ(Show(F::Mef), "1.4");
    EXPECT_EQ(Show(F::Efficiency), "35");
    EXPECT_EQ(Show(F::Diameter), "100") << "recomputed by the choice";
    // Typing a sleeve value moves the choice to the free entry, since the boxes no longer match
    // the chosen sleeve. The other box keeps its value.
    feeder().EditText(F::Efficiency, "40");
    EXPECT_EQ(Show(F::Sleeve), "任意");
    EXPECT_EQ(Show(F::Mef), "1.4");
    EXPECT_EQ(Show(F::Efficiency), "40");
    feeder().Select(F::Sleeve, 3);
    EXPECT_EQ(Show(F::Efficiency), "40") << "任意 keeps the boxes";
    feeder().Select(F::Sleeve, 0);
    EXPECT_EQ(Show(F::Mef), "1");
    EXPECT_EQ(Show(F::Efficiency), "14");
    EXPECT_EQ(Show(F::Diameter), "140");
    feeder().EditText(F::Mef, "1");  // the same text: no change event
    EXPECT_EQ(Show(F::Sleeve), "なし");
}

// The clear empties the rows but not the memory of which unit had the largest modulus. The window
// therefore opens on Unit3, whose row is now empty, and reports the missing modulus instead of
// choosing another unit.
TEST_F(FeederModelTest, AfterAClearTheLastTotalStillNamesItsUnit) {
    RegisterBox(0, "100", "50", "10");
    RegisterBox(2, "200", "150", "100");
    model.Click(Id("CLFrame3"));
    model.OpenFeeder();
    EXPECT_EQ(Show(F::Unit), "Unit3  Mc=");
    EXPECT_EQ(Show(F::Surface), "0");
    EXPECT_EQ(Show(F::Volume), "0.0");
    EXPECT_EQ(Show(F::CastWeight), "0");
    EXPECT_EQ(Show(F::Status), "入力を確認してください：モジュラス");
}

// A line end is put in before the block when the report lacks one, so the heading starts on its
// own line. The second append needs none, as the block itself ends in one, and the two texts
// simply follow each other.
TEST_F(FeederModelTest, AppendAddsTheBlockAsAUserEdit) {
    RegisterBox(0, "200", "150", "100");
    model.OpenFeeder();
    feeder().EditText(F::HeightRatio, "1");
    model.EditReport("my notes");  // no line end at the end
    const std::uint64_t revision = model.ReportRevision();
    model.AppendFeederReport();
    const std::string report = model.ReportText();
    // The revision stays the same, as the block counts as the user's own text and not as a report
    // rewritten by the model.
    EXPECT_EQ(model.ReportRevision(), revision);
    ASSERT_TRUE(report.starts_with("my notes\r\n[押湯]\r\n")) << report;
    EXPECT_NE(report.find("\r\n 対象ユニット : Unit1 直方体 Mc=2.30\r\n"), std::string::npos);
    EXPECT_NE(report.find("\r\n 凝固定数B : なし\r\n"), std::string::npos);
    EXPECT_NE(report.find("\r\n 押湯径 : 140mm\r\n"), std::string::npos);
    // The feeder of 14 cm by 14 cm holds about 2155 cm³, or 16.81 kg. With no gating weight that
    // makes 23.4 / (23.4 + 16.81), about 58.19%.
    EXPECT_NE(report.find("\r\n 歩留まり : 58.2%\r\n"), std::string::npos);
    EXPECT_EQ(report.find("ネックの"), std::string::npos) << "no neck for a top feeder";
    EXPECT_TRUE(report.ends_with("%\r\n"));
    model.AppendFeederReport();
    EXPECT_EQ(model.ReportText(), report + feeder().ReportBlock());
    model.Click(Id("Unit(10)"));
    EXPECT_EQ(model.ReportText().find("[押湯]"), std::string::npos) << "a re-total rewrites";
}

// The second model is never opened. Its texts can match only if the state carries everything,
// including the choices and the fact that the window is open.
TEST_F(FeederModelTest, TheStateIsReadAndSetAsAWhole) {
    RegisterBox(0, "200", "150", "100");
    model.OpenFeeder();
    feeder().EditText(F::HeightRatio, "1");
    feeder().Select(F::Sleeve, 2);
    const FeederState saved = feeder().State();
    FeederModel other;
    other.SetState(saved);
    EXPECT_EQ(other.State(), saved);
    for (const F control : AllFeederControls()) {
        EXPECT_EQ(other.Text(control), feeder().Text(control)) << FeederControlName(control);
    }
    EXPECT_EQ(other.Shape(), feeder().Shape());
}

// Whatever a box holds, the window names it in the status and never takes it as a number.
TEST_F(FeederModelTest, HostileTextsInEveryBoxNameTheirCaption) {
    RegisterBox(0, "200", "150", "100");
    model.OpenFeeder();
    feeder().SetChecked(F::Deduct, true);  // so that the surface is read too
    const std::vector<std::pair<F, std::string>> boxes = {
        {F::Mc, "モジュラス"},
        {F::Surface, "放熱面積"},
        {F::Volume, "補給する体積"},
        {F::CastWeight, "鋳物重量"},
        {F::Density, "密度"},
        {F::Ratio, "モジュラス比"},
        {F::NeckRatio, "ネック比"},
        {F::Shrinkage, "体積収縮率"},
        {F::HeightRatio, "高さ/直径"},
        {F::Count, "押湯の数"},
        {F::Mef, "MEF"},
        {F::Efficiency, "押湯効率"},
        {F::Step, "径の刻み"},
        {F::B, "凝固定数B"},
        {F::GatingWeight, "湯口系重量"},
    };
    // Each text fails in its own way: a number far too long, a NUL after a valid digit, bytes that
    // are not UTF-8, an exponent beyond a double, a word that some number readers accept, and a
    // negative value. The length given with the second one keeps its NUL, which would otherwise
    // end the text.
    const std::vector<std::string> hostile = {
        std::string(100000, '9'), std::string("1\0", 2), "\xff\xfe", "1e400", "nan", "-1"};
    for (const auto& [box, caption] : boxes) {
        const std::string before = *feeder().Text(box);
        for (const std::string& text : hostile) {
            feeder().EditText(box, text);
            EXPECT_EQ(Show(F::Status), "入力を確認してください：" + caption)
                << FeederControlName(box) << " holding " << text.substr(0, 20);
            EXPECT_EQ(Show(F::Diameter), "");
        }
        // The good text goes back in before the next box is tried, so only one box is bad at a
        // time and the status can be tied to it. The status must also become empty again, which
        // shows that no error sticks.
        feeder().EditText(box, before);
        EXPECT_EQ(Show(F::Status), "") << FeederControlName(box);
    }
    EXPECT_NE(feeder().ReportBlock().find("[押湯]"), std::string::npos);
}

// The expected count is taken from Append as the last enumerator. A new control must therefore
// stand before it and also be listed in AllFeederControls, or the sizes differ.
TEST(FeederControls, NamesRoundTripAndTypes) {
    std::set<std::string> names;
    for (const F control : AllFeederControls()) {
        const std::string name = FeederControlName(control);
        EXPECT_EQ(ParseFeederControlName(name), control) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(F::Append) + 1) << "every control, once";
    EXPECT_EQ(TypeOf(F::Unit), ControlType::ComboBox);
    EXPECT_EQ(TypeOf(F::Deduct), ControlType::CheckBox);
    EXPECT_EQ(TypeOf(F::Open), ControlType::Button);
    EXPECT_EQ(TypeOf(F::Mc), ControlType::TextBox);
    EXPECT_EQ(TypeOf(F::Yield), ControlType::Label);
    // The prefix and the exact case are both required, and a space at the end is not trimmed.
    for (const char* bad : {"Feeder.", "Feeder.mc", "feeder.Mc", "Mc", "Feeder.Mc ", "Gating.Mc"}) {
        EXPECT_FALSE(ParseFeederControlName(bad)) << bad;
    }
}

// The chain runs through the text boxes alone and passes over the lists and the check box. Unlike
// the shape panels it does not end on a button: Enter in the last box leads nowhere.
TEST(FeederControls, EnterWalksTheBoxesTopToBottom) {
    const std::vector<F> chain = {F::Mc,          F::Surface, F::Volume,      F::CastWeight,
                                  F::Density,     F::Ratio,   F::NeckRatio,   F::Shrinkage,
                                  F::HeightRatio, F::Count,   F::Mef,         F::Efficiency,
                                  F::Step,        F::B,       F::GatingWeight};
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        EXPECT_EQ(FocusSuccessor(chain[i]), chain[i + 1]) << FeederControlName(chain[i]);
    }
    EXPECT_FALSE(FocusSuccessor(F::GatingWeight));
    EXPECT_FALSE(FocusSuccessor(F::Unit));
}

}  // namespace
}  // namespace quorvel::model
