// SPDX-License-Identifier: Zlib
#include "events/prompt_family.h"

#include <SDL.h>

#include <cstdlib>
#include <vector>

namespace sdl {

const char* GlyphFamilyName(GlyphFamily family)
{
    switch (family) {
    case GlyphFamily::Xbox:
        return "xbox";
    case GlyphFamily::PlayStation:
        return "playstation";
    case GlyphFamily::Nintendo:
        return "nintendo";
    case GlyphFamily::Neutral:
        return "neutral";
    case GlyphFamily::Keyboard:
        break;
    }
    return "keyboard";
}

GlyphFamily GlyphFamilyOfControllerType(std::int32_t controllerType)
{
    switch (static_cast<SDL_GameControllerType>(controllerType)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
    case SDL_CONTROLLER_TYPE_GOOGLE_STADIA:
    case SDL_CONTROLLER_TYPE_AMAZON_LUNA:
    case SDL_CONTROLLER_TYPE_NVIDIA_SHIELD:
        return GlyphFamily::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return GlyphFamily::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
        return GlyphFamily::Nintendo;
    default:
        return GlyphFamily::Neutral;
    }
}

void PromptFamily::Pin(GlyphFamily family)
{
    const GlyphFamily before = Family();
    pinned = true;
    pinnedFamily = family;
    Tell(before);
}

void PromptFamily::Unpin()
{
    const GlyphFamily before = Family();
    pinned = false;
    Tell(before);
}

void PromptFamily::NoteInput(const SDL_Event& event, std::int32_t deadZone)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        UseKeyboard();
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // The event carries a device index; the pad is open (as a game controller) by now
        // only when the loop opened it before this call, so its type is read by index.
        Follow(GlyphFamilyOfControllerType(SDL_GameControllerTypeForIndex(event.cdevice.which)),
               SDL_JoystickGetDeviceInstanceID(event.cdevice.which));
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        UsePad(event.cbutton.which);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (std::abs(static_cast<int>(event.caxis.value)) > deadZone) {
            UsePad(event.caxis.which);
        }
        break;
    case SDL_JOYBUTTONDOWN:
        UseRawJoystick(event.jbutton.which);
        break;
    case SDL_JOYHATMOTION:
        if (event.jhat.value != SDL_HAT_CENTERED) {
            UseRawJoystick(event.jhat.which);
        }
        break;
    default:
        break;
    }
}

void PromptFamily::UseKeyboard()
{
    Follow(GlyphFamily::Keyboard, -1);
}

// A game controller's raw events come with its controller events: only a pad used as a plain
// joystick (JoystickSettings) counts here, and it has no labels anyone can tell.
void PromptFamily::UseRawJoystick(std::int32_t instanceId)
{
    if (SDL_GameControllerFromInstanceID(instanceId) == nullptr) {
        Follow(GlyphFamily::Neutral, instanceId);
    }
}

void PromptFamily::UsePad(std::int32_t instanceId)
{
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(instanceId);
    const GlyphFamily family =
        pad != nullptr ? GlyphFamilyOfControllerType(SDL_GameControllerGetType(pad)) : GlyphFamily::Neutral;
    Follow(family, instanceId);
}

void PromptFamily::Follow(GlyphFamily family, std::int32_t pad)
{
    const GlyphFamily before = Family();
    followed = family;
    lastPad = pad;
    Tell(before);
}

void PromptFamily::Tell(GlyphFamily before)
{
    const GlyphFamily now = Family();
    if (now == before) {
        return;
    }
    // A listener may add or remove listeners while it is told: go through the numbers as they
    // were and skip those gone meanwhile.
    std::vector<std::int32_t> ids;
    ids.reserve(listeners.size());
    for (const auto& entry : listeners) {
        ids.push_back(entry.first);
    }
    for (const std::int32_t id : ids) {
        const auto listener = listeners.find(id);
        if (listener != listeners.end()) {
            const Listener call = listener->second;  // it may remove itself while it runs
            call(now);
        }
    }
}

std::int32_t PromptFamily::AddListener(Listener listener)
{
    const std::int32_t id = nextListener++;
    listeners.emplace(id, std::move(listener));
    return id;
}

void PromptFamily::RemoveListener(std::int32_t id)
{
    listeners.erase(id);
}

void PromptFamily::Reset()
{
    followed = GlyphFamily::Keyboard;
    pinnedFamily = GlyphFamily::Keyboard;
    pinned = false;
    lastPad = -1;
    listeners.clear();
}

PromptFamily& Prompts()
{
    static PromptFamily prompts;
    return prompts;
}

}  // namespace sdl
