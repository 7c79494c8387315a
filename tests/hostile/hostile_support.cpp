/*
 * Supplies the hostile tests with a model taken through the start-up sequence, control texts
 * looked up by name, and folder listings that can be compared as one string.
 */
#include "tests/hostile/hostile_support.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "model/start_up.h"
#include "platform/platform.h"

namespace quorvel::hostile {

std::string ListFolder(const std::string& path) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives "" instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::string out;
    for (const std::string& name : names) {
        out += name + "\n";
    }
    return out;
}

bool IsRoot() {
    return geteuid() == 0;
}

model::MainModel StartedModel(std::string_view settings) {
    model::MainModel model([] { return Date{2024, 2, 29}; });
    model::RunStartUp(model, ProfileFileFromBytes(settings));
    return model;
}

std::string TextOf(const model::MainModel& model, std::string_view name) {
    const auto id = model::ParseControlName(name);
    if (!id) {
        // Throws so that a mistyped name cannot pass for an empty control.
        throw std::invalid_argument("no control " + std::string(name));
    }
    return model.Text(*id).value_or("");
}

}  // namespace quorvel::hostile
