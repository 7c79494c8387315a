// Whole batch scripts against the window model: every handler with arbitrary texts.
//
// Lines that would write or read a file are dropped first, so the fuzzer never touches one.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "batch/script.h"
#include "fuzz/fuzz_check.h"
#include "platform/platform.h"

namespace {

using namespace quorvel;

constexpr std::string_view kProfile =
    "[DENSITY]\r\nN=3\r\nDEN(0)=FC250      7.3\r\nDEN(1)=FCD450     7.1\r\n"
    "DEN(2)=AC4C       2.7\r\n";

// Lines that do not parse are kept, so the script's error path is exercised as well.
bool NamesAFile(std::string_view line) {
    const batch::ScriptLine parsed = batch::ParseScriptLine(line);
    const auto* action = std::get_if<batch::Action>(&parsed);
    return action != nullptr && batch::NamesAFile(action->verb);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string script;
    // Unlike a <= test, this adds no empty line after a final line feed.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        if (!NamesAFile(line)) {
            // The line feed is put back even if the last line had none.
            script.append(line).push_back('\n');
        }
        start = end + 1;
    }
    // A fixed date makes a run depend on the input alone; it is also a leap day.
    model::MainModel model([] { return Date{2024, 2, 29}; });
    model.LoadMaterials(ProfileFileFromBytes(kProfile));
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = batch::RunScript(in, model, out, err);
    FUZZ_CHECK(status == batch::kExitOk || status == batch::kExitBadScript);
    // Error text must appear exactly when the script is refused, so neither a silent failure nor a
    // message on success passes.
    FUZZ_CHECK((status == batch::kExitOk) == err.str().empty());
    // Whatever state the script leaves, a report that exists must end with a complete line.
    FUZZ_CHECK(model.ReportText().empty() || model.ReportText().ends_with("\r\n"));
    return 0;
}
