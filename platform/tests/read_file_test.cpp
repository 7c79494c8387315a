#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "platform/platform.h"
#include "tests/support/scratch_files.h"

namespace quorvel {
namespace {

TEST(ReadRegularFileTest, MissingFolderOrUnreadableFileReadsEmpty) {
    test::TempDir dir;
    EXPECT_EQ(ReadRegularFile(dir.File("Quorvel.INI")), std::nullopt);
    EXPECT_EQ(ReadRegularFile(dir.Path()), std::nullopt);
    EXPECT_EQ(LoadProfileFile(dir.File("Quorvel.INI")).GetString("DENSITY", "N", "none"), "none");
    EXPECT_EQ(LoadProfileFile(dir.Path()).GetString("DENSITY", "N", "none"), "none");
    EXPECT_EQ(LoadProfileFile("").GetString("DENSITY", "N", "none"), "none");
    test::WriteBytes(dir.File("Quorvel.INI"), "[DENSITY]\r\nN=3\r\n");
    EXPECT_EQ(LoadProfileFile(dir.File("Quorvel.INI")).GetInt("DENSITY", "N", 0), 3);
}

// Bytes that do not decode become U+FFFD one by one and the rest still decodes.
TEST(Cp932DecoderTest, ReplacesWhatDoesNotDecodeAndGoesOn) {
    Cp932Decoder decoder;
    EXPECT_EQ(decoder.Decode("FC250 \x82\xCB\x82\xB8\x82\xDD"), "FC250 ねずみ");
    EXPECT_EQ(decoder.Decode("\x82\xA0\xFF\x82\xA2"), "あ\xEF\xBF\xBDい");
    EXPECT_EQ(decoder.Decode("7.3\x82"), "7.3\xEF\xBF\xBD");  // a lead byte at the very end
    EXPECT_EQ(decoder.Decode(""), "");
}

// A file to open: at most the bytes asked for, or the reason it cannot be read. A named pipe
// is turned away at once instead of waiting for a writer.
TEST(ReadFileUpToTest, BytesUpToTheLimitOrTheReason) {
    test::TempDir dir;
    test::WriteBytes(dir.File("a.quorvel"), "0123456789");
    EXPECT_EQ(ReadFileUpTo(dir.File("a.quorvel"), 100).bytes, "0123456789");
    EXPECT_EQ(ReadFileUpTo(dir.File("a.quorvel"), 4).bytes, "0123");
    ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {dir.File("missing.quorvel"), "ファイルがありません。"},
        {dir.File("a.quorvel/x"), "ファイルがありません。"},
        {dir.Path(), "フォルダーです。"},
        {dir.File("pipe"), "通常のファイルではありません。"},
        {"", "ファイル名がありません。"},
    };
    for (const auto& c : cases) {
        const FileBytes read = ReadFileUpTo(c.path, 100);
        EXPECT_FALSE(read.bytes) << c.path;
        EXPECT_EQ(read.reason, c.reason) << c.path;
    }
}

}  // namespace
}  // namespace quorvel
