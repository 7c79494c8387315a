// The program's caption, the platform label of the bottom bar and the Windows calculator path.

#include "model/main_model.h"

namespace quorvel::model {

std::string WindowCaption() {
    return std::string(kApplicationTitle) + " Ver." + std::to_string(kVersionMajor) + "." +
           std::to_string(kVersionMinor);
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
