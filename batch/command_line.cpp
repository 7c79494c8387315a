// The command line of quorvel-batch.

#include "batch/script.h"

namespace quorvel::batch {

// Reads the arguments that follow the program name in one pass from left to right and returns an
// Error at the first one it cannot accept. Two flags carry over between arguments: after "--",
// `optionsEnded` makes whatever follows a script name, and `haveScript` refuses a second name even
// when the first was "-". Options may be repeated, and the last date wins.
std::variant<CommandLine, Error> ParseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine line;
    bool haveScript = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnded && (arg == "--date" || arg.starts_with("--date="))) {
            std::string_view value;
            if (arg != "--date") {
                value = arg.substr(std::string_view("--date=").size());
            } else if (i + 1 == args.size()) {
                return Error{"--date needs a date as YYYY-MM-DD"};
            } else {
                // Moves `i` on as well, so the loop does not read the date again as a script name.
                value = args[++i];
            }
            line.date = ParseIsoDate(value);
            if (!line.date) {
                return Error{"--date: \"" + std::string(value) +
                             "\" is not a calendar date as YYYY-MM-DD"};
            }
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            line.help = true;
        } else if (!optionsEnded && arg == "--version") {
            line.version = true;
        } else if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            return Error{"unknown option \"" + std::string(arg) + "\""};
        } else if (arg.empty()) {
            return Error{"the SCRIPT name is empty"};
        } else if (haveScript) {
            return Error{"only one SCRIPT can be given"};
        } else {
            line.script = std::string(arg);
            haveScript = true;
        }
    }
    return line;
}

}  // namespace quorvel::batch
