// What the running program learns from its environment and its installed place.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"

namespace quorvel {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string InstalledDataDir() {
    // The program runs from <prefix>/bin; the data folder is the same relative step away from
    // it as at install time, so a staged or moved installation finds its own files.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
    if (error || !program.has_parent_path()) {
        return {};
    }
    const std::filesystem::path data =
        (program.parent_path() / QUORVEL_DATADIR_FROM_BINDIR).lexically_normal();
    std::string text = data.string();
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

bool PathExists(const std::string& path) {
    return !path.empty() && access(path.c_str(), F_OK) == 0;
}

}  // namespace quorvel
