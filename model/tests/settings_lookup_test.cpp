// The order in which the settings file is looked for, and which one is taken.

#include <gtest/gtest.h>

#include <set>

#include "model/settings_lookup.h"

namespace quorvel::model {
namespace {

struct LookupCase {
    const char* what;
    // Filled in the order the cases use: the user's configuration folder, the home folder, the
    // list of system folders separated by colons, and the shared data folder.
    SettingsPlaces places;
    std::vector<std::string> candidates;
};

class SettingsLookup : public ::testing::TestWithParam<LookupCase> {};

// Compares the whole list, so a missing, extra or misplaced candidate fails.
TEST_P(SettingsLookup, CandidatesInOrder) {
    EXPECT_EQ(SettingsFileCandidates(GetParam().places), GetParam().candidates) << GetParam().what;
}

// The user's own folder comes before the system ones, and the installed sample is last. An unset
// or relative value falls back to its default if it has one, otherwise it adds no candidate. The
// cases are named by index, since their descriptions contain spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Places, SettingsLookup,
    ::testing::Values(
        LookupCase{"nothing set: the XDG defaults",
                   {"", "/home/u", "", "/usr/share"},
                   {"./Quorvel.INI", "/home/u/.config/quorvel/Quorvel.INI",
                    "/etc/xdg/quorvel/Quorvel.INI", "/usr/share/quorvel/Quorvel.INI"}},
        LookupCase{"every variable set; trailing slashes and empty entries",
                   {"/cfg/", "/home/u", "/a::/b//", "/opt/q/share"},
                   {"./Quorvel.INI", "/cfg/quorvel/Quorvel.INI", "/a/quorvel/Quorvel.INI",
                    "/b/quorvel/Quorvel.INI", "/opt/q/share/quorvel/Quorvel.INI"}},
        LookupCase{"relative folders are ignored, as if unset",
                   {"cfg", "/home/u", "rel:also/rel", "share"},
                   {"./Quorvel.INI", "/home/u/.config/quorvel/Quorvel.INI",
                    "/etc/xdg/quorvel/Quorvel.INI"}},
        LookupCase{"no home and no installed sample",
                   {"", "", "/", ""},
                   {"./Quorvel.INI", "/quorvel/Quorvel.INI"}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(SettingsLookup, TheFirstThatExistsIsTaken) {
    const SettingsPlaces places{"/cfg", "/home/u", "/a:/b", "/usr/share"};
    // The set stands in for the disk, so the test does not depend on which files the machine has.
    const auto choose = [&](std::set<std::string> present) {
        return ChooseSettingsFile(places,
                                  [&](const std::string& p) { return present.count(p) > 0; });
    };
    EXPECT_EQ(choose({"./Quorvel.INI", "/cfg/quorvel/Quorvel.INI"}), "./Quorvel.INI");
    // /cfg wins over /b by its place in the candidate list; the set has no say in the order.
    EXPECT_EQ(choose({"/b/quorvel/Quorvel.INI", "/cfg/quorvel/Quorvel.INI"}),
              "/cfg/quorvel/Quorvel.INI");
    EXPECT_EQ(choose({"/usr/share/quorvel/Quorvel.INI", "/b/quorvel/Quorvel.INI"}),
              "/b/quorvel/Quorvel.INI");
    EXPECT_EQ(choose({"/usr/share/quorvel/Quorvel.INI"}), "/usr/share/quorvel/Quorvel.INI");
    // None exists: the current folder's name, whose loading gives the built-in list.
    EXPECT_EQ(choose({}), "./Quorvel.INI");
}

}  // namespace
}  // namespace quorvel::model
