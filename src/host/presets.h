#pragma once

#include "description/store_files.h"
#include "elements/step_matrix.h"
#include "elements/stored_values.h"

namespace zomi {

/// The part of the pattern editor's settings that the host saves and restores as a whole.
class Presets {
public:
    Presets(PresetState& state, StoreFiles& files, Tables& tables, Stage& stage,
            StoredValues& stored, StepMatrix& matrix, Commands& commands, HostEvents& host)
        : state_(state), files_(files), tables_(tables), stage_(stage), stored_(stored),
          matrix_(matrix), commands_(commands), host_(host) {}

    void SavePresetFile(std::string_view path) { files_.writePreset(path); }

    /// Applies the file to the scene and tells the host the state of every persistent element. When
    /// it cannot be read, the stores are applied as they are.
    void LoadPresetFile(std::string_view path);

private:
    void apply(Long index);
    void runCommands(Long index);

    PresetState& state_;
    StoreFiles& files_;
    Tables& tables_;
    Stage& stage_;
    StoredValues& stored_;
    StepMatrix& matrix_;
    Commands& commands_;
    HostEvents& host_;
};

} // namespace zomi
