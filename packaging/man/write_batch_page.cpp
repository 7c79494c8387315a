// write_batch_page: writes the manual page of quorvel-batch from its template, with the list of
// the window's controls filled in from the window model: every control name, the script actions
// the batch parser accepts on it, and what it is on the window. A control without a description
// here, or a description that names no control, stops the build, so the page stays complete.
//
//   write_batch_page TEMPLATE OUTPUT
//
// The template's line kControlsLine becomes the list.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch/script.h"
#include "model/feeder_model.h"
#include "model/gating_model.h"

namespace {

using quorvel::batch::Action;
using quorvel::batch::ParseScriptLine;

// What a control is on the window, by its full name or, for every element alike, by its array
// name. The captions in quotes are the window's own.
const std::map<std::string, std::string>& Descriptions() {
    // Built once, on the first call, and shared by reference afterwards. Each key must appear
    // once, because the map keeps a single entry per key and drops a repeat without a message.
    // Write the texts plain and without a final full stop: Roff escapes hyphens and backslashes
    // later, and ControlList adds the stop. A key with an index, such as "Unit(10)", takes
    // precedence over its array key "Unit".
    static const std::map<std::string, std::string> kDescriptions = {
        {"Text1(0)", "Box (\"直方体\"): length L in mm (\"L=\")"},
        {"Text2(0)", "Box: width W in mm (\"W=\")"},
        {"Text3(0)", "Box: thickness T in mm (\"T=\")"},
        {"Text4(0)", "Box: diameter of the through-hole in mm, 0 for none (\"穴径φ=\")"},
        {"Text5(0)", "Box: length of the hole in mm, one of L, W or T (\"長さ L,W,T?=\")"},
        {"txtN",
         "The piece count of the shape panel with that index: 0 box, 1 tube or cylinder, 2 cone, "
         "3 sphere, 4 cross rib, 5 triangular prism"},
        {"enter", "The calculate button \"enter\" of the shape panel with that index"},
        {"Text1(1)",
         "Tube or cylinder (\"円筒・円柱\"): inner diameter in mm, 0 for a cylinder (\"内径φ\")"},
        {"Text2(1)", "Tube or cylinder: outer diameter in mm (\"外径φ\")"},
        {"Text3(1)", "Tube or cylinder: length in mm (\"高さ ｌ=\")"},
        {"chkHan(0)", "Tube or cylinder: halved lengthwise (\"半丸\")"},
        {"Text1(2)",
         "Cone (\"円錐・円錐台\"): small diameter in mm, 0 for a pointed cone (\"短径φ\")"},
        {"Text2(2)", "Cone: large diameter in mm (\"長径φ\")"},
        {"Text3(2)", "Cone: height in mm (\"高さ ｈ=\")"},
        {"Text4(2)", "Cone: diameter of the axial hole in mm, 0 for none (\"穴径φ=\")"},
        {"Text1(3)", "Sphere (\"球\"): diameter in mm (\"径φ\")"},
        {"chkHan(1)", "Sphere: a hemisphere (\"半球\")"},
        {"Text1(4)", "Cross rib (\"十字リブ\"): plate 1, thickness in mm (\"①\")"},
        {"Text2(4)", "Cross rib: plate 1, width in mm (\"×②\")"},
        {"Text3(4)", "Cross rib: plate 2, thickness in mm (\"③\")"},
        {"Text4(4)", "Cross rib: plate 2, width in mm (\"×④\")"},
        {"Text5(4)", "Cross rib: the common length of both plates in mm (\"⑤長さ ｌ=\")"},
        {"Text1(5)", "Triangular prism (\"三角柱\"): base in mm (\"底辺\")"},
        {"Text2(5)", "Triangular prism: height in mm (\"高さ\")"},
        {"Text3(5)", "Triangular prism: thickness in mm (\"厚み\")"},
        {"Text4(5)",
         "Triangular prism: diameter of the hole through the thickness in mm, 0 for none "
         "(\"穴径φ=\")"},
        {"Label4", "Result panel (\"計算値①\"): the type of the solid"},
        {"Label5", "Result panel: the size text"},
        {"Label1", "Result panel: the volume V in cm^3"},
        {"Label2", "Result panel: the surface S in cm^2"},
        {"lblN", "Result panel: the piece count"},
        {"Label3", "Result panel: the casting modulus Mc in cm"},
        {"Label0", "Result panel: the shape factor F (\"?\" where the solid has none)"},
        {"Unit",
         "Unit table (\"構成単位②\"): \"Unit1\" to \"Unit10\", register the result panel into "
         "that row"},
        {"Unit(10)", "Unit table: \"再合計\", re-totals every row"},
        {"UnitSyurui", "Unit table: the type text of each row"},
        {"UnitSunpo", "Unit table: the size text of each row"},
        {"UnitMc", "Unit table: the modulus of each row in cm"},
        {"UnitWeight", "Unit table: the weight of each row in kg, which may be typed over"},
        {"TotalWeight", "Unit table: the total weight in kg"},
        {"CLFrame3", "\"clear\": empties the unit table, the result panel and every input"},
        {"MatCombo",
         "The material list; select takes its position, 0 for the first entry of Quorvel.INI"},
        {"chkDen", "Use the custom density (\"任意密度使用：\")"},
        {"txtUser", "The custom density in g/cm^3"},
        {"RichTextBox1", "The report area: printed by report, written by save"},
        {"Feeder.Open",
         "Opens the feeder window (\"押湯計算\"), refilled from the composition; before it, the "
         "feeder controls show their start-up texts"},
        {"Feeder.Unit",
         "Feeder window: the unit rows; choosing one sets Feeder.Mc and Feeder.Surface from it"},
        {"Feeder.Mc", "Feeder window: the casting modulus of the section to feed in cm"},
        {"Feeder.Surface", "Feeder window: that section's cooling surface in cm^2"},
        {"Feeder.Volume", "Feeder window: the volume the feeders must feed in cm^3"},
        {"Feeder.CastWeight", "Feeder window: the casting weight in kg"},
        {"Feeder.Density", "Feeder window: the density in g/cm^3"},
        {"Feeder.Family",
         "Feeder window: the material family, 0 cast steel, 1 ductile iron, 2 grey iron, "
         "3 aluminium alloy, 4 copper alloy, 5 other; sets the three boxes below"},
        {"Feeder.Ratio", "Feeder window: the modulus ratio of the feeder to the casting"},
        {"Feeder.NeckRatio", "Feeder window: the modulus ratio of the neck to the casting"},
        {"Feeder.Shrinkage", "Feeder window: the volume shrinkage in %"},
        {"Feeder.Type", "Feeder window: 0 top feeder (\"上置き押湯\"), 1 side feeder (\"横押湯\")"},
        {"Feeder.HeightRatio", "Feeder window: the height over the diameter, H/D"},
        {"Feeder.Count", "Feeder window: the number of feeders sharing the volume"},
        {"Feeder.Sleeve",
         "Feeder window: 0 none, 1 insulating, 2 exothermic, 3 custom; sets Feeder.Mef and "
         "Feeder.Efficiency"},
        {"Feeder.Mef", "Feeder window: the modulus extension factor of the sleeve"},
        {"Feeder.Efficiency", "Feeder window: the feeding efficiency in %"},
        {"Feeder.Step", "Feeder window: the rounding step of the diameter in mm"},
        {"Feeder.Deduct",
         "Feeder window: a top feeder's contact face no longer cools the casting "
         "(\"接触面を鋳物の放熱面から除く\")"},
        {"Feeder.B", "Feeder window: the mould constant in min/cm^2; empty for no times"},
        {"Feeder.GatingWeight", "Feeder window: the gating weight in kg, for the yield"},
        {"Feeder.RequiredModulus", "Feeder window result: the modulus the feeder needs"},
        {"Feeder.Diameter", "Feeder window result: the feeder diameter in mm"},
        {"Feeder.Height", "Feeder window result: the feeder height in mm"},
        {"Feeder.EffectiveModulus", "Feeder window result: the feeder's effective modulus"},
        {"Feeder.ModulusRatio",
         "Feeder window result: the feeder's effective modulus over the casting modulus"},
        {"Feeder.FeederVolume", "Feeder window result: the volume of one feeder in cm^3"},
        {"Feeder.FeederWeight", "Feeder window result: the weight of one feeder in kg"},
        {"Feeder.TotalFeederWeight", "Feeder window result: the weight of all feeders in kg"},
        {"Feeder.FeedAvailable", "Feeder window result: the feed volume the feeders give in cm^3"},
        {"Feeder.FeedNeeded", "Feeder window result: the feed volume the casting needs in cm^3"},
        {"Feeder.Governing", "Feeder window result: the rule that set the size"},
        {"Feeder.NeckModulus", "Feeder window result: a side feeder's neck modulus"},
        {"Feeder.NeckSide", "Feeder window result: the square side of that neck in mm"},
        {"Feeder.TimeRatio", "Feeder window result: the ratio of the solidification times"},
        {"Feeder.CastingTime", "Feeder window result: the casting's solidification time in min"},
        {"Feeder.FeederTime", "Feeder window result: the feeder's solidification time in min"},
        {"Feeder.PouredWeight", "Feeder window result: the poured weight in kg"},
        {"Feeder.Yield", "Feeder window result: the yield in %"},
        {"Feeder.Status", "Feeder window: the status line, an error or a warning, or empty"},
        {"Feeder.Append",
         "Feeder window: \"構成レポートに追記\", appends the feeder block to the report area"},
        {"Gating.Open",
         "Gating window (\"湯口方案\"): opens it, or closes and opens it again; refills the "
         "casting and feeder weights and, for a new material, the family"},
        {"Gating.Family",
         "Gating window: the material family, 0 cast steel, 1 ductile iron, 2 grey iron, "
         "3 aluminium alloy, 4 copper alloy, 5 other; sets the melt density, discharge "
         "coefficient, method, coefficient K and gating ratio"},
        {"Gating.CastWeight", "Gating window: the casting weight W_c in kg"},
        {"Gating.Count", "Gating window: the castings per mould"},
        {"Gating.FeederWeight", "Gating window: the feeder weight per casting in kg"},
        {"Gating.GatingWeight", "Gating window: the gating weight in kg"},
        {"Gating.Method",
         "Gating window: the pouring-time formula, 0 grey iron under 450 kg, 1 450 to 1000 kg, "
         "2 steel, 3 K times the square root of W, 4 K times the cube root of W, 5 the time typed"},
        {"Gating.TimeBasis",
         "Gating window: the weight W of the formula, 0 the poured weight, 1 the castings"},
        {"Gating.Fluidity", "Gating window: the fluidity F, spiral length in inches (method 0)"},
        {"Gating.Thickness", "Gating window: the average wall thickness T in mm (methods 0, 1)"},
        {"Gating.Coefficient", "Gating window: the coefficient K (methods 3, 4)"},
        {"Gating.Time", "Gating window: the pouring time typed in s (method 5)"},
        {"Gating.Position",
         "Gating window: the gate position, 0 top (\"上つぎ\"), 1 parting line (\"見切り\"), "
         "2 bottom (\"下つぎ\")"},
        {"Gating.Head",
         "Gating window: the head H from the basin's metal level to the ingate in mm"},
        {"Gating.CastingHeight",
         "Gating window: the casting height C in mm (parting line, bottom)"},
        {"Gating.UpperHeight",
         "Gating window: the casting height above the ingate P in mm (parting line)"},
        {"Gating.MeltDensity", "Gating window: the melt density in g/cm^3"},
        {"Gating.Discharge", "Gating window: the discharge coefficient"},
        {"Gating.RatioSprue", "Gating window: the gating ratio's sprue term"},
        {"Gating.RatioRunner", "Gating window: the gating ratio's runner term"},
        {"Gating.RatioIngate", "Gating window: the gating ratio's ingate term"},
        {"Gating.Runners", "Gating window: the number of runners"},
        {"Gating.Ingates", "Gating window: the number of ingates"},
        {"Gating.RunnerShape", "Gating window: a runner's height over its mean width"},
        {"Gating.IngateThickness", "Gating window: the ingate thickness in mm"},
        {"Gating.BasinDepth",
         "Gating window: the metal depth in the pouring basin above the sprue in mm"},
        {"Gating.VelocityLimit", "Gating window: the velocity limit in m/s"},
        {"Gating.PouredWeight", "Gating window result: the poured weight in kg"},
        {"Gating.Yield", "Gating window result: the yield in %"},
        {"Gating.PouringTime", "Gating window result: the pouring time in s"},
        {"Gating.PouringRate", "Gating window result: the pouring rate in kg/s"},
        {"Gating.EffectiveHead", "Gating window result: the effective head in mm"},
        {"Gating.ChokeVelocity", "Gating window result: the velocity at the choke in m/s"},
        {"Gating.ChokeArea", "Gating window result: the choke area in mm^2"},
        {"Gating.Choke", "Gating window result: where the choke is (\"湯口\", \"湯道\", \"堰\")"},
        {"Gating.System", "Gating window result: \"加圧\" or \"非加圧\""},
        {"Gating.SprueArea", "Gating window result: the sprue base area in mm^2"},
        {"Gating.SprueDiameter", "Gating window result: the sprue base diameter in mm"},
        {"Gating.SprueTopDiameter", "Gating window result: the sprue top diameter in mm"},
        {"Gating.RunnerArea", "Gating window result: the area of all runners in mm^2"},
        {"Gating.RunnerHeight", "Gating window result: a runner's height in mm"},
        {"Gating.RunnerNarrowWidth", "Gating window result: a runner's narrow width in mm"},
        {"Gating.RunnerWideWidth", "Gating window result: a runner's wide width in mm"},
        {"Gating.IngateArea", "Gating window result: the area of all ingates in mm^2"},
        {"Gating.IngateWidth", "Gating window result: an ingate's width in mm"},
        {"Gating.SprueVelocity", "Gating window result: the average velocity in the sprue in m/s"},
        {"Gating.RunnerVelocity",
         "Gating window result: the average velocity in the runners in m/s"},
        {"Gating.IngateVelocity",
         "Gating window result: the average velocity in the ingates in m/s"},
        {"Gating.RequiredIngateRatio",
         "Gating window result: the ingate over sprue ratio at which the ingates run at the limit"},
        {"Gating.VelocityNote",
         "Gating window result: the note when the ingates run faster than the limit"},
        {"Gating.Status", "Gating window: the status line, an error or a warning, or empty"},
        {"Gating.Append",
         "Gating window: \"構成レポートに追記\", appends the gating block to the report area"},
    };
    return kDescriptions;
}

// Cuts the name at its first "(", so "Text1(0)" gives "Text1". A name without a bracket comes back
// whole, because find then returns npos and substr takes everything.
std::string ArrayName(const std::string& name) {
    return name.substr(0, name.find('('));
}

// The actions a script line accepts on the control named `name`, as the parser decides.
std::string Actions(const std::string& name) {
    std::string actions;
    // Each verb is tried by parsing a sample line, so the page follows the parser and no second
    // list of permitted actions has to be kept in step. The order here is the order in the printed
    // text. A verb added to the script language has to be added here too, or the page will not
    // mention it.
    for (const char* verb : {"set", "check", "uncheck", "select", "click", "show"}) {
        std::string line = std::string(verb) + " " + name;
        // A select line is tried with a list position after the name, 0 being the first entry; the
        // other verbs are tried with the name alone.
        if (std::string_view(verb) == "select") {
            line += " 0";
        }
        // The parser returns a variant. Only the Action alternative counts as accepted; whatever
        // else it holds means that this verb does not apply to this control.
        if (std::holds_alternative<Action>(ParseScriptLine(line))) {
            // The separator goes in front of every verb but the first, so accepted set and click
            // become "set, click".
            actions += (actions.empty() ? "" : ", ") + std::string(verb);
        }
    }
    // The result is never empty, because ControlList puts it into the sentence "Actions: ... ."
    // and also uses it as part of the key that groups controls.
    return actions.empty() ? "no action of its own" : actions;
}

// Text for a roff line: backslashes and hyphens escaped, a leading control character guarded.
std::string Roff(const std::string& text) {
    std::string out;
    // Going byte by byte is enough for the Japanese captions: in UTF-8 every byte of a multi-byte
    // character is 0x80 or above, so none can be mistaken for a backslash or a hyphen.
    for (char c : text) {
        if (c == '\\') {
            // \e prints the escape character itself. A bare backslash would start a roff escape
            // and swallow the text after it.
            out += "\\e";
        } else if (c == '-') {
            // \- prints a minus sign that can be copied as such, where a plain hyphen may be
            // typeset as a different character.
            out += "\\-";
        } else {
            out += c;
        }
    }
    // roff reads a line that starts with a full stop or an apostrophe as a request and would not
    // print it. The zero-width \& in front prevents that. It is added after the loop, since the
    // loop would have turned its backslash into \e. Only the start of the text is guarded, so the
    // text must not contain line breaks.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) {
        out.insert(0, "\\&");
    }
    return out;
}

// The template must hold exactly this line, with no space before or after it, because main
// compares whole lines. It is a roff comment, so the template also formats as a page on its own,
// just without the list.
constexpr std::string_view kControlsLine = ".\\\" the controls: written here by write_batch_page";

// One paragraph of the list: the controls that share both a description and a set of accepted
// actions.
struct Entry {
    // Unescaped, in the order in which AllControlNames gives them.
    std::vector<std::string> names;
    std::string actions;
    std::string description;
};

// Every control name a script can use: the main window's, then the feeder and gating windows'.
std::vector<std::string> AllControlNames() {
    // The order of the three loops is the order of the list on the page, since ControlList creates
    // its entries as it meets the names.
    std::vector<std::string> names;
    for (const auto& id : quorvel::model::AllControls()) {
        names.push_back(quorvel::model::ControlName(id));
    }
    for (const auto control : quorvel::model::AllFeederControls()) {
        names.push_back(quorvel::model::FeederControlName(control));
    }
    for (const auto& control : quorvel::model::AllGatingControls()) {
        names.push_back(quorvel::model::GatingControlName(control));
    }
    return names;
}

// One entry per description, in the windows' order of its first control.
bool ControlList(std::ostream& out) {
    std::vector<Entry> entries;
    // Maps a description key plus actions to a position in entries. It holds an index, not a
    // pointer, because push_back may move the elements.
    std::map<std::string, std::size_t> entryOf;
    // The description keys that at least one control has reached; the second loop reports the
    // others.
    std::set<std::string> used;
    bool complete = true;
    for (const std::string& name : AllControlNames()) {
        const auto& descriptions = Descriptions();
        // The full name is tried first, then the array name. "Unit(10)" therefore gets its own
        // text, while "Unit(3)" has no key of its own and falls back to "Unit".
        std::string key = descriptions.count(name) != 0 ? name : ArrayName(name);
        // For a control without an index the array name is the name itself, so this looks up the
        // same key again and fails in the same way.
        if (descriptions.count(key) == 0) {
            std::cerr << "write_batch_page: no description of the control " << name
                      << ": add one to Descriptions() in " << __FILE__ << '\n';
            // The loop goes on after a missing description, so that one run reports all of them
            // and not just the first.
            complete = false;
            continue;
        }
        // Records the key that supplied the text, not the control's name. An array key counts as
        // used only if some element falls back to it; if every element had a text of its own, the
        // array's text would be reported as naming no control.
        used.insert(key);
        const std::string actions = Actions(name);
        // The actions belong to the key, so elements of one array share a paragraph only while the
        // parser accepts the same verbs on them. If it treats one element differently, that
        // element gets a second paragraph with the same description. The line break keeps the two
        // parts apart, as neither contains one.
        const std::string entryKey = key + "\n" + actions;
        if (entryOf.count(entryKey) == 0) {
            // The size is read before the push_back below, so it is the index that the new entry
            // is about to get.
            entryOf[entryKey] = entries.size();
            entries.push_back({{}, actions, descriptions.at(key)});
        }
        entries[entryOf[entryKey]].names.push_back(name);
    }
    // The opposite check: a text left behind after its control was renamed or removed is an error
    // as well.
    for (const auto& [key, description] : Descriptions()) {
        if (used.count(key) == 0) {
            std::cerr << "write_batch_page: the description of " << key << " names no control\n";
            complete = false;
        }
    }
    // The list is written even when a check has failed. That does no harm, because main passes a
    // memory buffer and drops it on a false result.
    for (const Entry& entry : entries) {
        // .TP takes the next output line as the tag and indents what follows, so all names of an
        // entry must stay on one line.
        out << ".TP\n";
        std::string tag;
        for (const std::string& name : entry.names) {
            // The first name only switches to bold. Each later one first returns to roman, so that
            // the comma is not bold: names A and B give "\fBA\fR, \fBB", and the \fR written below
            // closes the last one.
            tag += (tag.empty() ? "\\fB" : "\\fR, \\fB") + Roff(name);
        }
        // The description starts a line of its own, which is where the guard in Roff matters. The
        // .br keeps "Actions:" from being joined to the end of the description when the paragraph
        // is filled. The actions need no escaping, as they consist of plain words and commas.
        out << tag << "\\fR\n"
            << Roff(entry.description) << ".\n.br\nActions: " << entry.actions << ".\n";
    }
    return complete;
}

}  // namespace

// Returns 2 for a wrong call and 1 when reading, the completeness check or writing fails; a build
// step sees either as a failure.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: write_batch_page TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "write_batch_page: cannot read " << argv[1] << '\n';
        return 1;
    }
    // The whole page is collected in memory first, so an incomplete list leaves an existing output
    // file untouched.
    std::ostringstream page;
    bool complete = true;
    for (std::string line; std::getline(in, line);) {
        if (line == kControlsLine) {
            // ControlList stands to the left of && so that it runs each time the line occurs; with
            // the operands swapped, an earlier failure would skip the call and its messages.
            complete = ControlList(page) && complete;
            continue;
        }
        // getline removes the line break and this puts one back, so a last template line without a
        // break gains one.
        page << line << '\n';
    }
    // ControlList has already named each problem on the error stream, so nothing more is printed
    // here.
    if (!complete) {
        return 1;
    }
    // Opening truncates the file, so it comes after every check. Binary mode keeps the line ends
    // as a single '\n' on platforms that would translate them.
    std::ofstream out(argv[2], std::ios::binary);
    // One test covers all failures: a file that did not open makes the << fail, and the explicit
    // flush brings out errors, such as a full disk, that would otherwise appear only in the
    // destructor, where nobody sees them.
    if (!(out << page.str()) || !out.flush()) {
        std::cerr << "write_batch_page: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
