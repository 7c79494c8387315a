// Hostile settings files: bytes that are no text, N at the edge of 16 bits with every key
// missing, a settings path that is a folder or cannot be read.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "composition/text_encoding.h"
#include "platform/platform.h"
#include "tests/hostile/hostile_support.h"

namespace quorvel::hostile {
namespace {

using namespace std::string_literals;

struct BadBytesCase {
    const char* name;
    std::string file;
    std::vector<std::string> entries;  // as MatCombo lists them; "*" ends with the rest unchecked
    std::string firstDensity;          // DensityTable slot 0
};

const std::vector<BadBytesCase> kBadBytes = {
    // A value ends at its first NUL, as the platform reader hands back a C string.
    {"nul_cuts_the_value", "[DENSITY]\r\nN=0\r\nDEN(0)=AB\0CD 7.3\r\n"s, {"AB"}, "AB"},
    {"control_characters_stay",
     "[DENSITY]\r\nN=0\r\nDEN(0)=FC\x01\x1b 7.3\r\n",
     {"FC\x01\x1b 7.3"},
     "7.3"},
    {"nul_in_a_key_line",
     "[DENSITY]\r\nN=1\r\nDEN\0(0)=X 1.0\r\nDEN(1)=Y 2.0\r\n"s,
     {"FCD_7.0", "Y 2.0"},
     "7.0"},
    {"lone_cr_line_ends",
     "[DENSITY]\rN=1\rDEN(0)=A 1.0\rDEN(1)=B 2.0\r",
     {"A 1.0", "B 2.0"},
     "1.0"},
    {"garbage_before_the_section",
     "\x89PNG\r\n\x1a\n\xff\xff\r\n[DENSITY]\nN=0\nDEN(0)=FC 7.2\n",
     {"FC 7.2"},
     "7.2"},
    {"only_garbage", "\xff\xfe\x00\x01\x80\x81"s, {"FCD_7.0"}, "7.0"},
    {"bom_then_garbage", "\xef\xbb\xbf[DENSITY]\nN=0\nDEN(0)=\xff\xfe 7.1\n", {"*"}, "7.1"},
    {"invalid_utf8_read_as_cp932",
     "[DENSITY]\nN=0\nDEN(0)=\x83\x5c\x81\x40\xff 7.1\n",
     {"*"},
     "7.1"},
};

class BadBytesTest : public testing::TestWithParam<BadBytesCase> {};

TEST_P(BadBytesTest, ListsWhatTheFileSaysInValidText) {
    const BadBytesCase& c = GetParam();
    model::MainModel m = StartedModel(c.file);
    const std::vector<std::string>& entries = m.Materials();
    if (c.entries != std::vector<std::string>{"*"}) {
        EXPECT_EQ(entries, c.entries);
    }
    for (const std::string& entry : entries) {
        EXPECT_TRUE(IsValidUtf8(entry)) << entry;
    }
    const MaterialTable table = LoadMaterials(ProfileFileFromBytes(c.file));
    ASSERT_TRUE(table.densityTable[0].has_value());
    EXPECT_EQ(*table.densityTable[0], c.firstDensity);
    // Start-up selected the first entry and wrote its report.
    EXPECT_EQ(m.SelectedMaterial(), 0);
    EXPECT_NE(m.ReportText().find(" " + entries[0] + "g/cm3\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, BadBytesTest, testing::ValuesIn(kBadBytes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFileTest, CodePage932ReplacesBytesThatDoNotDecode) {
    // 0x83 0x5C is "ソ" (its trail byte is a backslash), 0x81 0x40 the ideographic space, 0xFF
    // no character at all.
    const MaterialTable table =
        LoadMaterials(ProfileFileFromBytes("[DENSITY]\nN=0\nDEN(0)=\x83\x5c\x81\x40\xff 7.1\n"));
    ASSERT_EQ(table.entries.size(), 1u);
    EXPECT_EQ(table.entries[0], "ソ\u3000\uFFFD 7.1");
}

TEST(SettingsFileTest, LargestNWithEveryKeyMissingListsTheDefaultEverywhere) {
    model::MainModel m = StartedModel("[DENSITY]\r\nN=32767\r\n");
    ASSERT_EQ(m.Materials().size(), 32768u);
    for (const std::string& entry : m.Materials()) {
        ASSERT_EQ(entry, "FCD_7.0");
    }
    EXPECT_EQ(m.SelectedMaterial(), 0);
    EXPECT_NE(m.ReportText().find(" FCD_7.0g/cm3\r\n"), std::string::npos);
    // The last entry can be chosen; it has no density slot, so no weight text changes.
    const std::string weightBefore = TextOf(m, "UnitWeight(0)");
    m.SelectMaterial(32767);
    EXPECT_EQ(m.SelectedMaterial(), 32767);
    EXPECT_EQ(TextOf(m, "MatCombo"), "FCD_7.0");
    EXPECT_EQ(TextOf(m, "UnitWeight(0)"), weightBefore);
    // A position beyond the list is no choice at all.
    m.SelectMaterial(32768);
    EXPECT_EQ(m.SelectedMaterial(), 32767);
}

TEST(SettingsFileTest, NBeyondSixteenBitsListsNothingAndRunsNoReTotal) {
    for (const char* n : {"32768", "-32769", "99999999999999999999999", "-1"}) {
        model::MainModel m =
            StartedModel("[DENSITY]\r\nN=" + std::string(n) + "\r\nDEN(0)=A 1.0\r\n");
        EXPECT_TRUE(m.Materials().empty()) << n;
        EXPECT_EQ(m.SelectedMaterial(), -1) << n;
        EXPECT_EQ(m.ReportText(), "") << n;
    }
}

// What start-up lists when there is no readable settings file.
std::vector<std::string> MaterialsWithoutFile() {
    return LoadMaterials(ProfileFileFromBytes("")).entries;
}

TEST(SettingsFileTest, AFolderReadsAsNoFile) {
    TempDir dir;
    ASSERT_EQ(mkdir(dir.File("Quorvel.INI").c_str(), 0755), 0);
    WriteBytes(dir.File("Quorvel.INI") + "/DEN", "[DENSITY]\nN=3\n");
    EXPECT_EQ(LoadMaterials(LoadProfileFile(dir.File("Quorvel.INI"))).entries,
              MaterialsWithoutFile());
    EXPECT_EQ(MaterialsWithoutFile(), std::vector<std::string>{"FCD_7.0"});
}

// Root reads every file whatever its rights; CTest runs these through setpriv as nobody
// (test hostile_unprivileged).
#define SKIP_AS_ROOT()                                                                  \
    if (IsRoot()) {                                                                     \
        GTEST_SKIP() << "root reads everything; run as an unprivileged user (setpriv)"; \
    }

TEST(UnprivilegedTest, AnUnreadableSettingsFileReadsAsNoFile) {
    SKIP_AS_ROOT();
    TempDir dir;
    const std::string path = dir.File("Quorvel.INI");
    WriteBytes(path, "[DENSITY]\nN=1\nDEN(0)=A 1.0\nDEN(1)=B 2.0\n");
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    ASSERT_EQ(ReadBytes(path), "") << "the file must really be unreadable";
    model::MainModel m([] { return Date{2024, 2, 29}; });
    m.LoadMaterials(LoadProfileFile(path));
    EXPECT_EQ(m.Materials(), MaterialsWithoutFile());
    EXPECT_EQ(m.SelectedMaterial(), 0);
}

TEST(UnprivilegedTest, ASettingsFileInAFolderThatCannotBeEnteredReadsAsNoFile) {
    SKIP_AS_ROOT();
    TempDir dir;
    ASSERT_EQ(mkdir(dir.File("closed").c_str(), 0755), 0);
    const std::string path = dir.File("closed/Quorvel.INI");
    WriteBytes(path, "[DENSITY]\nN=1\nDEN(0)=A 1.0\nDEN(1)=B 2.0\n");
    ASSERT_EQ(chmod(dir.File("closed").c_str(), 0), 0);
    EXPECT_EQ(LoadMaterials(LoadProfileFile(path)).entries, MaterialsWithoutFile());
}

}  // namespace
}  // namespace quorvel::hostile
