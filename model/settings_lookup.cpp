// The order in which the settings file is looked for.

#include "model/settings_lookup.h"

#include <string_view>

#include "platform/platform.h"

namespace quorvel::model {

namespace {

// An unset variable arrives as an empty text and fails this test just as a relative folder does,
// so the callers need no separate check for it.
bool IsAbsolute(std::string_view folder) {
    return !folder.empty() && folder.front() == '/';
}

// FOLDER/quorvel/Quorvel.INI, without a doubled slash after a folder that ends in one.
std::string InFolder(std::string_view folder) {
    // The size test keeps the root folder: "/etc/xdg//" shrinks to "/etc/xdg", but "/" stays "/".
    while (folder.size() > 1 && folder.back() == '/') {
        folder.remove_suffix(1);
    }
    std::string path(folder);
    if (path != "/") {
        path += '/';
    }
    return path + "quorvel/" + kSettingsFileName;
}

}  // namespace

// The order of the list is the order of preference, since ChooseSettingsFile stops at the first
// hit. The files need not exist.
std::vector<std::string> SettingsFileCandidates(const SettingsPlaces& places) {
    std::vector<std::string> candidates{kCurrentFolderSettingsFile};
    // A relative XDG_CONFIG_HOME falls through to the home folder, as if it were unset.
    if (IsAbsolute(places.xdgConfigHome)) {
        candidates.push_back(InFolder(places.xdgConfigHome));
    } else if (IsAbsolute(places.home)) {
        candidates.push_back(InFolder(places.home + "/.config"));
    }
    std::vector<std::string> systemFolders;
    std::string_view dirs = places.xdgConfigDirs;
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        // Without a colon, find gives npos and substr takes the whole rest. "/a::b:/c" yields /a
        // and /c, because the empty and the relative entry are passed over.
        const std::string_view folder = dirs.substr(0, colon);
        if (IsAbsolute(folder)) {
            systemFolders.push_back(InFolder(folder));
        }
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    }
    // The default also steps in when the variable is set but holds no absolute folder.
    if (systemFolders.empty()) {
        systemFolders.push_back(InFolder("/etc/xdg"));
    }
    candidates.insert(candidates.end(), systemFolders.begin(), systemFolders.end());
    if (IsAbsolute(places.installedDataDir)) {
        candidates.push_back(InFolder(places.installedDataDir));
    }
    return candidates;
}

// The existence test is passed in, so the choice can be made without touching the file system. It
// is asked one candidate at a time and not again after the first hit.
std::string ChooseSettingsFile(const SettingsPlaces& places,
                               const std::function<bool(const std::string&)>& exists) {
    for (const std::string& candidate : SettingsFileCandidates(places)) {
        if (exists(candidate)) {
            return candidate;
        }
    }
    return kCurrentFolderSettingsFile;
}

std::string FindSettingsFile() {
    const SettingsPlaces places{EnvironmentValue("XDG_CONFIG_HOME"), EnvironmentValue("HOME"),
                                EnvironmentValue("XDG_CONFIG_DIRS"), InstalledDataDir()};
    return ChooseSettingsFile(places, PathExists);
}

}  // namespace quorvel::model
