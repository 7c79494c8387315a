/*
 * Checks how a settings file becomes the material table, going through real files in a temporary
 * directory, through bytes in memory and through the settings file in the source tree. A table of
 * small files pins the defaults, the range of N and the cutting of density texts. Separate tests
 * cover lists longer than the density slots and require the sample's densities to be usable
 * numbers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "composition/composition.h"
#include "composition/tests/test_support.h"
#include "numbers/numbers.h"
#include "platform/platform.h"

namespace quorvel {
namespace {

struct MaterialsCase {
    const char* name;
    std::optional<std::string> file;  // none: there is no settings file
    std::vector<std::string> entries;
    // An element without a value demands an unset slot, which is not the same as a slot holding
    // empty text.
    std::vector<std::optional<std::string>> densities;  // slots 0.. as far as listed
    float materialLast;
    // Names the row in test listings instead of dumping its bytes.
    friend void PrintTo(const MaterialsCase& c, std::ostream* os) { *os << c.name; }
};

// N is the index of the last entry, hence count - 1. Entry 12 reads "M12_2.5", so its density text
// is "2.5".
std::string Numbered(int count) {
    std::string file = "[DENSITY]\nN=" + std::to_string(count - 1) + "\n";
    for (int i = 0; i < count; ++i) {
        file += "DEN(" + std::to_string(i) + ")=M" + std::to_string(i) + "_" +
                std::to_string(i % 10) + ".5\n";
    }
    return file;
}

// Must build the same entry texts as Numbered, or the comparison of the lists fails.
std::vector<std::string> NumberedEntries(int count) {
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i) {
        entries.push_back("M" + std::to_string(i) + "_" + std::to_string(i % 10) + ".5");
    }
    return entries;
}

class LoadMaterialsTest : public testing::TestWithParam<MaterialsCase> {};

TEST_P(LoadMaterialsTest, ListsEntriesAndDensities) {
    const MaterialsCase& c = GetParam();
    test::TempDir dir;
    const std::string path = dir.File("Quorvel.INI");
    // When the row has no file, nothing is written and the load runs on a path that does not
    // exist.
    if (c.file) {
        test::WriteBytes(path, *c.file);
    }
    const MaterialTable table = LoadMaterials(LoadProfileFile(path));
    EXPECT_EQ(table.entries, c.entries);
    // Slots past the end of the row's list are not compared, so a row ends with kNone where it
    // must show that filling stopped.
    for (std::size_t i = 0; i < c.densities.size(); ++i) {
        EXPECT_EQ(table.densityTable[i], c.densities[i]) << "slot " << i;
    }
    // Loading leaves the custom density unset whatever the file holds.
    EXPECT_FALSE(table.customDensity.has_value());
    EXPECT_EQ(table.materialLast, c.materialLast);
}

const std::optional<std::string> kNone;

// In TwoWithOneKey, N=2 asks for three entries and the two missing keys take the default
// "FCD_7.0". BeyondSixteenBits returns before the loop, yet materialLast already holds 40000. In
// PaddedAndQuoted the quotes keep the blanks in the entry, and only the density text is taken from
// a trimmed view, so "  SCS 13_7.9 " still gives "7.9". The ideographic space at the end of a
// value survives the profile reader, which trims just spaces and tabs, and is likewise dropped for
// the density.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadMaterialsTest,
    testing::Values(
        MaterialsCase{"NoFile", std::nullopt, {"FCD_7.0"}, {"7.0", kNone}, 0},
        MaterialsCase{"NoSection", "[OTHER]\nN=3\n", {"FCD_7.0"}, {"7.0", kNone}, 0},
        MaterialsCase{
            "NotANumber", "[DENSITY]\nN=many\nDEN(0)=FC250_7.3\n", {"FC250_7.3"}, {"7.3"}, 0},
        MaterialsCase{"TwoWithOneKey",
                      "[DENSITY]\nN=2\nDEN(0)=AC4C_2.7\n",
                      {"AC4C_2.7", "FCD_7.0", "FCD_7.0"},
                      {"2.7", "7.0", "7.0", kNone},
                      2},
        MaterialsCase{"ZeroWithTwoKeys",
                      "[DENSITY]\nN=0\nDEN(0)=FC250_7.3\nDEN(1)=AC4C_2.7\n",
                      {"FC250_7.3"},
                      {"7.3", kNone},
                      0},
        MaterialsCase{
            "MinusOneListsNothing", "[DENSITY]\nN=-1\nDEN(0)=FC250_7.3\n", {}, {kNone}, -1},
        MaterialsCase{
            "BeyondSixteenBits", "[DENSITY]\nN=40000\nDEN(0)=FC250_7.3\n", {}, {kNone}, 40000},
        MaterialsCase{"BelowSixteenBits", "[DENSITY]\nN=-32769\n", {}, {kNone}, -32769},
        MaterialsCase{"PaddedAndQuoted",
                      "[DENSITY]\nN=3\nDEN(0)=  FC250_7.3  \nDEN(1)=\"  SCS 13_7.9 \"\n"
                      "DEN(2)='ＡＣ４Ｃ_2.7\xE3\x80\x80'\nDEN(3)=\"\"\n",
                      {"FC250_7.3", "  SCS 13_7.9 ", "ＡＣ４Ｃ_2.7\xE3\x80\x80", ""},
                      {"7.3", "7.9", "2.7", ""},
                      3},
        MaterialsCase{"ShortEntryIsItsDensity",
                      "[DENSITY]\nN=1\nDEN(0)=7\nDEN(1)=鋳鉄7.1\n",
                      {"7", "鋳鉄7.1"},
                      {"7", "7.1"},
                      1},
        MaterialsCase{"LastThreeAreCharactersNotBytes",
                      "[DENSITY]\nN=0\nDEN(0)=比重は七点三\n",
                      {"比重は七点三"},
                      {"七点三"},
                      0},
        MaterialsCase{"Cp932File",
                      test::ToCp932("[DENSITY]\r\nN=1\r\nDEN(0)=ねずみ鋳鉄FC250_7.3\r\n"
                                    "DEN(1)=アルミ　AC4C_2.7　\r\n"),
                      {"ねずみ鋳鉄FC250_7.3", "アルミ　AC4C_2.7　"},
                      {"7.3", "2.7"},
                      1}),
    [](const testing::TestParamInfo<MaterialsCase>& info) { return info.param.name; });

// All 26 entries are listed, but those from index 21 on have no density slot. Slot 20 is the last
// one and holds "0.5", from "M20_0.5".
TEST(LoadMaterialsTest, SlotsEndAtTwenty) {
    const MaterialTable table = LoadMaterials(ProfileFileFromBytes(Numbered(26)));
    EXPECT_EQ(table.entries, NumberedEntries(26));
    EXPECT_EQ(table.densityTable[20], "0.5");
    EXPECT_EQ(table.densityTable[9], "9.5");
    EXPECT_EQ(table.densityTable.size(), 21u);
}

// Every material of the shipped sample has a density slot that reads as a number.
TEST(LoadMaterialsTest, SampleSettingsFileListsWeighableMaterials) {
    const MaterialTable table = LoadMaterials(LoadProfileFile(QUORVEL_SOURCE_DIR "/Quorvel.INI"));
    ASSERT_GE(table.entries.size(), 10u);
    // Stops the test before the loop below could index past the end of the density slots.
    ASSERT_LE(table.entries.size(), static_cast<std::size_t>(kDensitySlots));
    // The check for at least ten entries has to come first, as size() - 1 would wrap around on an
    // empty list.
    EXPECT_EQ(table.materialLast, static_cast<float>(table.entries.size() - 1));
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        // Has to be an ASSERT, because the next line dereferences the slot.
        ASSERT_TRUE(table.densityTable[i].has_value()) << table.entries[i];
        const std::optional<double> density = ReadNumberStrict(*table.densityTable[i]);
        ASSERT_TRUE(density.has_value()) << table.entries[i];
        EXPECT_GT(*density, 2.0) << table.entries[i];
        EXPECT_LT(*density, 9.0) << table.entries[i];
    }
    EXPECT_EQ(table.entries[1], "FC250_7.3");
}

}  // namespace
}  // namespace quorvel
