// SPDX-License-Identifier: Zlib
#include "events/action_names.h"

namespace sdl {

namespace {

// Turns actions into text and back through one constant table, so both directions agree on every
// spelling. Each lookup scans the rows from the top and stops at the first match, and nothing is
// kept between calls.
struct NamedAction {
    Action action;
    const char* name;
};

constexpr NamedAction kNames[] = {
    {Action::None, "None"},
    {Action::Left, "Left"},
    {Action::Right, "Right"},
    {Action::Up, "Up"},
    {Action::Down, "Down"},
    {Action::PageUp, "PageUp"},
    {Action::PageDown, "PageDown"},
    {Action::Select, "Select"},
    {Action::Back, "Back"},
    {Action::Delete, "Delete"},
    {Action::Quit, "Quit"},
    {Action::Submit, "Submit"},
    {Action::Alternate, "Alternate"},
    {Action::Menu, "Menu"},
    {Action::PlayPause, "PlayPause"},
    {Action::MediaStop, "MediaStop"},
    {Action::MediaNext, "MediaNext"},
    {Action::MediaPrevious, "MediaPrevious"},
    {Action::FastForward, "FastForward"},
    {Action::Rewind, "Rewind"},
    {Action::NextLetter, "NextLetter"},
    {Action::PreviousLetter, "PreviousLetter"},
};

}  // namespace

std::string ActionName(Action action)
{
    for (const NamedAction& entry : kNames) {
        if (entry.action == action) {
            return entry.name;
        }
    }
    // No row matched. The empty string matches no row either, so ActionFromName refuses it on the
    // way back.
    return {};
}

bool ActionFromName(const std::string& name, Action& action)
{
    for (const NamedAction& entry : kNames) {
        // Compares whole strings with case: "PageUp" matches, "pageup" and "Page" do not.
        if (name == entry.name) {
            action = entry.action;
            return true;
        }
    }
    // The caller's action keeps the value it had before the call.
    return false;
}

}  // namespace sdl
