// The window model's events: which of them re-total (counted by the report revision), what the
// clear and a rejected calculation leave, the report edits and the save.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "model/main_model.h"
#include "model/start_up.h"
#include "platform/platform.h"
#include "tests/support/scratch_files.h"

namespace quorvel::model {
namespace {

// An unknown name is reported without stopping the test, because the fatal ASSERT macros cannot be
// used in a function that returns a value. The stand-by id has index -1.
ControlId Id(const char* name) {
    const std::optional<ControlId> id = ParseControlName(name);
    EXPECT_TRUE(id) << name;
    return id.value_or(ControlId{Control::Label0, -1});
}

// N is the highest index and not the number of entries: N=1 gives DEN(0) and DEN(1), and N=-1
// gives an empty list.
const char* kTwoMaterials = "[DENSITY]\r\nN=1\r\nDEN(0)=FC250_7.0\r\nDEN(1)=AC4C_2.7\r\n";

// Each test gets a fresh model with no materials loaded. Tests that need a density call Start; the
// others work on the bare window state.
class MainModelTest : public ::testing::Test {
  protected:
    // The clock reads the fixture's member at every call, so a test can move the date by assigning
    // today.
    MainModelTest() : model([this] { return today; }) {}

    void Start(const char* ini) { model.LoadMaterials(ProfileFileFromBytes(ini)); }
    std::string TextOf(const char* name) { return model.Text(Id(name)).value_or("<none>"); }
    void Set(const char* name, const char* text) { model.EditText(Id(name), text); }

    // Declared before model, so the date already exists when the model and its clock are
    // constructed.
    Date today{2014, 3, 5};
    MainModel model;
};

// Both front ends start this way: ./Quorvel.INI of the current folder, the first material chosen.
TEST(StartUpTest, ReadsTheSettingsFileOfTheCurrentFolder) {
    test::TempDir dir;
    test::WriteBytes(dir.File("Quorvel.INI"), kTwoMaterials);
    // The current folder belongs to the whole process, so it is saved here and put back before the
    // checks, and later tests do not run inside the temporary folder.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    MainModel model([] { return Date{2014, 3, 5}; });
    RunStartUp(model);
    std::filesystem::current_path(previous);
    EXPECT_EQ(model.Materials(), (std::vector<std::string>{"FC250_7.0", "AC4C_2.7"}));
    EXPECT_EQ(model.SelectedMaterial(), 0);
    // Loading and selecting the first material make up a single run of the unit table, not one run
    // each.
    EXPECT_EQ(model.ReportRevision(), 1u);
    EXPECT_NE(model.ReportText().find("2014/03/05"), std::string::npos);
}

TEST_F(MainModelTest, StartUpSelectsTheFirstMaterialAndReTotalsOnce) {
    Start(kTwoMaterials);
    EXPECT_EQ(model.ReportRevision(), 1u);
    EXPECT_EQ(model.SelectedMaterial(), 0);
    EXPECT_EQ(TextOf("MatCombo"), "FC250_7.0");
    EXPECT_EQ(TextOf("UnitWeight(0)"), " 0");  // written by the re-total
    // rfind with position 0 is a starts-with test: it can match at the very beginning and nowhere
    // else.
    EXPECT_EQ(model.ReportText().rfind("[構成]\r\n", 0), 0u);
    EXPECT_TRUE(model.ReportText().ends_with("2014/03/05\r\n"));
}

// Without a material there is no run at all. The weight still reads "0" and not " 0", the form a
// run writes.
TEST_F(MainModelTest, StartUpWithAnEmptyListRunsNothing) {
    Start("[DENSITY]\nN=-1\n");
    EXPECT_EQ(model.ReportRevision(), 0u);
    EXPECT_EQ(model.SelectedMaterial(), -1);
    EXPECT_EQ(TextOf("MatCombo"), "");
    EXPECT_EQ(model.ReportText(), "");
    EXPECT_EQ(TextOf("UnitWeight(0)"), "0");
    // Position 0 is already outside an empty list, so the call is ignored.
    model.SelectMaterial(0);
    EXPECT_EQ(model.ReportRevision(), 0u);
}

// A second, shorter list: no selection may point past its end.
TEST_F(MainModelTest, LoadingAShorterListResetsTheSelection) {
    Start(kTwoMaterials);
    // Position 1 is valid in the first list but past the end of the next one, which has a single
    // entry.
    model.SelectMaterial(1);
    Start("[DENSITY]\nN=0\nDEN(0)=SC450_7.8\n");
    EXPECT_EQ(model.SelectedMaterial(), 0);
    EXPECT_EQ(TextOf("MatCombo"), "SC450_7.8");
    Start("[DENSITY]\nN=-1\n");
    EXPECT_EQ(model.SelectedMaterial(), -1);
    EXPECT_EQ(TextOf("MatCombo"), "");
}

// The texts before any event. A control that carries no text, such as a button, answers nullopt
// instead of an empty string.
TEST_F(MainModelTest, InitialTexts) {
    EXPECT_EQ(TextOf("Text1(0)"), "0");
    EXPECT_EQ(TextOf("txtN(3)"), "1");
    EXPECT_EQ(TextOf("lblN"), "1");
    EXPECT_EQ(TextOf("Label4"), "");
    EXPECT_EQ(TextOf("txtUser"), "1.0");
    EXPECT_EQ(TextOf("chkDen"), "0");
    EXPECT_EQ(TextOf("TotalWeight"), "0");
    EXPECT_FALSE(model.Text(Id("enter(0)")));
    EXPECT_FALSE(model.Text(Id("Unit(10)")));
    EXPECT_FALSE(model.Text(Id("CLFrame3")));
    // This id is put together by hand, without the name parser, so Text itself has to turn down an
    // index that has no box.
    EXPECT_FALSE(model.Text({Control::Text4, 1}));
    model.EditText(Id("Label1"), "5");
    EXPECT_EQ(TextOf("Label1"), "0") << "a label takes no typed text";
}

// Each step: an event and how many runs of the unit table it must start.
TEST_F(MainModelTest, WhichEventsReTotal) {
    Start(kTwoMaterials);
    struct Step {
        const char* what;
        std::function<void()> event;
        // The exact number of runs, so a doubled re-total fails the test just as a missing one
        // does.
        unsigned runs;
    };
    // The pattern behind the counts: a change of the density in use and the unit buttons start a
    // run, while shape inputs, calculation, typed weights and the clear do not. Choosing the
    // selected entry again does count.
    const std::vector<Step> steps = {
        {"txtUser edit while unchecked", [&] { Set("txtUser", "2.5"); }, 0},
        {"chkDen checked", [&] { model.SetChecked(Id("chkDen"), true); }, 1},
        {"chkDen checked again", [&] { model.SetChecked(Id("chkDen"), true); }, 0},
        {"txtUser edit while checked", [&] { Set("txtUser", "2.6"); }, 1},
        {"txtUser same text", [&] { Set("txtUser", "2.6"); }, 0},
        {"chkDen unchecked", [&] { model.SetChecked(Id("chkDen"), false); }, 1},
        {"txtUser edit after unchecking", [&] { Set("txtUser", "3"); }, 0},
        {"select the entry already selected", [&] { model.SelectMaterial(0); }, 1},
        {"select another entry", [&] { model.SelectMaterial(1); }, 1},
        {"select beyond the list", [&] { model.SelectMaterial(2); }, 0},
        {"select -1", [&] { model.SelectMaterial(-1); }, 0},
        {"typed weight", [&] { Set("UnitWeight(3)", "10"); }, 0},
        {"half-shape box", [&] { model.SetChecked(Id("chkHan(0)"), true); }, 0},
        {"shape input", [&] { Set("Text1(0)", "100"); }, 0},
        {"calculate", [&] { model.Click(Id("enter(0)")); }, 0},
        {"register Unit(0)", [&] { model.Click(Id("Unit(0)")); }, 1},
        {"register Unit(9)", [&] { model.Click(Id("Unit(9)")); }, 1},
        {"re-total", [&] { model.Click(Id("Unit(10)")); }, 1},
        {"clear", [&] { model.Click(Id("CLFrame3")); }, 0},
        {"click on a label", [&] { model.Click(Id("Label1")); }, 0},
    };
    for (const Step& step : steps) {
        // The revision keeps growing over the whole list, so each step is judged by the difference
        // it makes.
        const std::uint64_t before = model.ReportRevision();
        step.event();
        EXPECT_EQ(model.ReportRevision() - before, step.runs) << step.what;
    }
    // Position 1 comes from the step that selected another entry; the attempts with 2 and -1 after
    // it left it alone.
    EXPECT_EQ(model.SelectedMaterial(), 1) << "a position outside the list changes nothing";
}

// A weight typed into a row waits for the next run to reach the total. Code that needs a correct
// total after such an edit has to start a run first.
TEST_F(MainModelTest, TypedWeightIsOnlyStored) {
    Start(kTwoMaterials);
    Set("UnitWeight(3)", "10");
    EXPECT_EQ(TextOf("UnitWeight(3)"), "10");
    EXPECT_EQ(TextOf("TotalWeight"), "0");  // summed by the next run, not now
    model.Click(Id("Unit(0)"));
    // Nothing was calculated before Unit(0) is registered, so the typed 10 is the whole sum.
    EXPECT_EQ(TextOf("TotalWeight"), "10");
}

// No material is loaded, which shows that a calculation does not need a density.
TEST_F(MainModelTest, CalculateWritesTheResultPanel) {
    Set("Text1(0)", "100");
    Set("Text2(0)", "50");
    Set("Text3(0)", "10");
    Set("txtN(0)", "abc");
    const Reaction reaction = model.Click(Id("enter(0)"));
    EXPECT_FALSE(reaction.message);
    EXPECT_EQ(TextOf("Label4"), "直方体");
    EXPECT_EQ(TextOf("Label5"), "100×50×10");
    // 100 × 50 × 10 mm is 50 cm3. The surface is 2 × (5000 + 1000 + 500) mm2 = 130 cm2, and 50 /
    // 130 gives the 0.38 in Label3. Label0 is (100 + 50) / 10 = 15.0.
    EXPECT_EQ(TextOf("Label1"), "50");
    EXPECT_EQ(TextOf("Label3"), "0.38");
    EXPECT_EQ(TextOf("Label0"), "15.0");
    // The count is copied as text without being read as a number, so "abc" arrives unchanged.
    EXPECT_EQ(TextOf("lblN"), "abc");
}

TEST_F(MainModelTest, AShapeMessageLeavesThePanel) {
    Set("Text1(0)", "100");
    Set("Text2(0)", "50");
    Set("Text3(0)", "10");
    model.Click(Id("enter(0)"));
    // Every label the calculation writes is recorded, so that a rejected one which had already
    // written part of the panel would be noticed.
    const char* panel[] = {"Label0", "Label1", "Label2", "Label3", "Label4", "Label5", "lblN"};
    std::vector<std::string> before;
    for (const char* label : panel) {
        before.push_back(TextOf(label));
    }
    Set("Text3(0)", "60");  // thicker than W
    // Changed along with the thickness, so lblN would show 7 if the count were copied before the
    // shape is checked.
    Set("txtN(0)", "7");
    const Reaction reaction = model.Click(Id("enter(0)"));
    EXPECT_EQ(reaction.message, std::optional<std::string>("一番薄いところをTにして！"));
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(TextOf(panel[i]), before[i]) << panel[i];
    }
    EXPECT_EQ(TextOf("Text3(0)"), "60") << "the inputs keep what was typed";
}

// The index of a half-shape box is not the index of its panel: chkHan(0) goes with panel 1, the
// tube, and chkHan(1) with panel 3, the sphere.
TEST_F(MainModelTest, HalfShapeBoxesBelongToTubeAndSphere) {
    model.SetChecked(Id("chkHan(0)"), true);
    EXPECT_EQ(TextOf("chkHan(0)"), "1");
    EXPECT_EQ(TextOf("chkHan(1)"), "0");
    Set("Text1(1)", "40");
    Set("Text2(1)", "60");
    Set("Text3(1)", "100");
    model.Click(Id("enter(1)"));
    EXPECT_EQ(TextOf("Label4"), "半円筒");
    Set("Text1(3)", "100");
    model.Click(Id("enter(3)"));
    // chkHan(0) is still ticked here, yet the sphere stays whole.
    EXPECT_EQ(TextOf("Label4"), "球");
    model.SetChecked(Id("chkHan(1)"), true);
    model.Click(Id("enter(3)"));
    EXPECT_EQ(TextOf("Label4"), "半球");
}

// The clear empties the shape inputs, the result panel and the unit table. It is not a run, so the
// report goes on showing the units from before until the next run.
TEST_F(MainModelTest, ClearKeepsTheReportAndTheDensityControls) {
    Start(kTwoMaterials);
    Set("Text1(0)", "100");
    Set("Text2(0)", "50");
    Set("Text3(0)", "10");
    Set("txtUser", "2.5");
    model.SetChecked(Id("chkDen"), true);
    model.SetChecked(Id("chkHan(1)"), true);
    model.Click(Id("enter(0)"));
    // Registering a unit puts something into the table and the report; otherwise the clear would
    // have nothing to prove.
    model.Click(Id("Unit(0)"));
    const std::string report = model.ReportText();
    const std::uint64_t revision = model.ReportRevision();

    model.Click(Id("CLFrame3"));
    EXPECT_EQ(model.ReportText(), report);
    EXPECT_EQ(model.ReportRevision(), revision);
    EXPECT_EQ(TextOf("UnitSyurui(0)"), "");
    EXPECT_EQ(TextOf("UnitWeight(0)"), "0");
    EXPECT_EQ(TextOf("TotalWeight"), "0");
    EXPECT_EQ(TextOf("Label1"), "0");
    EXPECT_EQ(TextOf("Text1(0)"), "0");
    EXPECT_EQ(TextOf("chkDen"), "1");
    EXPECT_EQ(TextOf("txtUser"), "2.5");
    // The half-shape box stays ticked although the shape inputs beside it are reset.
    EXPECT_EQ(TextOf("chkHan(1)"), "1");
    EXPECT_EQ(TextOf("MatCombo"), "FC250_7.0");
}

TEST_F(MainModelTest, TheClockIsReadAtEveryRun) {
    Start(kTwoMaterials);
    today = {2014, 3, 6};
    EXPECT_TRUE(model.ReportText().ends_with("2014/03/05\r\n"));
    // The proposed file name follows the clock at once, while the date in the report is fixed at
    // the run that wrote it.
    EXPECT_EQ(model.DefaultSaveName(), "Data_140306");
    model.Click(Id("Unit(10)"));
    EXPECT_TRUE(model.ReportText().ends_with("2014/03/06\r\n"));
}

TEST_F(MainModelTest, ReportEditsAreStoredWithCrLfAndSaved) {
    Start(kTwoMaterials);
    const std::uint64_t revision = model.ReportRevision();
    // The input mixes all three line ends. A pair already written as CR LF must stay one line end
    // and not be doubled.
    model.EditReport("a\nb\r\nc\rd");
    EXPECT_EQ(model.ReportText(), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(TextOf("RichTextBox1"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(model.ReportRevision(), revision) << "an edit is not a run";

    // The process id in the folder name keeps test programs that run at the same time from sharing
    // a folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("model_tests_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "Data_140305").string();
    // SaveReport returns a warning text or nothing, so a false value means success.
    EXPECT_FALSE(model.SaveReport(path));
    // Binary mode, so that the line ends are compared exactly as they were written.
    std::ifstream saved(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "a\r\nb\r\nc\r\nd");
    std::filesystem::remove_all(dir);
}

TEST_F(MainModelTest, AFailedSaveNamesTheFile) {
    Start(kTwoMaterials);
    const std::string path = "/nonexistent-folder-of-model-tests/x.txt";
    const std::optional<std::string> warning = model.SaveReport(path);
    ASSERT_TRUE(warning);
    // The first line names the file. What follows it depends on the system, so the test asks only
    // that something is there.
    const std::string head = "「" + path + "」を保存できませんでした。\n";
    EXPECT_EQ(warning->rfind(head, 0), 0u) << *warning;
    EXPECT_GT(warning->size(), head.size()) << "the reason follows";
}

}  // namespace
}  // namespace quorvel::model
