#pragma once
// The start-up both front ends run before they show anything, in one place: today's date by the
// standard clock, and the model's materials loaded from the settings file that FindSettingsFile
// names (model/settings_lookup.h), the first of them selected.

#include <string>

#include "composition/composition.h"
#include "model/main_model.h"

namespace quorvel::model {

// Today in local time, by the standard clock: the clock of both front ends.
Date SystemToday();

// LoadMaterials from the settings file FindSettingsFile() names, then the selection of the first
// material when there is one (the first re-total).
void RunStartUp(MainModel& model);
// The same with the settings already read.
void RunStartUp(MainModel& model, const ProfileFile& settings);

}  // namespace quorvel::model
