#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/platform.h"
#include "tests/support/scratch_files.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

const std::string kOldReport = "[構成]\r\n unit 1: 直方体(), Mc=0.50,  0.14kg\r\n";

std::string NewReport(std::size_t size) {
    std::string bytes;
    while (bytes.size() < size) {
        bytes += "[重量] \r\n 8.78kg\r\n";
    }
    return bytes;
}

std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(WriteFileReplacingTest, WritesAndReplacesWholeFiles) {
    test::TempDir dir;
    const std::string path = dir.File("Data_140305");
    EXPECT_EQ(WriteFileReplacing(path, kOldReport), std::nullopt);
    EXPECT_EQ(test::ReadBytes(path), kOldReport);

    chmod(path.c_str(), 0640);
    const std::string longer = NewReport(100'000);
    EXPECT_EQ(WriteFileReplacing(path, longer), std::nullopt);
    EXPECT_EQ(test::ReadBytes(path), longer);
    EXPECT_EQ(WriteFileReplacing(path, ""), std::nullopt);
    EXPECT_EQ(test::ReadBytes(path), "");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);  // no temporary file left

    // A link is followed: the file it names is replaced, the link stays.
    fs::create_symlink(path, dir.File("link.txt"));
    EXPECT_EQ(WriteFileReplacing(dir.File("link.txt"), kOldReport), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir.File("link.txt")));
    EXPECT_EQ(test::ReadBytes(path), kOldReport);
}

// A new file gets the rights of any new file: 0666 less the umask, as the kernel applies it.
TEST(WriteFileReplacingTest, ANewFileTakesTheUmask) {
    test::TempDir dir;
    const mode_t previous = umask(027);
    const std::optional<std::string> reason = WriteFileReplacing(dir.File("Data_140305"), "x");
    umask(previous);
    EXPECT_EQ(reason, std::nullopt);
    EXPECT_EQ(fs::status(dir.File("Data_140305")).permissions(), fs::perms(0640));
}

struct FailureCase {
    const char* name;
    std::string target;  // relative to the scratch folder
    std::string reason;
    // Names the row in test listings instead of dumping its bytes.
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class WriteFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(WriteFailureTest, ReportsAndLeavesNothingBehind) {
    const FailureCase& c = GetParam();
    test::TempDir dir;
    fs::create_directory(dir.File("Data_140305.txt"));
    test::WriteBytes(dir.File("Data_140305.txt/old.txt"), kOldReport);
    const std::string path = c.target.empty() ? "" : dir.File(c.target);
    EXPECT_EQ(WriteFileReplacing(path, NewReport(1000)), c.reason);
    EXPECT_TRUE(fs::is_directory(dir.File("Data_140305.txt")));
    EXPECT_EQ(test::ReadBytes(dir.File("Data_140305.txt/old.txt")), kOldReport);
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
    EXPECT_EQ(EntriesIn(dir.File("Data_140305.txt")), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, WriteFailureTest,
                         testing::Values(FailureCase{"EmptyPath", "", "ファイル名がありません。"},
                                         FailureCase{"PathIsAFolder", "Data_140305.txt",
                                                     "同じ名前のフォルダーがあります。"},
                                         FailureCase{"FolderMissing", "missing/Data_140305.txt",
                                                     "保存先のフォルダーがありません。"},
                                         FailureCase{"FileAsFolder", "Data_140305.txt/old.txt/x",
                                                     "保存先のフォルダーがありません。"}),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             return info.param.name;
                         });

// A full disk: the old file stays byte for byte and no half-written file is left.
TEST(WriteFileReplacingTest, FullDiskKeepsTheOldFile) {
    test::SmallTmpfs disk("16k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Reason() << "; the full-disk case needs root";
    }
    const std::string path = disk.File("Data_140305.txt");
    test::WriteBytes(path, kOldReport);
    const std::optional<std::string> reason = WriteFileReplacing(path, NewReport(64 * 1024));
    EXPECT_EQ(reason, "ディスクの空き容量が足りません。");
    EXPECT_EQ(test::ReadBytes(path), kOldReport);
    EXPECT_EQ(EntriesIn(disk.Path()), 1u);
    // A report that fits still replaces it.
    EXPECT_EQ(WriteFileReplacing(path, "short\r\n"), std::nullopt);
    EXPECT_EQ(test::ReadBytes(path), "short\r\n");
}

// A folder the user may not write to: as root only a read-only file system refuses for real.
TEST(WriteFileReplacingTest, ReadOnlyFolderKeepsTheOldFile) {
    test::SmallTmpfs disk("64k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Reason() << "; the read-only case needs root";
    }
    const std::string path = disk.File("Data_140305.txt");
    test::WriteBytes(path, kOldReport);
    ASSERT_TRUE(disk.RemountReadOnly()) << disk.Reason();
    EXPECT_EQ(WriteFileReplacing(path, "new\r\n"), "書き込む権限がありません。");
    EXPECT_EQ(test::ReadBytes(path), kOldReport);
    EXPECT_EQ(EntriesIn(disk.Path()), 1u);
}

// Another writer fills the temporary file by its name; its failure keeps the old file and leaves
// no temporary file behind.
TEST(WriteFileReplacingTest, AWriterOfItsOwnFollowsTheSameRule) {
    test::TempDir dir;
    const std::string target = dir.File("window.pdf");
    test::WriteBytes(target, "old");
    const auto byName = [](const std::string& bytes) {
        return [bytes](int, const std::string& temporaryPath) -> std::optional<std::string> {
            test::WriteBytes(temporaryPath, bytes);
            return std::nullopt;
        };
    };
    EXPECT_EQ(WriteFileReplacing(target, byName("%PDF-1.4 new")), std::nullopt);
    EXPECT_EQ(test::ReadBytes(target), "%PDF-1.4 new");
    const auto failing = [](int fd, const std::string&) -> std::optional<std::string> {
        EXPECT_EQ(write(fd, "half", 4), 4);
        return "PDF ファイルを書き終えられませんでした。";
    };
    EXPECT_EQ(WriteFileReplacing(target, failing), "PDF ファイルを書き終えられませんでした。");
    EXPECT_EQ(test::ReadBytes(target), "%PDF-1.4 new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// The folders of the last session: made with their parents, private to the user; a file in the
// way is a reason.
TEST(CreateFoldersTest, MakesTheMissingFoldersPrivate) {
    test::TempDir dir;
    const std::string folder = dir.File("state/quorvel");
    EXPECT_EQ(CreateFolders(folder), std::nullopt);
    EXPECT_EQ(CreateFolders(folder), std::nullopt) << "an existing folder is fine";
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    test::WriteBytes(dir.File("file"), "x");
    EXPECT_TRUE(CreateFolders(dir.File("file/quorvel")));
    EXPECT_TRUE(CreateFolders(dir.File("file")));
}

}  // namespace
}  // namespace quorvel
