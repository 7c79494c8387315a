/*
 * Exercises WriteFileReplacing on real files and folders. Success is an empty optional and failure
 * is a message for the user; after a failure the tests also check that the old bytes are intact
 * and that the folder holds no extra entry. Bad paths come from a parameter table, while the
 * full-disk and read-only cases mount a small tmpfs over the scratch folder and are skipped where
 * mounting is refused.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include "composition/composition.h"
#include "composition/tests/test_support.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

const std::string kOldReport = "[構成]\r\n unit 1: 直方体(), Mc=0.50,  0.14kg\r\n";

// Appends whole 20-byte lines (in UTF-8) until the size is reached, so the result can run slightly
// over: 65536 asked gives 3277 lines, 65540 bytes.
std::string NewReport(std::size_t size) {
    std::string bytes;
    while (bytes.size() < size) {
        bytes += "[重量] \r\n 8.78kg\r\n";
    }
    return bytes;
}

// Counts direct children only, without descending; the empty braces become the end iterator.
std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(DefaultReportFileNameTest, IsDataAndTheShortDate) {
    EXPECT_EQ(DefaultReportFileName(Date{2014, 3, 5}), "Data_140305");
    EXPECT_EQ(DefaultReportFileName(Date{2000, 12, 31}), "Data_001231");
    EXPECT_EQ(DefaultReportFileName(Date{2109, 1, 1}), "Data_090101");
}

TEST(WriteFileReplacingTest, WritesAndReplacesWholeFiles) {
    test::TempDir dir;
    const std::string path = dir.file("Data_140305");
    EXPECT_EQ(WriteFileReplacing(path, kOldReport), std::nullopt);
    EXPECT_EQ(test::ReadBytes(path), kOldReport);

    // Sets a distinctive mode first, because a replacement made through a new file would otherwise
    // carry that file's own mode; the check comes after two replacements.
    chmod(path.c_str(), 0640);
    const std::string longer = NewReport(100'000);
    EXPECT_EQ(WriteFileReplacing(path, longer), std::nullopt);
    EXPECT_EQ(test::ReadBytes(path), longer);
    // Empty content is a valid report and must truncate the file, not count as an error.
    EXPECT_EQ(WriteFileReplacing(path, ""), std::nullopt);
    EXPECT_EQ(test::ReadBytes(path), "");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
    EXPECT_EQ(EntriesIn(dir.path()), 1u);  // no temporary file left

    // A link is followed: the file it names is replaced, the link stays.
    fs::create_symlink(path, dir.file("link.txt"));
    EXPECT_EQ(WriteFileReplacing(dir.file("link.txt"), kOldReport), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir.file("link.txt")));
    EXPECT_EQ(test::ReadBytes(path), kOldReport);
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
    // This folder serves two cases: it occupies the report's name, and the file inside it is used
    // as if it were a folder.
    fs::create_directory(dir.path() / "Data_140305.txt");
    test::WriteBytes(dir.file("Data_140305.txt/old.txt"), kOldReport);
    // An empty target is passed on as it is; joined to the scratch folder it would no longer test
    // a missing name.
    const std::string path = c.target.empty() ? "" : dir.file(c.target);
    // An empty optional compares unequal to any string, so an unexpected success fails here too.
    EXPECT_EQ(WriteFileReplacing(path, NewReport(1000)), c.reason);
    EXPECT_TRUE(fs::is_directory(dir.path() / "Data_140305.txt"));
    EXPECT_EQ(test::ReadBytes(dir.file("Data_140305.txt/old.txt")), kOldReport);
    // The one entry is the folder created above; a leftover temporary file would make it two.
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
    EXPECT_EQ(EntriesIn(dir.path() / "Data_140305.txt"), 1u);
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
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and hold only letters, digits and underscores.
                             return info.param.name;
                         });

// A full disk: the old file stays byte for byte and no half-written file is left.
TEST(WriteFileReplacingTest, FullDiskKeepsTheOldFile) {
    test::TempDir dir;
    const std::string mountPoint = dir.path().string();
    // The mount hides whatever the folder held before, so the old report has to be written after
    // it.
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=16k") != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                     << "); the full-disk case needs root";
    }
    // Declared after dir and so destroyed before it, which takes the mount away before the scratch
    // folder's own clean-up. MNT_DETACH lets the unmount go through even while something still
    // uses the mount.
    struct Unmount {
        std::string point;
        ~Unmount() { umount2(point.c_str(), MNT_DETACH); }
    } unmount{mountPoint};
    const std::string path = dir.file("Data_140305.txt");
    test::WriteBytes(path, kOldReport);
    // About 64 KiB cannot fit into the 16 KiB mount, whatever space the old report takes.
    const std::optional<std::string> reason = WriteFileReplacing(path, NewReport(64 * 1024));
    EXPECT_EQ(reason, "ディスクの空き容量が足りません。");
    EXPECT_EQ(test::ReadBytes(path), kOldReport);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
    // A report that fits still replaces it.
    EXPECT_EQ(WriteFileReplacing(path, "short\r\n"), std::nullopt);
    EXPECT_EQ(test::ReadBytes(path), "short\r\n");
}

// A folder the user may not write to: as root only a read-only file system refuses for real.
TEST(WriteFileReplacingTest, ReadOnlyFolderKeepsTheOldFile) {
    test::TempDir dir;
    const std::string mountPoint = dir.path().string();
    // With 64 KiB there is ample room for a few bytes, so a refusal below cannot come from lack of
    // space.
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno)
                     << "); the read-only case needs root";
    }
    struct Unmount {
        std::string point;
        ~Unmount() { umount2(point.c_str(), MNT_DETACH); }
    } unmount{mountPoint};
    const std::string path = dir.file("Data_140305.txt");
    // The old report must be in place before the remount, since nothing can be written afterwards.
    test::WriteBytes(path, kOldReport);
    // A remount changes only the flags of the existing mount, so source and type may be null. If
    // it fails the test stops here, as the write below would prove nothing; the guard still
    // unmounts on that early return.
    ASSERT_EQ(mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    EXPECT_EQ(WriteFileReplacing(path, "new\r\n"), "書き込む権限がありません。");
    EXPECT_EQ(test::ReadBytes(path), kOldReport);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

}  // namespace
}  // namespace quorvel
