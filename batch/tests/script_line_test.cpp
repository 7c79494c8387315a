// The line syntax of quorvel-batch scripts and the runner's stop on the first failing line.

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "batch/script.h"
#include "platform/platform.h"

namespace quorvel::batch {
namespace {

// Tests the parser and the runner apart from each other. Accepted, blank and rejected lines are
// tables for ParseScriptLine, with the expected fields or the exact reason. The runner's tests
// feed whole scripts through a string stream into a model with a fixed date and two materials,
// then look at the exit status, the two output streams and the report's revision. Model and
// streams belong to the fixture, so runs within one test build on each other while the next test
// starts afresh.
struct ActionCase {
    const char* line;
    Verb verb;
    const char* control;  // "" for report and save
    const char* text;
    std::uint64_t position;
};

class ParsesAction : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ParsesAction, Fields) {
    const ActionCase& c = GetParam();
    const ScriptLine parsed = ParseScriptLine(c.line);
    const Action* action = std::get_if<Action>(&parsed);
    // Ends the test here on failure, since the pointer is dereferenced next.
    ASSERT_NE(action, nullptr) << c.line;
    EXPECT_EQ(action->verb, c.verb);
    // Without a control in the line, `control` holds only its default, so it is not compared.
    if (*c.control != '\0') {
        EXPECT_EQ(model::ControlName(action->control), c.control);
    }
    EXPECT_EQ(action->text, c.text);
    EXPECT_EQ(action->position, c.position);
}

// What the parser returns for a position that does not fit into 64 bits.
constexpr std::uint64_t kHuge = std::numeric_limits<std::uint64_t>::max();

// Several rows differ by one character on purpose. "set Text1(0)" with and without a blank at the
// end both give an empty text, and a CR is dropped at the end of a line but kept in "a\rb". File
// names keep their blanks, even a leading one.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParsesAction,
    ::testing::Values(
        ActionCase{"set Text1(0) 100", Verb::Set, "Text1(0)", "100", 0},
        ActionCase{"set Text1(0)", Verb::Set, "Text1(0)", "", 0},
        ActionCase{"set Text1(0) ", Verb::Set, "Text1(0)", "", 0},
        ActionCase{"set txtN(0)  two  blanks ", Verb::Set, "txtN(0)", " two  blanks ", 0},
        ActionCase{"set txtUser 1.5\r", Verb::Set, "txtUser", "1.5", 0},
        ActionCase{"set txtUser a\rb", Verb::Set, "txtUser", "a\rb", 0},
        ActionCase{"set UnitWeight(9) ＃", Verb::Set, "UnitWeight(9)", "＃", 0},
        ActionCase{" \t click enter(5)", Verb::Click, "enter(5)", "", 0},
        ActionCase{"click Unit(10)", Verb::Click, "Unit(10)", "", 0},
        ActionCase{"click CLFrame3", Verb::Click, "CLFrame3", "", 0},
        ActionCase{"check chkDen", Verb::Check, "chkDen", "", 0},
        ActionCase{"uncheck chkHan(1)", Verb::Uncheck, "chkHan(1)", "", 0},
        ActionCase{"select MatCombo 0", Verb::Select, "MatCombo", "", 0},
        ActionCase{"select MatCombo 25", Verb::Select, "MatCombo", "", 25},
        ActionCase{"select MatCombo 99999999999999999999999", Verb::Select, "MatCombo", "", kHuge},
        ActionCase{"show UnitWeight(9)", Verb::Show, "UnitWeight(9)", "", 0},
        ActionCase{"show chkDen", Verb::Show, "chkDen", "", 0},
        ActionCase{"show MatCombo", Verb::Show, "MatCombo", "", 0},
        ActionCase{"report", Verb::Report, "", "", 0},
        ActionCase{"report\r", Verb::Report, "", "", 0},
        ActionCase{"save out dir/a b.txt", Verb::Save, "", "out dir/a b.txt", 0},
        ActionCase{"save  lead.txt", Verb::Save, "", " lead.txt", 0},
        ActionCase{"savework plate 1.quorvel", Verb::SaveWork, "", "plate 1.quorvel", 0},
        ActionCase{"openwork plate 1.quorvel", Verb::OpenWork, "", "plate 1.quorvel", 0},
        ActionCase{"csv units.csv", Verb::Csv, "", "units.csv", 0}));

class ParsesBlank : public ::testing::TestWithParam<const char*> {};

TEST_P(ParsesBlank, DoesNothing) {
    EXPECT_TRUE(std::holds_alternative<Blank>(ParseScriptLine(GetParam()))) << GetParam();
}

// The commented `set` line shows that nothing behind the '#' is parsed, however valid it looks.
INSTANTIATE_TEST_SUITE_P(Lines, ParsesBlank,
                         ::testing::Values("", "   ", "\r", "\t", "# a comment", "   #x",
                                           "\t# set Text1(0) 5", "#"));

struct ErrorCase {
    const char* line;
    const char* reason;
};

class ParsesError : public ::testing::TestWithParam<ErrorCase> {};

// Compares the whole reason, so a message changed in the parser has to be changed here too.
TEST_P(ParsesError, Reason) {
    const ScriptLine parsed = ParseScriptLine(GetParam().line);
    const Error* error = std::get_if<Error>(&parsed);
    ASSERT_NE(error, nullptr) << GetParam().line;
    EXPECT_EQ(error->reason, GetParam().reason);
}

// Control names are matched exactly: "text1(0)" fails on its case, and in "Text1( 0 )" the first
// blank already ends the name, leaving "Text1(". A position may hold digits only, so a minus sign
// or a blank after the number is refused, and the reason quotes what was found.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParsesError,
    ::testing::Values(
        ErrorCase{"print x", "unknown action \"print\""},
        ErrorCase{"Set Text1(0) 1", "unknown action \"Set\""},
        ErrorCase{"set\tText1(0) 1", "unknown action \"set\tText1(0)\""},
        ErrorCase{"set  Text1(0) 1",
                  "missing control name after \"set\" (separate the words by one blank)"},
        ErrorCase{"click",
                  "missing control name after \"click\" (separate the words by one blank)"},
        ErrorCase{"set text1(0) 5", "unknown control \"text1(0)\""},
        ErrorCase{"set Text1( 0 ) 5", "unknown control \"Text1(\""},
        ErrorCase{"set Text4(1) 5", "unknown control \"Text4(1)\""},
        ErrorCase{"click Unit(11)", "unknown control \"Unit(11)\""},
        ErrorCase{"set Label1 5", "\"Label1\" is not an input box"},
        ErrorCase{"set RichTextBox1 x", "\"RichTextBox1\" is not an input box"},
        ErrorCase{"set chkDen 1", "\"chkDen\" is not an input box"},
        ErrorCase{"check Text1(0)", "\"Text1(0)\" is not a check box"},
        ErrorCase{"check chkDen now", "unexpected text after \"chkDen\": \"now\""},
        ErrorCase{"click Label1", "\"Label1\" is not a button"},
        ErrorCase{"click MatCombo", "\"MatCombo\" is not a button"},
        ErrorCase{"click enter(0) ", "unexpected text after \"enter(0)\": \"\""},
        ErrorCase{"show enter(0)", "\"enter(0)\" is a button and holds no text"},
        ErrorCase{"show CLFrame3", "\"CLFrame3\" is a button and holds no text"},
        ErrorCase{"show RichTextBox1", "\"RichTextBox1\" is printed with \"report\""},
        ErrorCase{"show Label1 x", "unexpected text after \"Label1\": \"x\""},
        ErrorCase{"select txtUser 0", "\"txtUser\" is not a list"},
        ErrorCase{"select MatCombo",
                  "select needs a list position (0, 1, ...) after "
                  "\"MatCombo\", not \"\""},
        ErrorCase{"select MatCombo -1",
                  "select needs a list position (0, 1, ...) after "
                  "\"MatCombo\", not \"-1\""},
        ErrorCase{"select MatCombo 1 ",
                  "select needs a list position (0, 1, ...) after "
                  "\"MatCombo\", not \"1 \""},
        ErrorCase{"report now", "unexpected text after \"report\": \"now\""},
        ErrorCase{"save", "save needs a file name"}, ErrorCase{"save ", "save needs a file name"},
        ErrorCase{"openwork", "openwork needs a file name"},
        ErrorCase{"csv ", "csv needs a file name"}));

class RunScriptTest : public ::testing::Test {
  protected:
    // The fixed date keeps the results independent of the day the tests run.
    RunScriptTest() : model([] { return Date{2014, 3, 5}; }) {
        // The two materials take positions 0 and 1, which makes 2 the first position past the end.
        model.LoadMaterials(ProfileFileFromBytes("[DENSITY]\nN=1\nDEN(0)=A 7.0\nDEN(1)=B 2.7\n"));
    }
    // Does not clear `out` and `err`, so a second run in the same test appends to what the first
    // one wrote.
    int Run(const std::string& script) {
        std::istringstream in(script);
        return RunScript(in, model, out, err);
    }

    model::MainModel model;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(RunScriptTest, CheckRaisesTheClickOnlyWhenTheStateChanges) {
    // Revisions are compared with this value, so changes made while the fixture was set up do not
    // count.
    const std::uint64_t start = model.ReportRevision();
    EXPECT_EQ(Run("uncheck chkDen\ncheck chkDen\ncheck chkDen\n"), kExitOk);
    // The box starts unchecked, so `uncheck` adds 0, the first `check` adds 1 and the second adds
    // 0.
    EXPECT_EQ(model.ReportRevision() - start, 1u);
    EXPECT_EQ(Run("select MatCombo 1\nselect MatCombo 1\n"), kExitOk);
    // Still counted from `start`: the 1 from the check box plus 2 for the two selections.
    EXPECT_EQ(model.ReportRevision() - start, 3u) << "select re-totals also for the same entry";
    EXPECT_EQ(err.str(), "");
}

TEST_F(RunScriptTest, StopsAtTheFirstFailingLine) {
    const std::uint64_t start = model.ReportRevision();
    EXPECT_EQ(Run("show MatCombo\n\n# two\nselect MatCombo 2\nclick Unit(10)\nshow MatCombo\n"),
              kExitBadScript);
    EXPECT_EQ(out.str(), "MatCombo=A 7.0\n");
    EXPECT_EQ(err.str(),
              "quorvel-batch: line 4: position 2 is beyond the list of MatCombo (2 entries)\n");
    EXPECT_EQ(model.ReportRevision(), start) << "nothing after the failing line runs";
}

// std::getline still delivers the characters before the end of the input, so the last command is
// not lost. The first line also ends in CR LF, and its CR must not become part of the text.
TEST_F(RunScriptTest, ALastLineWithoutLineFeedRuns) {
    EXPECT_EQ(Run("set Text1(0) 7\r\nshow Text1(0)"), kExitOk);
    EXPECT_EQ(out.str(), "Text1(0)=7\n");
}

// The CR LF inside the report has to come out as it is, without a conversion and without another
// line end after it.
TEST_F(RunScriptTest, ReportWritesTheAreaAsItStands) {
    model.EditReport("edited\r\n");
    EXPECT_EQ(Run("report\n"), kExitOk);
    EXPECT_EQ(out.str(), "edited\r\n");
}

}  // namespace
}  // namespace quorvel::batch
