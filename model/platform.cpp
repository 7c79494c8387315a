// The program's caption, the version texts and the version window's, the window program's own
// command line, the platform label of the bottom bar and the Windows calculator path.

#include "model/main_model.h"

namespace quorvel::model {

// Only the major and minor numbers go in here, so version 1.2.0 gives "Ver.1.2". VersionTitle is
// the one that shows the revision too.
std::string WindowCaption() {
    return std::string(kApplicationTitle) + " Ver." + std::to_string(kVersionMajor) + "." +
           std::to_string(kVersionMinor);
}

// All three numbers joined by dots, as in "1.2.0". VersionTitle and the --version output both
// build on this text, so a change here shows in both.
std::string VersionText() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

std::string VersionCaption() {
    return std::string(kApplicationTitle) + "のﾊﾞｰｼﾞｮﾝ情報";
}

std::string VersionTitle() {
    return std::string(kApplicationTitle) + " Ver." + VersionText();
}

// The arguments are read in order and the first known option decides: "--version --help" gives
// only the version line, and an option placed after FILE still counts. An argument must match as a
// whole.
std::optional<std::string> WindowCommandLineOutput(const std::vector<std::string_view>& args) {
    for (const std::string_view arg : args) {
        if (arg == "--version") {
            return "quorvel " + VersionText() + "\n";
        }
        if (arg == "--help" || arg == "-h") {
            return "usage: quorvel [--version] [--help] [Qt options] [FILE]\n"
                   "Opens the window of " +
                   std::string(kApplicationTitle) +
                   ": volume, surface, casting modulus and weight of simple solids\n"
                   "for casting-plan design. The material list is the first that exists of\n"
                   "./Quorvel.INI, $XDG_CONFIG_HOME/quorvel/Quorvel.INI (~/.config/quorvel),\n"
                   "quorvel/Quorvel.INI in each of $XDG_CONFIG_DIRS (/etc/xdg), the installed "
                   "sample.\n"
                   "FILE, a composition file (.quorvel), opens after the start.\n"
                   "Scripts run without a display through quorvel-batch. See quorvel(1) and "
                   "quorvel-batch(1).\n";
        }
    }
    // No value means that none of the arguments asked for a text, which is also the answer for an
    // empty list.
    return std::nullopt;
}

std::string NoDisplayMessage() {
    return "quorvel: 画面を表示するにはグラフィカルセッションが必要です / quorvel needs a "
           "graphical session (X11 or Wayland) to show its window\n";
}

std::string PlatformLabel(int platformId) {
    switch (platformId) {
        case 1:
            return "OS:Windows 95/98";
        case 2:
            return "OS:Windows NT/2000/XP";
        default:
            return "OS:不明";  // also 0, the Win32s layer, and every platform that is not Windows
    }
}

// windir is joined as it stands, so it must come without a backslash at its end: "C:\WINDOWS" with
// platform 2 gives "C:\WINDOWS\System32\Calc.exe". Platform 0 has a path here although
// PlatformLabel calls it unknown. Other platforms get an empty text.
std::string WindowsCalculatorPath(int platformId, std::string_view windir) {
    switch (platformId) {
        case 0:
        case 1:
            return std::string(windir) + "\\Calc.exe";
        case 2:
            return std::string(windir) + "\\System32\\Calc.exe";
        default:
            return {};
    }
}

}  // namespace quorvel::model
