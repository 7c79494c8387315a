/*
 * Pins the composition report and its default file name to exact text. One test takes the start-up
 * path, from an empty settings file through LoadMaterials and UpdateUnitTable to the returned
 * report; another hands CompositionReport filled-in rows, so the layout is checked apart from the
 * calculation.
 */
#include <gtest/gtest.h>

#include <string>

#include "composition/composition.h"

namespace quorvel {
namespace {

const std::string kBlanks82(82, ' ');

TEST(DefaultReportFileNameTest, IsDataAndTheShortDate) {
    EXPECT_EQ(DefaultReportFileName(Date{2014, 3, 5}), "Data_140305");
    EXPECT_EQ(DefaultReportFileName(Date{2000, 12, 31}), "Data_001231");
    // Only the last two digits of the year are kept, padded with a zero: 2109 gives 09.
    EXPECT_EQ(DefaultReportFileName(Date{2109, 1, 1}), "Data_090101");
}

// Start-up without a settings file: the selection of the one material runs a re-total.
TEST(ReportTest, StartUpReportByteForByte) {
    MaterialTable materials = LoadMaterials(ProfileFile{});
    UnitTable table;
    const DensityChoice choice{0, false, "1.0"};
    // Index 10 is one past the last row (0 to 9), so this run re-totals and registers no row.
    const std::string report =
        UpdateUnitTable(10, ResultPanel{}, choice, materials, table, Date{2014, 3, 5});
    std::string expected = "[構成]\r\n";
    for (int unit = 1; unit <= 10; ++unit) {
        // Of the two blanks before 0kg, one is the layout's and one belongs to the re-totalled
        // weight text " 0".
        expected += " unit " + std::to_string(unit) + ": (), Mc=,  0kg\r\n";
    }
    expected +=
        "\r\n"
        "[最大モジュラス]\r\n"
        " unit 10 :  0cm\r\n"
        "[材質 : 密度］\r\n"
        " FCD_7.0g/cm3\r\n"
        "[重量] \r\n"
        " 0kg" +
        kBlanks82 + "2014/03/05\r\n";
    EXPECT_EQ(report, expected);
    for (const UnitRow& row : table.rows) {
        EXPECT_EQ(row.UnitWeight, " 0");
    }
    EXPECT_EQ(table.TotalWeight, "0");
}

TEST(ReportTest, RowsShowTheirTextsAndTheDate) {
    UnitTable table;
    table.rows[0] = UnitRow{"円筒・円柱", "φ100x50 (2ヶ) [F=3.5]", "1.20", " 0.14"};
    // This weight has no leading blank, so the report shows just one before 2.1kg.
    table.rows[9] = UnitRow{"球", "φ80 (1ヶ) [F=?]", "1.33", "2.1"};
    const CompositionRun run{10, 1.33f, "任意 : 2.50", " 12.34"};
    const std::string report = CompositionReport(table, run, Date{1999, 12, 31});
    EXPECT_EQ(report.substr(0, report.find("\r\n unit 2:")),
              "[構成]\r\n unit 1: 円筒・円柱(φ100x50 (2ヶ) [F=3.5]), Mc=1.20,  0.14kg");
    EXPECT_NE(report.find("\r\n unit 10: 球(φ80 (1ヶ) [F=?]), Mc=1.33, 2.1kg\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(report.find("\r\n unit 10 :  1.33cm\r\n[材質 : 密度］\r\n 任意 : 2.50g/cm3\r\n"),
              std::string::npos);
    EXPECT_TRUE(report.ends_with("[重量] \r\n 12.34kg" + kBlanks82 + "1999/12/31\r\n"));
}

}  // namespace
}  // namespace quorvel
