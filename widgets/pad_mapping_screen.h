// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The screen that sets up a pad SDL knows no layout of: it asks the player to press each
/// element of the standard layout on that pad in turn (see events/pad_mapping_recorder.h for
/// what answers what), shows which one it asks for, skips one after the countdown or on Back,
/// and hands back the mapping line ("GUID,name,a:b0,b:b1,...,platform:Linux,") through onDone.
/// The program keeps it where it keeps its configuration and adds it
/// (ControllerMappings::AddFromText) now and at every start: the toolkit writes no file.
///
/// @code
///   auto& mapping = stack.Push<sdl::PadMappingScreen>();   // the first unknown pad pressed
///   mapping.onDone = [](const std::string& line) {
///       SaveMyPadLine(line);
///       sdl::ControllerMappings::AddFromText(line, "the pad set up");
///   };
/// @endcode

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../events/pad_mapping_recorder.h"
#include "press_prompt_screen.h"

namespace sdl {

/// Asks for each button of an unknown pad in turn and hands back its mapping line.
class PadMappingScreen : public PressPromptScreen {
public:
    /// For the joystick with this instance id, or -1: the first pad with no mapping that
    /// answers the first question.
    explicit PadMappingScreen(std::int32_t instanceId = -1, std::vector<PadElement> asked = StandardPadElements());

    /// The pad's raw input (and, for a pad that has a mapping already, its game controller
    /// input) while the screen asks.
    bool OnCapturedInput(const SDL_Event& event) override;
    /// What the player answered so far.
    const PadMappingRecorder& Recorder() const { return recorder; }

    /// The mapping line, once every question was answered or skipped; empty when no pad answered.
    std::function<void(const std::string& mapping)> onDone;
    /// The player cancelled (Back twice in a row).
    std::function<void()> onCancel;

protected:
    std::string Asked() const override;
    bool Finished() const override { return recorder.Done(); }
    void SkipAsked() override { recorder.Skip(); }
    void Complete() override;
    void Cancelled() override;

private:
    PadMappingRecorder recorder;
};

}  // namespace sdl
