#pragma once
// Composition files (*.quorvel): the whole working state of the main window as UTF-8 JSON, so
// that a composition can be reopened and revised, and the last session recovered.
//
// WorkState is everything that decides what the window shows and what the next action gives:
// every input text of the six panels, the result panel's texts with the V, S, Mc and F that
// survive a rejected calculation, the ten rows with their stored volumes, the density controls,
// the material in force by its entry text, and the report area as shown. The model captures and
// restores it; this file only turns it into bytes and back. Reading checks the whole file before
// anything is taken from it, so a file that cannot be opened gives one reason and no state.
//
// Numbers the window keeps in single precision are written as the shortest decimal text that
// reads back to the same single ("0.7692308"), so a state read back is bit for bit the saved one.
// A version-1 file may carry further optional sections (members of the top object); a reader
// ignores members it does not know, and a missing optional section reads as the start-up state
// ("feeder", the feeder window; in each unit row "RegisteredSurface"; "LargestModulusUnit").

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "composition/composition.h"
#include "model/feeder_model.h"
#include "model/gating_model.h"
#include "shapes/shape_result.h"

namespace quorvel::model {

inline constexpr std::string_view kWorkFormatName = "quorvel-composition";
inline constexpr int kWorkFormatVersion = 1;
inline constexpr std::size_t kWorkFileMaxBytes = 16 * 1024 * 1024;
// The deepest nesting of the format: the top object, a list, its objects, one more level for an
// optional section's own lists.
inline constexpr int kWorkFileMaxDepth = 4;

// The material list entry that was selected, with its density text as the weights read it.
struct WorkMaterial {
    std::string entry;
    std::string density;
    friend bool operator==(const WorkMaterial&, const WorkMaterial&) = default;
};

struct WorkState {
    Date saved;
    std::array<ShapeInputs, kShapeCount> inputs;
    ResultPanel panel;
    // V, S, Mc and F; the result's texts are made afresh by every calculation and not kept.
    ShapeResult result;
    UnitTable units;
    std::optional<WorkMaterial> material;  // none: no list entry was selected
    bool chkDen = false;
    std::string txtUser = "1.0";
    std::string report;  // CR LF line ends, as the report area holds it
    FeederState feeder;  // the feeder window's inputs, choices and family memory
    GatingWork gating;   // the gating window's inputs, choices and family memory
};

// The file's bytes: UTF-8 JSON, two-blank indents, LF line ends. Text that is not valid UTF-8
// (only a script can type it) is written with U+FFFD in place of each bad byte.
std::string WorkFileText(const WorkState& state);

// The file's bytes back. No state, and the reason (Japanese, one sentence) for the message box,
// when the file is not one this version can open.
struct WorkFileRead {
    std::optional<WorkState> state;
    std::string reason;
};
WorkFileRead ReadWorkFile(std::string_view bytes);

// Where the last session is kept: $XDG_STATE_HOME/quorvel/last.quorvel, or
// ~/.local/state/quorvel/last.quorvel when XDG_STATE_HOME is unset, empty or not an absolute
// path. None without either (no home folder to keep it in).
std::optional<std::string> LastSessionPath(std::string_view xdgStateHome, std::string_view home);

}  // namespace quorvel::model
