// Values beyond single precision (1e39, -1e39) and subnormal ones in the shape panels and the
// unit table. A step whose value does not fit leaves its target as it was; no text ever shows
// "inf" or "nan", and every number shown reads back as a finite value.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "numbers/numbers.h"
#include "tests/hostile/hostile_support.h"

namespace quorvel::hostile {
namespace {

using model::Control;

// Ordinary inputs, one row per panel: entry i goes to box Text(i+1) of that panel. The row length
// also tells the tests how many boxes the panel has.
const std::vector<std::vector<std::string>> kPanelInputs = {
    {"100", "50", "10", "0", "0"},   {"40", "60", "100"},      {"40", "80", "50", "20"}, {"100"},
    {"10", "50", "10", "40", "100"}, {"100", "50", "10", "0"},
};

// `name` must be a valid control name, since the parse result is used unchecked.
void Type(model::MainModel& m, const std::string& name, const std::string& text) {
    m.EditText(*model::ParseControlName(name), text);
}

// Gives "" when the click raised no message, so a silent click can be compared directly.
std::string Click(model::MainModel& m, const std::string& name) {
    return m.Click(*model::ParseControlName(name)).message.value_or("");
}

// A number text of a result: "?" for no shape factor, else a finite value that fits a single.
void ExpectFiniteNumber(const std::string& name, const std::string& text, bool single) {
    SCOPED_TRACE(name + " = \"" + text + "\"");
    if (name == "Label0" && text == "?") {
        return;
    }
    const std::optional<double> value = ReadNumberStrict(text);
    // Leaves only this helper on failure, before the empty value is read; the caller goes on to
    // the next text.
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(std::isfinite(*value));
    if (single) {
        EXPECT_TRUE(StoreSingle(*value).has_value());
    }
}

void ExpectResultsFinite(const model::MainModel& m) {
    for (const char* name : {"Label0", "Label1", "Label2", "Label3"}) {
        ExpectFiniteNumber(name, TextOf(m, name), true);
    }
    // Weights and the total need only be finite doubles: a large custom density can rightly give
    // 5e298, far beyond single.
    for (int r = 0; r < kUnitRows; ++r) {
        const std::string weight = TextOf(m, "UnitWeight(" + std::to_string(r) + ")");
        ExpectFiniteNumber("UnitWeight", weight, false);
    }
    ExpectFiniteNumber("TotalWeight", TextOf(m, "TotalWeight"), false);
    const std::string& report = m.ReportText();
    EXPECT_EQ(report.find("inf"), std::string::npos) << report;
    EXPECT_EQ(report.find("nan"), std::string::npos) << report;
}

struct ExtremeCase {
    // Serves both as the control index and as the row in kPanelInputs.
    int panel;
    int box;  // Text1 + box
    const char* text;
};

std::vector<ExtremeCase> ExtremeCases() {
    std::vector<ExtremeCase> cases;
    for (int panel = 0; panel < kShapeCount; ++panel) {
        for (int box = 0; box < static_cast<int>(kPanelInputs[panel].size()); ++box) {
            // Single precision ends near 3.4e38. Lengths are divided by ten to get cm, so 1e39
            // becomes 1e38 and fits, while 3.4028235e39 lands right at the limit. The small texts
            // are subnormal as singles, except 1e-320, which is subnormal even as a double and
            // becomes 0 as a single. With 22 boxes in the six rows, seven texts make 154 cases.
            for (const char* text :
                 {"1e39", "-1e39", "3.4028235e39", "1e-40", "1e-45", "-1e-44", "1e-320"}) {
                cases.push_back({panel, box, text});
            }
        }
    }
    return cases;
}

class ExtremeValueTest : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeValueTest, ShowsOnlyFiniteNumbers) {
    const ExtremeCase& c = GetParam();
    model::MainModel m = StartedModel(kTwoMaterials);
    const std::string p = "(" + std::to_string(c.panel) + ")";
    for (std::size_t i = 0; i < kPanelInputs[c.panel].size(); ++i) {
        Type(m, "Text" + std::to_string(i + 1) + p, kPanelInputs[c.panel][i]);
    }
    // Must follow the loop, which would otherwise put the ordinary value back. The count takes the
    // extreme text as well.
    Type(m, "Text" + std::to_string(c.box + 1) + p, c.text);
    Type(m, "txtN" + p, c.text);
    Click(m, "enter" + p);
    Click(m, "Unit(0)");
    ExpectResultsFinite(m);
    // Also with every box of the panel at the extreme value.
    for (std::size_t i = 0; i < kPanelInputs[c.panel].size(); ++i) {
        Type(m, "Text" + std::to_string(i + 1) + p, c.text);
    }
    Click(m, "enter" + p);
    // Uses the second row, so the total now adds two rows made from extreme input.
    Click(m, "Unit(1)");
    ExpectResultsFinite(m);
}

INSTANTIATE_TEST_SUITE_P(EveryPanelBox, ExtremeValueTest, testing::ValuesIn(ExtremeCases()));

// A registered 100 x 50 x 10 box: V 50 cm3, S 130 cm2.
model::MainModel WithBoxRegistered() {
    model::MainModel m = StartedModel(kTwoMaterials);
    // In cm the box is 10 x 5 x 1, so V = 10 * 5 * 1 = 50 and S = 2 * (50 + 10 + 5) = 130.
    for (std::size_t i = 0; i < 5; ++i) {
        Type(m, "Text" + std::to_string(i + 1) + "(0)", kPanelInputs[0][i]);
    }
    EXPECT_EQ(Click(m, "enter(0)"), "");
    EXPECT_EQ(TextOf(m, "Label1"), "50");
    Click(m, "Unit(0)");
    return m;
}

TEST(ExtremeValueTest, VolumeAndSurfaceBeyondSingleKeepThePreviousValues) {
    model::MainModel m = WithBoxRegistered();
    for (std::size_t i = 0; i < 3; ++i) {
        Type(m, "Text" + std::to_string(i + 1) + "(0)", "1e39");  // 1e38 cm fits, V and S not
    }
    // No message is expected: V would be 1e114 and S 6e76, and both are dropped silently.
    EXPECT_EQ(Click(m, "enter(0)"), "");
    EXPECT_EQ(TextOf(m, "Label1"), "50");
    EXPECT_EQ(TextOf(m, "Label2"), "130");
}

TEST(ExtremeValueTest, ACountTimesVolumeBeyondSingleWeighsNothing) {
    // 1e38 still fits a single by itself, but times 50 cm3 it is 5e39 and does not. The count
    // label shows the typed text in all three cases.
    for (const char* count : {"1e39", "-1e39", "1e38"}) {
        model::MainModel m = WithBoxRegistered();
        Type(m, "txtN(0)", count);
        Click(m, "enter(0)");
        Click(m, "Unit(0)");
        EXPECT_EQ(TextOf(m, "lblN"), count);
        EXPECT_EQ(TextOf(m, "UnitWeight(0)"), "0") << count;
        EXPECT_EQ(TextOf(m, "TotalWeight"), "0") << count;
    }
}

TEST(ExtremeValueTest, ExtremeCustomDensities) {
    struct Case {
        const char* density;
        double weight;  // kg of the 50 cm3 row: floor(density * 50 * 100 / 1000) / 100
    };
    // For -1e-45 the product is -5e-45, which floor takes down to -1, giving -0.01; the positive
    // twin floors to 0. A density of 1e39 is used in full, so it is not bound to single range.
    for (const Case c : {Case{"1e39", 5e37}, Case{"-1e39", -5e37}, Case{"1e300", 5e298},
                         Case{"1e-45", 0}, Case{"-1e-45", -0.01}}) {
        SCOPED_TRACE(c.density);
        model::MainModel m = WithBoxRegistered();
        m.SetChecked(*model::ParseControlName("chkDen"), true);
        // No Unit click follows: typing the density while the box is ticked must reweigh the
        // registered row by itself.
        Type(m, "txtUser", c.density);
        const std::optional<double> weight = ReadNumberStrict(TextOf(m, "UnitWeight(0)"));
        ASSERT_TRUE(weight.has_value());
        // The tolerance is relative, so an expected weight of 0 must match exactly. The total
        // below gets a looser 1e-6.
        EXPECT_NEAR(*weight, c.weight, std::fabs(c.weight) * 1e-14);
        const std::optional<double> total = ReadNumberStrict(TextOf(m, "TotalWeight"));
        ASSERT_TRUE(total.has_value());
        EXPECT_NEAR(*total, c.weight, std::fabs(c.weight) * 1e-6);
        ExpectResultsFinite(m);
    }
}

TEST(ExtremeValueTest, ADensityBeyondDoubleWeighsNothingNew) {
    model::MainModel m = WithBoxRegistered();
    m.SetChecked(*model::ParseControlName("chkDen"), true);
    // Read after ticking the box, so that only the effect of typing 1e400, which overflows a
    // double, is measured.
    const std::string before = TextOf(m, "UnitWeight(0)");
    Type(m, "txtUser", "1e400");
    EXPECT_EQ(TextOf(m, "UnitWeight(0)"), before);
    ExpectResultsFinite(m);
}

}  // namespace
}  // namespace quorvel::hostile
