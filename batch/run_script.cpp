// Runs a script against the window model: every action is one event of the window, so the batch
// tool keeps no rule of its own.

#include <algorithm>

#include "batch/script.h"

namespace quorvel::batch {

namespace {

// Reads a script line by line and performs its actions on the window model, stopping at the first
// line that fails. RunScript hands a line to ParseScriptLine, and Perform sends the resulting
// action to the main, feeder or gating window. A failed action comes back as a Stop with the exit
// status and the reason, while an empty optional lets the script go on; RunScript then adds the
// line number through Fail. The actions share one model, so a line works on the state the earlier
// lines left, and they rely on the parser having matched the action to the type of control.
struct Stop {
    int status;
    std::string reason;
};

// The message is written unchanged, so one that contains a line break takes more than one line of
// output.
void PrintMessage(const model::Reaction& reaction, std::ostream& out) {
    if (reaction.message) {
        out << "message: " << *reaction.message << '\n';
    }
}

// The window shows a warning on two lines; a diagnostic is one line.
Stop OneLine(std::string message) {
    std::replace(message.begin(), message.end(), '\n', ' ');
    return Stop{kExitWriteFailed, message};
}

// Turns the optional warning of a save into the runner's result: none lets the script go on, and a
// warning ends it with status 1.
std::optional<Stop> Written(const std::optional<std::string>& warning) {
    return warning ? std::optional<Stop>(OneLine(*warning)) : std::nullopt;
}

// `select` past the end of a list: no user can choose there.
Stop BeyondTheList(std::size_t position, std::string_view list, std::size_t entries) {
    return Stop{kExitBadScript, "position " + std::to_string(position) + " is beyond the list of " +
                                    std::string(list) + " (" + std::to_string(entries) +
                                    " entries)"};
}

// An action on the feeder window. Before its first opening only `show` and its opening work:
// the window's controls do not exist for the user yet.
std::optional<Stop> PerformFeeder(const Action& action, model::FeederControl control,
                                  model::MainModel& model, std::ostream& out) {
    model::FeederModel& feeder = model.Feeder();
    const std::string name = model::FeederControlName(control);
    // Handled ahead of the open check, so it works on a closed window too. A control without a
    // value prints as "NAME=".
    if (action.verb == Verb::Show) {
        out << name << '=' << feeder.Text(control).value_or("") << '\n';
        return std::nullopt;
    }
    // The verb needs no test here: the parser lets a button take nothing but `click`.
    if (control == model::FeederControl::Open) {
        model.OpenFeeder();
        return std::nullopt;
    }
    if (!feeder.IsOpen()) {
        return Stop{kExitBadScript,
                    "the feeder window is not open: \"click Feeder.Open\" comes first"};
    }
    switch (action.verb) {
        case Verb::Set:
            feeder.EditText(control, action.text);
            break;
        case Verb::Check:
        case Verb::Uncheck:
            // The script names the wanted state, not a click, so a box already in that state gets
            // no event.
            if (const bool checked = action.verb == Verb::Check;
                feeder.Checked(control) != checked) {
                feeder.SetChecked(control, checked);
            }
            break;
        case Verb::Select: {
            const std::size_t entries = feeder.Items(control).size();
            // Positions count from 0: with 3 entries, 0 to 2 pass and 3 stops the script. An empty
            // list refuses every position.
            if (action.position >= entries) {
                return BeyondTheList(action.position, name, entries);
            }
            // The position has 64 bits and may be saturated, so the bound check has to come before
            // this cast to int.
            feeder.Select(control, static_cast<int>(action.position));
            break;
        }
        case Verb::Click:
            model.AppendFeederReport();  // Open was handled above; Append is the other button
            break;
        // The parser gives `report` and the file actions no control, so they do not get here.
        default:
            break;
    }
    return std::nullopt;
}

// An action on the gating window, with the feeder window's rules: before the first opening
// only `show` and the opening work. `set` also fills a disabled box.
std::optional<Stop> PerformGating(const Action& action, const model::GatingControl& control,
                                  model::MainModel& model, std::ostream& out) {
    model::GatingModel& gating = model.Gating();
    const std::string name = model::GatingControlName(control);
    if (action.verb == Verb::Show) {
        out << name << '=' << gating.Text(control) << '\n';
        return std::nullopt;
    }
    if (control == model::GatingControl{model::GatingButton::Open}) {
        model.OpenGating();
        return std::nullopt;
    }
    if (!gating.Opened()) {
        return Stop{kExitBadScript,
                    "the gating window is not open: \"click Gating.Open\" comes first"};
    }
    switch (action.verb) {
        case Verb::Set:
            // std::get throws for another kind of control, so this relies on the parser accepting
            // `set` only for an input box.
            gating.EditText(std::get<gating::Field>(control), action.text);
            break;
        case Verb::Select: {
            const auto combo = std::get<model::GatingCombo>(control);
            const std::size_t entries = model::GatingComboItems(combo).size();
            if (action.position >= entries) {
                return BeyondTheList(action.position, name, entries);
            }
            gating.Select(combo, static_cast<int>(action.position));
            break;
        }
        case Verb::Click:
            model.AppendGatingReport();  // Open was handled above; Append is the other button
            break;
        // An action without a case above does nothing and counts as success, so a new kind of
        // gating control needs its own case.
        default:
            break;
    }
    return std::nullopt;
}

// Looks at `feeder` and `gating` first, because `control` holds only its default value when one of
// them is set.
std::optional<Stop> Perform(const Action& action, model::MainModel& model, std::ostream& out) {
    if (action.feeder) {
        return PerformFeeder(action, *action.feeder, model, out);
    }
    if (action.gating) {
        return PerformGating(action, *action.gating, model, out);
    }
    switch (action.verb) {
        case Verb::Set:
            PrintMessage(model.EditText(action.control, action.text), out);
            break;
        case Verb::Check:
        case Verb::Uncheck: {
            const bool checked = action.verb == Verb::Check;
            if (model.Checked(action.control) != checked) {
                PrintMessage(model.SetChecked(action.control, checked), out);
            }
            break;
        }
        case Verb::Select: {
            const std::size_t entries = model.Materials().size();
            if (action.position >= entries) {
                return BeyondTheList(action.position, "MatCombo", entries);
            }
            // Unlike a check box, an entry that is already selected is selected again.
            PrintMessage(model.SelectMaterial(static_cast<int>(action.position)), out);
            break;
        }
        case Verb::Click:
            PrintMessage(model.Click(action.control), out);
            break;
        case Verb::Show:
            out << model::ControlName(action.control) << '='
                << model.Text(action.control).value_or("") << '\n';
            break;
        case Verb::Report:
            // No line feed is added, so the next output starts right after the report's last
            // character.
            out << model.ReportText();
            break;
        case Verb::Save:
            return Written(model.SaveReport(action.text));
        case Verb::SaveWork:
            return Written(model.SaveWork(action.text));
        case Verb::Csv:
            return Written(model.SaveCsv(action.text));
        case Verb::OpenWork: {
            const model::OpenedWork opened = model.OpenWork(action.text);
            if (!opened.opened) {
                // The message is the reason for the stop here, so it goes to the diagnostic and
                // not to `out`.
                return OneLine(*opened.reaction.message);
            }
            PrintMessage(opened.reaction, out);
            break;
        }
    }
    return std::nullopt;
}

int Fail(std::ostream& out, std::ostream& err, long long line, const std::string& reason,
         int status) {
    out.flush();  // what ran before the failing line comes first in a shared log
    err << "quorvel-batch: line " << line << ": " << reason << '\n';
    return status;
}

}  // namespace

int RunScript(std::istream& script, model::MainModel& model, std::ostream& out, std::ostream& err) {
    std::string line;
    long long number = 0;
    while (std::getline(script, line)) {
        // Blank and comment lines count too, so the number matches the one an editor shows.
        ++number;
        const ScriptLine parsed = ParseScriptLine(line);
        if (const Error* error = std::get_if<Error>(&parsed)) {
            return Fail(out, err, number, error->reason, kExitBadScript);
        }
        if (const Action* action = std::get_if<Action>(&parsed)) {
            if (std::optional<Stop> stop = Perform(*action, model, out)) {
                return Fail(out, err, number, stop->reason, stop->status);
            }
        }
    }
    // The loop ends in the same way at the end of the input and on a read error. The fail bit is
    // set in both cases, so only the bad bit tells them apart.
    if (script.bad()) {
        out.flush();
        err << "quorvel-batch: reading the script failed after line " << number << '\n';
        return kExitBadScript;
    }
    return kExitOk;
}

}  // namespace quorvel::batch
