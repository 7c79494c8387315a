// Hostile batch scripts: control names that only look like the window's, endless lines, bytes
// that are no text, list positions beyond any integer, and saves that cannot be written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "batch/script.h"
#include "tests/hostile/hostile_support.h"

namespace quorvel::hostile {
namespace {

using namespace std::string_literals;

// What one script run leaves behind. The two streams are kept apart so that a test can demand an
// error text and an empty output at once.
struct Ran {
    int status;
    std::string out;
    std::string err;
};

// Runs against the caller's model, so a test can prepare state first, such as a long report to
// save.
Ran RunLines(const std::string& script, model::MainModel& m) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = batch::RunScript(in, m, out, err);
    return {status, out.str(), err.str()};
}

Ran RunLines(const std::string& script) {
    model::MainModel m = StartedModel(kTwoMaterials);
    return RunLines(script, m);
}

// Names that only look like a control's, and list positions that do not exist.
class RefusedLineTest : public testing::TestWithParam<std::string> {};

TEST_P(RefusedLineTest, StopsTheRun) {
    const std::string& line = GetParam();
    // The second line is a probe: had the run gone on past the refused line, its output would land
    // in `out`.
    const Ran ran = RunLines(line + "\nshow Label1\n");
    EXPECT_EQ(ran.status, batch::kExitBadScript);
    EXPECT_TRUE(ran.err.starts_with("quorvel-batch: line 1: ")) << ran.err;
    EXPECT_EQ(ran.out, "") << "nothing after the failing line runs";
}

// Some entries sit just past an end: Unit(10) is the re-total button, so 11 is the first index
// without a control, and two materials have positions 0 and 1, so 2 is refused. The `s` suffix
// keeps the NUL inside the name; a plain literal would be cut to "click enter(". The generator
// names tests by index because these texts hold characters a test name may not have.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedLineTest,
    testing::Values("set Text1(-0) 5", "set Text1(+0) 5", "set Text1(00) 5", "set Text1( 0) 5",
                    "set Text1(0 ) 5", "set Text1(０) 5", "set Text1() 5", "set Text1(0 5",
                    "set Text1)0( 5", "set Text1(0)(0) 5", "set Text1(99999999999999999999) 5",
                    "set Text4(1) 5", "show Unit(11)", "click enter(6)", "click enter(\0)"s,
                    "set \xff\xfe 5", "set Text1(0)\t5", "set  Text1(0) 5", "set\tText1(0) 5",
                    "SET Text1(0) 5", "show matcombo", "show MatCombo(0)", "select MatCombo -1",
                    "select MatCombo +1", "select MatCombo 1e3", "select MatCombo ０",
                    "select MatCombo 99999999999999999999999999", "select MatCombo 2"),
    [](const auto& info) { return "line" + std::to_string(info.index); });

TEST(HostileScriptTest, AMillionCharacterTextGoesInAndComesOutWhole) {
    const std::string text = std::string(1'000'000, '7') + "あ\x01\xff";
    // The closing click makes the calculation read the huge text too, and it must not fail the
    // run. Only the start of the output is compared, as the click comes after the show.
    const Ran ran = RunLines("set Text1(0) " + text + "\nshow Text1(0)\nclick enter(0)\n");
    EXPECT_EQ(ran.status, batch::kExitOk) << ran.err;
    EXPECT_TRUE(ran.out.starts_with("Text1(0)=" + text + "\n"));
}

TEST(HostileScriptTest, BytesThatAreNoTextArePassedThroughByteForByte) {
    // The literal is split after \0 because "\02" would be read as one octal escape. The bytes
    // after the escape sequence are not valid UTF-8: an overlong form and an encoded surrogate.
    const std::string text =
        "1\0"
        "2\x1b[0m\xc0\xaf\xed\xa0\x80\r5"s;  // the CR is inside
    const Ran ran = RunLines("set txtUser " + text + "\nshow txtUser\n");
    EXPECT_EQ(ran.status, batch::kExitOk) << ran.err;
    EXPECT_EQ(ran.out, "txtUser=" + text + "\n");
}

TEST(HostileScriptTest, ALineOfBlanksOnlyIsNothing) {
    const Ran ran = RunLines(std::string(100'000, ' ') + "\n\t\n#\nshow lblN\n");
    EXPECT_EQ(ran.out, "lblN=1\n");
    EXPECT_EQ(ran.status, batch::kExitOk) << ran.err;
}

// A failed save stops the run with status 1 and leaves what was there.
void ExpectSaveFails(const std::string& path, const std::string& folder) {
    // Compared again after the run, so a temporary file or a newly made folder left by the failed
    // save shows up.
    const std::string before = ListFolder(folder);
    const Ran ran = RunLines("save " + path + "\nshow Label1\n");
    EXPECT_EQ(ran.status, batch::kExitWriteFailed);
    EXPECT_NE(ran.err.find(path), std::string::npos) << ran.err;
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ListFolder(folder), before);
}

TEST(HostileScriptTest, SavesThatCannotBeWritten) {
    TempDir dir;
    // The first target is itself a folder; the second lies in a folder that does not exist.
    ASSERT_EQ(mkdir(dir.File("folder").c_str(), 0755), 0);
    ExpectSaveFails(dir.File("folder"), dir.Path());
    ExpectSaveFails(dir.File("missing/Data_240229"), dir.Path());
}

TEST(HostileScriptTest, ASaveOntoAFullDiskKeepsTheOldFile) {
    SmallTmpfs disk;
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Reason();
    }
    const std::string path = disk.Path() + "/report.txt";
    WriteBytes(path, "old\r\n");
    // Filled only after the old file is written, and before the listing is taken, so the filler
    // counts as already there.
    disk.Fill("filler");
    model::MainModel m = StartedModel(kTwoMaterials);
    m.EditReport(std::string(64 * 1024, 'x'));
    const std::string before = ListFolder(disk.Path());
    const Ran ran = RunLines("save " + path + "\n", m);
    EXPECT_EQ(ran.status, batch::kExitWriteFailed);
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    EXPECT_EQ(ListFolder(disk.Path()), before);
}

}  // namespace
}  // namespace quorvel::hostile
