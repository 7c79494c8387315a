/*
 * Gives today's local date and loads the model's materials, where the one-argument RunStartUp
 * finds and reads the settings file before handing it to the other.
 */
#include "model/start_up.h"

#include <ctime>

#include "model/settings_lookup.h"
#include "platform/platform.h"

namespace quorvel::model {

Date SystemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return {};
    }
    // The C library counts years from 1900 and months from 0, so 114 and 2 become 2014 and 3.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void RunStartUp(MainModel& model) {
    RunStartUp(model, LoadProfileFile(FindSettingsFile()));
}

void RunStartUp(MainModel& model, const ProfileFile& settings) {
    model.LoadMaterials(settings);
}

}  // namespace quorvel::model
