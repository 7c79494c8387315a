// Saving the report where it cannot be written: a full disk (a 16 KiB tmpfs), a missing folder,
// a path that is a folder, a folder without write rights. Each save ends with a warning that
// names the file and a reason, and every file that was there before is left byte for byte.
// (Never /dev/full: a rename over it would replace the device.)

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/hostile/hostile_support.h"

namespace quorvel::hostile {
namespace {

const std::string kOldReport =
    "[構成]\r\n unit 1: 直方体(100×50×10 (1ヶ) [F=15.0]), Mc=0.38, 0.36kg\r\n";

// A model whose report area holds `bytes` of text (the designer typed into it after the run).
model::MainModel WithReport(std::size_t bytes) {
    model::MainModel m = StartedModel(kTwoMaterials);
    std::string text = m.ReportText();
    while (text.size() < bytes) {
        text += "鋳造方案 メモ 0123456789\r\n";
    }
    m.EditReport(text);
    return m;
}

void ExpectWarningFor(const std::optional<std::string>& warning, const std::string& path) {
    ASSERT_TRUE(warning.has_value()) << "the save must fail";
    EXPECT_NE(warning->find(path), std::string::npos) << *warning;
    EXPECT_GT(warning->size(), path.size() + 10) << "a reason follows the name: " << *warning;
}

TEST(SaveTest, OntoAFullDiskKeepsTheOldFile) {
    SmallTmpfs disk;
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Reason();
    }
    const std::string path = disk.Path() + "/Data_240229";
    WriteBytes(path, kOldReport);
    disk.Fill("filler");
    const std::string before = ListFolder(disk.Path());
    const model::MainModel m = WithReport(64 * 1024);
    ExpectWarningFor(m.SaveReport(path), path);
    EXPECT_EQ(ReadBytes(path), kOldReport);
    EXPECT_EQ(ListFolder(disk.Path()), before) << "no temporary file may be left behind";
}

TEST(SaveTest, ANewFileOnAFullDiskIsNotCreated) {
    SmallTmpfs disk;
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Reason();
    }
    disk.Fill("filler");
    const std::string before = ListFolder(disk.Path());
    const std::string path = disk.Path() + "/new.txt";
    ExpectWarningFor(WithReport(64 * 1024).SaveReport(path), path);
    EXPECT_EQ(ListFolder(disk.Path()), before);
}

TEST(SaveTest, AReportThatJustFitsIsWrittenWhole) {
    SmallTmpfs disk;
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Reason();
    }
    const std::string path = disk.Path() + "/Data_240229";
    WriteBytes(path, kOldReport);
    const model::MainModel m = WithReport(4 * 1024);
    EXPECT_EQ(m.SaveReport(path), std::nullopt);
    EXPECT_EQ(ReadBytes(path), m.ReportText());
}

TEST(SaveTest, IntoAMissingFolderCreatesNothing) {
    TempDir dir;
    const std::string path = dir.File("missing/Data_240229");
    ExpectWarningFor(WithReport(0).SaveReport(path), path);
    EXPECT_EQ(ListFolder(dir.Path()), "");
}

TEST(SaveTest, OntoAFolderLeavesTheFolderAndItsFiles) {
    TempDir dir;
    const std::string path = dir.File("Data_240229");
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    WriteBytes(path + "/inside.txt", kOldReport);
    ExpectWarningFor(WithReport(0).SaveReport(path), path);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(ReadBytes(path + "/inside.txt"), kOldReport);
    EXPECT_EQ(ListFolder(dir.Path()), "Data_240229\n");
}

TEST(SaveTest, OntoAPipeLeavesThePipe) {
    // A rename would replace a named pipe (or a device node) with a plain file.
    TempDir dir;
    const std::string path = dir.File("Data_240229");
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    ExpectWarningFor(WithReport(0).SaveReport(path), path);
    struct stat info {};
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(ListFolder(dir.Path()), "Data_240229\n");
}

TEST(SaveTest, AnEmptyNameIsRefused) {
    const auto warning = WithReport(0).SaveReport("");
    ASSERT_TRUE(warning.has_value());
    EXPECT_FALSE(warning->empty());
}

TEST(UnprivilegedTest, IntoAFolderWithoutWriteRightsKeepsTheOldFile) {
    if (IsRoot()) {
        GTEST_SKIP() << "root writes everywhere; run as an unprivileged user (setpriv)";
    }
    TempDir dir;
    const std::string path = dir.File("Data_240229");
    WriteBytes(path, kOldReport);
    ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
    ExpectWarningFor(WithReport(1024).SaveReport(path), path);
    EXPECT_EQ(ReadBytes(path), kOldReport);
    EXPECT_EQ(ListFolder(dir.Path()), "Data_240229\n");
}

TEST(UnprivilegedTest, OverAReadOnlyFileInAWritableFolder) {
    // The folder would allow the rename, yet a file the user may not write is refused and kept.
    if (IsRoot()) {
        GTEST_SKIP() << "root writes everywhere; run as an unprivileged user (setpriv)";
    }
    TempDir dir;
    const std::string path = dir.File("Data_240229");
    WriteBytes(path, kOldReport);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    const auto warning = WithReport(1024).SaveReport(path);
    ExpectWarningFor(warning, path);
    EXPECT_TRUE(warning->ends_with("読み取り専用のファイルです。")) << *warning;
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0444u);
    chmod(path.c_str(), 0644);
    EXPECT_EQ(ReadBytes(path), kOldReport);
    EXPECT_EQ(ListFolder(dir.Path()), "Data_240229\n");
}

}  // namespace
}  // namespace quorvel::hostile
