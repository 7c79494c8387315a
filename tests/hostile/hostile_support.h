#pragma once
// Fixtures for the hostile-input tests: folder listings, and a window model started as the
// window starts.

#include <string>
#include <string_view>

#include "model/main_model.h"
#include "tests/support/scratch_files.h"

namespace quorvel::hostile {

// The scratch folders, the small tmpfs and the byte-for-byte files all test suites use.
using test::ReadBytes;
using test::SmallTmpfs;
using test::TempDir;
using test::WriteBytes;

// The names in a folder, sorted, without "." and "..".
std::string ListFolder(const std::string& path);
bool IsRoot();

// A model with the clock fixed to 2024-02-29 whose materials come from `settings`.
model::MainModel StartedModel(std::string_view settings);

// The text of a control, "" when it holds none.
std::string TextOf(const model::MainModel& model, std::string_view name);

// A settings file with two materials, as a designer's machine has it.
inline constexpr std::string_view kTwoMaterials =
    "[DENSITY]\r\nN=1\r\nDEN(0)=FC250 ねずみ鋳鉄   7.3\r\nDEN(1)=AC4C アルミ合金    2.7\r\n";

}  // namespace quorvel::hostile
