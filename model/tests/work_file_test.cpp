// Composition files: a session saved and reopened must go on exactly as the session that saved
// it; every kind of bad file gives its one reason.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "model/main_model.h"
#include "model/work_file.h"
#include "platform/platform.h"
#include "tests/support/scratch_files.h"

namespace quorvel::model {
namespace {

// N=2 is the highest index, so there are three entries, at positions 0 to 2.
const char* kMaterials =
    "[DENSITY]\r\nN=2\r\nDEN(0)=FC250_7.3\r\nDEN(1)=AC4C_2.7\r\nDEN(2)=FCD450_7.1\r\n";

ControlId Id(const char* name) {
    const std::optional<ControlId> id = ParseControlName(name);
    EXPECT_TRUE(id) << name;
    return id.value_or(ControlId{Control::Label0, -1});
}

// Returns a model with the first material selected. The clock captures nothing, so the model can
// be copied and moved freely, as the round trip test does for each action.
MainModel Started(const char* ini = kMaterials) {
    MainModel model([] { return Date{2014, 3, 5}; });
    model.LoadMaterials(ProfileFileFromBytes(ini));
    return model;
}

// Everything the window shows: every control's text, the selected list position, the report.
std::map<std::string, std::string> Shown(const MainModel& model) {
    std::map<std::string, std::string> shown;
    for (const ControlId id : AllControls()) {
        // Controls that carry no text are left out rather than stored as empty, so a text that
        // went missing still shows up as a difference.
        if (const std::optional<std::string> text = model.Text(id)) {
            shown[ControlName(id)] = *text;
        }
    }
    // The position is recorded besides the MatCombo text, because a list may hold the same text
    // twice.
    shown["selected position"] = std::to_string(model.SelectedMaterial());
    for (const FeederControl control : AllFeederControls()) {
        if (const std::optional<std::string> text = model.Feeder().Text(control)) {
            shown[FeederControlName(control)] = *text;
        }
    }
    for (const GatingControl& control : AllGatingControls()) {
        shown[GatingControlName(control)] = model.Gating().Text(control);
    }
    return shown;
}

// One user step. It takes the model as an argument instead of capturing one, so that the same step
// can be played on both the saved and the reopened session.
struct Action {
    const char* what;
    std::function<Reaction(MainModel&)> run;
};

// The lambda keeps the two pointers and not copies of the texts, so callers have to pass strings
// that outlive the action, such as literals.
Action Type(const char* box, const char* text) {
    return {box, [=](MainModel& m) { return m.EditText(Id(box), text); }};
}
Action Press(const char* button) {
    return {button, [=](MainModel& m) { return m.Click(Id(button)); }};
}
Action Tick(const char* box, bool checked) {
    return {box, [=](MainModel& m) { return m.SetChecked(Id(box), checked); }};
}
Action Choose(int position) {
    return {"MatCombo", [=](MainModel& m) { return m.SelectMaterial(position); }};
}

// Reactions are dropped here, because some sessions contain a calculation that is meant to be
// rejected.
void RunAll(MainModel& model, const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        action.run(model);
    }
}

Action OpenGating() {
    return {"Gating.Open", [](MainModel& m) {
                // Wrapped to fit the Action signature; the empty Reaction means there is no
                // message to compare.
                m.OpenGating();
                return Reaction{};
            }};
}

Action OpenFeeder() {
    return {"Feeder.Open", [](MainModel& m) {
                m.OpenFeeder();
                return Reaction{};
            }};
}

// A box of 100 x 50 x 10 mm: V 50, Mc 0.38 (stored as 0.37999999523), F 15.0.
const std::vector<Action> kBox = {Type("Text1(0)", "100"), Type("Text2(0)", "50"),
                                  Type("Text3(0)", "10"), Press("enter(0)")};

// The sessions to save, each a different kind of state.
struct Session {
    const char* name;
    std::vector<Action> actions;
};
// Makes a failing test print the session's name; googletest would otherwise dump the object's
// bytes.
void PrintTo(const Session& session, std::ostream* out) {
    *out << session.name;
}

// Each session leaves the model in a state that could not be rebuilt from its inputs alone, so the
// file has to store the state itself. A new kind of stored state needs a session here to be
// covered by the round trip.
std::vector<Session> Sessions() {
    // Every shape once, both half-shape boxes, and a dimension typed in full-width digits. The
    // last shape goes to Unit(9), which leaves a gap in the table, and the material is changed at
    // the end.
    std::vector<Action> allShapes = {
        // clang-format off
        Type("Text1(0)", "200"), Type("Text2(0)", "100"), Type("Text3(0)", "20"),
        Type("Text4(0)", "30"), Type("Text5(0)", "20"), Type("txtN(0)", "4"),
        Press("enter(0)"), Press("Unit(0)"),
        Type("Text1(1)", "40"), Type("Text2(1)", "60"), Type("Text3(1)", "100"),
        Tick("chkHan(0)", true), Press("enter(1)"), Press("Unit(1)"),
        Type("Text1(2)", "80"), Type("Text2(2)", "40"), Type("Text3(2)", "50"),
        Type("Text4(2)", "10"), Press("enter(2)"), Press("Unit(2)"),
        Type("Text1(3)", "１２５"), Tick("chkHan(1)", true), Type("txtN(3)", "3"),
        Press("enter(3)"), Press("Unit(3)"),
        Type("Text1(4)", "10"), Type("Text2(4)", "50"), Type("Text3(4)", "10"),
        Type("Text4(4)", "40"), Type("Text5(4)", "100"), Press("enter(4)"), Press("Unit(4)"),
        Type("Text1(5)", "60"), Type("Text2(5)", "40"), Type("Text3(5)", "100"),
        Type("Text4(5)", "0"), Press("enter(5)"), Press("Unit(9)"),
        Choose(2),
        // clang-format on
    };
    // After the rejected calculation the boxes hold a thickness of 60 while the panel still shows
    // the result for 10. Both have to come back as they were.
    std::vector<Action> failed = kBox;
    failed.push_back(Press("Unit(0)"));
    failed.push_back(Type("Text3(0)", "60"));  // thicker than W: rejected, the panel stays
    failed.push_back(Press("enter(0)"));
    // No run follows the typed weights, so the rows and the total disagree. Reopening must keep
    // this and not add them up.
    std::vector<Action> typed = kBox;
    typed.push_back(Press("Unit(2)"));
    typed.push_back(Type("UnitWeight(2)", "3.5"));
    typed.push_back(Type("UnitWeight(6)", "10"));
    // The density 7.256 has more decimals than the list entries, and with the box ticked it takes
    // the place of the selected material's density.
    std::vector<Action> custom = kBox;
    custom.push_back(Tick("chkDen", true));
    custom.push_back(Type("txtUser", "7.256"));
    custom.push_back(Press("Unit(0)"));
    std::vector<Action> edited = kBox;
    edited.push_back(Press("Unit(0)"));
    // A line that no run would write, so a report rebuilt on reopening would lose it.
    edited.push_back({"report edit", [](MainModel& m) {
                          m.EditReport(m.ReportText() + "鋳込み温度 1400℃\r\n");
                          return Reaction{};
                      }});
    // After the clear the table is empty, but the report still lists the unit and the half-shape
    // box is still ticked.
    std::vector<Action> cleared = kBox;
    cleared.push_back(Press("Unit(4)"));
    cleared.push_back(Tick("chkHan(0)", true));
    cleared.push_back(Press("CLFrame3"));
    // The feeder window is opened, edited, and opened again after the density changed, so the file
    // also has to carry which material the last opening used.
    std::vector<Action> feeder = kBox;
    feeder.push_back(Press("Unit(3)"));
    feeder.push_back(OpenFeeder());
    feeder.push_back({"Feeder.Sleeve", [](MainModel& m) {
                          m.Feeder().Select(FeederControl::Sleeve, 2);
                          m.Feeder().EditText(FeederControl::Ratio, "1.3");
                          m.Feeder().SetChecked(FeederControl::Deduct, true);
                          return Reaction{};
                      }});
    // Changes the material in use between the two openings.
    feeder.push_back(Tick("chkDen", true));
    feeder.push_back(Type("txtUser", "7.256"));
    feeder.push_back(OpenFeeder());
    // The gating window with its own texts and choices and the feeder's weight; a disabled box
    // keeps what was typed into it.
    std::vector<Action> gating = feeder;
    // Starts from the feeder session, so the opening takes over a weight from the feeder window.
    gating.push_back(OpenGating());
    gating.push_back({"Gating boxes", [](MainModel& m) {
                          GatingModel& g = m.Gating();
                          g.EditText(gating::Field::Head, "260");
                          g.EditText(gating::Field::RatioIngate, "3");
                          g.Select(GatingCombo::Method, 4);
                          g.Select(GatingCombo::TimeBasis, 1);
                          g.Select(GatingCombo::Position, 2);
                          // Typed after method 4 was chosen, whose formula does not use the
                          // fluidity; the box is disabled and still has to be saved.
                          g.EditText(gating::Field::Fluidity, "28");
                          return Reaction{};
                      }});
    // The names become part of the test names, so they may hold letters, digits and underscores
    // only.
    return {
        {"StartUp", {}},
        {"FeederWindow", feeder},
        {"GatingWindow", gating},
        {"AllSixShapes", allShapes},
        {"FailedCalculation", failed},
        {"TypedWeights", typed},
        {"CustomDensity", custom},
        {"ReportEdits", edited},
        {"Clear", cleared},
    };
}

// What the user may do next; each is run on the saved session and on the reopened one.
std::vector<Action> NextActions() {
    return {
        Press("Unit(7)"),
        Press("Unit(10)"),
        // A box too small for its surface: S floors to 0, the earlier Mc stays and shows.
        {"1x1x1 box",
         [](MainModel& m) {
             // All five boxes are set, since the sessions leave different texts in them and the
             // step needs the same shape each time. The surface is 6 mm2, or 0.06 cm2.
             RunAll(m, {Type("Text1(0)", "1"), Type("Text2(0)", "1"), Type("Text3(0)", "1"),
                        Type("Text4(0)", "0"), Type("Text5(0)", "0")});
             m.Click(Id("enter(0)"));
             return m.Click(Id("Unit(8)"));
         }},
        // No thickness: F fails and the earlier F stays.
        {"box without thickness",
         [](MainModel& m) {
             RunAll(m, {Type("Text1(0)", "100"), Type("Text2(0)", "50"), Type("Text3(0)", "abc"),
                        Type("Text4(0)", "0"), Type("Text5(0)", "0")});
             return m.Click(Id("enter(0)"));
         }},
        Press("enter(3)"),
        Tick("chkDen", true),
        Type("txtUser", "2.5"),
        Choose(1),
        Press("CLFrame3"),
        // The feeder window opens on the largest-modulus unit with its surface; a family it set
        // stays unless the material changed since its last opening.
        OpenFeeder(),
        {"Feeder.Unit",
         [](MainModel& m) {
             // Unit is chosen after the opening, because the opening makes its own choice of unit.
             m.OpenFeeder();
             m.Feeder().Select(FeederControl::Unit, 3);
             return Reaction{};
         }},
        {"Feeder after a material",
         [](MainModel& m) {
             // For the sessions that already have position 2 this is no change of list entry, so
             // both outcomes of an opening are covered.
             m.SelectMaterial(2);
             m.OpenFeeder();
             return Reaction{};
         }},
        // The gating window: the same material keeps its family boxes, another sets them.
        OpenGating(),
        {"Gating after a material",
         [](MainModel& m) {
             m.SelectMaterial(2);
             m.OpenGating();
             return Reaction{};
         }},
        {"Gating method",
         [](MainModel& m) {
             m.OpenGating();
             m.Gating().Select(GatingCombo::Method, 0);
             return Reaction{};
         }},
    };
}

// Goes through the bytes of the file and a newly started model, so nothing can pass from the saved
// session except what the file holds. The second argument lets the reopening program have another
// material list.
MainModel Reopened(const MainModel& saved, const char* ini = kMaterials) {
    const std::string bytes = WorkFileText(saved.CaptureWork());
    const WorkFileRead read = ReadWorkFile(bytes);
    EXPECT_TRUE(read.state) << read.reason;
    MainModel reopened = Started(ini);
    // The expectation above does not stop the test, so the state is checked again before it is
    // read.
    if (read.state) {
        // No message means that the saved material was found in the list, or that none was saved.
        EXPECT_FALSE(reopened.RestoreWork(*read.state).message);
    }
    return reopened;
}

class RoundTripTest : public ::testing::TestWithParam<Session> {};

TEST_P(RoundTripTest, TheReopenedSessionGoesOnAsTheSavedOne) {
    MainModel saved = Started();
    RunAll(saved, GetParam().actions);
    const MainModel reopened = Reopened(saved);
    // Fatal, because if the sessions differ already, every next action would repeat the same
    // failure.
    ASSERT_EQ(Shown(reopened), Shown(saved));
    for (const Action& next : NextActions()) {
        // Fresh copies for each action, so that the actions do not build on each other and a
        // failure points to a single step.
        MainModel a = saved;
        MainModel b = reopened;
        const Reaction ra = next.run(a);
        const Reaction rb = next.run(b);
        EXPECT_EQ(rb.message, ra.message) << next.what;
        EXPECT_EQ(Shown(b), Shown(a)) << "after " << next.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, RoundTripTest, ::testing::ValuesIn(Sessions()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorkFileTest, SavedNumbersComeBackBitForBit) {
    WorkState state;
    // Values at the edges of single precision: negative zero, the smallest subnormal, both ends of
    // the range, the limit of whole numbers, and sums that are not short decimals.
    const std::vector<float> singles = {0.38f,       -0.0f,      1e-45f /* subnormal */,
                                        FLT_MAX,     -FLT_MAX,   16777216.0f,
                                        0.1f + 0.2f, 7.29999971f};
    for (std::size_t i = 0; i < singles.size(); ++i) {
        state.result.Mc = singles[i];
        // The remainder keeps the row index inside the table whatever the number of values.
        state.units.UnitVolume[i % kUnitRows] = singles[i];
        const WorkFileRead read = ReadWorkFile(WorkFileText(state));
        ASSERT_TRUE(read.state) << read.reason;
        const float back = read.state->result.Mc;
        // Compares the bytes, because == treats -0 and 0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&back, &singles[i], sizeof back), 0) << singles[i];
        EXPECT_EQ(read.state->units.UnitVolume, state.units.UnitVolume);
    }
    state.result.Mc = 0.38f;
    EXPECT_NE(WorkFileText(state).find("\"Mc\": \"0.38\""), std::string::npos)
        << "the shortest decimal, not 0.3799999952316284";
}

TEST(WorkFileTest, TheSavedDateAndTextsAsTheyStand) {
    WorkState state;
    state.saved = {2026, 2, 28};
    // Holds each character that JSON has to escape here: line ends, a tab, quotes and a backslash.
    state.report = "[構成]\r\n\ttab \"quoted\" \\ back\r\n";
    state.units.rows[3].UnitWeight = " 0.14";
    // The length is given because the text contains a zero byte; without it the string would end
    // after "a".
    state.inputs[0].Text[1] = std::string("a\0b", 3);
    // 0xFF cannot occur in UTF-8. It is replaced by the three bytes EF BF BD, so this text comes
    // back changed, while the other texts come back as they were.
    state.txtUser = "bad \xff byte";
    const std::string bytes = WorkFileText(state);
    const WorkFileRead read = ReadWorkFile(bytes);
    ASSERT_TRUE(read.state) << read.reason;
    EXPECT_EQ(read.state->saved.year, 2026);
    EXPECT_EQ(read.state->saved.day, 28);
    EXPECT_NE(bytes.find("\"saved\": \"2026-02-28\""), std::string::npos);
    EXPECT_EQ(read.state->report, state.report);
    EXPECT_EQ(read.state->units.rows[3].UnitWeight, " 0.14");
    EXPECT_EQ(read.state->inputs[0].Text[1], state.inputs[0].Text[1]);
    EXPECT_EQ(read.state->txtUser, "bad \xEF\xBF\xBD byte") << "written as valid UTF-8";
}

// The material is found again by its text, wherever the current list has it.
TEST(WorkFileTest, TheMaterialIsTheFirstEntryWithTheSameText) {
    MainModel saved = Started();
    RunAll(saved, kBox);
    saved.Click(Id("Unit(0)"));
    // Selected before the weight is typed, because a selection starts a run.
    saved.SelectMaterial(1);                    // AC4C_2.7
    saved.EditText(Id("UnitWeight(5)"), "10");  // a re-total would rewrite it
    saved.OpenFeeder();
    saved.Feeder().EditText(FeederControl::Ratio,
                            "1.4");  // an opening with another material resets it
    saved.OpenGating();
    // A box that the family sets; it stays at 0.6 after reopening if the material still counts as
    // the same.
    saved.Gating().EditText(gating::Field::Discharge, "0.6");

    // AC4C_2.7 was at position 1 and is now at 2 and again at 3, while position 1 holds FC250_7.3.
    // Restoring by the old position would pick the wrong density without any message.
    MainModel moved = Reopened(
        saved,
        "[DENSITY]\nN=3\nDEN(0)=SC450_7.8\nDEN(1)=FC250_7.3\nDEN(2)=AC4C_2.7\nDEN(3)=AC4C_2.7\n");
    EXPECT_EQ(moved.SelectedMaterial(), 2);
    EXPECT_EQ(moved.Text(Id("UnitWeight(5)")), "10") << "no re-total";
    EXPECT_EQ(moved.ReportText(), saved.ReportText());
    // The run on both sides shows that the restored selection also gives the same density, not
    // just the same text in the list.
    moved.Click(Id("Unit(10)"));
    saved.Click(Id("Unit(10)"));
    EXPECT_EQ(moved.ReportText(), saved.ReportText());
    // The windows were opened before saving. Opening them again compares the material with the
    // remembered one, which must not depend on the position in the list.
    moved.OpenFeeder();
    EXPECT_EQ(moved.Feeder().Text(FeederControl::Ratio), "1.4") << "the same material";
    moved.OpenGating();
    EXPECT_EQ(moved.Gating().Text(gating::Field::Discharge), "0.6") << "the same material";
}

// A material that the list lacks is not an error: the work is restored, and the message says that
// the weights are those of the saved file.
TEST(WorkFileTest, AMissingMaterialIsNamedAndTheWeightsStay) {
    MainModel saved = Started();
    RunAll(saved, kBox);
    saved.SelectMaterial(1);
    saved.Click(Id("Unit(0)"));
    const WorkFileRead read = ReadWorkFile(WorkFileText(saved.CaptureWork()));
    ASSERT_TRUE(read.state) << read.reason;

    // Here the other session selects FC250_7.3, so that a selection reset to 0 would be noticed.
    MainModel other = Started("[DENSITY]\nN=1\nDEN(0)=SC450_7.8\nDEN(1)=FC250_7.3\n");
    other.SelectMaterial(1);
    const Reaction reaction = other.RestoreWork(*read.state);
    EXPECT_EQ(reaction.message,
              "材質「AC4C_2.7」は Quorvel.INI にありません。各行の重量は保存時のままです。");
    EXPECT_EQ(other.SelectedMaterial(), 1) << "the list and its selection stay";
    // The weights were computed with 2.7, and no run with this session's own density may replace
    // them.
    EXPECT_EQ(other.Text(Id("UnitWeight(0)")), saved.Text(Id("UnitWeight(0)")));
    EXPECT_EQ(other.ReportText(), saved.ReportText());
}

// An empty list selects nothing, and the file has to carry that as a state of its own. Reopening
// gives no message about a missing material.
TEST(WorkFileTest, NoMaterialSelectedStaysSo) {
    MainModel saved = Started("[DENSITY]\nN=-1\n");
    RunAll(saved, kBox);
    saved.Click(Id("Unit(0)"));  // no density: the weight text stays "0"
    MainModel reopened = Reopened(saved);
    EXPECT_EQ(reopened.SelectedMaterial(), -1);
    reopened.Click(Id("Unit(1)"));
    saved.Click(Id("Unit(1)"));
    EXPECT_EQ(Shown(reopened), Shown(saved));
}

// The bad files: each fixture is the example file with one edit, or a small file of its own.
std::string Example() {
    // QUORVEL_WORK_FILES has to be a string literal, since it is joined to the file name by the
    // compiler. If the file cannot be read, the text is empty and the check in Edited reports it.
    std::ifstream file(QUORVEL_WORK_FILES "/example.quorvel", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Replaces the first match and nothing after it, so the text searched for has to be specific
// enough to hit the intended field.
std::string Edited(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    // Without this check, a change to the example file could leave a fixture unedited, and the
    // test would then fail for a misleading reason.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

struct BadFile {
    const char* name;
    // A function and not the bytes themselves, so the example is read and the large texts are
    // built when the test runs.
    std::function<std::string()> bytes;
    std::string reason;
};
void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.name;
}

// Every fixture has one fault, so each gives one definite reason. Byte positions count from 1: a
// text cut to 200 bytes fails at byte 201, and "[構" fails at byte 2, where a list element should
// begin. Fields are named by their path, with list indexes from 0.
std::vector<BadFile> BadFiles() {
    return {
        {"NotJson", [] { return std::string("[構成]\r\n unit 1: 直方体\r\n"); },
         "JSON の書式が正しくありません（2 バイト目）。"},
        {"TruncatedJson", [] { return Example().substr(0, 200); },
         "JSON の書式が正しくありません（201 バイト目）。"},
        {"AnotherFormat", [] { return Edited(Example(), "quorvel-composition", "quorvel-report"); },
         "Quorvel の構成ファイルではありません。"},
        {"NoFormatName", [] { return std::string(R"({"version": 1})"); },
         "Quorvel の構成ファイルではありません。"},
        {"TopIsAList", [] { return std::string(R"([{"format": "quorvel-composition"}])"); },
         "Quorvel の構成ファイルではありません。"},
        {"NewerVersion", [] { return Edited(Example(), "\"version\": 1", "\"version\": 2"); },
         "新しい版（2）の構成ファイルです。この Quorvel が開けるのは版 1 までです。"},
        {"VersionZero", [] { return Edited(Example(), "\"version\": 1", "\"version\": 0"); },
         "項目「version」の値 0 は範囲外です。"},
        {"VersionAsText", [] { return Edited(Example(), "\"version\": 1", "\"version\": \"1\""); },
         "項目「version」が整数ではありません。"},
        {"MissingField", [] { return Edited(Example(), "\"UnitMc\": \"0.38\",", ""); },
         "項目「units[0].UnitMc」がありません。"},
        {"MisspelledField", [] { return Edited(Example(), "\"txtUser\"", "\"txtuser\""); },
         "項目「txtUser」がありません。"},
        {"TextAsNumber", [] { return Edited(Example(), "\"Text2\": \"50\"", "\"Text2\": 50"); },
         "項目「panels[0].Text2」が文字列ではありません。"},
        {"FlagAsText", [] { return Edited(Example(), "\"chkDen\": false", "\"chkDen\": \"0\""); },
         "項目「chkDen」が真偽値（true / false）ではありません。"},
        {"FivePanels",
         [] {
             // Removes one panel together with the comma before it, so the text is still valid
             // JSON and the count is the one thing wrong. The raw string has to match the line
             // breaks and indentation of the example file exactly.
             return Edited(Example(), R"(,
    {
      "Text1": "0",
      "Text2": "0",
      "Text3": "0",
      "Text4": "0",
      "txtN": "1"
    })",
                           "");
         },
         "項目「panels」の要素は 6 個のはずですが、5 個あります。"},
        {"SingleBeyondRange", [] { return Edited(Example(), "\"V\": \"50\"", "\"V\": \"1e39\""); },
         "項目「result.V」の値が単精度の範囲を超えています。"},
        {"SingleNotANumber",
         [] { return Edited(Example(), "\"UnitVolume\": \"50\"", "\"UnitVolume\": \"inf\""); },
         "項目「units[0].UnitVolume」が数値の文字列ではありません。"},
        {"NoSuchDate",
         [] { return Edited(Example(), "\"saved\": \"2014-03-05\"", "\"saved\": \"2014-02-29\""); },
         "項目「saved」が年月日（yyyy-mm-dd）ではありません。"},
        {"InvalidUtf8",
         [] { return Edited(Example(), "直方体", "\x92\xbc\x95\xfb\x91\xcc"); },  // CP932
         "UTF-8 のテキストではありません。"},
        {"TooDeep",
         [] {
             // Four lists inside the enclosing object go past the limit of four levels. The depth
             // is reported, and not that the field is no longer a text.
             return Edited(Example(), "\"TotalWeight\": \"0.36\"", "\"TotalWeight\": [[[[1]]]]");
         },
         "入れ子が深すぎます（4 段まで）。"},
        {"MillionBrackets", [] { return std::string(1'000'000, '['); },
         "入れ子が深すぎます（4 段まで）。"},
        {"FeederChoiceOutOfRange",
         [] { return Edited(Example(), "\"Sleeve\": 1", "\"Sleeve\": 4"); },
         "項目「feeder.Sleeve」の値 4 は範囲外です。"},
        {"GatingChoiceOutOfRange",
         [] { return Edited(Example(), "\"Method\": 4", "\"Method\": 6"); },
         "項目「gating.Method」の値 6 は範囲外です。"},
        {"GatingBoxMissing", [] { return Edited(Example(), "\"Head\": \"260\",", ""); },
         "項目「gating.Head」がありません。"},
        {"FeederUnitRowMissing", [] { return Edited(Example(), "\"text\": \"Unit3  Mc=\",", ""); },
         "項目「feeder.units[2].text」がありません。"},
        {"LargestModulusUnitZero",
         [] { return Edited(Example(), "\"LargestModulusUnit\": 1", "\"LargestModulusUnit\": 0"); },
         "項目「LargestModulusUnit」の値 0 は範囲外です。"},
        {"Over16MB",
         [] {
             // The added text alone is as long as the limit, so the rest of the example takes the
             // file over it.
             return Edited(Example(), "\"report\": \"",
                           "\"report\": \"" + std::string(kWorkFileMaxBytes, 'x'));
         },
         "ファイルが大きすぎます（16 MB まで）。"},
    };
}

class BadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFileTest, GivesItsReasonAndNoState) {
    // bytes() builds the fixture here, inside the test.
    const WorkFileRead read = ReadWorkFile(GetParam().bytes());
    // A file with a fault gives no state at all, so a caller cannot apply half of it by mistake.
    EXPECT_FALSE(read.state);
    // The whole sentence is compared, because the user reads it; rewording a message means
    // changing it here too.
    EXPECT_EQ(read.reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(BadFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorkFileTest, TheExampleOpensAndUnknownMembersAreIgnored) {
    const WorkFileRead read = ReadWorkFile(Example());
    ASSERT_TRUE(read.state) << read.reason;
    EXPECT_EQ(read.state->units.rows[0].UnitSyurui, "直方体");
    EXPECT_EQ(read.state->units.rows[0].RegisteredSurface, "130");
    EXPECT_EQ(read.state->material, (WorkMaterial{"FC250_7.3", "7.3"}));
    EXPECT_EQ(read.state->feeder.sleeve, feeder::Sleeve::Insulating);
    EXPECT_EQ(read.state->feeder.inputs.Mef, "1.2");
    // The three bytes EF BB BF are the UTF-8 byte order mark; they have to be skipped before the
    // JSON is read.
    EXPECT_TRUE(ReadWorkFile("\xEF\xBB\xBF" + Example()).state) << "an editor's byte order mark";
    // The added member holds an object with a list inside, so skipping an unknown member has to
    // cope with nested values as well.
    const WorkFileRead extended =
        ReadWorkFile(Edited(Example(), "\"chkDen\"", "\"later\": {\"list\": [1]}, \"chkDen\""));
    EXPECT_TRUE(extended.state) << extended.reason;
}

// A file of the same version from before the feeder window: its optional parts read as at
// start-up.
TEST(WorkFileTest, AFileWithoutTheOptionalSectionsOpens) {
    std::ifstream file(QUORVEL_WORK_FILES "/before-feeder.quorvel", std::ios::binary);
    const WorkFileRead read = ReadWorkFile(std::string(std::istreambuf_iterator<char>(file), {}));
    ASSERT_TRUE(read.state) << read.reason;
    EXPECT_EQ(read.state->units.rows[0].UnitWeight, "0.36");
    // The old row has no surface, so it reads as "0" while its weight is still taken from the
    // file.
    EXPECT_EQ(read.state->units.rows[0].RegisteredSurface, "0");
    // 1 is also the lowest value allowed: the unit numbers start at 1, and a stored 0 is refused
    // as out of range.
    EXPECT_EQ(read.state->units.LargestModulusUnit, 1);
    // Compared with a newly made state, so a new member of FeederState is covered as long as its
    // equality includes it.
    EXPECT_EQ(read.state->feeder, FeederState{});
    EXPECT_EQ(read.state->gating, GatingWork{});
}

// The state folder counts if it is an absolute path; otherwise the usual place under the home
// folder is used.
TEST(WorkFileTest, WhereTheLastSessionIsKept) {
    EXPECT_EQ(LastSessionPath("/run/state", "/home/u"), "/run/state/quorvel/last.quorvel");
    EXPECT_EQ(LastSessionPath("", "/home/u"), "/home/u/.local/state/quorvel/last.quorvel");
    EXPECT_EQ(LastSessionPath("state", "/home/u"), "/home/u/.local/state/quorvel/last.quorvel")
        << "a relative XDG_STATE_HOME is ignored";
    // With neither folder there is no place to keep the session, and the caller has to cope with
    // having no path.
    EXPECT_EQ(LastSessionPath("", ""), std::nullopt);
}

// Opening from the disk: a saved file opens; a missing one and one over 16 MB give the message
// with the file's name and change nothing; the last session makes its folders.
TEST(WorkFileTest, OpenAndSaveThroughFiles) {
    test::TempDir dir;
    MainModel saved = Started();
    RunAll(saved, kBox);
    saved.Click(Id("Unit(0)"));
    // Neither state nor state/quorvel exists yet, so this save succeeds only if it creates both.
    const std::string last = dir.File("state/quorvel/last.quorvel");
    ASSERT_EQ(saved.SaveLastSession(last), std::nullopt);
    // An ordinary file takes the name that the next path needs for a folder, so creating the
    // folders has to fail, whatever rights the user has.
    test::WriteBytes(dir.File("file"), "x");
    const std::string blocked = dir.File("file/quorvel/last.quorvel");
    const std::optional<std::string> warning = saved.SaveLastSession(blocked);
    ASSERT_TRUE(warning) << "a file where its folder should be";
    EXPECT_EQ(warning->rfind("「" + blocked + "」を保存できませんでした。\n", 0), 0u) << *warning;

    MainModel other = Started();
    // Taken before the two failed openings and compared after both, so a change made by either
    // would be seen.
    const std::map<std::string, std::string> before = Shown(other);
    const std::string missing = dir.File("missing.quorvel");
    OpenedWork opened = other.OpenWork(missing);
    EXPECT_FALSE(opened.opened);
    EXPECT_EQ(opened.reaction.message,
              "構成ファイルを開けません：" + missing + "\nファイルがありません。");
    const std::string large = dir.File("large.quorvel");
    // One byte over the limit and made of spaces, which is no valid JSON either. The expected
    // message shows that the size is what gets reported.
    test::WriteBytes(large, std::string(kWorkFileMaxBytes + 1, ' '));
    opened = other.OpenWork(large);
    EXPECT_FALSE(opened.opened);
    EXPECT_EQ(opened.reaction.message,
              "構成ファイルを開けません：" + large + "\nファイルが大きすぎます（16 MB まで）。");
    EXPECT_EQ(Shown(other), before);

    // The same model that refused two files now opens a good one, so a failed opening leaves
    // nothing behind that gets in the way.
    opened = other.OpenWork(last);
    EXPECT_TRUE(opened.opened);
    EXPECT_FALSE(opened.reaction.message);
    EXPECT_EQ(Shown(other), Shown(saved));
}

}  // namespace
}  // namespace quorvel::model
