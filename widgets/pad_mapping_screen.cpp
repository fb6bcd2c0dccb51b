// SPDX-License-Identifier: Zlib
#include "widgets/pad_mapping_screen.h"

#include <utility>

#include "widgets/label_widget.h"

namespace sdl {

// Feeds captured input to the recorder and, whenever its position moves, has the base screen ask
// the next question or end. Construction already starts the asking, so the recorder gets its
// questions before Begin.
PadMappingScreen::PadMappingScreen(std::int32_t instanceId, std::vector<PadElement> asked)
    : recorder(instanceId, std::move(asked))
{
    accessibleName = "Set up a pad";
    Title().SetText(accessibleName);
    Begin();
}

bool PadMappingScreen::OnCapturedInput(const SDL_Event& event)
{
    if (!Asking()) {
        return false;
    }
    // Progress is judged by position, since an event that answers nothing must not restart the
    // countdown.
    const std::size_t before = recorder.Position();
    const bool taken = recorder.Offer(event);
    if (recorder.Position() != before) {
        Answered();
    }
    return taken;
}

std::string PadMappingScreen::Asked() const
{
    const PadElement* element = recorder.Current();
    // Position 2 of 15 reads "(3 of 15)".
    const std::string count =
        " (" + std::to_string(recorder.Position() + 1) + " of " + std::to_string(recorder.Count()) + ")";
    return element != nullptr ? element->label + count : std::string{};
}

void PadMappingScreen::Complete()
{
    if (onDone) {
        onDone(recorder.Mapping());
    }
}

void PadMappingScreen::Cancelled()
{
    if (onCancel) {
        onCancel();
    }
}

}  // namespace sdl
