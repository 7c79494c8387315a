#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "composition/composition.h"
#include "platform/platform.h"

namespace quorvel {
namespace {

// A unit frame after start-up with the given settings file: first material selected.
class UnitFrame {
  public:
    explicit UnitFrame(std::string_view settings = "")
        : materials(LoadMaterials(ProfileFileFromBytes(settings))) {
        choice.selected = materials.entries.empty() ? -1 : 0;
    }

    std::string Run(int index) {
        report = UpdateUnitTable(index, panel, choice, materials, table, Date{2014, 3, 5});
        return report;
    }
    // The result panel as a calculation leaves it, then the row button.
    void Register(int row, std::string volume, std::string count, std::string mc = "0.50") {
        panel.Label4 = "直方体";
        panel.Label5 = "100x100x50";
        panel.Label1 = std::move(volume);
        panel.lblN = std::move(count);
        panel.Label3 = std::move(mc);
        panel.Label0 = "2.0";
        Run(row);
    }
    std::string Weight(int row) const {
        return table.rows[static_cast<std::size_t>(row)].UnitWeight;
    }
    // The report line that names the largest modulus (line 14).
    std::string LargestLine() const { return Line(13); }
    std::string Line(int zeroBased) const {
        std::size_t start = 0;
        for (int i = 0; i < zeroBased; ++i) {
            start = report.find("\r\n", start) + 2;
        }
        return report.substr(start, report.find("\r\n", start) - start);
    }

    MaterialTable materials;
    UnitTable table;
    DensityChoice choice;
    ResultPanel panel;
    std::string report;
};

struct WeightCase {
    const char* name;
    std::string entry;                  // the one material
    std::optional<std::string> custom;  // chkDen checked with this txtUser
    std::string volume;                 // Label1
    std::string count;                  // lblN
    std::string registered;             // the weight text right after registering
    std::string reTotalled;             // after "再合計"
    // Names the row in test listings instead of dumping its bytes.
    friend void PrintTo(const WeightCase& c, std::ostream* os) { *os << c.name; }
};

class WeightTest : public testing::TestWithParam<WeightCase> {};

TEST_P(WeightTest, FloorsToHundredthsOfAKilogram) {
    const WeightCase& c = GetParam();
    UnitFrame frame("[DENSITY]\nN=0\nDEN(0)=" + c.entry + "\n");
    if (c.custom) {
        frame.choice.chkDen = true;
        frame.choice.txtUser = *c.custom;
    }
    frame.Register(0, c.volume, c.count);
    EXPECT_EQ(frame.Weight(0), c.registered);
    frame.Run(10);
    EXPECT_EQ(frame.Weight(0), c.reTotalled);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WeightTest,
    testing::Values(
        WeightCase{"TwoPieces", "FCD_7.0", std::nullopt, "10", "2", "0.14", " 0.14"},
        WeightCase{"CutNotRounded", "FCD_7.0", std::nullopt, "1234.5", "1", "8.64", " 8.64"},
        WeightCase{"SmallCutDown", "AC4C_2.7", std::nullopt, "10", "1", "0.02", " 0.02"},
        WeightCase{"CustomFlooredToHundredths", "FCD_7.0", "7.256", "10000", "1", "72.5", " 72.5"},
        WeightCase{"CustomNotANumberWeighsZero", "FCD_7.0", "abc", "10", "2", "0", " 0"},
        WeightCase{"FullWidthCountAndVolume", "FCD_7.0", std::nullopt, "１０", "２", "0.14",
                   " 0.14"},
        WeightCase{"VolumeNotANumberWeighsZero", "FCD_7.0", std::nullopt, "?", "2", "0", " 0"},
        WeightCase{"CountNotANumberWeighsZero", "FCD_7.0", std::nullopt, "10", "abc", "0", " 0"},
        WeightCase{"VolumeBeyondSingleWeighsZero", "FCD_7.0", std::nullopt, "1E+30", "1E+10", "0",
                   " 0"},
        WeightCase{"NegativeVolumeCutDown", "FCD_7.0", std::nullopt, "-1", "1", "-0.01", "-0.01"},
        // 870 g and 490 g are whole hundredths of a kilogram: the binary forms of 8.7 and 2.8
        // must not cut them down by 0.01 kg.
        WeightCase{"ExactBronze", "CAC403_8.7", std::nullopt, "100", "1", "0.87", " 0.87"},
        WeightCase{"ExactAluminium", "AC2B_2.8", std::nullopt, "175", "1", "0.49", " 0.49"},
        WeightCase{"ExactCustom", "FCD_7.0", "8.7", "50", "2", "0.87", " 0.87"},
        WeightCase{"ExactNegativeCutDown", "CAC403_8.7", std::nullopt, "-100", "1", "-0.87",
                   "-0.87"},
        WeightCase{"ExactVolume", "FCD_7.0", "6.25", "57.6", "1", "0.36", " 0.36"},
        WeightCase{"ExactJustBelowCutDown", "AC2B_2.8", std::nullopt, "174.9", "1", "0.48",
                   " 0.48"}),
    [](const testing::TestParamInfo<WeightCase>& info) { return info.param.name; });

TEST(UnitTableTest, RegisterCopiesTheResultPanelTexts) {
    UnitFrame frame;
    frame.panel = ResultPanel{"15.0", "10", "99", "0.38", "直方体", "100x100x50", "2"};
    frame.Run(3);
    const UnitRow& row = frame.table.rows[3];
    EXPECT_EQ(row.UnitSyurui, "直方体");
    EXPECT_EQ(row.UnitSunpo, "100x100x50 (2ヶ) [F=15.0]");
    EXPECT_EQ(row.UnitMc, "0.38");
    EXPECT_EQ(row.UnitWeight, "0.14");
    EXPECT_EQ(frame.table.UnitVolume[3], 20.0f);
    // No other row is touched.
    for (int r : {0, 1, 2, 4, 9}) {
        EXPECT_EQ(frame.table.rows[static_cast<std::size_t>(r)].UnitSunpo, "") << r;
        EXPECT_EQ(frame.Weight(r), "0") << r;
    }
}

// A row's volume always belongs to its latest registration: a count that is no number does not
// leave the previous shape's volume (and weight) behind.
TEST(UnitTableTest, FailedCountClearsThePreviousVolume) {
    UnitFrame frame;
    frame.Register(0, "1234.5", "1");
    ASSERT_EQ(frame.Weight(0), "8.64");
    frame.Register(0, "10", "いくつ");
    EXPECT_EQ(frame.table.UnitVolume[0], 0.0f);
    EXPECT_EQ(frame.Weight(0), "0");
    EXPECT_EQ(frame.table.rows[0].UnitSunpo, "100x100x50 (いくつヶ) [F=2.0]");
    EXPECT_EQ(frame.table.TotalWeight, "0");
}

// The total is the exact sum of the weight texts: 0.14 + 8.64 is 8.78, a lone 0.02 is 0.02.
TEST(UnitTableTest, TotalIsTheExactSumOfTheWeightTexts) {
    UnitFrame frame("[DENSITY]\nN=1\nDEN(0)=FCD_7.0\nDEN(1)=AC4C_2.7\n");
    frame.choice.selected = 1;
    frame.Register(4, "10", "1");
    EXPECT_EQ(frame.table.TotalWeight, "0.02");
    EXPECT_EQ(frame.Line(17).substr(0, 8), " 0.02kg ");

    frame.choice.selected = 0;
    frame.Register(4, "10", "2");
    frame.Register(7, "1234.5", "1");
    EXPECT_EQ(frame.table.TotalWeight, "8.78");
    EXPECT_EQ(frame.Line(17).substr(0, 8), " 8.78kg ");
    frame.Run(10);
    EXPECT_EQ(frame.Weight(4), " 0.14");
    EXPECT_EQ(frame.Weight(7), " 8.64");
    EXPECT_EQ(frame.table.TotalWeight, "8.78");
}

// A typed weight counts in the next total and lasts until a re-total rewrites it.
TEST(UnitTableTest, TypedWeightCountsUntilReTotal) {
    UnitFrame frame;
    frame.table.rows[3].UnitWeight = "10";
    frame.Register(0, "10", "2");
    EXPECT_EQ(frame.Weight(3), "10");
    EXPECT_EQ(frame.table.TotalWeight, "10.14");
    EXPECT_NE(frame.report.find(" unit 4: (), Mc=, 10kg\r\n"), std::string::npos);
    frame.Run(10);
    EXPECT_EQ(frame.Weight(3), " 0");
    EXPECT_EQ(frame.table.TotalWeight, "0.14");
}

// The custom density has its own slot: the tenth material keeps its own density after it.
TEST(UnitTableTest, TenthMaterialKeepsItsDensityAfterCustomDensity) {
    std::string settings = "[DENSITY]\nN=10\n";
    for (int i = 0; i <= 10; ++i) {
        settings += "DEN(" + std::to_string(i) + ")=M" + std::to_string(i) + "_" +
                    (i == 9 ? "8.9" : "7.0") + "\n";
    }
    UnitFrame frame(settings);
    frame.Register(0, "1000", "1");
    frame.choice.chkDen = true;
    frame.choice.txtUser = "1.0";
    frame.Run(10);
    EXPECT_EQ(frame.Weight(0), " 1");
    EXPECT_EQ(frame.materials.customDensity, 1.0);
    frame.choice.chkDen = false;
    frame.choice.selected = 9;
    frame.Run(10);
    EXPECT_EQ(frame.Weight(0), " 8.9");
    EXPECT_EQ(frame.Line(15), " M9_8.9g/cm3");
    // Checked again, the custom density is back.
    frame.choice.chkDen = true;
    frame.Run(10);
    EXPECT_EQ(frame.Weight(0), " 1");
}

TEST(UnitTableTest, CustomDensityLabelKeepsTheTextAsTyped) {
    UnitFrame frame;
    frame.choice.chkDen = true;
    frame.choice.txtUser = "7.256";
    frame.Register(0, "10000", "1");
    EXPECT_EQ(frame.materials.customDensity, 7.25);
    EXPECT_EQ(frame.Line(15), " 任意 : 7.256g/cm3");
    frame.choice.txtUser = "2.50";
    frame.Run(10);
    EXPECT_EQ(frame.Line(15), " 任意 : 2.50g/cm3");
    EXPECT_EQ(frame.Weight(0), " 25");
}

// No density in force: no weight text is rewritten, the rest of the run still happens.
TEST(UnitTableTest, WithoutDensityWeightsStay) {
    std::string settings = "[DENSITY]\nN=22\nDEN(1)=名前だけ\n";
    UnitFrame frame(settings);
    frame.Register(0, "10", "2");
    ASSERT_EQ(frame.Weight(0), "0.14");
    for (int selected : {-1, 1, 21, 22, 23}) {
        frame.choice.selected = selected;
        frame.Register(1, "1234.5", "1", "0.70");
        frame.Run(10);
        EXPECT_EQ(frame.Weight(0), "0.14") << selected;
        EXPECT_EQ(frame.Weight(1), "0") << selected;
        EXPECT_EQ(frame.table.UnitVolume[1], 1234.5f) << selected;
        EXPECT_EQ(frame.table.TotalWeight, "0.14") << selected;
        EXPECT_EQ(frame.LargestLine(), " unit 2 :  0.7cm") << selected;
    }
    frame.choice.selected = -1;
    frame.Run(10);
    EXPECT_EQ(frame.Line(15), " g/cm3");
}

struct ModulusCase {
    const char* name;
    std::array<std::string, kUnitRows> mc;
    std::string line;  // report line 14
    // Names the row in test listings instead of dumping its bytes.
    friend void PrintTo(const ModulusCase& c, std::ostream* os) { *os << c.name; }
};

class LargestModulusTest : public testing::TestWithParam<ModulusCase> {};

TEST_P(LargestModulusTest, NamesTheUnit) {
    const ModulusCase& c = GetParam();
    UnitFrame frame;
    for (std::size_t r = 0; r < c.mc.size(); ++r) {
        frame.table.rows[r].UnitMc = c.mc[r];
    }
    frame.Run(10);
    EXPECT_EQ(frame.LargestLine(), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LargestModulusTest,
    testing::Values(
        ModulusCase{"AllEmptyNamesUnitTen", {}, " unit 10 :  0cm"},
        ModulusCase{"EqualModuliLaterWins", {"", "1.50", "", "", "1.50"}, " unit 5 :  1.5cm"},
        ModulusCase{"SecondRowOnly", {"", "0.85"}, " unit 2 :  0.85cm"},
        ModulusCase{"FirstIsLargest", {"3.00", "2.00", "1.00"}, " unit 1 :  3cm"},
        ModulusCase{"ValueFromSingle", {"", "", "1.20"}, " unit 3 :  1.2cm"},
        ModulusCase{"AllZeroNamesUnitTen",
                    {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                    " unit 10 :  0cm"},
        ModulusCase{"NegativeFirstRow",
                    {"-1.00", "", "", "", "", "", "", "", "", "-2.00"},
                    " unit 9 : -1cm"},
        // The comparison reads the leading number; the value needs the whole text to be one.
        ModulusCase{"TrailingTextCountsButKeepsValue", {"0.50", "2.00cm"}, " unit 2 :  0.5cm"}),
    [](const testing::TestParamInfo<ModulusCase>& info) { return info.param.name; });

TEST(ClearTest, ClearThenRegisterGivesTheInitialRow) {
    UnitFrame frame;
    std::array<ShapeInputs, kShapeCount> inputs;
    const std::array<std::string, 5> typed = {"12", "34", "56", "78", "90"};
    for (ShapeInputs& in : inputs) {
        in.Text = typed;
        in.txtN = "3";
        in.half = true;
    }
    frame.choice.chkDen = true;
    frame.choice.txtUser = "2.7";
    frame.Register(0, "10", "2", "1.50");
    frame.Register(9, "10", "2", "1.50");
    const std::string reportBefore = frame.report;

    ClearComposition(frame.table, frame.panel, inputs);
    for (const UnitRow& row : frame.table.rows) {
        EXPECT_EQ(row.UnitSyurui, "");
        EXPECT_EQ(row.UnitSunpo, "");
        EXPECT_EQ(row.UnitMc, "");
        EXPECT_EQ(row.UnitWeight, "0");
    }
    for (int r = 0; r < kUnitRows; ++r) {
        EXPECT_EQ(frame.table.UnitVolume[static_cast<std::size_t>(r)], 0.0f);
    }
    EXPECT_EQ(frame.table.TotalWeight, "0");
    EXPECT_EQ(frame.panel.Label0, "0");
    EXPECT_EQ(frame.panel.Label1, "0");
    EXPECT_EQ(frame.panel.Label2, "0");
    EXPECT_EQ(frame.panel.Label3, "0");
    EXPECT_EQ(frame.panel.Label4, "");
    EXPECT_EQ(frame.panel.Label5, "");
    EXPECT_EQ(frame.panel.lblN, "1");
    const std::array<int, kShapeCount> boxes = {5, 3, 4, 1, 5, 4};
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        EXPECT_EQ(inputs[k].txtN, "1");
        EXPECT_TRUE(inputs[k].half);
        for (std::size_t b = 0; b < 5; ++b) {
            const std::string untouched = typed[b];
            EXPECT_EQ(inputs[k].Text[b], b < static_cast<std::size_t>(boxes[k]) ? "0" : untouched)
                << "panel " << k << " Text" << b + 1;
        }
    }
    // The density controls and the report are the caller's and stay.
    EXPECT_TRUE(frame.choice.chkDen);
    EXPECT_EQ(frame.report, reportBefore);

    frame.Run(0);
    const UnitRow& row = frame.table.rows[0];
    EXPECT_EQ(row.UnitSyurui, "");
    EXPECT_EQ(row.UnitSunpo, " (1ヶ) [F=0]");
    EXPECT_EQ(row.UnitMc, "0");
    EXPECT_EQ(row.UnitWeight, "0");
    EXPECT_EQ(frame.LargestLine(), " unit 10 :  0cm");
}

// The CSV export: quoting by RFC 4180 for the texts that need it; the rest as shown, except the
// blank before a re-totalled weight. (The whole file is checked by the batch golden test.)
TEST(UnitTableCsvTest, QuotesWhatNeedsItAndDropsTheSignBlank) {
    UnitTable table;
    table.rows[0] = {"直方体", "100×50×10 (2ヶ) [F=15.0]", "0.38", " 0.72"};
    table.rows[1] = {"say \"x\"", "a,b", "line\nbreak", "1,5"};
    table.TotalWeight = "2.22";
    const std::string csv = UnitTableCsv(table, "任意 : 7,25");
    ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBFUnit,Tipe,Size,Mc,weight\r\n"));
    EXPECT_NE(csv.find("\r\nUnit1,直方体,100×50×10 (2ヶ) [F=15.0],0.38,0.72\r\n"),
              std::string::npos);
    EXPECT_NE(csv.find("\r\nUnit2,\"say \"\"x\"\"\",\"a,b\",\"line\nbreak\",\"1,5\"\r\n"),
              std::string::npos);
    EXPECT_NE(csv.find("\r\nUnit10,,,,0\r\n"), std::string::npos);
    EXPECT_TRUE(csv.ends_with("\r\n合計,,,,2.22\r\n材質,\"任意 : 7,25\",,,\r\n"));
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

// What the feeder window reads besides the shown rows: the S text at each registration, the
// unit the last report named, and the density the weights use.
TEST(UnitTableForTheFeeder, RegisteredSurfaceAndLargestUnitSurviveAsTheReportDoes) {
    UnitFrame frame("[DENSITY]\nN=0\nDEN(0)=SC450_7.8\n");
    frame.panel.Label2 = "1300";
    frame.Register(2, "3000", "1", "2.3");
    frame.panel.Label2 = "94.5";
    frame.Register(5, "100", "2", "0.8");
    EXPECT_EQ(frame.table.rows[2].RegisteredSurface, "1300");
    EXPECT_EQ(frame.table.rows[5].RegisteredSurface, "94.5");
    EXPECT_EQ(frame.table.rows[0].RegisteredSurface, "0");
    EXPECT_EQ(frame.table.LargestModulusUnit, 3);
    EXPECT_EQ(frame.LargestLine(), " unit 3 :  2.3cm");
    std::array<ShapeInputs, kShapeCount> inputs;
    ClearComposition(frame.table, frame.panel, inputs);
    EXPECT_EQ(frame.table.rows[2].RegisteredSurface, "0");
    EXPECT_EQ(frame.table.LargestModulusUnit, 3) << "the report still names unit 3";
    frame.Run(10);
    EXPECT_EQ(frame.table.LargestModulusUnit, 10) << "no modulus above 0: the last row";
}

TEST(UnitTableForTheFeeder, WeighingDensityIsTheDensityTheWeightsUse) {
    std::string settings = "[DENSITY]\nN=22\nDEN(0)=FC250_7.3\nDEN(1)=no density\n";
    for (int i = 2; i <= 22; ++i) {
        settings += "DEN(" + std::to_string(i) + ")=X_7.1\n";
    }
    UnitFrame frame(settings);
    EXPECT_EQ(WeighingDensity(frame.choice, frame.materials), 7.3);
    frame.choice.selected = 1;
    EXPECT_EQ(WeighingDensity(frame.choice, frame.materials), std::nullopt);  // "ity"
    frame.choice.selected = 20;
    EXPECT_EQ(WeighingDensity(frame.choice, frame.materials), 7.1);
    frame.choice.selected = 21;  // beyond the density slots: no weight is written
    EXPECT_EQ(WeighingDensity(frame.choice, frame.materials), std::nullopt);
    frame.choice.chkDen = true;
    frame.choice.txtUser = "7.256";
    EXPECT_EQ(WeighingDensity(frame.choice, frame.materials), 7.25);
    frame.choice.txtUser = "abc";
    EXPECT_EQ(WeighingDensity(frame.choice, frame.materials), 0.0);
}

}  // namespace
}  // namespace quorvel
