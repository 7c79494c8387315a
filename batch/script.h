#pragma once
// quorvel-batch: the window's actions from a script, one action per line, against the same
// window model as the Qt window. The parser is a pure function of one line; the runner drives a
// MainModel and writes what `show`, `report` and the message boxes produce.

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/main_model.h"

namespace quorvel::batch {

enum class Verb { Set, Check, Uncheck, Select, Click, Show, Report, Save, SaveWork, OpenWork, Csv };

struct Action {
    Verb verb = Verb::Report;
    model::ControlId control{};  // set, check, uncheck, select, click, show
    // A control of the feeder window ("Feeder.Mc"); `control` is unused then.
    std::optional<model::FeederControl> feeder;
    // A control of the gating window ("Gating.Head"); `control` is unused then.
    std::optional<model::GatingControl> gating;
    std::string text;            // set: the new text; save, savework, openwork, csv: the path
    std::uint64_t position = 0;  // select: the list position (saturated when very large)
};
// save, savework, openwork and csv take a file path instead of a control.
constexpr bool NamesAFile(Verb verb) {
    return verb == Verb::Save || verb == Verb::SaveWork || verb == Verb::OpenWork ||
           verb == Verb::Csv;
}
struct Blank {};  // an empty line or a comment
struct Error {
    std::string reason;
};
using ScriptLine = std::variant<Action, Blank, Error>;

// One line without its LF (a CR at its end is dropped). Checks the syntax, the control name and
// that the control takes the action; whether a list position exists is the runner's check.
ScriptLine ParseScriptLine(std::string_view line);

// Exit statuses of quorvel-batch.
inline constexpr int kExitOk = 0;
// A save could not be written, a composition file could not be opened, or the output failed.
inline constexpr int kExitWriteFailed = 1;
inline constexpr int kExitBadScript = 2;

// Runs the script line by line until its end or the first failing line, whose reason goes to
// `err` as "quorvel-batch: line N: reason". Returns the exit status.
int RunScript(std::istream& script, model::MainModel& model, std::ostream& out, std::ostream& err);

// The command line: [--date YYYY-MM-DD | --date=YYYY-MM-DD] [SCRIPT], or --help, or --version;
// SCRIPT "-" or none is standard input.
struct CommandLine {
    std::optional<Date> date;
    std::string script = "-";
    bool help = false;
    bool version = false;
};
std::variant<CommandLine, Error> ParseCommandLine(const std::vector<std::string_view>& args);

}  // namespace quorvel::batch
