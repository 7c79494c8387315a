// Control names, the Enter-key chain, select-all on focus and the platform texts.

#include <gtest/gtest.h>

#include <set>

#include "model/main_model.h"

namespace quorvel::model {
namespace {

// The set drops repeated names, so its size equals that of the list only when every control has a
// name of its own. Adding a control changes the total of 100 and the sum in the comment below.
TEST(ControlNames, EveryControlPrintsAndParsesBack) {
    std::set<std::string> names;
    for (const ControlId& id : AllControls()) {
        const std::string name = ControlName(id);
        // An empty name is what ControlName gives for an id that is no control, so the test stops
        // here before parsing it.
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(ParseControlName(name), id) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), AllControls().size()) << "a control is listed twice";
    // 36 shape panel controls, 7 result labels, 11 unit buttons, 4 x 10 row controls, 6 others.
    EXPECT_EQ(AllControls().size(), 100u);
}

struct NameCase {
    const char* name;
    ControlType type;
};

class AcceptedName : public ::testing::TestWithParam<NameCase> {};

// Parsing must succeed before the id is dereferenced, hence the ASSERT. The name is then printed
// again from the id, which shows that the index survived as well as the control.
TEST_P(AcceptedName, ParsesWithItsType) {
    const std::optional<ControlId> id = ParseControlName(GetParam().name);
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(TypeOf(*id), GetParam().type);
    EXPECT_EQ(ControlName(*id), GetParam().name);
}

// Several indices are the highest of their group, such as Unit(10), UnitWeight(9) and enter(5).
// The rejected names below hold the next one up.
INSTANTIATE_TEST_SUITE_P(
    Window, AcceptedName,
    ::testing::Values(
        NameCase{"Text1(3)", ControlType::TextBox}, NameCase{"Text4(5)", ControlType::TextBox},
        NameCase{"Text5(4)", ControlType::TextBox}, NameCase{"txtN(5)", ControlType::TextBox},
        NameCase{"UnitWeight(9)", ControlType::TextBox}, NameCase{"txtUser", ControlType::TextBox},
        NameCase{"chkHan(1)", ControlType::CheckBox}, NameCase{"chkDen", ControlType::CheckBox},
        NameCase{"enter(5)", ControlType::Button}, NameCase{"Unit(10)", ControlType::Button},
        NameCase{"CLFrame3", ControlType::Button}, NameCase{"Label0", ControlType::Label},
        NameCase{"lblN", ControlType::Label}, NameCase{"UnitMc(0)", ControlType::Label},
        NameCase{"TotalWeight", ControlType::Label}, NameCase{"MatCombo", ControlType::ComboBox},
        NameCase{"RichTextBox1", ControlType::ReportArea}));

class RejectedName : public ::testing::TestWithParam<const char*> {};

TEST_P(RejectedName, IsNoControl) {
    EXPECT_FALSE(ParseControlName(GetParam()).has_value());
}

// Three kinds of name are refused: indices past the end or in a gap, such as Text2(3) on the
// sphere panel, which has only Text1; indices not in plain form, such as 01, +1 or a spaced 0; and
// brackets that are missing, unclosed, doubled or put on a control without an index.
INSTANTIATE_TEST_SUITE_P(Window, RejectedName,
                         ::testing::Values("text1(0)", "Text1( 0 )", "Text4(1)", "Unit(11)",
                                           "Text2(3)", "Text5(2)", "chkHan(2)", "enter(6)",
                                           "UnitWeight(10)", "Text1", "Text1()", "Text1(01)",
                                           "Text1(-1)", "Text1(+1)", "Text1(0", "Text1(0))",
                                           " Text1(0)", "Text1(0) ", "Label0(0)", "MatCombo()",
                                           "matcombo", "Form1", ""));

// These ids are built directly and so bypass the parser. They show that IsControl checks the index
// by itself: a gap, a negative one, an index on a control that has none. The rows end at 9, so
// UnitMc with 10 prints as an empty name.
TEST(ControlNames, IdsThatAreNoControl) {
    EXPECT_FALSE(IsControl({Control::Text4, 1}));
    EXPECT_FALSE(IsControl({Control::Text1, -1}));
    EXPECT_FALSE(IsControl({Control::MatCombo, 0}));
    EXPECT_EQ(ControlName({Control::UnitMc, 10}), "");
}

// Enter from the first box of each panel walks exactly this chain and stops on enter(i).
struct ChainCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* panel;
    std::vector<const char*> chain;
};

class FocusChain : public ::testing::TestWithParam<ChainCase> {};

// Each neighbouring pair of names is one press of Enter. Writing the bound as i + 1 < size leaves
// the last name, the button, out of the loop, and it is then checked to have no successor.
TEST_P(FocusChain, WalksThePanelAndStopsOnItsButton) {
    const std::vector<const char*>& chain = GetParam().chain;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const std::optional<ControlId> box = ParseControlName(chain[i]);
        ASSERT_TRUE(box) << chain[i];
        EXPECT_TRUE(SelectsAllOnFocus(*box)) << chain[i];
        const std::optional<ControlId> next = FocusSuccessor(*box);
        ASSERT_TRUE(next) << chain[i];
        EXPECT_EQ(ControlName(*next), chain[i + 1]) << "Enter in " << chain[i];
    }
    EXPECT_FALSE(FocusSuccessor(*ParseControlName(chain.back()))) << "the chain must not wrap";
}

// The chains differ because the panels have different numbers of boxes: one dimension for the
// sphere, five for the box and the cross rib. txtN always comes just before the button.
INSTANTIATE_TEST_SUITE_P(
    Panels, FocusChain,
    ::testing::Values(
        ChainCase{
            "Box",
            {"Text1(0)", "Text2(0)", "Text3(0)", "Text4(0)", "Text5(0)", "txtN(0)", "enter(0)"}},
        ChainCase{"TubeCylinder", {"Text1(1)", "Text2(1)", "Text3(1)", "txtN(1)", "enter(1)"}},
        ChainCase{"Cone", {"Text1(2)", "Text2(2)", "Text3(2)", "Text4(2)", "txtN(2)", "enter(2)"}},
        ChainCase{"Sphere", {"Text1(3)", "txtN(3)", "enter(3)"}},
        ChainCase{
            "CrossRib",
            {"Text1(4)", "Text2(4)", "Text3(4)", "Text4(4)", "Text5(4)", "txtN(4)", "enter(4)"}},
        ChainCase{"TriangularPrism",
                  {"Text1(5)", "Text2(5)", "Text3(5)", "Text4(5)", "txtN(5)", "enter(5)"}}),
    [](const auto& info) { return std::string(info.param.panel); });

TEST(FocusChain, NoEnterHandlingOutsideThePanelInputs) {
    for (const char* name : {"UnitWeight(0)", "UnitWeight(9)", "txtUser", "chkHan(0)", "chkHan(1)",
                             "chkDen", "MatCombo", "Unit(0)", "Label1"}) {
        EXPECT_FALSE(FocusSuccessor(*ParseControlName(name))) << name;
    }
    // An id that is no control has no successor either, so FocusSuccessor can be asked without
    // calling IsControl first.
    EXPECT_FALSE(FocusSuccessor({Control::Text4, 1}));
}

// Selecting the text and moving on Enter are separate rules: UnitWeight selects its text on focus
// but has no successor.
TEST(SelectAll, OnlyTheNumberBoxesSelectTheirText) {
    EXPECT_TRUE(SelectsAllOnFocus(*ParseControlName("UnitWeight(4)")));
    for (const char* name : {"txtUser", "Label1", "chkDen", "MatCombo", "RichTextBox1"}) {
        EXPECT_FALSE(SelectsAllOnFocus(*ParseControlName(name))) << name;
    }
}

// The texts are compared in full, so a new title or version number must be entered here too. The
// caption ends at the minor number while the title goes on to the revision.
TEST(Platform, CaptionAndLabel) {
    EXPECT_EQ(WindowCaption(), "Quorvel（簡易版） Ver.1.2");
    EXPECT_EQ(VersionTitle(), "Quorvel（簡易版） Ver.1.2.0");
    EXPECT_EQ(VersionCaption(), "Quorvel（簡易版）のﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(PlatformLabel(1), "OS:Windows 95/98");
    EXPECT_EQ(PlatformLabel(2), "OS:Windows NT/2000/XP");
    for (int other : {0, 3, -1}) {
        EXPECT_EQ(PlatformLabel(other), "OS:不明") << other;
    }
}

// Platform 0 shares the path of platform 1, and numbers outside 0 to 2 give an empty path.
TEST(Platform, WindowsCalculatorPath) {
    EXPECT_EQ(WindowsCalculatorPath(2, "C:\\WINDOWS"), "C:\\WINDOWS\\System32\\Calc.exe");
    EXPECT_EQ(WindowsCalculatorPath(1, "C:\\WINDOWS"), "C:\\WINDOWS\\Calc.exe");
    EXPECT_EQ(WindowsCalculatorPath(0, "C:\\WINDOWS"), "C:\\WINDOWS\\Calc.exe");
    EXPECT_EQ(WindowsCalculatorPath(3, "C:\\WINDOWS"), "");
    EXPECT_EQ(WindowsCalculatorPath(-1, "C:\\WINDOWS"), "");
}

}  // namespace
}  // namespace quorvel::model
