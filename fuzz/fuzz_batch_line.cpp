// The batch script's line parser and command line.
//
// Every line of the input is parsed; an accepted action must name a real control, whose name
// reads back to the same control.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "batch/script.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace quorvel;

// Parses one line and checks the result by a round trip: the control found is turned into its
// name, and that name must parse back to the same control.
void CheckLine(std::string_view line) {
    const batch::ScriptLine parsed = batch::ParseScriptLine(line);
    if (const auto* error = std::get_if<batch::Error>(&parsed)) {
        FUZZ_CHECK(!error->reason.empty());
        return;
    }
    const auto* action = std::get_if<batch::Action>(&parsed);
    // A line can parse to neither an error nor an action, and then there is nothing to check.
    if (action == nullptr) {
        return;
    }
    // Report and the verbs that take a file name are left out, as they carry no control to look
    // up.
    const bool named = action->verb != batch::Verb::Report && !batch::NamesAFile(action->verb);
    if (named && action->feeder) {
        const std::string name = model::FeederControlName(*action->feeder);
        FUZZ_CHECK(model::ParseFeederControlName(name) == action->feeder);
        // The name must stand in the line letter for letter, so a match under another spelling
        // would fail.
        FUZZ_CHECK(line.find(name) != std::string_view::npos);
    } else if (named && action->gating) {
        const std::string name = model::GatingControlName(*action->gating);
        FUZZ_CHECK(model::ParseGatingName(name) == action->gating);
        FUZZ_CHECK(line.find(name) != std::string_view::npos);
    } else if (named) {
        FUZZ_CHECK(model::IsControl(action->control));
        const std::string name = model::ControlName(action->control);
        FUZZ_CHECK(!name.empty());
        const auto back = model::ParseControlName(name);
        FUZZ_CHECK(back.has_value() && *back == action->control);
        FUZZ_CHECK(line.find(name) != std::string_view::npos);
    }
    if (action->verb == batch::Verb::Set) {
        FUZZ_CHECK(action->text.size() <= line.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    // With <= an empty input, or one ending in a line feed, still yields a last empty line; end +
    // 1 then passes the size and ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        CheckLine(line);
        // The first four lines also serve as the command line's arguments.
        if (args.size() < 4) {
            args.push_back(line);
        }
        start = end + 1;
    }
    // The result is dropped; the call is there to show up crashes on arbitrary text.
    ParseIsoDate(text);
    const auto command = batch::ParseCommandLine(args);
    if (const auto* line = std::get_if<batch::CommandLine>(&command)) {
        FUZZ_CHECK(!line->script.empty());
    }
    return 0;
}
