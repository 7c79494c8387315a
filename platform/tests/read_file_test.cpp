#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quorvel
