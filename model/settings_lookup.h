#pragma once
// Where the settings file Quorvel.INI is looked for at start-up, in order: the current folder,
// the user's configuration folder, the system's configuration folders, then the sample the
// package installs. The first one that exists is loaded; when none exists, the current folder's
// name stands, whose loading fails into the built-in list.

#include <functional>
#include <string>
#include <vector>

namespace quorvel::model {

// What the environment and the installation say, as the platform reads them; an empty text for
// a variable that is not set.
struct SettingsPlaces {
    std::string xdgConfigHome;     // $XDG_CONFIG_HOME
    std::string home;              // $HOME
    std::string xdgConfigDirs;     // $XDG_CONFIG_DIRS, folders separated by ':'
    std::string installedDataDir;  // <prefix>/share of the running program; empty when unknown
};

inline constexpr const char* kSettingsFileName = "Quorvel.INI";
inline constexpr const char* kCurrentFolderSettingsFile = "./Quorvel.INI";

// ./Quorvel.INI; $XDG_CONFIG_HOME/quorvel/Quorvel.INI, or ~/.config/quorvel/Quorvel.INI when it
// is unset; quorvel/Quorvel.INI in each of $XDG_CONFIG_DIRS, or /etc/xdg when it is unset; then
// <prefix>/share/quorvel/Quorvel.INI. A relative folder in a variable is ignored, as the XDG base
// directory rules ask.
std::vector<std::string> SettingsFileCandidates(const SettingsPlaces& places);

// The first candidate for which `exists` holds, else ./Quorvel.INI.
std::string ChooseSettingsFile(const SettingsPlaces& places,
                               const std::function<bool(const std::string&)>& exists);

// The settings file this process loads at start-up: the places from the environment and the
// program's installed place, the file system asked which exist.
std::string FindSettingsFile();

}  // namespace quorvel::model
