// The syntax of one script line: blanks before the action word are ignored; the word, the
// control name and what follows are separated by exactly one blank.

#include <array>
#include <limits>
#include <utility>

#include "batch/script.h"

namespace quorvel::batch {

namespace {

using model::ControlType;

// Turns one script line into an Action, a Blank or an Error without touching the model.
// ParseScriptLine trims the line, looks its first word up in this table and settles `report` and
// the file actions itself. The other actions go to ParseControlAction, which resolves the control
// name, asks Refusal whether that type of control takes the action, and reads the text or
// position. The runner relies on these checks and does not repeat them. The views point into the
// caller's line, so an Action or an Error copies what it keeps.
constexpr std::array<std::pair<std::string_view, Verb>, 11> kVerbs = {{
    {"set", Verb::Set},
    {"check", Verb::Check},
    {"uncheck", Verb::Uncheck},
    {"select", Verb::Select},
    {"click", Verb::Click},
    {"show", Verb::Show},
    {"report", Verb::Report},
    {"save", Verb::Save},
    {"savework", Verb::SaveWork},
    {"openwork", Verb::OpenWork},
    {"csv", Verb::Csv},
}};

// The match is exact and case counts, so "Set" is not an action.
std::optional<Verb> FindVerb(std::string_view word) {
    for (const auto& [name, verb] : kVerbs) {
        if (name == word) {
            return verb;
        }
    }
    return std::nullopt;
}

// The quotes keep an empty text or a blank at its end visible in a message.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Splits at the first blank: the part before it, and what follows it when there is a blank.
std::pair<std::string_view, std::optional<std::string_view>> SplitAtBlank(std::string_view s) {
    const std::size_t blank = s.find(' ');
    if (blank == std::string_view::npos) {
        return {s, std::nullopt};
    }
    return {s.substr(0, blank), s.substr(blank + 1)};
}

// The reason a control of this type does not take the action, or none when it does.
std::optional<std::string> Refusal(Verb verb, ControlType type, std::string_view name) {
    switch (verb) {
        case Verb::Set:
            if (type != ControlType::TextBox) {
                return Quoted(name) + " is not an input box";
            }
            break;
        case Verb::Check:
        case Verb::Uncheck:
            if (type != ControlType::CheckBox) {
                return Quoted(name) + " is not a check box";
            }
            break;
        case Verb::Select:
            if (type != ControlType::ComboBox) {
                return Quoted(name) + " is not a list";
            }
            break;
        case Verb::Click:
            if (type != ControlType::Button) {
                return Quoted(name) + " is not a button";
            }
            break;
        // Lists the types it refuses instead of the ones it takes, so labels pass as well.
        case Verb::Show:
            if (type == ControlType::Button) {
                return Quoted(name) + " is a button and holds no text";
            }
            if (type == ControlType::ReportArea) {
                return Quoted(name) + " is printed with \"report\"";
            }
            break;
        // ParseScriptLine settles these before any control name is read; the cases keep the switch
        // complete.
        case Verb::Report:
        case Verb::Save:
        case Verb::SaveWork:
        case Verb::OpenWork:
        case Verb::Csv:
            break;
    }
    return std::nullopt;
}

// Decimal digits only; a position too large for 64 bits saturates (it is beyond any list).
std::optional<std::uint64_t> ParsePosition(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
        // Tests value * 10 + digit > kMax, rearranged so that it cannot overflow. At value
        // 1844674407370955161 the digit 5 still gives exactly kMax, while 6 saturates. A saturated
        // value stays at kMax, and the loop runs on so that a later character that is no digit is
        // still refused.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return value;
}

// `rest` is empty for "click" and for "click ", and begins with a blank when two blanks follow the
// word. All three give an empty name and so the same error.
ScriptLine ParseControlAction(Verb verb, std::string_view word, std::string_view rest) {
    const auto [name, after] = SplitAtBlank(rest);
    if (name.empty()) {
        return Error{"missing control name after " + Quoted(word) +
                     " (separate the words by one blank)"};
    }
    Action action{verb, {}, std::nullopt, std::nullopt, {}, 0};
    // Only a starting value: the branches below either replace it or return.
    ControlType type = ControlType::Label;
    // The names of the main, feeder and gating windows are tried in this order. For a main control
    // both optionals stay empty, which is how the runner knows the window.
    if (const std::optional<model::ControlId> id = model::ParseControlName(name)) {
        action.control = *id;
        type = model::TypeOf(*id);
    } else if (const auto feeder = model::ParseFeederControlName(name)) {
        action.feeder = *feeder;
        type = model::TypeOf(*feeder);
    } else if (const auto gating = model::ParseGatingName(name)) {
        action.gating = *gating;
        type = model::TypeOf(*gating);
    } else {
        return Error{"unknown control " + Quoted(name)};
    }
    // Comes before the rest of the line is looked at, so "select txtUser x" complains about the
    // control and not about the position.
    if (std::optional<std::string> refusal = Refusal(verb, type, name)) {
        return Error{*std::move(refusal)};
    }
    if (verb == Verb::Set) {
        // Further blanks belong to the text: "set txtN(0)  two" sets " two".
        action.text = std::string(after.value_or(""));
    } else if (verb == Verb::Select) {
        const std::optional<std::uint64_t> position = ParsePosition(after.value_or(""));
        if (!position) {
            return Error{"select needs a list position (0, 1, ...) after " + Quoted(name) +
                         ", not " + Quoted(after.value_or(""))};
        }
        action.position = *position;
    } else if (after) {
        // Even a single blank at the end of the line counts as text here.
        return Error{"unexpected text after " + Quoted(name) + ": " + Quoted(*after)};
    }
    return action;
}

}  // namespace

ScriptLine ParseScriptLine(std::string_view line) {
    // Has to happen before the search below, or a line holding only a CR would be an unknown
    // action instead of a blank line.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line[start] == '#') {
        return Blank{};
    }
    // A tab may stand before the word but does not end it.
    const auto [word, rest] = SplitAtBlank(line.substr(start));
    const std::optional<Verb> verb = FindVerb(word);
    if (!verb) {
        return Error{"unknown action " + Quoted(word)};
    }
    switch (*verb) {
        case Verb::Report:
            // Tests that `rest` is present, not that it has characters, so "report " is refused
            // too.
            if (rest) {
                return Error{"unexpected text after \"report\": " + Quoted(*rest)};
            }
            return Action{Verb::Report, {}, std::nullopt, std::nullopt, {}, 0};
        case Verb::Save:
        case Verb::SaveWork:
        case Verb::OpenWork:
        case Verb::Csv:
            if (!rest || rest->empty()) {
                return Error{std::string(word) + " needs a file name"};
            }
            return Action{*verb, {}, std::nullopt, std::nullopt, std::string(*rest), 0};
        default:
            return ParseControlAction(*verb, word, rest.value_or(""));
    }
}

}  // namespace quorvel::batch
