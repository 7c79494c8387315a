// quorvel-batch [--date YYYY-MM-DD] [SCRIPT]: runs the window's actions from a script against a
// model started as the window starts it, with the settings file the window would load.

#include <locale.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "batch/script.h"
#include "model/start_up.h"

namespace {

constexpr const char* kUsage =
    "usage: quorvel-batch [--date YYYY-MM-DD] [SCRIPT]\n"
    "       quorvel-batch --version | --help\n"
    "Reads SCRIPT (standard input when absent or \"-\"), one action per line:\n"
    "  set NAME TEXT | check NAME | uncheck NAME | select NAME I | click NAME\n"
    "  show NAME | report | save PATH     (# starts a comment line)\n"
    "  savework PATH | openwork PATH | csv PATH   (composition files, the unit table as CSV)\n"
    "--date (also --date=YYYY-MM-DD) fixes today's date for the report.\n"
    "The control names and their actions: quorvel-batch(1).\n";

// The system's reason in English, as the rest of the tool's messages, whatever the locale.
std::string EnglishErrorText(int error) {
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (c == static_cast<locale_t>(nullptr)) {
        return std::strerror(error);
    }
    std::string text = strerror_l(error, c);
    freelocale(c);
    return text;
}

int Usage(const std::string& reason) {
    std::cerr << "quorvel-batch: " << reason << '\n' << kUsage;
    return quorvel::batch::kExitBadScript;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quorvel;
    // The user's locale, as the window has it through Qt: no text of ours may depend on it.
    std::setlocale(LC_ALL, "");
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto parsed = batch::ParseCommandLine(args);
    if (const auto* error = std::get_if<batch::Error>(&parsed)) {
        return Usage(error->reason);
    }
    const batch::CommandLine& line = std::get<batch::CommandLine>(parsed);
    if (line.help || line.version) {
        std::cout << (line.help ? std::string(kUsage)
                                : "quorvel-batch " + model::VersionText() + "\n");
        return std::cout.flush() ? batch::kExitOk : batch::kExitWriteFailed;
    }

    std::ifstream file;
    if (line.script != "-") {
        std::error_code ignored;
        if (std::filesystem::is_directory(line.script, ignored)) {
            std::cerr << "quorvel-batch: cannot read \"" << line.script << "\": it is a folder\n";
            return batch::kExitBadScript;
        }
        file.open(line.script, std::ios::binary);
        if (!file) {
            std::cerr << "quorvel-batch: cannot read \"" << line.script
                      << "\": " << EnglishErrorText(errno) << '\n';
            return batch::kExitBadScript;
        }
    }

    const std::optional<Date> fixed = line.date;
    model::MainModel model([fixed] { return fixed ? *fixed : model::SystemToday(); });
    model::RunStartUp(model);
    const int status =
        batch::RunScript(file.is_open() ? file : std::cin, model, std::cout, std::cerr);
    if (!std::cout.flush()) {
        std::cerr << "quorvel-batch: writing the output failed\n";
        return status == batch::kExitOk ? batch::kExitWriteFailed : status;
    }
    return status;
}
