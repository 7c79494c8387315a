/*
 * Feeds bytes to the profile reader and checks what its lookups return. The first table covers the
 * line format and the choice of encoding, a second one the cut of long values, and single tests
 * cover integers, random bytes and the longest material list. Most inputs are built in memory, and
 * the code page 932 ones are converted from UTF-8 literals, so expected values can be written in
 * UTF-8 throughout.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "composition/composition.h"
#include "composition/tests/test_support.h"
#include "composition/text_encoding.h"
#include "platform/platform.h"

namespace quorvel {
namespace {

using namespace std::string_literals;

// Passed as the fallback so that a missing key differs from a key with an empty value.
constexpr std::string_view kMissing = "<missing>";

struct LookupCase {
    const char* name;
    std::string bytes;
    std::string section;
    std::string key;
    std::string expected;  // kMissing: the fallback comes back
    // Names the row in test listings instead of dumping its bytes.
    friend void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }
};

class ProfileLookupTest : public testing::TestWithParam<LookupCase> {};

TEST_P(ProfileLookupTest, FindsTheValue) {
    const LookupCase& c = GetParam();
    const ProfileFile profile = ProfileFileFromBytes(c.bytes);
    EXPECT_EQ(profile.GetString(c.section, c.key, kMissing), c.expected);
}

// A value is trimmed before its quotes are removed, so blanks inside the quotes survive. In
// RepeatedSectionAddsNothing the second header fails to add a section, and the lines below it are
// dropped instead of being merged into the first. ValueEndsAtNul needs the s suffix, without which
// the literal itself would end at the NUL. The two rows with invalid bytes take different paths:
// with a byte order mark the text is repaired as UTF-8, without one it is decoded as code page
// 932.
INSTANTIATE_TEST_SUITE_P(
    Format, ProfileLookupTest,
    testing::Values(
        LookupCase{"Plain", "[DENSITY]\nDEN(0)=FC250_7.3\n", "DENSITY", "DEN(0)", "FC250_7.3"},
        LookupCase{"CrLf", "[DENSITY]\r\nDEN(0)=FC250_7.3\r\n", "DENSITY", "DEN(0)", "FC250_7.3"},
        LookupCase{"NoNewlineAtEnd", "[DENSITY]\nDEN(0)=AC4C_2.7", "DENSITY", "DEN(0)", "AC4C_2.7"},
        LookupCase{"NamesIgnoreCase", "[density]\nden(0)=x\n", "DENSITY", "DEN(0)", "x"},
        LookupCase{"LookupIgnoresCase", "[DENSITY]\nDEN(0)=x\n", "Density", "dEn(0)", "x"},
        LookupCase{"BlanksAroundNamesAndValue", "  [ DENSITY ]  \n  DEN(0)  =  \t FC 250_7.3 \t\n",
                   "DENSITY", "DEN(0)", "FC 250_7.3"},
        LookupCase{"DoubleQuotesKeepInnerBlanks", "[DENSITY]\nDEN(0)=\" FC250_7.3 \"\n", "DENSITY",
                   "DEN(0)", " FC250_7.3 "},
        LookupCase{"SingleQuotes", "[DENSITY]\nDEN(0)='AC4C_2.7'\n", "DENSITY", "DEN(0)",
                   "AC4C_2.7"},
        LookupCase{"UnmatchedQuotesStay", "[DENSITY]\nDEN(0)=\"AC4C_2.7'\n", "DENSITY", "DEN(0)",
                   "\"AC4C_2.7'"},
        LookupCase{"LoneQuoteStays", "[DENSITY]\nDEN(0)=\"\n", "DENSITY", "DEN(0)", "\""},
        LookupCase{"EmptyValue", "[DENSITY]\nDEN(0)=\n", "DENSITY", "DEN(0)", ""},
        LookupCase{"ValueWithEquals", "[DENSITY]\nDEN(0)=a=b\n", "DENSITY", "DEN(0)", "a=b"},
        LookupCase{"CommentLineIgnored", "[DENSITY]\n;DEN(0)=old\n  ; note\nDEN(0)=new\n",
                   "DENSITY", "DEN(0)", "new"},
        LookupCase{"RepeatedKeyFirstWins", "[DENSITY]\nDEN(0)=first\nden(0)=second\n", "DENSITY",
                   "DEN(0)", "first"},
        LookupCase{"RepeatedSectionFirstWins",
                   "[DENSITY]\nN=1\n[OTHER]\n[density]\nN=5\nDEN(0)=x\n", "DENSITY", "N", "1"},
        LookupCase{"RepeatedSectionAddsNothing", "[DENSITY]\nN=1\n[DENSITY]\nDEN(0)=x\n", "DENSITY",
                   "DEN(0)", std::string(kMissing)},
        LookupCase{"KeyInOtherSection", "[OTHER]\nDEN(0)=x\n[DENSITY]\n", "DENSITY", "DEN(0)",
                   std::string(kMissing)},
        LookupCase{"KeyBeforeAnySection", "DEN(0)=x\n[DENSITY]\n", "DENSITY", "DEN(0)",
                   std::string(kMissing)},
        LookupCase{"LineWithoutEquals", "[DENSITY]\nDEN(0)\n", "DENSITY", "DEN(0)",
                   std::string(kMissing)},
        LookupCase{"ValueEndsAtNul", "[DENSITY]\nDEN(0)=FC\0_7.3\n"s, "DENSITY", "DEN(0)", "FC"},
        LookupCase{"Utf8WithBom", "\xEF\xBB\xBF[DENSITY]\nDEN(0)=ねずみ鋳鉄_7.2\n", "DENSITY",
                   "DEN(0)", "ねずみ鋳鉄_7.2"},
        LookupCase{"Cp932", test::ToCp932("[DENSITY]\r\nDEN(0)=ねずみ鋳鉄 FC250_7.3\r\n"),
                   "DENSITY", "DEN(0)", "ねずみ鋳鉄 FC250_7.3"},
        // "ソ" is 0x83 0x5C and "ゾ" 0x83 0x5D: trail bytes that look like ASCII.
        LookupCase{"Cp932TrailBytesInNames", test::ToCp932("[材質ゾ]\nソ=球状黒鉛ゾ\n"), "材質ゾ",
                   "ソ", "球状黒鉛ゾ"},
        LookupCase{"BomThenInvalidBytesStaysUtf8", "\xEF\xBB\xBF[DENSITY]\nDEN(0)=\xFF\xFE 7.1\n",
                   "DENSITY", "DEN(0)", "\xEF\xBF\xBD\xEF\xBF\xBD 7.1"},
        LookupCase{"UndecodableBytesReplaced", "[DENSITY]\nDEN(0)=A\x80\xFF_7.0\n", "DENSITY",
                   "DEN(0)", "A\xEF\xBF\xBD\xEF\xBF\xBD_7.0"}),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

TEST(ProfileFileTest, ReadsIntegersWithTheirFallback) {
    // GetInt takes off a leading minus and reads the rest as an unsigned magnitude. "7kg"
    // therefore stops at the k and gives 7, while "+3" and a lone "-" offer no digit at the start
    // and give the fallback. Magnitudes that do not fit saturate to the limit on their own side.
    const ProfileFile profile = ProfileFileFromBytes(
        "[DENSITY]\nN=12\nNEG=-1\nTAIL=7kg\nWORD=abc\nPLUS=+3\nHUGE=99999999999999999999\n"
        "TINY=-99999999999999999999\nMINUS=-\n");
    EXPECT_EQ(profile.GetInt("DENSITY", "N", 0), 12);
    EXPECT_EQ(profile.GetInt("density", "n", 0), 12);
    EXPECT_EQ(profile.GetInt("DENSITY", "NEG", 0), -1);
    EXPECT_EQ(profile.GetInt("DENSITY", "TAIL", 0), 7);
    EXPECT_EQ(profile.GetInt("DENSITY", "WORD", 42), 42);
    EXPECT_EQ(profile.GetInt("DENSITY", "PLUS", 42), 42);
    EXPECT_EQ(profile.GetInt("DENSITY", "HUGE", 0), INT64_MAX);
    EXPECT_EQ(profile.GetInt("DENSITY", "TINY", 0), INT64_MIN);
    EXPECT_EQ(profile.GetInt("DENSITY", "MINUS", 42), 42);
    EXPECT_EQ(profile.GetInt("DENSITY", "MISSING", 42), 42);
    EXPECT_EQ(profile.GetInt("NOSECTION", "N", 42), 42);
}

struct CutCase {
    const char* name;
    std::string value;      // as written in the file, UTF-8
    bool cp932;             // write the file in code page 932
    // Counts characters, not bytes, since one character takes a different number of bytes in each
    // encoding.
    std::size_t keptChars;  // characters of `value` that survive
    // Names the row in test listings instead of dumping its bytes.
    friend void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
};

class ProfileCutTest : public testing::TestWithParam<CutCase> {};

// The platform reader hands back at most 1023 bytes of the file's own encoding.
TEST_P(ProfileCutTest, CutsAt1023BytesOnACharacterBoundary) {
    const CutCase& c = GetParam();
    const std::string file = "[DENSITY]\nDEN(0)=" + c.value + "\n";
    const ProfileFile profile = ProfileFileFromBytes(c.cp932 ? test::ToCp932(file) : file);
    // Guards the row itself: text that is also valid UTF-8, such as plain ASCII, would be read as
    // UTF-8 even with cp932 set, and the cut would then be tested in the wrong encoding.
    ASSERT_EQ(profile.IsCp932(), c.cp932);
    std::string expected;
    std::size_t chars = 0;
    // The index moves by whole characters while chars counts them, so the expected text cannot end
    // inside a character.
    for (std::size_t i = 0; i < c.value.size() && chars < c.keptChars; ++chars) {
        const auto lead = static_cast<unsigned char>(c.value[i]);
        // The lead byte tells the length: "あ" starts with 0xE3, which is below 0xF0, so it is
        // three bytes wide. This holds only for valid UTF-8 read from a character boundary.
        const std::size_t width = lead < 0x80 ? 1 : (lead < 0xE0 ? 2 : (lead < 0xF0 ? 3 : 4));
        expected += c.value.substr(i, width);
        i += width;
    }
    EXPECT_EQ(profile.GetString("DENSITY", "DEN(0)", ""), expected);
}

std::string Repeat(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// The limit applies to the bytes in the file, before decoding. In Utf8NeverSplits the "a" and 340
// characters fill 1021 bytes, and one more would end at 1024, so 341 characters remain. In
// Cp932DoubleByteCountsTwo 511 characters fill 1022 bytes and the single byte left over stays
// unused. Half-width kana take one byte each in code page 932, so 1023 of them survive although
// they fill 3069 bytes as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Table, ProfileCutTest,
    testing::Values(
        CutCase{"AsciiExactly1023", Repeat("a", 1023), false, 1023},
        CutCase{"Ascii2000", Repeat("a", 2000) + "_7.0", false, 1023},
        CutCase{"Utf8ThreeByteFits", Repeat("あ", 341) + "x", false, 341},  // 1023 bytes
        CutCase{"Utf8NeverSplits", "a" + Repeat("あ", 400), false, 341},    // 1 + 340 * 3
        CutCase{"Cp932DoubleByteCountsTwo", Repeat("あ", 600), true, 511},  // 1022 bytes
        CutCase{"Cp932OddStart", "a" + Repeat("あ", 600), true, 512},       // 1 + 511 * 2
        CutCase{"Cp932HalfWidthKanaCountsOne", Repeat("ｱ", 1100), true, 1023}),
    [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

// Whatever the bytes, reading ends and every value comes back as valid UTF-8.
TEST(ProfileFileTest, AnyBytesReadWithoutHarm) {
    // The fixed seed and the plain remainders below give the same bytes on every run and platform,
    // so a reported round can be repeated.
    std::mt19937 random(4);
    // Favours characters that mean something to the parser, along with lead bytes of double-byte
    // characters. The s suffix keeps the NUL at the end in the string.
    const std::string alphabet = "[]=;'\"\r\n \tDENSITY()0123456789\x81\x82\xE0\xFC\xFF\0"s;
    for (int round = 0; round < 300; ++round) {
        // Opens the section first, so random key lines can land where the lookups below search.
        std::string bytes = "[DENSITY]\n";
        const int length = static_cast<int>(random() % 3000);
        for (int i = 0; i < length; ++i) {
            bytes += random() % 4 == 0 ? static_cast<char>(random() % 256)
                                       : alphabet[random() % alphabet.size()];
        }
        const ProfileFile profile = ProfileFileFromBytes(bytes);
        for (int i = 0; i < 10; ++i) {
            const std::string key = "DEN(" + std::to_string(i) + ")";
            // A key that the random bytes did not produce gives the empty fallback, which passes
            // as well.
            EXPECT_TRUE(IsValidUtf8(profile.GetString("DENSITY", key, ""))) << "round " << round;
        }
    }
    // Stray continuation bytes are cut like single bytes.
    const ProfileFile stray =
        ProfileFileFromBytes("\xEF\xBB\xBF[DENSITY]\nDEN(0)=" + std::string(2000, '\x80'));
    // The byte order mark keeps the file on the UTF-8 repair path. The cut to 1023 bytes comes
    // before the repair, and each stray byte then becomes one three-byte U+FFFD.
    EXPECT_EQ(stray.GetString("DENSITY", "DEN(0)", ""), Repeat("\xEF\xBF\xBD", 1023));
    // One huge line without a newline.
    const ProfileFile huge =
        ProfileFileFromBytes("[DENSITY]\nDEN(0)=" + std::string(5'000'000, 'x'));
    EXPECT_EQ(huge.GetString("DENSITY", "DEN(0)", "").size(), 1023u);
}

// The largest list a 16-bit N allows, in both encodings. Its speed is measured in bench/.
TEST(ProfileFileTest, LargestListLoadsWhole) {
    // 32767 is the largest N that LoadMaterials accepts, and it stands for 32768 entries because
    // the list starts at 0.
    std::string bytes = "[DENSITY]\r\nN=32767\r\n";
    for (int i = 0; i <= 32767; ++i) {
        bytes += "DEN(" + std::to_string(i) + ")=材質" + std::to_string(i) + "_7.0\r\n";
    }
    const std::string cp932 = test::ToCp932(bytes);
    // The const copy gives both pointers in the loop's list the same type, without which the list
    // would not compile.
    const std::string utf8 = bytes;
    for (const std::string* file : {&utf8, &cp932}) {
        const MaterialTable table = LoadMaterials(ProfileFileFromBytes(*file));
        // Ends the test before the last entry is read from a list that came out shorter.
        ASSERT_EQ(table.entries.size(), 32768u);
        EXPECT_EQ(table.entries[32767], "材質32767_7.0");
    }
}

}  // namespace
}  // namespace quorvel
